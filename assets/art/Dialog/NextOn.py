"""Tutorial button for the next page; the game writes its label in the middle."""
from kit import Doc
import ui
import fx_dialog

SIZE = (300, 110)


def build():
    d = Doc(*SIZE)
    d.add(fx_dialog.button(d, SIZE[0], SIZE[1], ui.CRIMSON, "right", 1))
    return d.svg()
