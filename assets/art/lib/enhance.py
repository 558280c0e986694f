"""The enhancement screen: a lamp-lit dressing salon of the castle where the succubi train.

Its panels are the dialog kit's parchment and gold (fx_dialog, floor_ui), so the screen reads as
one family with the shop floor's dialogs; the game draws every text.
"""
import math
import random

from kit import P, Doc, f, rrect, rrect_path, heart_path, sparkle_path, bat_wing_path
import ui
import fx_dialog
import floor_ui
import hall

INK = P["ink"]
OUT = ui.OUTLINE


def _sparkles(rng, box, n, rmin, rmax, color=None, opacity=0.8):
    x, y, w, h = box
    return "".join(f'<path d="{sparkle_path(x + rng.uniform(0, w), y + rng.uniform(0, h), rng.uniform(rmin, rmax))}" '
                   f'fill="{color or P["gold4"]}" opacity="{f(opacity * rng.uniform(0.5, 1))}"/>' for _ in range(n))


def _curtain(d, x0, x1, top, bottom, flip):
    """A crimson drape gathered towards the outer edge, its folds in two tones."""
    folds = []
    n = 5
    for i in range(n):
        a = x0 + (x1 - x0) * i / n
        b = x0 + (x1 - x0) * (i + 1) / n
        mid = (a + b) / 2
        tone = P["crimson2"] if i % 2 == 0 else P["crimson1"]
        sway = 26 if not flip else -26
        folds.append(f'<path d="M{f(a)},{top} Q{f(mid + sway)},{f((top + bottom) / 2)} {f(a + (b - a) * 0.1)},{bottom} '
                     f'L{f(b)},{bottom} Q{f(mid + sway)},{f((top + bottom) / 2)} {f(b)},{top} Z" fill="{tone}" '
                     f'stroke="{P["crimson0"]}" stroke-width="3"/>')
    sheen = d.lin([(0, P["white"], 0.0), (0.5, P["white"], 0.12), (1, P["white"], 0.0)], 0, 0, 1, 0)
    folds.append(f'<rect x="{f(min(x0, x1))}" y="{top}" width="{f(abs(x1 - x0))}" height="{bottom - top}" fill="{sheen}"/>')
    # the tie-back: a gold cord with a tassel
    ty = top + (bottom - top) * 0.62
    cx = x1 if not flip else x0
    folds.append(f'<path d="M{f(min(x0, x1))},{f(ty - 10)} Q{f((x0 + x1) / 2)},{f(ty + 18)} {f(max(x0, x1))},{f(ty - 10)}" '
                 f'fill="none" stroke="{P["gold2"]}" stroke-width="9" stroke-linecap="round"/>')
    folds.append(f'<circle cx="{f(cx)}" cy="{f(ty)}" r="13" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M{f(cx - 10)},{f(ty + 8)} L{f(cx + 10)},{f(ty + 8)} L{f(cx + 14)},{f(ty + 56)} L{f(cx - 14)},{f(ty + 56)} Z" '
                 f'fill="{P["gold2"]}" stroke="{INK}" stroke-width="3"/>')
    return "".join(folds)


