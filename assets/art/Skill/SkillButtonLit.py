"""The table's skill button lit in its halo: she has points to spend (the "SkillOk" marker)."""
from kit import Doc
import skill_ui

SIZE = skill_ui.BUTTON_LIT


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.skill_button(d, *SIZE, lit=True))
    return d.svg()
