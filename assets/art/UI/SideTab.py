"""The side-menu tab at the right screen edge."""
import floor_ui

SIZE = (120, 180)


def build():
    return floor_ui.side_tab()
