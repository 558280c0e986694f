"""Attribute tab (Water)."""
import floor_ui

SIZE = (200, 90)


def build():
    return floor_ui.tab("Water")
