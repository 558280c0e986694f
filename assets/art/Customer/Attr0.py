"""Attribute badge 0, shown on the customer's name plate."""
from kit import Doc
import fx

SIZE = (64, 64)


def build():
    d = Doc(*SIZE)
    d.add(fx.attr_icon(d, 0))
    return d.svg()
