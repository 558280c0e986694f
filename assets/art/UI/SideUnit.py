"""Side-menu icon: 編成."""
import floor_ui

SIZE = (180, 180)


def build():
    return floor_ui.side_icon("unit")
