"""The scroll hint at the top of the grid."""
import enhance

SIZE = (110, 56)


def build():
    return enhance.arrow(True)
