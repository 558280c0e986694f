"""Buff icon: a stronger attribute match (a red badge with an up arrow)."""
from kit import Doc, P, f
import fx

SIZE = (72, 72)


def build():
    d = Doc(*SIZE)
    cx, cy, r = 31, 33, 27
    body = [fx.plate(d, cx, cy, r, (P["crimson4"], P["crimson3"], P["crimson1"], P["crimson0"]), 4)]
    # a gem split into the four attribute colours: the sign for "attribute"
    s = 13
    quads = [(P["attr_fire"], (0, -1.3), (1, 0)), (P["attr_wind"], (1, 0), (0, 1.3)),
             (P["attr_water"], (0, 1.3), (-1, 0)), (P["attr_none"], (-1, 0), (0, -1.3))]
    for col, a, b in quads:
        body.append(f'<path d="M{cx},{cy} L{f(cx + a[0] * s)},{f(cy + a[1] * s)} L{f(cx + b[0] * s)},{f(cy + b[1] * s)} Z" fill="{col}"/>')
    gem = f"M{cx},{f(cy - 1.3 * s)} L{cx + s},{cy} L{cx},{f(cy + 1.3 * s)} L{cx - s},{cy} Z"
    body.append(fx.path(gem, "none", width=2.5))
    body.append(f'<path d="M{cx - 6},{cy - 6} L{cx - 1},{cy - 12}" stroke="{P["white"]}" stroke-width="2.5" stroke-linecap="round"/>')
    body.append(fx.plate_gloss(d, cx, cy, r - 4))
    d.add(fx.drop_shadow(d, "".join(body), 3, 2, 0.45))
    d.add(fx.arrow_badge(d, 53, 49, 13, True, (P["gold4"], P["gold3"], P["gold1"], P["gold0"])))
    return d.svg()
