"""The cut-in's slanted band across the screen behind her standing picture."""
from kit import Doc
import skill_ui

SIZE = (1080, 640)


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.cut_in_band(d, *SIZE))
    return d.svg()
