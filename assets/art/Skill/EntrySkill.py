"""Entry plate of one of her own skills (open)."""
from kit import Doc
import skill_ui

SIZE = skill_ui.ENTRY


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.entry(d, "skill"))
    return d.svg()
