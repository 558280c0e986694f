"""Attribute tab (Other)."""
import floor_ui

SIZE = (200, 90)


def build():
    return floor_ui.tab("Other")
