"""Entry plate of the roulette (open)."""
from kit import Doc
import skill_ui

SIZE = skill_ui.ENTRY


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.entry(d, "roulette"))
    return d.svg()
