"""Dialog frames of the shop floor: the parchment panel of the dialog kit at any size, gold
picture windows, a name ribbon and the end glyphs of the tutorial's buttons.

The panel matches Sprites/UI/DialogPanel (same rim, parchment, band and trim) so every dialog in
the game reads as one family; the game draws all texts, so title bands and windows stay plain.
"""
from kit import P, f, rrect, rrect_path, heart_path, sparkle_path
import ui
import fx

RADIUS = 40
RIM = 11


def corner_flourish(x, y, sx, sy, color):
    """A gold scroll curling into a corner; sx/sy = +-1 pick which corner (x, y) is."""
    def p(dx, dy):
        return f"{f(x + sx * dx)},{f(y + sy * dy)}"

    d = (f"M{p(0, 86)} C{p(0, 30)} {p(30, 0)} {p(86, 0)} "
         f"M{p(0, 86)} C{p(-2, 100)} {p(10, 108)} {p(18, 100)} "
         f"M{p(86, 0)} C{p(100, -2)} {p(108, 10)} {p(100, 18)} "
         f"M{p(18, 58)} C{p(18, 34)} {p(34, 18)} {p(58, 18)}")
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="{heart_path(x + sx * 24, y + sy * 24, 7)}" fill="{P["crimson2"]}" stroke="{P["gold1"]}" stroke-width="1.5"/>')


def _around(box, hole):
    """The four strips of box that lie around hole (both x, y, w, h)."""
    bx, by, bw, bh = box
    hx, hy, hw, hh = hole
    strips = [(bx, by, bw, hy - by), (bx, hy + hh, bw, by + bh - hy - hh),
              (bx, hy, hx - bx, hh), (hx + hw, hy, bx + bw - hx - hw, hh)]
    return [s for s in strips if s[2] > 0 and s[3] > 0]


def panel(doc, w, h, header, hole=None):
    """The parchment dialog filling a w x h sprite (20 px below kept for its shadow), with a
    purple title band down to y = header. Returns (svg, inner box (x, y, w, h)).

    hole: a window that will cover the parchment; the paper grain (the slowest filter) is left
    out under it."""
    x, y, pw, ph, r = 8, 6, w - 16, h - 20, RADIUS
    out = [rrect(x + 6, y + 12, pw - 12, ph, r, fill=P["ink"], opacity="0.5", filter=doc.blur(5)),
           rrect(x, y, pw, ph, r, fill=ui.gold_fill(doc, x, y, pw, ph), stroke=P["ink"], stroke_width=ui.OUTLINE)]
    ix, iy, iw, ih, ir = x + RIM, y + RIM, pw - 2 * RIM, ph - 2 * RIM, r - RIM
    out.append(rrect(ix - 2, iy - 2, iw + 4, ih + 4, ir + 2, fill=P["gold0"]))
    clip = doc.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    parchment = doc.lin([(0, P["cream3"]), (0.5, P["cream2"]), (1, P["cream1"])])
    vignette = doc.rad([(0, P["cream3"], 0), (0.7, P["cream1"], 0.0), (1, P["cream0"], 0.55)], r=0.72)
    inner = [f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" fill="{parchment}"/>',
             f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" fill="{vignette}"/>',
             ]
    grain = doc.grain(0.7, 3, 11, 0.10)
    for gx, gy, gw, gh in _around((ix, iy, iw, ih), hole) if hole else [(ix, iy, iw, ih)]:
        inner.append(f'<rect x="{f(gx)}" y="{f(gy)}" width="{f(gw)}" height="{f(gh)}" filter="{grain}"/>')
    band_h = header - iy
    band = doc.lin([(0, P["purple3"]), (0.5, P["purple2"]), (1, P["purple1"])])
    inner.append(f'<rect x="{ix}" y="{iy}" width="{iw}" height="{band_h}" fill="{band}"/>')
    inner.append(f'<rect x="{ix}" y="{iy}" width="{iw}" height="{band_h}" fill="{ui.damask(doc, P["gold4"], 0.09)}"/>')
    gloss = doc.lin([(0, P["white"], 0.28), (1, P["white"], 0)])
    inner.append(f'<rect x="{ix}" y="{iy}" width="{iw}" height="{f(band_h * 0.45)}" fill="{gloss}"/>')
    inner.append(f'<rect x="{ix}" y="{header}" width="{iw}" height="14" fill="{P["cream0"]}" opacity="0.5" filter="{doc.blur(5)}"/>')
    out.append(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    out.append(f'<rect x="{ix}" y="{header - 3}" width="{iw}" height="8" fill="{ui.gold_fill(doc, ix, header - 3, iw, 8)}"/>')
    out.append(f'<rect x="{ix}" y="{header + 5}" width="{iw}" height="2" fill="{P["gold0"]}" opacity="0.6"/>')
    # gold hearts at both ends of the band, clear of the centred title
    for cx in (ix + 44, ix + iw - 44):
        out.append(f'<path d="{heart_path(cx, iy + band_h / 2, 11)}" fill="{ui.gold_fill(doc, cx - 11, iy + band_h / 2 - 11, 22, 22)}" '
                   f'stroke="{P["gold0"]}" stroke-width="1.5"/>')
    out.append(f'<path d="{sparkle_path(x + r, y + 4, 11)}" fill="{P["white"]}"/>')
    return "".join(out), (ix, iy, iw, ih)


def window(doc, x, y, w, h, frame=12, r=16, fill=None):
    """A gold-framed window whose opening is exactly x, y, w, h (the frame lies outside it)."""
    ox, oy, ow, oh = x - frame, y - frame, w + 2 * frame, h + 2 * frame
    # its shadow shows only as a thin lip below the frame: two offset layers, no blur (big blurs are slow)
    out = [rrect(ox + 1, oy + 7, ow - 2, oh, r + frame, fill=P["ink"], opacity="0.15"),
           rrect(ox + 2, oy + 4, ow - 4, oh, r + frame, fill=P["ink"], opacity="0.25"),
           # a thin frame: lit from the upper left rather than the kit's tall top-to-bottom sheen
           rrect(ox, oy, ow, oh, r + frame, fill=doc.lin([(0, P["gold3"]), (0.45, P["gold2"]), (1, P["gold1"])], 0, 0, 1, 1),
                 stroke=P["ink"], stroke_width=ui.OUTLINE),
           rrect(ox + 4, oy + 4, ow - 8, oh - 8, r + frame - 4, fill="none", stroke=P["gold4"], stroke_width=1.5, opacity="0.6"),
           rrect(x - 2, y - 2, w + 4, h + 4, r + 2, fill=P["gold0"]),
           rrect(x, y, w, h, r, fill=fill or P["cream3"])]
    return "".join(out)


def inset_shadow(doc, x, y, w, h, r, opacity=0.45, depth=22):
    """A soft shade inside the top and left edges of a window, as if it were set into the page
    (gradients rather than a blur: the window is large)."""
    clip = doc.clip(f'<path d="{rrect_path(x, y, w, h, r)}"/>')
    down = doc.lin([(0, P["ink"], opacity), (1, P["ink"], 0)], user=(0, y, 0, y + depth))
    right = doc.lin([(0, P["ink"], opacity * 0.7), (1, P["ink"], 0)], user=(x, 0, x + depth, 0))
    return (f'<g clip-path="{clip}">'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(depth)}" fill="{down}"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(depth)}" height="{f(h)}" fill="{right}"/>'
            f"</g>")


