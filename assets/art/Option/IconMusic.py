"""The music row's icon."""
import menu_ui

SIZE = (96, 96)


def build():
    return menu_ui.option_icon("music")
