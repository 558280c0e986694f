"""A succubus's card on the team screen."""
import menu_ui

SIZE = (960, 320)


def build():
    return menu_ui.team_card()
