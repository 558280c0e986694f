"""A card's attribute band."""
import menu_ui

SIZE = (28, 280)


def build():
    return menu_ui.team_stripe()
