"""A bored customer's emote: a "..." bubble with a sweat drop."""
from kit import Doc, P
import fx

SIZE = (80, 80)
X = fx.X


def build():
    d = Doc(*SIZE)
    x, y, w, h = 5, 16, 62, 42
    bub = fx.bubble_path(x, y, w, h, 18, 26, 14, 13)
    body = d.lin([(0, P["white"]), (1, "#dcd6ea")])
    inner = [fx.path(bub, body, width=fx.INK)]
    for i in range(3):
        inner.append(f'<circle cx="{x + 17 + i * 14}" cy="{y + h / 2 + 1}" r="4.2" fill="{P["stone3"]}"/>')
    d.add(fx.drop_shadow(d, "".join(inner), 3, 2, 0.5))
    water = d.lin([(0, P["white"]), (0.5, X["sweat"]), (1, X["sweat1"])])
    d.add('<g transform="rotate(18 66 20)">' + fx.path(fx.drop_path(66, 20, 13), water, width=fx.INK)
          + f'<path d="M61,22 C61,27 63,29 66,30" fill="none" stroke="{P["white"]}" stroke-width="2.5" stroke-linecap="round"/></g>')
    return d.svg()