def background():
    W, H = 1080, 1920
    d = Doc(W, H)
    wall = d.lin([(0, P["night0"]), (0.25, P["purple1"]), (0.7, P["crimson0"]), (1, P["night0"])])
    d.add(f'<rect width="{W}" height="{H}" fill="{wall}"/>')
    d.add(f'<rect width="{W}" height="1640" fill="{ui.damask(d, P["gold4"], 0.07, 80)}"/>')
    # a tall mirror arch behind the panel, lit by two candelabra
    d.add(f'<path d="{hall.pointed_path(170, 140, 740, 1180)}" fill="{P["stone1"]}" stroke="{P["stone0"]}" stroke-width="8"/>')
    glass = d.lin([(0, P["purple2"]), (0.6, P["night2"]), (1, P["dusk"])])
    d.add(f'<path d="{hall.pointed_path(200, 176, 680, 1120)}" fill="{glass}" stroke="{P["gold1"]}" stroke-width="6"/>')
    rng = random.Random(16)
    d.add(_sparkles(rng, (240, 260, 600, 900), 26, 4, 10, P["white"], 0.5))
    for x in (90, 990):
        d.add(hall.halo(d, x, 1230, 230, 0.55))
        d.add(f'<rect x="{x - 8}" y="1250" width="16" height="360" fill="{P["gold1"]}" stroke="{INK}" stroke-width="3"/>')
        d.add(f'<path d="M{x - 70},1250 Q{x},1300 {x + 70},1250" fill="none" stroke="{P["gold2"]}" stroke-width="10" stroke-linecap="round"/>')
        for dx in (-70, 0, 70):
            d.add(hall.candle(d, x + dx, 1250 - (14 if dx == 0 else 0), 44))
    # drapes at both sides
    d.add(_curtain(d, 0, 150, 0, 1640, False))
    d.add(_curtain(d, 1080, 930, 0, 1640, True))
    d.add(f'<rect x="0" y="0" width="{W}" height="40" fill="{P["crimson0"]}" stroke="{INK}" stroke-width="3"/>'
          f'<rect x="0" y="34" width="{W}" height="12" fill="{ui.gold_fill(d, 0, 34, W, 12)}"/>')
    # a dark parquet floor with a round crimson rug
    d.add(f'<rect x="0" y="1640" width="{W}" height="{H - 1640}" fill="{d.lin([(0, P["wood2"]), (1, P["wood0"])])}"/>')
    for i, y in enumerate(range(1640, H, 46)):
        for x in range(-60 + (i % 2) * 90, W, 180):
            d.add(f'<rect x="{x}" y="{y}" width="176" height="44" fill="none" stroke="{P["wood0"]}" stroke-width="3" opacity="0.7"/>')
    d.add(f'<rect x="0" y="1632" width="{W}" height="16" fill="{P["gold1"]}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<ellipse cx="540" cy="1800" rx="470" ry="110" fill="{P["crimson1"]}" stroke="{P["gold2"]}" stroke-width="8"/>'
          f'<ellipse cx="540" cy="1800" rx="420" ry="84" fill="none" stroke="{P["gold3"]}" stroke-width="3" stroke-dasharray="16 12"/>')
    v = d.rad([(0, P["night0"], 0.0), (0.65, P["night0"], 0.25), (1, P["night0"], 0.75)], r=0.78)
    d.add(f'<rect width="{W}" height="{H}" fill="{v}"/>')
    return d.svg()


def title_band():
    W, H = 1080, 170
    d = Doc(W, H)
    d.add(f'<rect x="0" y="0" width="{W}" height="150" fill="{INK}" opacity="0.5" filter="{d.blur(5)}"/>')
    body = d.lin([(0, P["purple3"]), (0.55, P["purple2"]), (1, P["purple1"])])
    d.add(f'<rect x="0" y="0" width="{W}" height="146" fill="{body}"/>')
    d.add(f'<rect x="0" y="0" width="{W}" height="146" fill="{ui.damask(d, P["gold4"], 0.1)}"/>')
    d.add(f'<rect x="0" y="0" width="{W}" height="60" fill="{d.lin([(0, P["white"], 0.22), (1, P["white"], 0)])}"/>')
    d.add(f'<rect x="0" y="140" width="{W}" height="14" fill="{ui.gold_fill(d, 0, 140, W, 14)}" stroke="{INK}" stroke-width="3"/>')
    # hearts along the rule, bat wings either side of the title
    for cx in range(60, W, 160):
        d.add(f'<path d="{heart_path(cx, 147, 9)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')
    d.add(f'<g transform="translate(90,74) scale(0.55)"><path d="{bat_wing_path(1.0, True)}" fill="{P["purple0"]}" stroke="{P["gold2"]}" stroke-width="4"/></g>')
    d.add(f'<g transform="translate(330,74) scale(0.55)"><path d="{bat_wing_path(1.0, False)}" fill="{P["purple0"]}" stroke="{P["gold2"]}" stroke-width="4"/></g>')
    return d.svg()


def money_plate():
    W, H = 460, 100
    d = Doc(W, H)
    d.add(floor_ui.inset(d, 4, 6, W - 8, H - 14, 38))
    # a gold coin at the left end
    d.add(floor_ui.coin(d, 50, 47, 30, 30, 6))
    return d.svg()


