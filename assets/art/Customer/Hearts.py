"""Floating hearts over a customer who enjoys the service."""
from kit import Doc, P
import fx

SIZE = (110, 110)


def build():
    d = Doc(*SIZE)
    d.add(fx.halo(d, 55, 55, 50, P["crimson4"], 0.18))
    big = fx.heart(d, 42, 66, 24, rotate=-12)
    mid = fx.heart(d, 80, 38, 16, rotate=14)
    small = fx.heart(d, 30, 22, 10, (P["crimson4"], P["crimson4"], P["crimson3"]), rotate=-20)
    d.add(fx.drop_shadow(d, small + mid + big, 3, 2, 0.45))
    d.add(fx.sparkle(88, 80, 9, P["gold4"]))
    d.add(fx.sparkle(58, 16, 6, P["gold4"], 0.9))
    return d.svg()
