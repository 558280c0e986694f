"""Entry plate not yet opened by her level: stone with a padlock."""
from kit import Doc
import skill_ui

SIZE = skill_ui.ENTRY


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.entry(d, "locked"))
    return d.svg()
