"""The badge of a skill not open yet."""
import menu_ui

SIZE = (190, 56)


def build():
    return menu_ui.team_lock()
