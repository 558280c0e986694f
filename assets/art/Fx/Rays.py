"""Soft light rays from the centre, behind the new succubus; the game turns them slowly.

Round all the way (the rays fade out before the edge), so no corner shows when it turns.
"""
from kit import Doc, P
import fx

SIZE = (1000, 1000)


def build():
    d = Doc(*SIZE)
    c = 500
    d.add(fx.halo(d, c, c, 496, P["lamp2"], 0.45))
    # a wide faint fan and a narrow bright one on top, offset, so the edges look soft
    d.add(fx.rays(d, c, c, 494, 18, P["lamp3"], 0.35, 14, 0.0, 0))
    d.add(fx.rays(d, c, c, 470, 18, P["white"], 0.45, 6, 0.0, 0))
    d.add(fx.rays(d, c, c, 420, 18, P["gold4"], 0.3, 5, 0.0, 10))
    d.add(fx.halo(d, c, c, 230, P["lamp3"], 0.8))
    return d.svg()
