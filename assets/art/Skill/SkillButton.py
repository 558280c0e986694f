"""The table's skill button, quiet: the circle opens from it while she serves."""
from kit import Doc
import skill_ui

SIZE = skill_ui.BUTTON


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.skill_button(d, *SIZE, lit=False))
    return d.svg()
