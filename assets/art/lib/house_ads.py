"""The café's own adverts: the parts of the rewarded video (top bar, close button, countdown
badge, tags, logo card, catch copy, cup and steam, open sign, end panel) and the banner designs.

Everything sits on the UI kit's gold rims and palette so an advert reads as the café's own.
"""
from kit import Doc, P, f, rrect, rrect_path, heart_path, sparkle_path, outlined_text
import emblem
import ui

INK = P["ink"]
OUT = ui.OUTLINE


def _sparkles(d, spots, color=None, opacity=0.9):
    color = color or P["gold4"]
    for x, y, r in spots:
        d.add(f'<path d="{sparkle_path(x, y, r)}" fill="{color}" opacity="{f(opacity)}"/>')


def _pill(d, x, y, w, h, ramp, rim=4):
    """A gold-rimmed pill (chips, tags): returns the inner box."""
    r = h / 2
    d.add(rrect(x + 2, y + 4, w - 4, h - 4, r, fill=INK, opacity="0.5", filter=d.blur(2)))
    d.add(rrect(x, y, w, h - 4, r, fill=ui.gold_fill(d, x, y, w, h - 4), stroke=INK, stroke_width=OUT))
    ix, iy, iw, ih = x + rim, y + rim, w - 2 * rim, h - 4 - 2 * rim
    body = d.lin([(0, ramp[0]), (0.55, ramp[1]), (1, ramp[2])])
    d.add(rrect(ix, iy, iw, ih, ih / 2, fill=body, stroke=P["gold0"], stroke_width=1.5))
    gl = d.lin([(0, P["white"], 0.45), (1, P["white"], 0)])
    d.add(rrect(ix + ih * 0.3, iy + 2, iw - ih * 0.6, ih * 0.42, ih * 0.2, fill=gl))
    return ix, iy, iw, ih


# ---- the video's top bar and its parts


def top_bar():
    """1080 x 170: a dark glass band across the top of the video, gold trim at its foot."""
    W, H = 1080, 170
    d = Doc(W, H)
    body = d.lin([(0, P["night0"]), (0.7, P["purple0"]), (1, P["purple1"])])
    d.add(f'<rect x="0" y="0" width="{W}" height="{H - 14}" fill="{body}"/>')
    d.add(f'<rect x="0" y="0" width="{W}" height="{H - 14}" fill="{ui.damask(d, P["gold4"], 0.06, 40)}"/>')
    d.add(f'<rect x="0" y="{H - 16}" width="{W}" height="10" fill="{ui.gold_fill(d, 0, H - 16, W, 10)}" '
          f'stroke="{INK}" stroke-width="3"/>')
    d.add(f'<rect x="0" y="{H - 6}" width="{W}" height="6" fill="{INK}" opacity="0.45"/>')
    # bat-wing ornaments only at the far ends, the middle belongs to the timer
    for x in (40, W - 40):
        d.add(f'<path d="{heart_path(x, H - 11, 9)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2"/>')
    return d.svg()


def count_badge():
    """120 x 120: a round purple plate in a gold ring; the game writes the seconds on it."""
    d = Doc(120, 120)
    cx, cy, r = 60, 58, 54
    d.add(f'<circle cx="{cx}" cy="{cy + 4}" r="{r - 2}" fill="{INK}" opacity="0.5" filter="{d.blur(2.5)}"/>')
    d.add(ui.gold_ring(d, cx, cy, r, 7))
    body = d.rad([(0, P["purple3"]), (0.65, P["purple1"]), (1, P["purple0"])], cx=0.4, cy=0.3, r=0.8)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 7}" fill="{body}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 15}" fill="none" stroke="{P["gold3"]}" stroke-width="1.8" '
          f'stroke-dasharray="4 7" opacity="0.7"/>')
    gl = d.lin([(0, P["white"], 0.35), (1, P["white"], 0)])
    d.add(f'<ellipse cx="{cx}" cy="{cy - 24}" rx="30" ry="14" fill="{gl}"/>')
    return d.svg()


