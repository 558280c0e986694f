"""A reel face of the slot machine (heart)."""
from kit import Doc
import skill_ui

SIZE = skill_ui.REEL


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.reel_symbol(d, "heart"))
    return d.svg()
