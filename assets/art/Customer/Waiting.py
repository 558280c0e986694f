"""The bubble over a customer waiting to be served: a coffee cup with a heart of steam."""
from kit import Doc, P
import fx

SIZE = (120, 120)


def build():
    d = Doc(*SIZE)
    x, y, w, h = 8, 6, 104, 86
    bub = fx.bubble_path(x, y, w, h, 30, 50, 24, 20)
    body = d.lin([(0, P["white"]), (0.7, P["cream3"]), (1, P["cream2"])])
    inner = [fx.path(bub, body, width=fx.INK + 0.5)]
    inner.append(f'<path d="M{x + 14},{y + 30} C{x + 16},{y + 18} {x + 24},{y + 11} {x + 36},{y + 10}" fill="none" '
                 f'stroke="{P["white"]}" stroke-width="5" stroke-linecap="round"/>')
    inner.append(f'<path d="M{x + w - 8},{y + 36} C{x + w - 8},{y + 62} {x + w - 18},{y + h - 6} {x + w - 40},{y + h - 4}" fill="none" '
                 f'stroke="{P["cream1"]}" stroke-width="5" stroke-linecap="round"/>')
    inner.append(fx.cup(d, 56, 64, 24))
    steam = "M50,44 C44,38 54,34 48,28 M62,44 C68,38 58,34 64,28"
    inner.append(f'<path d="{steam}" fill="none" stroke="{P["stone4"]}" stroke-width="3" stroke-linecap="round" opacity="0.55"/>')
    inner.append(fx.heart(d, 57, 22, 10))
    d.add(fx.drop_shadow(d, "".join(inner), 4, 2.5, 0.5))
    d.add(fx.sparkle(96, 22, 7, P["gold3"]))
    return d.svg()
