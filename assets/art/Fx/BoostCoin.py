"""Buff icon: more money at this table (a gold coin with an up arrow)."""
from kit import Doc, P
import fx

SIZE = (72, 72)


def build():
    d = Doc(*SIZE)
    d.add(fx.drop_shadow(d, fx.coin(d, 30, 33, 25, fx.GOLD, "G"), 3, 2, 0.45))
    d.add(fx.arrow_badge(d, 53, 49, 13, True, (P["crimson4"], P["crimson3"], P["crimson1"], P["crimson0"])))
    return d.svg()
