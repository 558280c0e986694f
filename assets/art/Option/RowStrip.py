"""The band a volume row sits on."""
import menu_ui

SIZE = (880, 260)


def build():
    return menu_ui.row_strip()
