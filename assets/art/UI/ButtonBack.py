"""The back button: an arrow disc, room for the word the game prints."""
import floor_ui

SIZE = (220, 110)


def build():
    return floor_ui.button_back()
