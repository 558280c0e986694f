"""Progress-bar trough: dark, gold rim."""
import floor_ui

SIZE = (240, 34)


def build():
    return floor_ui.bar_back()
