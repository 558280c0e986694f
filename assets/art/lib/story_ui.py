"""UI of the story screen: the text window, the name and title plates, the next arrow and the
skip button.

Built on ui.py's rims and fills so that it sits with the dialogs and buttons of the other
screens; the text window is see-through so the scene behind stays in view.
"""
from kit import Doc, P, f, rrect, rrect_path, heart_path, sparkle_path, bat_wing_path, outlined_text
import ui

INK = P["ink"]
OUT = ui.OUTLINE


def _rimmed(d, x, y, w, h, r, rim, body, body_opacity=1.0, shadow=True):
    """A gold-rimmed rounded body; returns the inner box (ix, iy, iw, ih, ir)."""
    if shadow:
        d.add(rrect(x + 4, y + 8, w - 8, h - 4, r, fill=INK, opacity="0.5", filter=d.blur(4)))
    # the rim is a stroke so that a see-through body stays see-through
    d.add(rrect(x + rim / 2, y + rim / 2, w - rim, h - rim, r - rim / 2, fill="none",
                stroke=ui.gold_fill(d, x, y, w, h), stroke_width=rim))
    d.add(rrect(x, y, w, h, r, fill="none", stroke=INK, stroke_width=OUT))
    ix, iy, iw, ih, ir = x + rim, y + rim, w - 2 * rim, h - 2 * rim, max(r - rim, 4)
    d.add(rrect(ix, iy, iw, ih, ir, fill="none", stroke=P["gold0"], stroke_width=2))
    d.add(rrect(ix, iy, iw, ih, ir, fill=body, opacity=f(body_opacity)))
    return ix, iy, iw, ih, ir


def _gloss(d, ix, iy, iw, ih, ir, strength=0.4):
    gl = d.lin([(0, P["white"], strength), (0.7, P["white"], strength * 0.3), (1, P["white"], 0)])
    return rrect(ix + ir * 0.3, iy + 3, iw - ir * 0.6, ih * 0.45, min(ih * 0.22, ir), fill=gl)


def _inner_line(ix, iy, iw, ih, ir, t=9):
    return rrect(ix + t, iy + t, iw - 2 * t, ih - 2 * t, max(ir - t, 4), fill="none",
                 stroke=P["gold3"], stroke_width=1.8, opacity="0.55")


def _diamond(d, cx, cy, s):
    return (f'<path d="M{f(cx)},{f(cy - s)} L{f(cx + s * 0.7)},{f(cy)} L{f(cx)},{f(cy + s)} L{f(cx - s * 0.7)},{f(cy)} Z" '
            f'fill="{ui.gold_fill(d, cx - s, cy - s, 2 * s, 2 * s)}" stroke="{P["gold0"]}" stroke-width="1.5"/>')


