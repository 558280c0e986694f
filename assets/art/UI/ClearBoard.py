"""The stage-clear board: ribbon banner, confetti, room for a two-line label."""
import floor_ui

SIZE = (900, 640)


def build():
    return floor_ui.clear_board()
