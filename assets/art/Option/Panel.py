"""The sound options' panel."""
import menu_ui

SIZE = (960, 1120)


def build():
    return menu_ui.option_panel()