def detail_panel():
    W, H = 1040, 1100
    d = Doc(W, H)
    alcove = (36, 40, 460, 1000)
    body, _ = fx_dialog.panel(d, W, H, 17, hole=alcove)
    d.add(body)
    # the alcove where she stands: a pointed arch of night sky, lamp light pooling at her feet
    ax, ay, aw, ah = alcove
    arch = hall.pointed_path(ax, ay, aw, ah)
    d.add(f'<path d="{arch}" fill="{P["gold1"]}" stroke="{INK}" stroke-width="{OUT + 1}"/>')
    inner = hall.pointed_path(ax + 12, ay + 12, aw - 24, ah - 24)
    sky = d.lin([(0, P["night1"]), (0.55, P["purple1"]), (1, P["crimson0"])])
    d.add(f'<path d="{inner}" fill="{sky}"/>')
    clip = d.clip(f'<path d="{inner}"/>')
    rng = random.Random(6)
    glow = (hall.halo(d, ax + aw / 2, ay + ah - 120, 330, 0.55)
            + f'<ellipse cx="{f(ax + aw / 2)}" cy="{f(ay + ah - 70)}" rx="190" ry="40" fill="{P["lamp1"]}" opacity="0.35"/>'
            + f'<ellipse cx="{f(ax + aw / 2)}" cy="{f(ay + ah - 70)}" rx="150" ry="28" fill="{P["stone0"]}" opacity="0.45"/>'
            + _sparkles(rng, (ax + 30, ay + 60, aw - 60, ah - 300), 16, 4, 9, P["gold4"], 0.7))
    d.add(f'<g clip-path="{clip}">{glow}'
          f'<path d="{inner}" fill="none" stroke="{INK}" stroke-width="26" opacity="0.35"/></g>')
    d.add(f'<path d="{inner}" fill="none" stroke="{P["gold3"]}" stroke-width="2" opacity="0.7"/>')
    # a heart keystone at the top of the arch
    d.add(f'<path d="{heart_path(ax + aw / 2, ay + 14, 16)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3"/>')
    # the name band at the top of the right column
    nx, ny, nw, nh = 520, 40, 480, 100
    band = d.lin([(0, P["purple3"]), (0.5, P["purple2"]), (1, P["purple1"])])
    d.add(rrect(nx, ny, nw, nh, 24, fill=ui.gold_fill(d, nx, ny, nw, nh), stroke=INK, stroke_width=OUT))
    d.add(rrect(nx + 7, ny + 7, nw - 14, nh - 14, 18, fill=band))
    d.add(rrect(nx + 7, ny + 7, nw - 14, nh - 14, 18, fill=ui.damask(d, P["gold4"], 0.09)))
    d.add(rrect(nx + 7, ny + 7, nw - 14, 34, 16, fill=P["white"], opacity="0.15"))
    for cx in (nx + 30, nx + nw - 30):
        d.add(f'<path d="{heart_path(cx, ny + nh / 2, 9)}" fill="{P["gold3"]}" stroke="{P["gold0"]}" stroke-width="1.5"/>')
    return d.svg()


def _strip(d, w, h, well_from):
    """A parchment strip with a gold edge and a dark well for its number on the right."""
    out = [rrect(4, 8, w - 8, h - 12, 18, fill=INK, opacity="0.35"),
           rrect(3, 3, w - 6, h - 12, 18, fill=ui.gold_fill(d, 3, 3, w - 6, h - 12), stroke=INK, stroke_width=OUT),
           rrect(9, 9, w - 18, h - 24, 13, fill=d.lin([(0, P["cream3"]), (1, P["cream1"])]))]
    out.append(floor_ui.inset(d, well_from, 12, w - well_from - 14, h - 30, 12))
    out.append(f'<path d="{heart_path(30, (h - 8) / 2, 9)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')
    return "".join(out)


def stat_row():
    d = Doc(460, 92)
    d.add(_strip(d, 460, 92, 230))
    return d.svg()


def result_row():
    d = Doc(800, 90)
    d.add(_strip(d, 800, 90, 310))
    return d.svg()


def cost_plate():
    W, H = 470, 190
    d = Doc(W, H)
    d.add(rrect(6, 12, W - 12, H - 16, 26, fill=INK, opacity="0.35", filter=d.blur(4)))
    d.add(rrect(4, 4, W - 8, H - 16, 26, fill=P["cream2"], stroke=P["gold1"], stroke_width=4))
    d.add(rrect(14, 14, W - 28, H - 36, 18, fill="none", stroke=P["gold2"], stroke_width=2, opacity="0.7",
                stroke_dasharray="10 8"))
    for x in (26, W - 26):
        d.add(f'<path d="{sparkle_path(x, 26, 9)}" fill="{P["gold2"]}"/>')
    return d.svg()