def ribbon(doc, cx, cy, w, h, tail=70):
    """A crimson name ribbon of w x h centred on (cx, cy), its forked tails folded behind."""
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    out = []
    deep = doc.lin([(0, P["crimson2"]), (1, P["crimson0"])])
    for k in (-1, 1):
        ex = x0 if k < 0 else x1
        # the tail: drops a little, sticks out past the band and ends in a V notch
        t = (f"M{f(ex - k * 30)},{f(y0 + 22)} L{f(ex + k * tail)},{f(y0 + 22)} L{f(ex + k * (tail - 34))},{f(cy + 22)} "
             f"L{f(ex + k * tail)},{f(y1 + 22)} L{f(ex - k * 30)},{f(y1 + 22)} Z")
        out.append(fx.path(t, deep, width=ui.OUTLINE + 1))
        fold = f"M{f(ex)},{f(y1)} L{f(ex - k * 30)},{f(y1 + 22)} L{f(ex - k * 30)},{f(y1)} Z"
        out.append(fx.path(fold, P["crimson0"], width=ui.OUTLINE))
    body = doc.lin([(0, P["crimson3"]), (0.5, P["crimson2"]), (1, P["crimson1"])])
    band = f"M{f(x0)},{f(y0)} Q{f(cx)},{f(y0 - 18)} {f(x1)},{f(y0)} V{f(y1)} Q{f(cx)},{f(y1 - 18)} {f(x0)},{f(y1)} Z"
    out.append(f'<g filter="{doc.shadow(0, 6, 4, opacity=0.45)}">{fx.path(band, body, width=ui.OUTLINE + 1)}</g>')
    clip = doc.clip(f'<path d="{band}"/>')
    out.append(f'<g clip-path="{clip}"><rect x="{f(x0)}" y="{f(y0 - 20)}" width="{f(w)}" height="{f(h + 20)}" fill="{ui.damask(doc, P["gold4"], 0.08)}"/>'
               f'<path d="M{f(x0)},{f(y0 + 10)} Q{f(cx)},{f(y0 - 8)} {f(x1)},{f(y0 + 10)} V{f(y0 + 34)} Q{f(cx)},{f(y0 + 16)} {f(x0)},{f(y0 + 34)} Z" fill="{P["white"]}" opacity="0.16"/></g>')
    # gold piping along both edges
    for yy, sign in ((y0 + 9, 1), (y1 - 9, 1)):
        out.append(f'<path d="M{f(x0 + 6)},{f(yy)} Q{f(cx)},{f(yy - 18 * sign)} {f(x1 - 6)},{f(yy)}" fill="none" stroke="{P["gold3"]}" stroke-width="3"/>')
    return "".join(out)


