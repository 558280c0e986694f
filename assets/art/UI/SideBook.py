"""Side-menu icon: 図鑑."""
import floor_ui

SIZE = (180, 180)


def build():
    return floor_ui.side_icon("book")
