"""Where the café's name has got to now."""
import menu_ui

SIZE = (150, 190)


def build():
    return menu_ui.map_pointer()
