"""Side-menu icon: 設定."""
import floor_ui

SIZE = (180, 180)


def build():
    return floor_ui.side_icon("option")