def text_window():
    """1040 x 430: night-purple glass in a gold frame; text area clear of ornaments."""
    W, H = 1040, 430
    d = Doc(W, H)
    x, y, w, h, r = 6, 6, W - 12, H - 18, 40
    body = d.lin([(0, P["purple1"]), (0.45, P["purple0"]), (1, P["night0"])])
    ix, iy, iw, ih, ir = _rimmed(d, x, y, w, h, r, 9, body, 0.86)
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    inner = [
        f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" fill="{ui.damask(d, P["gold4"], 0.05, 48)}"/>',
        # a lamp-warm wash from the upper left, where the light comes from
        f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" '
        f'fill="{d.rad([(0, P["purple3"], 0.35), (1, P["purple3"], 0)], cx=0.2, cy=0.0, r=0.8)}"/>',
        _gloss(d, ix, iy, iw, 90, ir, 0.16),
        # the bottom edge sinks into shadow
        f'<rect x="{ix}" y="{iy + ih - 40}" width="{iw}" height="40" '
        f'fill="{d.lin([(0, P["night0"], 0), (1, P["night0"], 0.6)])}"/>',
    ]
    d.add(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    d.add(_inner_line(ix, iy, iw, ih, ir, 12))
    # bat wings and a heart at the middle of the bottom rim; small scrolls at the top corners
    cx, cy = W / 2, y + h - 4
    for flip in (False, True):
        wing = bat_wing_path(0.46, flip)
        d.add(f'<g transform="translate({f(cx + (-14 if flip else 14))},{f(cy + 2)})">'
              f'<path d="{wing}" fill="{P["purple2"]}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/></g>')
    d.add(f'<path d="{heart_path(cx, cy, 15)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2.5"/>')
    d.add(f'<path d="{heart_path(cx - 4, cy - 5, 5)}" fill="{P["crimson4"]}" opacity="0.7"/>')
    for sx in (-1, 1):
        px = W / 2 + sx * (iw / 2 - 34)
        d.add(_diamond(d, px, y + h - 4, 9))
    d.add(f'<path d="{sparkle_path(x + r, y + 5, 12)}" fill="{P["white"]}" opacity="0.95"/>')
    return d.svg()


def name_plate():
    """400 x 96: a crimson plate with a gold rim, hearts at both ends, the name in the middle."""
    W, H = 400, 96
    d, (ix, iy, iw, ih, ir) = _small_plate(W, H, "crimson", lambda d, ix, iy, iw, ih, ir: "")
    cy = iy + ih / 2
    for sx in (-1, 1):
        hx = W / 2 + sx * (iw / 2 - 20)
        d.add(f'<path d="{heart_path(hx, cy, 8)}" fill="{ui.gold_fill(d, hx - 8, cy - 8, 16, 16)}" '
              f'stroke="{P["gold0"]}" stroke-width="1.5"/>')
    _plate_sparkle(d)
    return d.svg()


def _small_plate(W, H, tone, shade, gloss=None):
    """The name plate's and the skip button's body: a gold-rimmed plate in tones tone1..3 with
    a faint damask, whatever `shade` adds inside, a gloss and an inner line."""
    d = Doc(W, H)
    x, y, w, h, r = 5, 3, W - 10, H - 13, 30
    body = d.lin([(0, P[tone + "3"]), (0.5, P[tone + "2"]), (1, P[tone + "1"])])
    ix, iy, iw, ih, ir = _rimmed(d, x, y, w, h, r, 7, body)
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    pattern = ui.damask(d, P["gold4"], 0.08, 36)
    inside = shade(d, ix, iy, iw, ih, ir)
    shine = _gloss(d, ix, iy, iw, ih, ir) if gloss is None else _gloss(d, ix, iy, iw, ih, ir, gloss)
    d.add(f'<g clip-path="{clip}"><rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" '
          f'fill="{pattern}"/>{inside}{shine}</g>')
    d.add(_inner_line(ix, iy, iw, ih, ir, 7))
    return d, (ix, iy, iw, ih, ir)


def _plate_sparkle(d):
    d.add(f'<path d="{sparkle_path(5 + 30 * 0.8, 3 + 4, 8)}" fill="{P["white"]}" opacity="0.9"/>')


def title_plate():
    """760 x 110: a royal-purple plate with bat wings at its ends; the title goes in the middle."""
    W, H = 760, 110
    d = Doc(W, H)
    x, y, w, h, r = 40, 4, W - 80, H - 14, 36
    # the wings behind the ends of the plate
    for flip, wx in ((True, x + 26), (False, x + w - 26)):
        wing = bat_wing_path(0.62, flip)
        d.add(f'<g transform="translate({f(wx)},{f(y + h * 0.62)})">'
              f'<path d="{wing}" fill="{P["purple2"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/></g>')
    body = d.lin([(0, P["purple3"]), (0.5, P["purple2"]), (1, P["purple1"])])
    ix, iy, iw, ih, ir = _rimmed(d, x, y, w, h, r, 8, body)
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    d.add(f'<g clip-path="{clip}"><rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" '
          f'fill="{ui.damask(d, P["gold4"], 0.08)}"/>{_gloss(d, ix, iy, iw, ih, ir)}</g>')
    d.add(_inner_line(ix, iy, iw, ih, ir))
    cy = iy + ih / 2
    for sx in (-1, 1):
        d.add(_diamond(d, W / 2 + sx * (iw / 2 - 22), cy, 9))
    d.add(f'<path d="{sparkle_path(x + r * 0.8, y + 5, 10)}" fill="{P["white"]}" opacity="0.9"/>')
    return d.svg()


def next_arrow():
    """72 x 60: a gold downward arrow with a warm glow."""
    W, H = 72, 60
    d = Doc(W, H)
    halo = d.rad([(0, P["lamp2"], 0.75), (0.55, P["lamp1"], 0.3), (1, P["lamp1"], 0)])
    d.add(f'<ellipse cx="36" cy="30" rx="36" ry="30" fill="{halo}"/>')
    tri = "M14,16 Q12,12 17,12 H55 Q60,12 58,16 L39,46 Q36,50 33,46 Z"
    d.add(f'<path d="{tri}" fill="{d.lin([(0, P["gold4"]), (0.45, P["gold3"]), (1, P["gold1"])])}" '
          f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    # the lower-right facet in the shade tone
    d.add('<path d="M36,15 H54 L37,42 Z" fill="' + P["gold2"] + '" opacity="0.7"/>')
    d.add(f'<path d="M20,16 H44 L24,21 Z" fill="{P["white"]}" opacity="0.6"/>')
    d.add(f'<path d="{sparkle_path(18, 13, 7)}" fill="{P["white"]}"/>')
    return d.svg()


def skip_button():
    """210 x 96: a small purple button; the game writes スキップ on it."""
    W, H = 210, 96

    def lower_shade(d, ix, iy, iw, ih, ir):
        return (f'<rect x="{ix}" y="{iy + ih - 18}" width="{iw}" height="18" '
                f'fill="{P["purple0"]}" opacity="0.35"/>')

    d, _ = _small_plate(W, H, "purple", lower_shade, 0.45)
    _plate_sparkle(d)
    return d.svg()
