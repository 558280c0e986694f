"""The top strip of the shop floor: gold, stage target and stamina plates."""
import floor_ui

SIZE = (1080, 200)


def build():
    return floor_ui.status_bar()
