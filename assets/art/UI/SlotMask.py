"""The mask over a serving succubus's slot."""
import floor_ui

SIZE = (180, 180)


def build():
    return floor_ui.slot_mask()
