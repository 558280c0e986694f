"""The mark before a skill."""
import menu_ui

SIZE = (40, 40)


def build():
    return menu_ui.skill_bullet()
