"""A reel face of the slot machine (seven)."""
from kit import Doc
import skill_ui

SIZE = skill_ui.REEL


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.reel_symbol(d, "seven"))
    return d.svg()
