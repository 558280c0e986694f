"""Tutorial button for the previous page. The game writes its label in the middle and the
button is narrow, so the arrow badge is small and the other end stays bare."""
from kit import Doc
import ui
import fx_dialog

SIZE = (220, 110)


def build():
    d = Doc(*SIZE)
    d.add(fx_dialog.button(d, SIZE[0], SIZE[1], ui.PURPLE, "left", -1, 0.2, heart=False))
    return d.svg()
