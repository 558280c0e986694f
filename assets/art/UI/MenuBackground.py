"""A quiet castle room behind the menu screens."""
import floor_ui

SIZE = (1080, 1920)


def build():
    return floor_ui.menu_background()