def ad_tag():
    """104 x 48: the small 「広告」 chip."""
    d = Doc(104, 48)
    _pill(d, 2, 2, 100, 46, (P["stone3"], P["stone2"], P["stone1"]))
    d.add(outlined_text(52, 34, "広告", 26, P["cream3"], [(INK, 4)]))
    return d.svg()


def test_badge():
    """232 x 64: 「テスト広告」 on a warning-gold pill, plain to read over any picture."""
    d = Doc(232, 64)
    ix, iy, iw, ih = _pill(d, 2, 2, 228, 62, (P["lamp2"], P["lamp1"], P["lamp0"]))
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ih / 2)}"/>')
    stripes = "".join(
        f'<path d="M{x},{iy + ih} l22,-{ih} h12 l-22,{ih} Z" fill="{P["crimson1"]}" opacity="0.16"/>'
        for x in range(int(ix) - 30, int(ix + iw) + 30, 34))
    d.add(f'<g clip-path="{clip}">{stripes}</g>')
    d.add(outlined_text(116, 43, "テスト広告", 30, P["white"], [(INK, 6), (P["crimson1"], 3)]))
    return d.svg()


# ---- the video's scenes


def logo_card():
    """960 x 560: the emblem over the house name 「サキュバス喫茶」 and a ribbon below it."""
    W, H = 960, 560
    d = Doc(W, H)
    halo = d.rad([(0, P["lamp2"], 0.5), (0.55, P["lamp1"], 0.16), (1, P["lamp1"], 0)])
    d.add(f'<ellipse cx="{W / 2}" cy="200" rx="420" ry="220" fill="{halo}"/>')
    d.add(emblem.emblem(d, W / 2, 150, 260, glow=False))
    grad = d.lin([(0, P["white"]), (0.55, P["cream3"]), (1, P["crimson4"])])
    d.add(outlined_text(W / 2, 380, "サキュバス喫茶", 116, grad,
                        [(INK, 34), (P["gold2"], 22), (P["crimson0"], 9)]))
    # ribbon with folded tails
    ry, rh = 420, 86
    tail = P["crimson1"]
    for k in (-1, 1):
        x0 = W / 2 + k * 330
        d.add(f'<path d="M{f(x0)},{ry + 16} L{f(x0 + k * 86)},{ry + 16} L{f(x0 + k * 60)},{ry + 16 + rh / 2} '
              f'L{f(x0 + k * 86)},{ry + 16 + rh} L{f(x0)},{ry + 16 + rh} Z" fill="{tail}" stroke="{INK}" '
              f'stroke-width="{OUT}" stroke-linejoin="round"/>')
    body = d.lin([(0, P["crimson3"]), (0.5, P["crimson2"]), (1, P["crimson1"])])
    d.add(rrect(W / 2 - 340, ry, 680, rh, 18, fill=body, stroke=INK, stroke_width=OUT))
    d.add(rrect(W / 2 - 330, ry + 8, 660, rh - 16, 12, fill="none", stroke=P["gold3"], stroke_width=2,
                opacity="0.8"))
    d.add(outlined_text(W / 2, ry + 60, "魔王城の隠れ家カフェ", 46, P["gold4"], [(INK, 7)]))
    _sparkles(d, ((120, 120, 18), (850, 90, 22), (800, 300, 12), (160, 320, 10)))
    return d.svg()


def _gold_plate(d, x, y, w, h, r, drop):
    """A rounded gold plate over its soft shadow, `drop` px below it."""
    d.add(rrect(x + 4, y + drop, w - 8, h - 4, r, fill=INK, opacity="0.55", filter=d.blur(5)))
    d.add(rrect(x, y, w, h, r, fill=ui.gold_fill(d, x, y, w, h), stroke=INK, stroke_width=OUT))


