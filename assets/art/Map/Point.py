"""A place the café's name has reached."""
import menu_ui

SIZE = (96, 72)


def build():
    return menu_ui.map_point()
