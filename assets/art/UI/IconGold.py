"""A stack of gold coins."""
import floor_ui

SIZE = (80, 80)


def build():
    return floor_ui.icon_gold()
