"""The skill circle: a gold-rimmed plate with the ring track for her points and the icon frame."""
from kit import Doc
import skill_ui

SIZE = (640, 640)


def build():
    d = Doc(*SIZE)
    d.add(skill_ui.circle(d))
    return d.svg()
