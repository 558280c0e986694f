"""Tutorial button for closing, on the last page; the game writes its label in the middle."""
from kit import Doc
import ui
import fx_dialog

SIZE = (300, 110)


def build():
    d = Doc(*SIZE)
    d.add(fx_dialog.button(d, SIZE[0], SIZE[1], ui.PURPLE, "check", 1))
    return d.svg()
