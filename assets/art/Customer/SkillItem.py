"""The skill item a customer leaves: a cut pink crystal with sparkles."""
from kit import Doc, P, f
import fx

SIZE = (110, 110)
X = fx.X


def build():
    d = Doc(*SIZE)
    cx, cy = 55, 57
    d.add(fx.halo(d, cx, cy, 54, X["pink2"], 0.55))
    # gem outline: a flat table on top, crown facets, a long pavilion to the point
    top, girdle, tip = cy - 30, cy - 10, cy + 36
    pts = [(cx - 16, top), (cx + 16, top), (cx + 32, girdle), (cx, tip), (cx - 32, girdle)]
    outline = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    d.add(f'<g filter="{d.shadow(0, 4, 2.5, opacity=0.45)}">' + fx.path(outline, X["pink2"], width=fx.INK) + "</g>")
    facets = [
        ([(cx - 16, top), (cx + 16, top), (cx + 8, girdle), (cx - 8, girdle)], X["pink3"]),  # table
        ([(cx - 16, top), (cx - 8, girdle), (cx - 32, girdle)], X["pink4"]),  # lit crown facet
        ([(cx + 16, top), (cx + 32, girdle), (cx + 8, girdle)], X["pink2"]),
        ([(cx - 32, girdle), (cx - 8, girdle), (cx, tip)], X["pink3"]),  # pavilion
        ([(cx - 8, girdle), (cx + 8, girdle), (cx, tip)], X["pink2"]),
        ([(cx + 8, girdle), (cx + 32, girdle), (cx, tip)], X["pink1"]),
    ]
    for poly, col in facets:
        p = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in poly) + " Z"
        d.add(f'<path d="{p}" fill="{col}" stroke="{X["pink0"]}" stroke-width="1.5" stroke-linejoin="round" stroke-opacity="0.6"/>')
    d.add(fx.path(outline, "none", width=fx.INK))
    # glints: a streak on the table, a sparkle on the lit facet
    d.add(f'<path d="M{cx - 10},{top + 6} L{cx + 2},{top + 6}" stroke="{P["white"]}" stroke-width="3.5" stroke-linecap="round" opacity="0.9"/>')
    d.add(f'<path d="M{cx - 22},{girdle + 6} L{cx - 10},{girdle + 22}" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    d.add(fx.sparkle(cx - 15, top + 1, 11, P["white"]))
    d.add(fx.sparkle(cx + 36, cy - 32, 10, P["gold4"]))
    d.add(fx.sparkle(cx - 40, cy + 22, 8, P["gold4"], 0.9))
    d.add(fx.sparkle(cx + 34, cy + 26, 6, X["pink4"], 0.9))
    return d.svg()
