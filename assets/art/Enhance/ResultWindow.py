"""The level-up result window."""
import enhance

SIZE = (960, 1480)


def build():
    return enhance.result_window()
