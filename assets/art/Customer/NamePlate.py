"""A customer's name plate on the front of her table: a dark pill with a gold rim; the game
writes the name."""
from kit import Doc, P, rrect, rrect_path, sparkle_path
import ui

SIZE = (316, 64)


def build():
    d = Doc(*SIZE)
    x, y, w, h = 4, 3, SIZE[0] - 8, 52
    r = h / 2
    rim = 4
    d.add(rrect(x + 4, y + 6, w - 8, h, r, fill=P["ink"], opacity="0.5", filter=d.blur(3)))
    d.add(rrect(x, y, w, h, r, fill=ui.gold_fill(d, x, y, w, h), stroke=P["ink"], stroke_width=ui.OUTLINE))
    ix, iy, iw, ih = x + rim, y + rim, w - 2 * rim, h - 2 * rim
    d.add(rrect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, ih / 2 + 1.5, fill=P["gold0"]))
    body = d.lin([(0, P["purple2"]), (0.5, P["purple1"]), (1, P["purple0"])])
    d.add(rrect(ix, iy, iw, ih, ih / 2, fill=body))
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ih / 2)}"/>')
    gl = d.lin([(0, P["white"], 0.3), (1, P["white"], 0)])
    d.add(f'<g clip-path="{clip}"><rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" fill="{ui.damask(d, P["gold4"], 0.07, 22)}"/>'
          f'<rect x="{ix + 14}" y="{iy + 2}" width="{iw - 28}" height="{ih * 0.42}" rx="{ih * 0.21}" fill="{gl}"/></g>')
    d.add(rrect(ix + 5, iy + 5, iw - 10, ih - 10, (ih - 10) / 2, fill="none", stroke=P["gold3"], stroke_width=1.5, opacity="0.5"))
    d.add(f'<path d="{sparkle_path(x + 28, y + 7, 6)}" fill="{P["white"]}"/>')
    return d.svg()
