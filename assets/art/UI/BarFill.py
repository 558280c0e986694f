"""Progress-bar fill: warm gold, drawn clipped to the progress."""
import floor_ui

SIZE = (240, 34)


def build():
    return floor_ui.bar_fill()
