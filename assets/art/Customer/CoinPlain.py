"""A flying coin (Plain) that arcs from a paid table to the money counter."""
from kit import Doc
import fx

SIZE = (64, 64)


def build():
    d = Doc(*SIZE)
    d.add(fx.coin(d, 31, 30, 20, fx.BRASS, "none"))
    return d.svg()
