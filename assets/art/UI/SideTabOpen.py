"""The side-menu tab while the icons are out: its arrow points back to the edge."""
import floor_ui

SIZE = (120, 180)


def build():
    return floor_ui.side_tab(open=True)