def copy_plate():
    """1000 x 200: the catch copy on a purple plate with gold rim."""
    W, H = 1000, 200
    d = Doc(W, H)
    x, y, w, h, r = 20, 24, 960, 150, 40
    _gold_plate(d, x, y, w, h, r, drop=8)
    ix, iy, iw, ih = x + 9, y + 9, w - 18, h - 18
    body = d.lin([(0, P["purple2"]), (0.55, P["purple1"]), (1, P["purple0"])])
    d.add(rrect(ix, iy, iw, ih, r - 9, fill=body, stroke=P["gold0"], stroke_width=2))
    d.add(rrect(ix, iy, iw, ih, r - 9, fill=ui.damask(d, P["gold4"], 0.08, 40)))
    d.add(rrect(ix + 9, iy + 9, iw - 18, ih - 18, r - 18, fill="none", stroke=P["gold3"], stroke_width=1.8,
                opacity="0.55"))
    d.add(outlined_text(W / 2, y + h / 2 + 20, "魔王城で、とびきりの一杯を。", 58, P["white"],
                        [(INK, 10), (P["crimson1"], 5)]))
    for cx in (x + 10, x + w - 10):
        d.add(f'<path d="{heart_path(cx, y + h / 2, 16)}" fill="{ui.gold_fill(d, cx - 16, y + 60, 32, 32)}" '
              f'stroke="{INK}" stroke-width="2.5"/>')
    return d.svg()


def cup_backdrop():
    """1080 x 1920, opaque: lamp light blooming in a crimson-violet room, soft rays behind the cup."""
    W, H = 1080, 1920
    d = Doc(W, H)
    d.add(f'<rect width="{W}" height="{H}" fill="{d.lin([(0, P["night1"]), (0.45, P["crimson0"]), (1, P["purple0"])])}"/>')
    d.add(f'<rect width="{W}" height="{H}" fill="{ui.damask(d, P["gold4"], 0.05, 72)}"/>')
    cx, cy = W / 2, 1150
    rays = []
    for i in range(16):
        a0 = i * 22.5
        rays.append(f'<path d="M0,0 L-90,-1500 L90,-1500 Z" transform="translate({cx},{cy}) rotate({f(a0)})"/>')
    d.add(f'<g fill="{P["lamp2"]}" opacity="0.08">{"".join(rays)}</g>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="760" fill="{d.rad([(0, P["lamp1"], 0.6), (0.4, P["lamp0"], 0.25), (1, P["lamp0"], 0)])}"/>')
    # the counter top the cup stands on
    d.add(f'<rect x="0" y="1420" width="{W}" height="{H - 1420}" fill="{d.lin([(0, P["wood3"]), (0.08, P["wood2"]), (1, P["wood0"])])}"/>')
    d.add(f'<rect x="0" y="1412" width="{W}" height="14" fill="{ui.gold_fill(d, 0, 1412, W, 14)}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<ellipse cx="{cx}" cy="1440" rx="520" ry="60" fill="{P["lamp1"]}" opacity="0.22"/>')
    # a vignette keeps the eye in the middle
    d.add(f'<rect width="{W}" height="{H}" fill="{d.rad([(0.55, INK, 0), (1, INK, 0.7)], r=0.75)}"/>')
    _sparkles(d, ((160, 520, 16), (930, 430, 20), (880, 980, 12), (210, 1100, 10), (540, 300, 14)), opacity=0.7)
    return d.svg()