def button_cover():
    """The veil over the level-up button while it cannot be pressed: a grey glass with a lock."""
    W, H = 470, 134
    d = Doc(W, H)
    x, y, bw, bh, r = 5, 3, W - 10, H - 13, 56
    d.add(rrect(x, y, bw, bh, r, fill=P["stone1"], opacity="0.82", stroke=INK, stroke_width=OUT))
    d.add(rrect(x + 8, y + 8, bw - 16, bh - 16, r - 8, fill="none", stroke=P["stone4"], stroke_width=2, opacity="0.8"))
    d.add(rrect(x + 8, y + 8, bw - 16, 34, 20, fill=P["white"], opacity="0.08"))
    cx, cy = W / 2, y + bh / 2
    # the padlock
    d.add(f'<path d="M{f(cx - 22)},{f(cy - 4)} V{f(cy - 22)} A22,22 0 0 1 {f(cx + 22)},{f(cy - 22)} V{f(cy - 4)}" '
          f'fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
          f'<path d="M{f(cx - 22)},{f(cy - 4)} V{f(cy - 22)} A22,22 0 0 1 {f(cx + 22)},{f(cy - 22)} V{f(cy - 4)}" '
          f'fill="none" stroke="{P["stone4"]}" stroke-width="8" stroke-linecap="round"/>')
    d.add(rrect(cx - 36, cy - 8, 72, 56, 12, fill=ui.gold_fill(d, cx - 36, cy - 8, 72, 56), stroke=INK, stroke_width=OUT))
    d.add(f'<circle cx="{f(cx)}" cy="{f(cy + 16)}" r="8" fill="{INK}"/>'
          f'<rect x="{f(cx - 3)}" y="{f(cy + 18)}" width="6" height="16" fill="{INK}"/>')
    return d.svg()


def grid_frame():
    """The tray the icons rest in: dark velvet in a gold-rimmed wooden frame."""
    W, H = 1080, 330
    d = Doc(W, H)
    body, (ix, iy, iw, ih, ir) = floor_ui.gold_plate(d, 6, 40, W - 12, H - 54, 34, 10,
                                                     [(0, P["wood3"]), (1, P["wood1"])], damask=0)
    d.add(rrect(10, 50, W - 20, H - 54, 34, fill=INK, opacity="0.4", filter=d.blur(5)))
    d.add(body)
    velvet = d.lin([(0, P["purple0"]), (0.5, P["purple1"]), (1, P["night0"])])
    d.add(rrect(ix + 10, iy + 10, iw - 20, ih - 20, ir, fill=velvet, stroke=P["gold0"], stroke_width=3))
    d.add(rrect(ix + 10, iy + 10, iw - 20, ih - 20, ir, fill=ui.damask(d, P["gold4"], 0.06)))
    d.add(rrect(ix + 10, iy + 10, iw - 20, 16, 8, fill=INK, opacity="0.5"))
    # the caption's plaque hangs over the top edge
    d.add(rrect(200, 4, W - 400, 62, 22, fill=ui.gold_fill(d, 200, 4, W - 400, 62), stroke=INK, stroke_width=OUT))
    d.add(rrect(208, 11, W - 416, 48, 16, fill=d.lin([(0, P["crimson2"]), (1, P["crimson0"])])))
    for cx in (230, W - 230):
        d.add(f'<path d="{heart_path(cx, 35, 9)}" fill="{P["gold3"]}" stroke="{P["gold0"]}" stroke-width="1.5"/>')
    return d.svg()


