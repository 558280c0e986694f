"""The price of the next level."""
import enhance

SIZE = (470, 190)


def build():
    return enhance.cost_plate()
