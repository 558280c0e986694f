"""A volume slider's trough."""
import menu_ui

SIZE = (600, 40)


def build():
    return menu_ui.slider_track()
