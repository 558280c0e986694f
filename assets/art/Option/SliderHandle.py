"""A volume slider's knob."""
import menu_ui

SIZE = (88, 88)


def build():
    return menu_ui.slider_handle()
