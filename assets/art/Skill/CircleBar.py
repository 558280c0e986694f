"""The skill-point ring, full; the game fills it radially by her points."""
from kit import Doc
import skill_ui

SIZE = (640, 640)


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.circle_bar(d))
    return d.svg()
