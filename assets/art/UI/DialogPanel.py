"""Dialog frame: cream parchment body, gold border, a purple header band for the title."""
from kit import Doc, P, f, rrect, rrect_path, heart_path, sparkle_path
import ui

SIZE = (920, 680)
HEADER = 120  # the title band, measured from the sprite's top


def corner_flourish(x, y, sx, sy, color):
    """A gold scroll curling into a corner; sx/sy = +-1 pick which corner (x, y) is."""
    def p(dx, dy):
        return f"{f(x + sx * dx)},{f(y + sy * dy)}"

    d = (f"M{p(0, 86)} C{p(0, 30)} {p(30, 0)} {p(86, 0)} "  # the main sweep
         f"M{p(0, 86)} C{p(-2, 100)} {p(10, 108)} {p(18, 100)} "  # curls at its ends
         f"M{p(86, 0)} C{p(100, -2)} {p(108, 10)} {p(100, 18)} "
         f"M{p(18, 58)} C{p(18, 34)} {p(34, 18)} {p(58, 18)}")  # the inner echo
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="{heart_path(x + sx * 24, y + sy * 24, 7)}" fill="{P["crimson2"]}" stroke="{P["gold1"]}" stroke-width="1.5"/>')


def build():
    W, H = SIZE
    d = Doc(W, H)
    x, y, w, h, r = 8, 6, W - 16, H - 20, 40
    rim = 11
    d.add(rrect(x + 6, y + 12, w - 12, h, r, fill=P["ink"], opacity="0.5", filter=d.blur(5)))
    d.add(rrect(x, y, w, h, r, fill=ui.gold_fill(d, x, y, w, h), stroke=P["ink"], stroke_width=ui.OUTLINE))
    ix, iy, iw, ih, ir = x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim
    d.add(rrect(ix - 2, iy - 2, iw + 4, ih + 4, ir + 2, fill=P["gold0"]))
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    parchment = d.lin([(0, P["cream3"]), (0.5, P["cream2"]), (1, P["cream1"])])
    vignette = d.rad([(0, P["cream3"], 0), (0.7, P["cream1"], 0.0), (1, P["cream0"], 0.55)], r=0.72)
    inner = [
        f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" fill="{parchment}"/>',
        f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" fill="{vignette}"/>',
        f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" filter="{d.grain(0.7, 3, 11, 0.10)}"/>',
    ]
    # header band
    band_h = HEADER - iy
    band = d.lin([(0, P["purple3"]), (0.5, P["purple2"]), (1, P["purple1"])])
    inner.append(f'<rect x="{ix}" y="{iy}" width="{iw}" height="{band_h}" fill="{band}"/>')
    inner.append(f'<rect x="{ix}" y="{iy}" width="{iw}" height="{band_h}" fill="{ui.damask(d, P["gold4"], 0.09)}"/>')
    gloss = d.lin([(0, P["white"], 0.28), (1, P["white"], 0)])
    inner.append(f'<rect x="{ix}" y="{iy}" width="{iw}" height="{band_h * 0.45}" fill="{gloss}"/>')
    # the band casts a soft shadow onto the parchment
    inner.append(f'<rect x="{ix}" y="{HEADER}" width="{iw}" height="14" fill="{P["cream0"]}" opacity="0.5" filter="{d.blur(5)}"/>')
    d.add(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    # gold rule under the band with a heart medallion in the middle
    d.add(f'<rect x="{ix}" y="{HEADER - 3}" width="{iw}" height="8" fill="{ui.gold_fill(d, ix, HEADER - 3, iw, 8)}"/>')
    d.add(f'<rect x="{ix}" y="{HEADER + 5}" width="{iw}" height="2" fill="{P["gold0"]}" opacity="0.6"/>')
    mx, my = W / 2, HEADER + 1
    d.add(f'<path d="M{mx - 40},{my} L{mx},{my - 14} L{mx + 40},{my} L{mx},{my + 14} Z" fill="{ui.gold_fill(d, mx - 40, my - 14, 80, 28)}" stroke="{P["gold0"]}" stroke-width="2"/>')
    d.add(f'<path d="{heart_path(mx, my, 8)}" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="1.5"/>')
    # inner trim line on the parchment, and scrolls in its lower corners
    t = 18
    d.add(rrect(ix + t, HEADER + t, iw - 2 * t, ih - (HEADER - iy) - 2 * t, 14, fill="none", stroke=P["gold1"], stroke_width=2, opacity="0.6"))
    by = iy + ih - t - 8
    d.add(corner_flourish(ix + t + 8, by, 1, -1, P["gold1"]))
    d.add(corner_flourish(ix + iw - t - 8, by, -1, -1, P["gold1"]))
    d.add(corner_flourish(ix + t + 8, HEADER + t + 8, 1, 1, P["gold1"]))
    d.add(corner_flourish(ix + iw - t - 8, HEADER + t + 8, -1, 1, P["gold1"]))
    # a glint on the rim where the light hits it
    d.add(f'<path d="{sparkle_path(x + r, y + 4, 11)}" fill="{P["white"]}"/>')
    return d.svg()
