"""A roster slot's frame, under the succubus icon."""
import floor_ui

SIZE = (180, 180)


def build():
    return floor_ui.slot_frame()
