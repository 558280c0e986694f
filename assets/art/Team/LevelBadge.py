"""A card's level badge."""
import menu_ui

SIZE = (170, 70)


def build():
    return menu_ui.level_badge()
