"""The bottom roster panel: purple with dark wood, gold rim at the top."""
import floor_ui

SIZE = (1080, 430)


def build():
    return floor_ui.roster_panel()
