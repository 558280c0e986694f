"""The credits' panel."""
import menu_ui

SIZE = (960, 1560)


def build():
    return menu_ui.credit_panel()
