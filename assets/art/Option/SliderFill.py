"""A volume slider's fill, cut by the game at the value."""
import menu_ui

SIZE = (600, 40)


def build():
    return menu_ui.slider_fill()
