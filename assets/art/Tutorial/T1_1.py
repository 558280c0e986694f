import math

import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.rad([(0, P["purple2"]), (1, P["stone1"])], cy=0.45)}"/>']
    pts = {1: (450, 330), 2: (680, 690), 3: (220, 690)}
    words = {1: "火", 2: "風", 3: "水"}
    cx, cy = 450, 570
    out.append(t.glow(d, cx, cy, 230, P["crimson4"], 0.25))
    # each arrow runs from the strong attribute to the one it beats
    for a, b in ((1, 2), (2, 3), (3, 1)):
        (x0, y0), (x1, y1) = pts[a], pts[b]
        ux, uy = x1 - x0, y1 - y0
        n = math.hypot(ux, uy)
        ux, uy = ux / n, uy / n
        p0 = (x0 + ux * 105, y0 + uy * 105)
        p1 = (x1 - ux * 105, y1 - uy * 105)
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        # bend outwards, away from the centre
        ox, oy = mx - cx, my - cy
        m = math.hypot(ox, oy)
        c = (mx + ox / m * 50, my + oy / m * 50)
        out.append(t.arrow(p0, c, p1, P["gold3"], 14, dashed=False, head=34))
        out.append(t.chip(d, mx + ox / m * 88, my + oy / m * 88, "強い", 32))
    for a, (x, y) in pts.items():
        out.append(t.glow(d, x, y, 130, t.ATTR[a], 0.55))
        out.append(t.attr_badge(d, x, y, 78, a))
        out.append(t.label(x, y + 128, words[a], 48, P["white"], P["ink"], 7))
    out.append(t.label(cx, cy + 40, "相性", 56, P["gold4"], P["ink"], 7))
    return "".join(out)


def build():
    return t.page("属性の相性", 1, [
        "サキュバスとお客さまには",
        "{火・風・水}などの属性があります。",
        "火は風に、風は水に、",
        "水は火に{強い}んですよ。",
    ], picture)
