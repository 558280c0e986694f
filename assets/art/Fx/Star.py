"""A level star: shiny gold, facets lit from the upper left."""
import math

from kit import Doc, P, f
import fx

SIZE = (80, 80)


def build():
    d = Doc(*SIZE)
    cx, cy, r = 40, 41, 36
    outline = fx.star_path(cx, cy, r, 0.5)
    gold = d.lin([(0, P["gold4"]), (0.4, P["gold3"]), (0.8, P["gold2"]), (1, P["gold1"])])
    parts = [fx.path(outline, gold, width=fx.INK + 1)]
    # each point split into a lit and a shaded half
    for i in range(5):
        a = math.radians(-90 + i * 72)
        b = math.radians(-90 + i * 72 + 36)
        tip = (cx + r * math.cos(a), cy + r * math.sin(a))
        notch = (cx + r * 0.5 * math.cos(b), cy + r * 0.5 * math.sin(b))
        shade = P["gold1"] if i in (1, 2) else P["gold2"]
        parts.append(f'<path d="M{f(cx)},{f(cy)} L{f(tip[0])},{f(tip[1])} L{f(notch[0])},{f(notch[1])} Z" fill="{shade}" opacity="0.7"/>')
    parts.append(fx.path(outline, "none", width=fx.INK + 1))
    parts.append(f'<path d="M{cx - 3},{cy - 22} L{cx - 17},{cy - 6}" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round" opacity="0.85"/>')
    d.add(f'<g filter="{d.shadow(0, 3, 2, opacity=0.5)}">{"".join(parts)}</g>')
    d.add(fx.sparkle(cx - 10, cy - 14, 9, P["white"]))
    return d.svg()