def _cup(d, cx, cy, s):
    """A coffee cup on its saucer with steam, about 2s wide."""
    cup = d.lin([(0, P["cream3"]), (1, P["cream1"])])
    return (
        f'<ellipse cx="{f(cx)}" cy="{f(cy + 0.62 * s)}" rx="{f(1.05 * s)}" ry="{f(0.2 * s)}" fill="{P["cream2"]}" stroke="{INK}" stroke-width="2.5"/>'
        f'<path d="M{f(cx + 0.55 * s)},{f(cy - 0.2 * s)} q{f(0.45 * s)},0 {f(0.4 * s)},{f(0.3 * s)} q-{f(0.05 * s)},{f(0.28 * s)} -{f(0.45 * s)},{f(0.25 * s)}" '
        f'fill="none" stroke="{INK}" stroke-width="{f(0.2 * s)}" stroke-linecap="round"/>'
        f'<path d="M{f(cx + 0.55 * s)},{f(cy - 0.2 * s)} q{f(0.45 * s)},0 {f(0.4 * s)},{f(0.3 * s)} q-{f(0.05 * s)},{f(0.28 * s)} -{f(0.45 * s)},{f(0.25 * s)}" '
        f'fill="none" stroke="{P["cream2"]}" stroke-width="{f(0.1 * s)}" stroke-linecap="round"/>'
        f'<path d="M{f(cx - 0.72 * s)},{f(cy - 0.4 * s)} H{f(cx + 0.72 * s)} Q{f(cx + 0.66 * s)},{f(cy + 0.55 * s)} {f(cx)},{f(cy + 0.58 * s)} '
        f'Q{f(cx - 0.66 * s)},{f(cy + 0.55 * s)} {f(cx - 0.72 * s)},{f(cy - 0.4 * s)} Z" fill="{cup}" stroke="{INK}" stroke-width="2.5"/>'
        f'<path d="{heart_path(cx, cy + 0.05 * s, 0.2 * s)}" fill="{P["crimson2"]}"/>'
        f'<ellipse cx="{f(cx)}" cy="{f(cy - 0.4 * s)}" rx="{f(0.68 * s)}" ry="{f(0.12 * s)}" fill="{P["wood2"]}" stroke="{INK}" stroke-width="2"/>'
        + "".join(
            f'<path d="M{f(cx + dx * s)},{f(cy - 0.6 * s)} q{f(0.16 * s)},-{f(0.2 * s)} 0,-{f(0.4 * s)} q-{f(0.16 * s)},-{f(0.2 * s)} 0,-{f(0.4 * s)}" '
            f'fill="none" stroke="{P["white"]}" stroke-width="{f(0.08 * s)}" stroke-linecap="round" opacity="0.7"/>'
            for dx in (-0.25, 0.2)
        )
    )


