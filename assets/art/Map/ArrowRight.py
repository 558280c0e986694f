"""The hint that the map goes on to the right."""
import menu_ui

SIZE = (110, 150)


def build():
    return menu_ui.map_arrow(False)
