"""The ribbon of the result window's title."""
import enhance

SIZE = (860, 180)


def build():
    return enhance.result_ribbon()
