"""A happy reaction at a table: a warm burst of hearts and sparkles round a big heart."""
import math

from kit import Doc, P, f
import fx

SIZE = (180, 180)


def build():
    d = Doc(*SIZE)
    c = 90
    d.add(fx.halo(d, c, c, 88, P["lamp2"], 0.6))
    d.add(fx.rays(d, c, c, 86, 12, P["lamp3"], 0.55, 12, 0.2, 15))
    # a ring of small hearts flying outwards, each tipped away from the centre
    small = []
    for i, (a, dist, s) in enumerate(((-150, 64, 13), (-95, 70, 11), (-30, 66, 14), (30, 70, 10), (150, 64, 11), (95, 72, 9))):
        x = c + dist * math.cos(math.radians(a))
        y = c + dist * math.sin(math.radians(a))
        tones = (P["crimson4"], P["crimson3"], P["crimson2"]) if i % 2 == 0 else (fx.X["pink3"], fx.X["pink2"], fx.X["pink1"])
        small.append(fx.heart(d, x, y, s, tones, width=2.5, rotate=25 * math.cos(math.radians(a))))
    d.add(fx.drop_shadow(d, "".join(small), 2, 1.5, 0.4))
    big = fx.heart(d, c, c + 2, 36, width=fx.INK + 1)
    d.add(f'<g filter="{d.glow(5, P["crimson4"], 0.7)}">{big}</g>')
    for x, y, r in ((c - 30, c - 62, 9), (c + 56, c - 14, 8), (c + 40, c + 46, 11), (c - 40, c + 48, 8), (c - 66, c - 2, 7)):
        d.add(fx.sparkle(x, y, r, P["gold4"]))
    for x, y, r in ((c + 30, c - 64, 3.5), (c + 12, c + 70, 3), (c - 60, c - 44, 3)):
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{P["gold3"]}" stroke="{P["ink"]}" stroke-width="1.5"/>')
    return d.svg()
