"""Stamina: a pink heart with small bat wings."""
import floor_ui

SIZE = (80, 80)


def build():
    return floor_ui.icon_stamina()