def big_cup():
    """560 x 440: the café's cup, large: porcelain with gold bands, latte with a heart, saucer."""
    W, H = 560, 440
    d = Doc(W, H)
    cx = 260
    d.add(f'<ellipse cx="{cx + 10}" cy="400" rx="250" ry="34" fill="{INK}" opacity="0.45" filter="{d.blur(6)}"/>')
    por = d.lin([(0, P["white"]), (0.5, P["cream3"]), (1, P["cream1"])], x1=0, y1=0, x2=1, y2=0.3)
    # saucer
    d.add(f'<ellipse cx="{cx}" cy="370" rx="250" ry="52" fill="{por}" stroke="{INK}" stroke-width="5"/>')
    d.add(f'<ellipse cx="{cx}" cy="362" rx="196" ry="34" fill="none" stroke="{P["gold2"]}" stroke-width="5"/>')
    # handle
    h = f"M{cx + 160},170 C{cx + 290},150 {cx + 300},300 {cx + 140},310"
    d.add(f'<path d="{h}" fill="none" stroke="{INK}" stroke-width="46" stroke-linecap="round"/>')
    d.add(f'<path d="{h}" fill="none" stroke="{P["cream2"]}" stroke-width="30" stroke-linecap="round"/>')
    d.add(f'<path d="{h}" fill="none" stroke="{P["gold2"]}" stroke-width="6" stroke-linecap="round"/>')
    # body
    body = f"M{cx - 190},120 H{cx + 190} C{cx + 185},280 {cx + 120},352 {cx},356 C{cx - 120},352 {cx - 185},280 {cx - 190},120 Z"
    d.add(f'<path d="{body}" fill="{por}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    shade = f"M{cx + 60},140 H{cx + 186} C{cx + 180},280 {cx + 120},348 {cx},354 C{cx + 90},320 {cx + 110},230 {cx + 60},140 Z"
    d.add(f'<path d="{shade}" fill="{P["cream1"]}" opacity="0.8"/>')
    clip = d.clip(f'<path d="{body}"/>')
    d.add(f'<g clip-path="{clip}"><rect x="{cx - 200}" y="176" width="400" height="14" fill="{ui.gold_fill(d, 0, 176, 10, 14)}"/>'
          f'<rect x="{cx - 200}" y="300" width="400" height="8" fill="{P["gold2"]}"/></g>')
    d.add(f'<path d="{heart_path(cx, 246, 34)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<path d="{heart_path(cx - 10, 238, 10)}" fill="{P["crimson4"]}" opacity="0.8"/>')
    # the brim and the drink: latte with a heart drawn in the foam
    d.add(f'<ellipse cx="{cx}" cy="120" rx="190" ry="42" fill="{P["cream2"]}" stroke="{INK}" stroke-width="5"/>')
    d.add(f'<ellipse cx="{cx}" cy="124" rx="168" ry="32" fill="{P["wood3"]}"/>')
    d.add(f'<ellipse cx="{cx}" cy="126" rx="120" ry="22" fill="{P["cream1"]}" opacity="0.9"/>')
    d.add(f'<path d="{heart_path(cx, 126, 18)}" transform="translate({cx},126) scale(1,0.55) translate({-cx},-126)" fill="{P["wood4"]}"/>')
    d.add(f'<ellipse cx="{cx - 120}" cy="210" rx="18" ry="56" fill="{P["white"]}" opacity="0.55"/>')
    _sparkles(d, ((cx - 200, 90, 16), (cx + 230, 120, 12)))
    return d.svg()


def steam():
    """320 x 360: three soft wisps rising (tweened upwards and faded by the game)."""
    W, H = 320, 360
    d = Doc(W, H)
    for x, sw, op in ((110, 26, 0.55), (170, 32, 0.7), (232, 24, 0.5)):
        p = (f"M{x},{H - 20} C{x - 50},{H - 90} {x + 50},{H - 150} {x},{H - 210} "
             f"C{x - 46},{H - 260} {x + 36},{H - 300} {x + 6},{H - 340}")
        g = d.lin([(0, P["white"], 0), (0.35, P["white"], op), (1, P["white"], 0)], user=(0, 10, 0, H - 10))
        d.add(f'<path d="{p}" fill="none" stroke="{g}" stroke-width="{sw}" stroke-linecap="round"/>')
    d.add(f'<path d="{heart_path(170, 60, 22)}" fill="{P["crimson4"]}" opacity="0.55"/>')
    return d.svg()


def open_sign():
    """940 x 330: a hanging wooden signboard, 「本日も営業中！」 on it."""
    W, H = 940, 330
    d = Doc(W, H)
    # hanging chains
    for x in (170, W - 170):
        d.add(f'<path d="M{x},0 L{x},70" stroke="{INK}" stroke-width="12"/>'
              f'<path d="M{x},0 L{x},70" stroke="{P["gold2"]}" stroke-width="6" stroke-dasharray="10 6"/>')
    x, y, w, h, r = 20, 60, 900, 240, 46
    d.add(rrect(x + 6, y + 10, w - 12, h - 4, r, fill=INK, opacity="0.55", filter=d.blur(6)))
    d.add(rrect(x, y, w, h, r, fill=ui.gold_fill(d, x, y, w, h), stroke=INK, stroke_width=4))
    ix, iy, iw, ih = x + 11, y + 11, w - 22, h - 22
    wood = d.lin([(0, P["wood4"]), (0.5, P["wood3"]), (1, P["wood2"])])
    d.add(rrect(ix, iy, iw, ih, r - 11, fill=wood, stroke=P["gold0"], stroke_width=2))
    for gy in (iy + 60, iy + 120, iy + 170):
        d.add(f'<path d="M{ix + 30},{gy} Q{W / 2},{gy + 8} {ix + iw - 30},{gy}" fill="none" stroke="{P["wood2"]}" '
              f'stroke-width="3" opacity="0.6"/>')
    d.add(rrect(ix + 12, iy + 12, iw - 24, ih - 24, r - 22, fill="none", stroke=P["gold3"], stroke_width=2,
                opacity="0.7"))
    d.add(outlined_text(W / 2, y + h / 2 + 30, "本日も営業中！", 96, P["gold4"],
                        [(INK, 18), (P["crimson1"], 9)]))
    for cx in (x + 64, x + w - 64):
        d.add(f'<path d="{heart_path(cx, y + h / 2, 20)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="3"/>')
    _sparkles(d, ((60, 70, 16), (880, 290, 14)))
    return d.svg()


def end_panel():
    """900 x 760: the end card's panel: parchment, gold rim, a purple header band with a heart."""
    W, H = 900, 760
    d = Doc(W, H)
    x, y, w, h, r = 10, 10, 880, 730, 40
    _gold_plate(d, x, y, w, h, r, drop=10)
    ix, iy, iw, ih, ir = x + 11, y + 11, w - 22, h - 22, 29
    d.add(rrect(ix, iy, iw, ih, ir, fill=P["cream2"], stroke=P["gold0"], stroke_width=2))
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    band = d.lin([(0, P["purple2"]), (1, P["purple1"])])
    d.add(f'<g clip-path="{clip}"><rect x="{ix}" y="{iy}" width="{iw}" height="150" fill="{band}"/>'
          f'<rect x="{ix}" y="{iy}" width="{iw}" height="150" fill="{ui.damask(d, P["gold4"], 0.08, 40)}"/>'
          f'<rect x="{ix}" y="{iy + 150}" width="{iw}" height="8" fill="{ui.gold_fill(d, 0, iy + 150, 10, 8)}"/>'
          f'<rect x="{ix}" y="{iy + ih - 120}" width="{iw}" height="120" fill="{P["cream1"]}" opacity="0.6"/></g>')
    d.add(rrect(ix + 14, iy + 14, iw - 28, ih - 28, 14, fill="none", stroke=P["gold3"], stroke_width=1.8, opacity="0.55"))
    # heart medallion under the band
    mx, my = W / 2, iy + 154
    d.add(ui.gold_ring(d, mx, my, 30, 6))
    d.add(f'<circle cx="{mx}" cy="{my}" r="22" fill="{P["crimson2"]}"/>')
    d.add(f'<path d="{heart_path(mx, my, 12)}" fill="{P["white"]}"/>')
    return d.svg()


# ---- banners (1080 x 150, opaque)


def _banner_frame(d, top, bottom, glow_x):
    W, H = 1080, 150
    d.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{d.lin([(0, top), (1, bottom)])}"/>')
    d.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{ui.damask(d, P["gold4"], 0.07, 40)}"/>')
    d.add(f'<rect x="0" y="0" width="{W}" height="{H}" '
          f'fill="{d.rad([(0, P["lamp1"], 0.45), (1, P["lamp1"], 0)], cx=glow_x, cy=0.55, r=0.35)}"/>')
    d.add(f'<rect x="0" y="0" width="{W}" height="46" fill="{d.lin([(0, P["white"], 0.12), (1, P["white"], 0)])}"/>')
    # gold trim along the top edge, meeting the screen above
    d.add(f'<rect x="0" y="0" width="{W}" height="12" fill="{ui.gold_fill(d, 0, 0, W, 12)}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<rect x="0" y="12" width="{W}" height="3" fill="{P["gold0"]}" opacity="0.8"/>')
    d.add(f'<rect x="0" y="{H - 6}" width="{W}" height="6" fill="{P["gold1"]}"/>')


def banner_cafe():
    """The house sign: cup, name and 「本日も営業中」, the emblem at the right."""
    d = Doc(1080, 150)
    _banner_frame(d, P["crimson1"], P["purple0"], 0.1)
    d.add(_cup(d, 105, 88, 44))
    d.add(outlined_text(590, 76, "魔王城のサキュバス喫茶", 52, P["gold4"], [(INK, 12), (P["crimson0"], 7)]))
    d.add(outlined_text(590, 128, "本日も営業中　ご来店お待ちしております", 30, P["cream3"], [(INK, 6)]))
    d.add(emblem.emblem(d, 990, 80, 112, glow=False))
    _sparkles(d, ((200, 38, 9), (920, 34, 8), (1040, 126, 7), (250, 124, 6)))
    return d.svg()


def banner_menu():
    """The new menu: a tilted 「NEW」 badge, a cake and a cup, 「季節のスイーツはじめました」."""
    d = Doc(1080, 150)
    _banner_frame(d, P["purple2"], P["purple0"], 0.85)
    # NEW badge
    d.add(f'<g transform="translate(92,82) rotate(-12)">'
          f'<circle r="54" fill="{INK}" opacity="0.5" transform="translate(0,5)"/>'
          f'<circle r="54" fill="{ui.gold_fill(d, -54, -54, 108, 108)}" stroke="{INK}" stroke-width="3"/>'
          f'<circle r="45" fill="{P["crimson3"]}"/>'
          + outlined_text(0, 12, "NEW", 34, P["white"], [(INK, 6)]) + "</g>")
    d.add(outlined_text(560, 72, "季節のスイーツはじめました", 50, P["white"], [(INK, 11), (P["purple0"], 6)]))
    d.add(outlined_text(560, 124, "魔界いちごのタルトと、ハートのラテ", 30, P["gold4"], [(INK, 6)]))
    # a slice of tart at the right
    tx, ty = 965, 92
    d.add(f'<ellipse cx="{tx}" cy="{ty + 30}" rx="78" ry="16" fill="{P["cream2"]}" stroke="{INK}" stroke-width="2.5"/>')
    d.add(f'<path d="M{tx - 66},{ty + 22} L{tx + 62},{ty + 22} L{tx + 40},{ty - 26} Z" fill="{P["cream1"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    d.add(f'<path d="M{tx - 66},{ty + 22} L{tx + 62},{ty + 22} L{tx + 58},{ty + 10} L{tx - 52},{ty + 10} Z" fill="{P["wood4"]}"/>')
    for sx in (-30, 2, 30):
        d.add(f'<path d="{heart_path(tx + sx, ty - 6 + abs(sx) * 0.3, 12)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')
    _sparkles(d, ((190, 30, 9), (880, 30, 8), (1050, 40, 7), (300, 128, 6)))
    return d.svg()


def banner_staff():
    """The staff: three little succubus silhouettes in hearts, 「看板娘がお待ちしています」."""
    d = Doc(1080, 150)
    _banner_frame(d, P["night2"], P["crimson0"], 0.5)
    for i, (hx, col) in enumerate(((90, P["crimson3"]), (195, P["purple3"]), (990, P["crimson3"]))):
        d.add(f'<path d="{heart_path(hx, 84, 46)}" fill="{ui.gold_fill(d, hx - 50, 34, 100, 100)}" stroke="{INK}" stroke-width="3"/>')
        d.add(f'<path d="{heart_path(hx, 86, 37)}" fill="{col}"/>')
        # a tiny horned head with wings, the café's mark for its hostesses
        d.add(f'<circle cx="{hx}" cy="78" r="17" fill="{P["skin"]}" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M{hx - 14},66 q-6,-14 2,-20 q0,10 6,14 Z M{hx + 14},66 q6,-14 -2,-20 q0,10 -6,14 Z" '
              f'fill="{P["stone1"]}" stroke="{INK}" stroke-width="2"/>'
              f'<circle cx="{hx - 6}" cy="80" r="2.6" fill="{INK}"/><circle cx="{hx + 6}" cy="80" r="2.6" fill="{INK}"/>'
              f'<circle cx="{hx - 10}" cy="86" r="3" fill="{P["blush"]}" opacity="0.8"/><circle cx="{hx + 10}" cy="86" r="3" fill="{P["blush"]}" opacity="0.8"/>')
    d.add(outlined_text(600, 74, "看板娘がお待ちしています", 50, P["gold4"], [(INK, 11), (P["crimson0"], 6)]))
    d.add(outlined_text(600, 126, "とびきりの一杯と、とびきりの笑顔を", 30, P["cream3"], [(INK, 6)]))
    _sparkles(d, ((270, 36, 9), (930, 34, 8), (1050, 128, 6), (300, 126, 6)))
    return d.svg()


def banner_shine():
    """300 x 150: a soft slanted band of light that sweeps across a banner."""
    W, H = 300, 150
    d = Doc(W, H)
    g = d.lin([(0, P["white"], 0), (0.5, P["lamp3"], 0.5), (1, P["white"], 0)], x1=0, y1=0, x2=1, y2=0)
    d.add(f'<path d="M110,2 L190,2 L150,148 L70,148 Z" fill="{g}" transform="translate(20,0)"/>')
    d.add(f'<path d="M200,10 L222,10 L190,140 L168,140 Z" fill="{P["white"]}" opacity="0.25"/>')
    return d.svg()
