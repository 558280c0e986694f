"""A soft golden glow behind a customer who brings a skill item."""
from kit import Doc, P
import fx

SIZE = (260, 260)


def build():
    d = Doc(*SIZE)
    c = 130
    d.add(fx.halo(d, c, c, 128, P["lamp2"], 0.75))
    d.add(fx.rays(d, c, c, 126, 12, P["gold4"], 0.45, 11, 0.1))
    d.add(fx.halo(d, c, c, 70, P["lamp3"], 0.7))
    for x, y, r, o in ((62, 70, 12, 0.95), (196, 84, 9, 0.85), (186, 196, 11, 0.9), (74, 184, 7, 0.8), (130, 30, 6, 0.7)):
        d.add(fx.sparkle(x, y, r, P["gold4"], o))
    return d.svg()
