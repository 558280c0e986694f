"""The plate a slider's value shows on."""
import menu_ui

SIZE = (150, 96)


def build():
    return menu_ui.value_plate()
