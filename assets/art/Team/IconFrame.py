"""The frame of a card's picture."""
import menu_ui

SIZE = (200, 200)


def build():
    return menu_ui.team_icon_frame()