def arrow(up):
    W, H = 110, 56
    d = Doc(W, H)
    pts = [(10, 44), (55, 10), (100, 44)] if up else [(10, 12), (55, 46), (100, 12)]
    path = "M" + " L".join(f"{x},{y}" for x, y in pts)
    d.add(f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="{path}" fill="none" stroke="{ui.gold_fill(d, 0, 0, W, H)}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="{path}" fill="none" stroke="{P["gold4"]}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>')
    return d.svg()


def slide_panel():
    W, H = 720, 860
    d = Doc(W, H)
    body, _ = fx_dialog.panel(d, W, H, 120)
    d.add(body)
    # a heart in the corner the text leaves free
    d.add(f'<path d="{heart_path(W - 70, H - 80, 14)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')
    return d.svg()


def slide_tab():
    W, H = 96, 270
    d = Doc(W, H)
    x, y, w, h = 0, 4, W - 6, H - 14
    path = f"M{x},{y} H{w - 30} Q{w},{y} {w},{y + 30} V{y + h - 30} Q{w},{y + h} {w - 30},{y + h} H{x} Z"
    d.add(f'<path d="{path}" fill="{INK}" opacity="0.5" transform="translate(3,6)"/>')
    d.add(f'<path d="{path}" fill="{ui.gold_fill(d, x, y, w, h)}" stroke="{INK}" stroke-width="{OUT}"/>')
    inner = f"M{x},{y + 8} H{w - 36} Q{w - 8},{y + 8} {w - 8},{y + 36} V{y + h - 36} Q{w - 8},{y + h - 8} {w - 36},{y + h - 8} H{x} Z"
    d.add(f'<path d="{inner}" fill="{d.lin([(0, P["crimson3"]), (1, P["crimson1"])], 0, 0, 1, 0)}"/>')
    d.add(f'<path d="{inner}" fill="{ui.damask(d, P["gold4"], 0.1)}"/>')
    d.add(f'<path d="{heart_path(w / 2 - 4, y + 28, 9)}" fill="{P["gold3"]}" stroke="{P["gold0"]}" stroke-width="1.5"/>')
    d.add(f'<path d="{heart_path(w / 2 - 4, y + h - 28, 9)}" fill="{P["gold3"]}" stroke="{P["gold0"]}" stroke-width="1.5"/>')
    return d.svg()


def result_window():
    """The level-up window: parchment in a double gold frame, a stage of lamp light where she
    stands, hearts and sparkles all round."""
    W, H = 960, 1480
    d = Doc(W, H)
    stage = (60, 120, W - 120, 700)
    body, _ = fx_dialog.panel(d, W, H, 17, hole=stage)
    d.add(body)
    sx, sy, sw, sh = stage
    d.add(fx_dialog.window(d, sx, sy, sw, sh, frame=14, r=30, fill=P["night1"]))
    clip = d.clip(f'<path d="{rrect_path(sx, sy, sw, sh, 30)}"/>')
    rays = []
    cx, cy = sx + sw / 2, sy + sh - 40
    for i in range(18):
        a0 = math.pi + i * math.pi / 18
        a1 = a0 + math.pi / 36
        r = 1000
        rays.append(f'<path d="M{f(cx)},{f(cy)} L{f(cx + r * math.cos(a0))},{f(cy + r * math.sin(a0))} '
                    f'L{f(cx + r * math.cos(a1))},{f(cy + r * math.sin(a1))} Z" fill="{P["lamp2"]}" opacity="0.14"/>')
    rng = random.Random(20)
    d.add(f'<g clip-path="{clip}"><rect x="{sx}" y="{sy}" width="{sw}" height="{sh}" '
          f'fill="{d.lin([(0, P["purple1"]), (0.7, P["crimson0"]), (1, P["crimson1"])])}"/>'
          + "".join(rays) + hall.halo(d, cx, cy - 160, 420, 0.6)
          + f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="240" ry="46" fill="{P["lamp1"]}" opacity="0.4"/>'
          + _sparkles(rng, (sx + 20, sy + 20, sw - 40, sh - 160), 22, 4, 11, P["gold4"], 0.8)
          + fx_dialog.inset_shadow(d, sx, sy, sw, sh, 30) + "</g>")
    # hearts scattered along the lower parchment's border
    for hx, hy, s in ((70, 900, 12), (W - 70, 900, 12), (70, H - 140, 14), (W - 70, H - 140, 14)):
        d.add(f'<path d="{heart_path(hx, hy, s)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2"/>')
    d.add(f'<rect x="110" y="1000" width="{W - 220}" height="3" fill="{P["gold1"]}" opacity="0.6"/>')
    return d.svg()


def result_ribbon():
    W, H = 860, 180
    d = Doc(W, H)
    d.add(fx_dialog.ribbon(d, W / 2, H / 2 - 14, W - 200, 110, tail=84))
    rng = random.Random(3)
    d.add(_sparkles(rng, (40, 4, W - 80, 40), 6, 6, 12, P["gold4"], 0.9))
    return d.svg()


def result_arrow():
    W, H = 80, 56
    d = Doc(W, H)
    path = f"M8,{H / 2 - 10} H44 V8 L74,{H / 2} L44,{H - 8} V{H / 2 + 10} H8 Z"
    d.add(f'<path d="{path}" fill="{d.lin([(0, P["crimson3"]), (1, P["crimson1"])])}" stroke="{INK}" stroke-width="{OUT}" stroke-linejoin="round"/>')
    d.add(f'<path d="M12,{H / 2 - 6} H46" stroke="{P["white"]}" stroke-width="3" opacity="0.4"/>')
    return d.svg()
