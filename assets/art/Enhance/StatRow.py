"""One stat of the detail panel."""
import enhance

SIZE = (460, 92)


def build():
    return enhance.stat_row()
