"""The scroll hint at the bottom of the grid."""
import enhance

SIZE = (110, 56)


def build():
    return enhance.arrow(False)
