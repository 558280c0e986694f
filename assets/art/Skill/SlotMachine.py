"""The table's slot machine: a gothic cabinet with three reel windows."""
from kit import Doc
import skill_ui

SIZE = skill_ui.SLOT


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.slot_machine(d))
    return d.svg()
