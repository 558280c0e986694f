"""Main button: crimson body, gold rim, no label (the game draws it)."""
from kit import Doc
import ui

SIZE = (600, 170)


def build():
    d = Doc(*SIZE)
    d.add(ui.button(d, SIZE[0], SIZE[1], 56, ui.CRIMSON, ornament="heart"))
    return d.svg()
