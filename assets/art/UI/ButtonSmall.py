"""Secondary button: deep purple body, gold rim, no label."""
from kit import Doc
import ui

SIZE = (360, 130)


def build():
    d = Doc(*SIZE)
    d.add(ui.button(d, SIZE[0], SIZE[1], 44, ui.PURPLE, ornament="diamond"))
    return d.svg()