def _body(doc, w, h, r, ramp, heart_side):
    """The kit's button (ui.button: shadow, rim, groove, body, damask, gloss, trim) with a gold
    heart at one end only (heart_side -1, +1, or 0 for none): the other end takes the glyph."""
    light, mid, dark, deep = ramp
    x, y = 5, 3
    bw, bh = w - 10, h - 13
    out = [rrect(x + 4, y + 8, bw - 8, bh, r, fill=P["ink"], opacity="0.55", filter=doc.blur(4)),
           rrect(x, y, bw, bh, r, fill=ui.gold_fill(doc, x, y, bw, bh), stroke=P["ink"], stroke_width=ui.OUTLINE)]
    ix, iy, iw, ih, ir = x + ui.RIM, y + ui.RIM, bw - 2 * ui.RIM, bh - 2 * ui.RIM, r - ui.RIM
    out.append(rrect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, ir + 1.5, fill=P["gold0"]))
    out.append(rrect(ix, iy, iw, ih, ir, fill=doc.lin([(0, light), (0.5, mid), (1, dark)], user=(0, iy, 0, iy + ih))))
    clip = doc.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    gl = doc.lin([(0, P["white"], 0.55), (0.6, P["white"], 0.18), (1, P["white"], 0.02)])
    out.append(f'<g clip-path="{clip}">'
               f'<rect x="{f(ix)}" y="{f(iy)}" width="{f(iw)}" height="{f(ih)}" fill="{ui.damask(doc, P["gold4"], 0.10)}"/>'
               + rrect(ix - 2, iy + 4, iw + 4, ih, ir, fill="none", stroke=deep, stroke_width=12, opacity="0.6", filter=doc.blur(4))
               + rrect(ix + ir * 0.6, iy + ih - 14, iw - ir * 1.2, 6, 3, fill=light, opacity="0.45", filter=doc.blur(2))
               + rrect(ix + ir * 0.3, iy + 4, iw - ir * 0.6, ih * 0.46, ih * 0.23, fill=gl) + "</g>")
    out.append(rrect(ix + 9, iy + 9, iw - 18, ih - 18, max(ir - 9, 4), fill="none", stroke=P["gold3"], stroke_width=1.8, opacity="0.55"))
    if heart_side:
        cx, cy, hs = w / 2 + heart_side * (iw / 2 - ih * 0.3), iy + ih / 2, ih * 0.095
        out.append(f'<path d="{heart_path(cx, cy, hs)}" fill="{ui.gold_fill(doc, cx - hs, cy - hs, 2 * hs, 2 * hs)}" '
                   f'stroke="{P["gold0"]}" stroke-width="1.5"/>')
    out.append(f'<path d="{sparkle_path(x + r * 0.75, y + 7, 8)}" fill="{P["white"]}" opacity="0.9"/>')
    return "".join(out)


def button(doc, w, h, ramp, glyph, side, badge=0.32, heart=True):
    """A tutorial button: a round glyph badge (radius badge x body height) at one end (side -1
    left, +1 right), a gold heart at the other unless heart=False; the label, drawn by the game,
    sits in the middle."""
    out = [_body(doc, w, h, (h - 13) / 2 - 6, ramp, -side if heart else 0)]
    iw, ih = w - 10 - 2 * ui.RIM, h - 13 - 2 * ui.RIM
    cy = 3 + ui.RIM + ih / 2
    r = ih * badge
    cx = w / 2 + side * (iw / 2 - r - 6)  # its edge 6 px inside the rim
    well = doc.rad([(0, ramp[2]), (1, ramp[3])], cx=0.45, cy=0.4)
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{well}" stroke="{P["gold3"]}" stroke-width="2.5"/>')
    s = r * 0.5
    if glyph == "check":
        d = fx.check_path(cx, cy + s * 0.05, s)
        out.append(f'<path d="{d}" fill="none" stroke="{P["ink"]}" stroke-width="{f(s * 0.5 + 5)}" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{d}" fill="none" stroke="{P["white"]}" stroke-width="{f(s * 0.5)}" stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        k = 1 if glyph == "right" else -1
        d = fx.triangle_path(cx + k * s * 0.1, cy, s, glyph)
        out.append(f'<path d="{d}" fill="{P["white"]}" stroke="{P["ink"]}" stroke-width="5" stroke-linejoin="round" paint-order="stroke"/>'
                   f'<path d="{d}" fill="none" stroke="{P["white"]}" stroke-width="2.5" stroke-linejoin="round"/>')
    out.append(f'<path d="{sparkle_path(cx - r * 0.45, cy - r * 0.5, r * 0.3)}" fill="{P["white"]}" opacity="0.8"/>')
    return "".join(out)
