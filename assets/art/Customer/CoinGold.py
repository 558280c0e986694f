"""A flying coin (Gold) that arcs from a paid table to the money counter."""
from kit import Doc
import fx

SIZE = (64, 64)


def build():
    d = Doc(*SIZE)
    d.add(fx.coin(d, 31, 30, 27, fx.GOLD, "crown"))
    return d.svg()
