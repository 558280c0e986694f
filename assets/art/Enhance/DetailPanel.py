"""The detail panel: her alcove on the left, her name band and stats on the right."""
import enhance

SIZE = (1040, 1100)


def build():
    return enhance.detail_panel()
