"""UI of the shop floor: the status bar, bars, the side menu, the roster panel, tabs and slots.

Built on ui.py's rims and fills so that they sit with the buttons and dialogs of the title.
"""
import math
import random

from kit import P, Doc, f, rrect, heart_path, sparkle_path, bat_wing_path, outlined_text
import ui

INK = P["ink"]
OUT = ui.OUTLINE


def gold_plate(d, x, y, w, h, r, rim, body_stops, damask=0.08):
    """A body framed in gold with the ink outline outside and the gold0 groove inside."""
    out = [rrect(x, y, w, h, r, fill=ui.gold_fill(d, x, y, w, h), stroke=INK, stroke_width=OUT)]
    ix, iy, iw, ih, ir = x + rim, y + rim, w - 2 * rim, h - 2 * rim, max(r - rim, 2)
    out.append(rrect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, ir + 1.5, fill=P["gold0"]))
    out.append(rrect(ix, iy, iw, ih, ir, fill=d.lin(body_stops, user=(0, iy, 0, iy + ih))))
    if damask:
        out.append(rrect(ix, iy, iw, ih, ir, fill=ui.damask(d, P["gold4"], damask)))
    return "".join(out), (ix, iy, iw, ih, ir)


def inset(d, x, y, w, h, r):
    """A dark well pressed into a panel: where numbers are printed."""
    well = d.lin([(0, P["night0"]), (1, P["purple0"])])
    return (rrect(x, y, w, h, r, fill=P["gold1"], stroke=INK, stroke_width=OUT)
            + rrect(x + 4, y + 4, w - 8, h - 8, r - 4, fill=well)
            + rrect(x + 4, y + 4, w - 8, 10, 5, fill=P["ink"], opacity="0.6")
            + rrect(x + 10, y + h - 12, w - 20, 3, 1.5, fill=P["purple4"], opacity="0.3"))


def label(x, y, s, size, fill=None, outline=None):
    return outlined_text(x, y, s, size, fill or P["white"], [(INK, outline or max(3, size / 8))])


# ---- bars


def bar_back():
    w, h = 240, 34
    d = Doc(w, h)
    r = h / 2 - 1
    d.add(rrect(1.5, 1.5, w - 3, h - 3, r, fill=ui.gold_fill(d, 0, 0, w, h), stroke=INK, stroke_width=3))
    d.add(rrect(5, 5, w - 10, h - 10, r - 4, fill=P["stone0"]))
    d.add(rrect(7, 6, w - 14, 6, 3, fill=INK, opacity="0.7"))
    d.add(rrect(12, h - 10, w - 24, 2, 1, fill=P["stone4"], opacity="0.5"))
    return d.svg()


def bar_fill():
    w, h = 240, 34
    d = Doc(w, h)
    # the trough's inside: x 5..235, y 5..29
    x, y, bw, bh = 5, 5, w - 10, h - 10
    r = bh / 2
    body = d.lin([(0, P["gold4"]), (0.35, P["gold3"]), (0.7, P["gold2"]), (1, P["lamp0"])])
    d.add(rrect(x, y, bw, bh, r, fill=body))
    d.add(rrect(x + 4, y + 2, bw - 8, bh * 0.42, bh * 0.2, fill=P["white"], opacity="0.45"))
    d.add(rrect(x, y, bw, bh, r, fill="none", stroke=P["gold0"], stroke_width=1.5, opacity="0.6"))
    # diagonal shine stripes make the fill read as moving
    stripes = " ".join(f"M{sx},{y + bh} l10,-{bh} h10 l-10,{bh} Z" for sx in range(x + 8, x + bw, 30))
    clip = d.clip(rrect(x, y, bw, bh, r))
    d.add(f'<g clip-path="{clip}"><path d="{stripes}" fill="{P["white"]}" opacity="0.16"/></g>')
    return d.svg()


# ---- status bar and its icons


def status_bar():
    w, h = 1080, 200
    d = Doc(w, h)
    body = d.lin([(0, P["purple0"]), (0.5, P["purple1"]), (1, P["purple0"])])
    d.add(f'<rect x="0" y="0" width="{w}" height="{h - 14}" fill="{body}"/>')
    d.add(f'<rect x="0" y="0" width="{w}" height="{h - 14}" fill="{ui.damask(d, P["gold4"], 0.06, 48)}"/>')
    d.add(f'<rect x="0" y="0" width="{w}" height="60" fill="{d.lin([(0, P["white"], 0.1), (1, P["white"], 0)])}"/>')
    # soft shadow onto the hall below
    d.add(f'<rect x="0" y="{h - 16}" width="{w}" height="16" fill="{d.lin([(0, INK, 0.6), (1, INK, 0)])}"/>')
    # the gold trim along the bottom, scalloped in the middle under the target plate
    d.add(f'<rect x="0" y="{h - 26}" width="{w}" height="12" fill="{ui.gold_fill(d, 0, h - 26, w, 12)}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<rect x="0" y="{h - 22}" width="{w}" height="2" fill="{P["gold0"]}" opacity="0.7"/>')
    cx = 570
    d.add(f'<path d="M{cx - 70},{h - 22} Q{cx},{h + 2} {cx + 70},{h - 22} Z" fill="{ui.gold_fill(d, cx - 70, h - 26, 140, 26)}" '
          f'stroke="{INK}" stroke-width="3"/>')
    d.add(f'<path d="{heart_path(cx, h - 16, 8)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="1.5"/>')
    d.add(f'<rect x="0" y="3" width="{w}" height="3" fill="{P["gold2"]}" opacity="0.5"/>')
    # the three plates: gold, the stage target, stamina
    for (x0, x1) in ((30, 420), (440, 700), (720, 1050)):
        d.add(inset(d, x0, 34, x1 - x0, 118, 30))
    # a tiny goal flag at the left end of the target plate
    fx, fy = 466, 66
    d.add(f'<path d="M{fx},{fy} V{fy + 52}" stroke="{P["gold3"]}" stroke-width="4" stroke-linecap="round"/>'
          f'<path d="M{fx + 2},{fy} L{fx + 30},{fy + 10} L{fx + 2},{fy + 20} Z" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2"/>')
    for x in (14, w - 14):
        d.add(f'<path d="M{x},{h - 60} l8,12 l-8,12 l-8,-12 Z" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>')
    d.add(f'<path d="{sparkle_path(48, 38, 9)}" fill="{P["white"]}"/>')
    return d.svg()


def coin(d, cx, cy, rx, ry, depth):
    """One gold coin lying flat, seen from above-front."""
    face = d.rad([(0, P["gold4"]), (0.6, P["gold3"]), (1, P["gold2"])], cx=0.4, cy=0.35)
    return (f'<path d="M{f(cx - rx)},{f(cy)} V{f(cy + depth)} A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx)},{f(cy + depth)} V{f(cy)} Z" '
            f'fill="{P["gold1"]}" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{face}" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx * 0.68)}" ry="{f(ry * 0.62)}" fill="none" stroke="{P["gold1"]}" stroke-width="2"/>')


def icon_gold():
    d = Doc(80, 80)
    d.add(f'<ellipse cx="40" cy="70" rx="32" ry="6" fill="{INK}" opacity="0.3"/>')
    for i in range(4):
        d.add(coin(d, 30, 60 - i * 9, 22, 9, 7))
    for i in range(2):
        d.add(coin(d, 54, 62 - i * 9, 18, 7.5, 6))
    # one coin standing upright in front
    d.add(f'<circle cx="48" cy="40" r="19" fill="{ui.gold_fill(d, 29, 21, 38, 38)}" stroke="{INK}" stroke-width="3"/>'
          f'<circle cx="48" cy="40" r="13" fill="none" stroke="{P["gold1"]}" stroke-width="2.5"/>'
          f'<text x="48" y="48" font-family="MotoyaLMaru" font-size="22" text-anchor="middle" fill="{P["gold0"]}">G</text>')
    d.add(f'<path d="{sparkle_path(38, 26, 8)}" fill="{P["white"]}"/>')
    return d.svg()


def icon_stamina():
    d = Doc(80, 80)
    # a small bat wing either side, then the heart
    for flip, x in ((True, 24), (False, 56)):
        d.add(f'<g transform="translate({x},38) rotate({-12 if not flip else 12})"><path d="{bat_wing_path(0.22, flip)}" fill="{P["purple2"]}" '
              f'stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/></g>')
    g = d.rad([(0, P["crimson4"]), (0.6, "#ff5c8a"), (1, P["crimson2"])], cx=0.38, cy=0.32, r=0.75)
    d.add(f'<path d="{heart_path(40, 44, 24)}" fill="{g}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<path d="M{28},{36} q4,-8 12,-6" fill="none" stroke="{P["white"]}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    d.add(f'<path d="{sparkle_path(58, 20, 7)}" fill="{P["white"]}"/>')
    return d.svg()


# ---- stage clear board


def clear_board():
    w, h = 900, 640
    d = Doc(w, h)
    rng = random.Random(77)
    x, y, bw, bh = 20, 110, w - 40, h - 140
    d.add(rrect(x + 6, y + 14, bw - 12, bh, 40, fill=INK, opacity="0.5", filter=d.blur(5)))
    plate, (ix, iy, iw, ih, ir) = gold_plate(d, x, y, bw, bh, 40, 11,
                                             [(0, P["purple2"]), (0.5, P["purple1"]), (1, P["purple0"])], 0.07)
    d.add(plate)
    # light bursting behind the label
    clip = d.clip(rrect(ix, iy, iw, ih, ir))
    rays = []
    cx, cy = w / 2, iy + ih * 0.55
    for i in range(18):
        a0, a1 = math.radians(i * 20), math.radians(i * 20 + 8)
        rays.append(f"M{cx},{cy} L{f(cx + 700 * math.cos(a0))},{f(cy + 700 * math.sin(a0))} L{f(cx + 700 * math.cos(a1))},{f(cy + 700 * math.sin(a1))} Z")
    rg = d.rad([(0, P["gold3"], 0.22), (1, P["gold3"], 0)], cx=cx, cy=cy, r=480, user=True)
    d.add(f'<g clip-path="{clip}"><path d="{" ".join(rays)}" fill="{rg}"/>'
          f'<ellipse cx="{cx}" cy="{cy}" rx="360" ry="150" fill="{d.rad([(0, P["crimson3"], 0.3), (1, P["crimson3"], 0)])}"/></g>')
    d.add(rrect(ix + 16, iy + 16, iw - 32, ih - 32, 14, fill="none", stroke=P["gold3"], stroke_width=2, opacity="0.55"))
    # laurel sprigs in the lower corners
    for k in (-1, 1):
        bx, by = w / 2 + k * 360, iy + ih - 40
        stem = f"M{bx},{by} Q{bx - k * 10},{by - 60} {bx + k * 30},{by - 120}"
        d.add(f'<path d="{stem}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
              f'<path d="{stem}" fill="none" stroke="{P["gold1"]}" stroke-width="3" stroke-linecap="round"/>')
        for j in range(5):
            u = (j + 0.5) / 5
            sx = (1 - u) ** 2 * bx + 2 * u * (1 - u) * (bx - k * 10) + u * u * (bx + k * 30)
            sy = (1 - u) ** 2 * by + 2 * u * (1 - u) * (by - 60) + u * u * (by - 120)
            for side in (-1, 1):
                lx, ly = sx + side * 13, sy - 4
                d.add(f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="13" ry="6" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2" '
                      f'transform="rotate({side * -35 - k * 15} {f(lx)} {f(ly)})"/>')
    # the ribbon banner across the top
    ry0, rh = 40, 120
    for k in (-1, 1):
        ex = w / 2 + k * 330
        tail = (f"M{ex},{ry0 + 30} L{ex + k * 110},{ry0 + 30} L{ex + k * 80},{ry0 + 75} L{ex + k * 110},{ry0 + 120} "
                f"L{ex},{ry0 + 120} Z")
        d.add(f'<path d="{tail}" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        d.add(f'<path d="M{ex},{ry0 + 120} L{ex + k * 30},{ry0 + 100} V{ry0 + 20} Z" fill="{P["crimson0"]}" stroke="{INK}" stroke-width="3"/>')
    rib = d.lin([(0, P["crimson3"]), (0.5, P["crimson2"]), (1, P["crimson1"])])
    band = f"M{w / 2 - 360},{ry0 + 20} Q{w / 2},{ry0 - 14} {w / 2 + 360},{ry0 + 20} V{ry0 + rh - 20} Q{w / 2},{ry0 + rh - 54} {w / 2 - 360},{ry0 + rh - 20} Z"
    d.add(f'<path d="{band}" fill="{rib}" stroke="{INK}" stroke-width="4"/>')
    d.add(f'<path d="M{w / 2 - 350},{ry0 + 32} Q{w / 2},{ry0 - 2} {w / 2 + 350},{ry0 + 32}" fill="none" stroke="{P["gold3"]}" stroke-width="3"/>'
          f'<path d="M{w / 2 - 350},{ry0 + rh - 32} Q{w / 2},{ry0 + rh - 66} {w / 2 + 350},{ry0 + rh - 32}" fill="none" stroke="{P["gold3"]}" stroke-width="3"/>')
    # the title, bending with the ribbon: each letter placed and turned on the arc
    title = "STAGE CLEAR"
    adv = 38
    x0 = w / 2 - adv * (len(title) - 1) / 2
    tg = d.lin([(0, P["white"]), (0.5, P["gold4"]), (1, P["gold3"])])
    letters = []
    for i, ch in enumerate(title):
        lx = x0 + i * adv
        u = (lx - w / 2) / 360
        ly = ry0 + 94 - 30 * (1 - u * u)
        rot = math.degrees(math.atan(60 * u / 360))
        tr = f'transform="rotate({f(rot)} {f(lx)} {f(ly)})"'
        for col, sw in ((INK, 12), (P["gold0"], 7)):
            letters.append(f'<text x="{f(lx)}" y="{f(ly)}" {tr} font-family="MotoyaLMaru" font-size="70" text-anchor="middle" '
                           f'fill="{col}" stroke="{col}" stroke-width="{sw}" stroke-linejoin="round">{ch}</text>')
    for i, ch in enumerate(title):
        lx = x0 + i * adv
        u = (lx - w / 2) / 360
        ly = ry0 + 94 - 30 * (1 - u * u)
        rot = math.degrees(math.atan(60 * u / 360))
        letters.append(f'<text x="{f(lx)}" y="{f(ly)}" transform="rotate({f(rot)} {f(lx)} {f(ly)})" font-family="MotoyaLMaru" '
                       f'font-size="70" text-anchor="middle" fill="{tg}">{ch}</text>')
    d.add("".join(letters))
    # a crown medallion on top of the ribbon
    cx = w / 2
    d.add(f'<path d="M{cx - 34},{ry0 + 8} L{cx - 40},{ry0 - 30} L{cx - 18},{ry0 - 10} L{cx},{ry0 - 38} L{cx + 18},{ry0 - 10} L{cx + 40},{ry0 - 30} L{cx + 34},{ry0 + 8} Z" '
          f'fill="{ui.gold_fill(d, cx - 40, ry0 - 38, 80, 46)}" stroke="{INK}" stroke-width="3" stroke-linejoin="round" transform="translate(0,-2)"/>')
    # confetti and sparkles around the frame, none on the label area
    conf = []
    cols = (P["crimson3"], P["gold3"], P["purple4"], P["crimson4"], P["lamp2"], P["white"])
    for _ in range(200):
        cxx, cyy = rng.uniform(10, w - 10), rng.uniform(10, h - 10)
        if (80 < cxx < w - 80 and 190 < cyy < h - 60) or (60 < cxx < w - 60 and 10 < cyy < 175):
            continue
        c = rng.choice(cols)
        if rng.random() < 0.5:
            conf.append(f'<rect x="{f(cxx)}" y="{f(cyy)}" width="{f(rng.uniform(8, 14))}" height="{f(rng.uniform(4, 7))}" rx="1.5" fill="{c}" '
                        f'stroke="{INK}" stroke-width="1.2" transform="rotate({rng.randint(0, 180)} {f(cxx)} {f(cyy)})"/>')
        else:
            conf.append(f'<circle cx="{f(cxx)}" cy="{f(cyy)}" r="{f(rng.uniform(3, 6))}" fill="{c}" stroke="{INK}" stroke-width="1.2"/>')
    d.add("".join(conf))
    for (sx, sy, r) in ((70, 60, 18), (830, 70, 16), (40, 600, 14), (860, 590, 18), (120, 170, 10), (790, 180, 11)):
        d.add(f'<path d="{sparkle_path(sx, sy, r)}" fill="{P["gold4"]}" stroke="{P["gold1"]}" stroke-width="1.5"/>')
    return d.svg()


# ---- side menu


def side_tab(open=False):
    w, h = 120, 180
    d = Doc(w, h)
    # a bookmark sticking out of the right screen edge: round on the left, flat against the edge
    x, y, tw, th, r = 6, 6, w + 30, h - 18, 36
    d.add(rrect(x + 4, y + 8, tw, th, r, fill=INK, opacity="0.5", filter=d.blur(4)))
    plate, (ix, iy, iw, ih, ir) = gold_plate(d, x, y, tw, th, r, 8,
                                             [(0, P["crimson3"]), (0.5, P["crimson2"]), (1, P["crimson1"])], 0.1)
    d.add(plate)
    d.add(rrect(ix + 4, iy + 4, iw - 8, ih * 0.4, 18, fill=P["white"], opacity="0.2"))
    cx, cy = 62, 72
    for i in range(3):
        yy = cy - 22 + i * 22
        d.add(f'<path d="M{cx - 22},{yy} H{cx + 22}" stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
              f'<path d="M{cx - 22},{yy} H{cx + 22}" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round"/>')
    # the arrow saying which way the icons slide: out (left) while closed, back (right) while open
    tip, back = (cx + 12, cx - 12) if open else (cx - 12, cx + 12)
    d.add(f'<path d="M{back},{cy + 44} L{tip},{cy + 58} L{back},{cy + 72} Z" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    d.add(f'<path d="{sparkle_path(30, 16, 8)}" fill="{P["white"]}"/>')
    return d.svg()


def _pict_unit(d, cx, cy):
    # two figures side by side: choosing who serves
    out = []
    for dx, col, s in ((-22, P["purple3"], 0.85), (18, P["crimson3"], 1.0)):
        x = cx + dx
        out.append(f'<path d="M{x - 24 * s},{cy + 34} Q{x - 24 * s},{cy + 2} {x},{cy + 2} Q{x + 24 * s},{cy + 2} {x + 24 * s},{cy + 34} Z" fill="{col}" stroke="{INK}" stroke-width="3"/>')
        out.append(f'<circle cx="{x}" cy="{f(cy - 16 * s)}" r="{f(17 * s)}" fill="{P["skin"]}" stroke="{INK}" stroke-width="3"/>')
        out.append(f'<circle cx="{f(x - 6 * s)}" cy="{f(cy - 15 * s)}" r="2.4" fill="{INK}"/><circle cx="{f(x + 6 * s)}" cy="{f(cy - 15 * s)}" r="2.4" fill="{INK}"/>')
        out.append(f'<path d="M{f(x - 12 * s)},{f(cy - 28 * s)} l-4,-14 l10,8 Z M{f(x + 12 * s)},{f(cy - 28 * s)} l4,-14 l-10,8 Z" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="2"/>')
    return "".join(out)


def _pict_enhance(d, cx, cy):
    return (f'<path d="M{cx},{cy - 38} L{cx + 30},{cy - 4} H{cx + 14} V{cy + 32} H{cx - 14} V{cy - 4} H{cx - 30} Z" '
            f'fill="{d.lin([(0, P["lamp2"]), (1, P["lamp0"])])}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M{cx - 6},{cy - 22} L{cx + 2},{cy - 30}" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="{sparkle_path(cx + 30, cy - 30, 9)}" fill="{P["white"]}"/><path d="{sparkle_path(cx - 30, cy + 20, 7)}" fill="{P["gold4"]}"/>')


def _pict_map(d, cx, cy):
    x0, y0, h = cx - 36, cy - 28, 58
    panels = (f'<path d="M{x0},{y0 + 4} L{x0 + 24},{y0} L{x0 + 48},{y0 + 4} L{x0 + 72},{y0} V{y0 + h} L{x0 + 48},{y0 + h + 4} '
              f'L{x0 + 24},{y0 + h} L{x0},{y0 + h + 4} Z" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<path d="M{x0 + 24},{y0} V{y0 + h} L{x0 + 48},{y0 + h + 4} V{y0 + 4} Z" fill="{P["cream0"]}" opacity="0.6"/>'
              f'<path d="M{x0 + 8},{y0 + 44} q14,-24 30,-10 t26,-18" fill="none" stroke="{P["crimson2"]}" stroke-width="3" stroke-dasharray="5 4"/>'
              f'<path d="M{x0 + 56},{y0 + 10} l8,8 m0,-8 l-8,8" stroke="{P["crimson2"]}" stroke-width="3.5" stroke-linecap="round"/>')
    return panels


def _pict_book(d, cx, cy):
    return (f'<path d="M{cx - 34},{cy - 30} h60 a6,6 0 0 1 6,6 v58 h-62 a8,8 0 0 1 -8,-8 Z" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3.5"/>'
            f'<path d="M{cx - 34},{cy + 26} a8,8 0 0 1 8,-8 h58 v16 h-58 a8,8 0 0 1 -8,-8 Z" fill="{P["cream3"]}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{cx - 22},{cy - 30} v48" stroke="{P["crimson0"]}" stroke-width="4"/>'
            f'<path d="{heart_path(cx + 4, cy - 8, 11)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{cx + 14},{cy - 30} v18 l6,-5 l6,5 v-18 Z" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2"/>')


def _pict_option(d, cx, cy):
    teeth = []
    for i in range(8):
        teeth.append(f'<rect x="{cx - 8}" y="{cy - 38}" width="16" height="20" rx="3" transform="rotate({i * 45} {cx} {cy})"/>')
    g = d.lin([(0, P["cream3"]), (1, P["cream0"])])
    return (f'<g fill="{g}" stroke="{INK}" stroke-width="3">{"".join(teeth)}</g>'
            f'<circle cx="{cx}" cy="{cy}" r="26" fill="{g}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="10" fill="{P["purple1"]}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{cx - 16},{cy - 12} a18,18 0 0 1 14,-8" fill="none" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round"/>')


SIDE = {
    "unit": ("編成", _pict_unit),
    "enhance": ("強化", _pict_enhance),
    "map": ("マップ", _pict_map),
    "book": ("図鑑", _pict_book),
    "option": ("設定", _pict_option),
}


def side_icon(kind):
    w = h = 180
    d = Doc(w, h)
    word, pict = SIDE[kind]
    cx, cy, r = 90, 86, 80
    d.add(f'<circle cx="{cx}" cy="{cy + 6}" r="{r - 2}" fill="{INK}" opacity="0.5" filter="{d.blur(4)}"/>')
    d.add(ui.gold_ring(d, cx, cy, r, 8))
    body = d.rad([(0, P["purple3"]), (0.6, P["purple2"]), (1, P["purple0"])], cx=0.4, cy=0.3, r=0.8)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 8}" fill="{body}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 8}" fill="{ui.damask(d, P["gold4"], 0.08, 36)}"/>')
    d.add(f'<ellipse cx="{cx}" cy="{cy - 36}" rx="48" ry="22" fill="{d.lin([(0, P["white"], 0.35), (1, P["white"], 0)])}"/>')
    d.add(pict(d, cx, cy - 14))
    # the word on a crimson ribbon across the lower rim
    rw = 34 * len(word) + 40
    d.add(rrect(cx - rw / 2, 126, rw, 46, 16, fill=ui.gold_fill(d, cx - rw / 2, 126, rw, 46), stroke=INK, stroke_width=3))
    d.add(rrect(cx - rw / 2 + 4, 130, rw - 8, 38, 13, fill=d.lin([(0, P["crimson3"]), (1, P["crimson1"])])))
    d.add(label(cx, 161, word, 32, P["white"], 5))
    d.add(f'<path d="{sparkle_path(cx - 52, cy - 56, 8)}" fill="{P["white"]}"/>')
    return d.svg()


# ---- roster panel, tabs and slots


def roster_panel():
    w, h = 1080, 430
    d = Doc(w, h)
    d.add(f'<rect x="0" y="0" width="{w}" height="30" fill="{d.lin([(0, INK, 0), (1, INK, 0.55)])}"/>')
    body = d.lin([(0, P["purple1"]), (0.35, P["purple0"]), (1, P["night0"])])
    top = 24
    d.add(f'<rect x="0" y="{top}" width="{w}" height="{h - top}" fill="{body}"/>')
    d.add(f'<rect x="0" y="{top}" width="{w}" height="{h - top}" fill="{ui.damask(d, P["gold4"], 0.06, 52)}"/>')
    # dark wood boards along the bottom where the slots sit
    wood = d.lin([(0, P["wood2"]), (1, P["wood0"])])
    d.add(rrect(16, 132, w - 32, 280, 28, fill=wood, stroke=INK, stroke_width=3))
    d.add(rrect(16, 132, w - 32, 280, 28, fill=d.pattern(180, 40, f'<path d="M0,20 H180" stroke="{P["wood0"]}" stroke-width="2" opacity="0.5"/>')))
    d.add(rrect(26, 142, w - 52, 12, 6, fill=INK, opacity="0.45"))
    d.add(rrect(24, 140, w - 48, 264, 22, fill="none", stroke=P["gold1"], stroke_width=2.5, opacity="0.8"))
    # the gold rim along the top edge, with a heart medallion
    d.add(f'<rect x="0" y="{top - 6}" width="{w}" height="14" fill="{ui.gold_fill(d, 0, top - 6, w, 14)}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<rect x="0" y="{top + 4}" width="{w}" height="2" fill="{P["gold0"]}" opacity="0.7"/>')
    cx = w / 2
    d.add(f'<path d="M{cx - 44},{top + 1} L{cx},{top - 16} L{cx + 44},{top + 1} L{cx},{top + 18} Z" fill="{ui.gold_fill(d, cx - 44, top - 16, 88, 34)}" '
          f'stroke="{INK}" stroke-width="2.5"/>')
    d.add(f'<path d="{heart_path(cx, top + 1, 8)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="1.5"/>')
    for x in (30, w - 30):
        d.add(f'<path d="{sparkle_path(x, top + 1, 10)}" fill="{P["gold4"]}" stroke="{P["gold0"]}" stroke-width="1.5"/>')
    return d.svg()


TABS = {
    "None": ("無", P["attr_none"], "#7f8396"),
    "Fire": ("火", P["attr_fire"], "#b8401a"),
    "Wind": ("風", P["attr_wind"], "#2e8a4a"),
    "Water": ("水", P["attr_water"], "#2a5fb0"),
    "Other": ("他", P["attr_all"], "#b88a20"),
}


def _tab_glyph(kind, cx, cy):
    w = P["white"]
    if kind == "None":
        return (f'<circle cx="{cx}" cy="{cy}" r="13" fill="none" stroke="{INK}" stroke-width="9"/>'
                f'<circle cx="{cx}" cy="{cy}" r="13" fill="none" stroke="{w}" stroke-width="5"/>')
    if kind == "Fire":
        p = (f"M{cx},{cy + 17} C{cx - 14},{cy + 17} {cx - 17},{cy + 4} {cx - 12},{cy - 6} C{cx - 9},{cy - 1} {cx - 6},{cy} {cx - 5},{cy - 2} "
             f"C{cx - 7},{cy - 10} {cx - 2},{cy - 18} {cx + 3},{cy - 22} C{cx + 3},{cy - 12} {cx + 16},{cy - 6} {cx + 14},{cy + 6} "
             f"C{cx + 13},{cy + 13} {cx + 7},{cy + 17} {cx},{cy + 17} Z")
        return f'<path d="{p}" fill="{w}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    if kind == "Wind":
        p = f"M{cx - 18},{cy - 6} H{cx + 6} a8,8 0 1 0 -8,-8 M{cx - 18},{cy + 4} H{cx + 12} a8,8 0 1 1 -8,8"
        return (f'<path d="{p}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="{p}" fill="none" stroke="{w}" stroke-width="5" stroke-linecap="round"/>')
    if kind == "Water":
        p = f"M{cx},{cy - 20} C{cx + 8},{cy - 8} {cx + 14},{cy} {cx + 14},{cy + 6} A14,14 0 0 1 {cx - 14},{cy + 6} C{cx - 14},{cy} {cx - 8},{cy - 8} {cx},{cy - 20} Z"
        return f'<path d="{p}" fill="{w}" stroke="{INK}" stroke-width="3"/>'
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = 18 if i % 2 == 0 else 8
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy + 1 + rr * math.sin(a))}")
    return f'<path d="M{" L".join(pts)} Z" fill="{w}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'


def tab(kind):
    w, h = 200, 90
    d = Doc(w, h)
    word, col, dark = TABS[kind]
    x, y, tw, th, r = 4, 4, w - 8, h - 6, 24
    # rounded at the top, flat at the bottom where it joins the panel
    shape = (f"M{x},{y + th} V{y + r} A{r},{r} 0 0 1 {x + r},{y} H{x + tw - r} A{r},{r} 0 0 1 {x + tw},{y + r} V{y + th} Z")
    d.add(f'<path d="{shape}" fill="{ui.gold_fill(d, x, y, tw, th)}" stroke="{INK}" stroke-width="3"/>')
    ix, iy, iw = x + 6, y + 6, tw - 12
    inner = (f"M{ix},{y + th} V{iy + r - 6} A{r - 6},{r - 6} 0 0 1 {ix + r - 6},{iy} H{ix + iw - r + 6} "
             f"A{r - 6},{r - 6} 0 0 1 {ix + iw},{iy + r - 6} V{y + th} Z")
    d.add(f'<path d="{inner}" fill="{d.lin([(0, col), (0.6, col), (1, dark)])}"/>')
    d.add(f'<path d="{inner}" fill="{ui.damask(d, P["white"], 0.10, 30)}"/>')
    d.add(rrect(ix + 8, iy + 4, iw - 16, 28, 14, fill=P["white"], opacity="0.3"))
    # the glyph on a dark disc, then the word
    d.add(f'<circle cx="58" cy="48" r="26" fill="{dark}" stroke="{INK}" stroke-width="3"/>')
    d.add(_tab_glyph(kind, 58, 48))
    d.add(label(128, 64, word, 46, P["white"], 7))
    return d.svg()


def slot_frame():
    w = h = 180
    d = Doc(w, h)
    cx, cy = 90, 88
    d.add(f'<circle cx="{cx}" cy="{cy + 5}" r="84" fill="{INK}" opacity="0.5" filter="{d.blur(3)}"/>')
    d.add(ui.gold_ring(d, cx, cy, 86, 7))
    well = d.rad([(0, P["purple2"]), (0.7, P["purple1"]), (1, P["purple0"])], cx=0.5, cy=0.4)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="79" fill="{well}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="79" fill="{ui.damask(d, P["gold4"], 0.08, 30)}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="72" fill="none" stroke="{P["gold3"]}" stroke-width="1.8" opacity="0.55"/>')
    # four little studs on the rim
    for a in (45, 135, 225, 315):
        x, y = cx + 86 * math.cos(math.radians(a)), cy + 86 * math.sin(math.radians(a))
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="7" fill="{ui.gold_fill(d, x - 7, y - 7, 14, 14)}" stroke="{INK}" stroke-width="2.5"/>'
              f'<circle cx="{f(x - 2)}" cy="{f(y - 2)}" r="2" fill="{P["white"]}"/>')
    d.add(f'<path d="{sparkle_path(cx - 56, cy - 62, 9)}" fill="{P["white"]}"/>')
    return d.svg()


def slot_mask():
    w = h = 180
    d = Doc(w, h)
    cx, cy = 90, 88
    d.add(f'<circle cx="{cx}" cy="{cy}" r="82" fill="{P["night0"]}" opacity="0.62"/>')
    d.add(rrect(8, cy - 26, w - 16, 52, 18, fill=P["crimson1"], stroke=INK, stroke_width=3, opacity="0.95"))
    d.add(rrect(12, cy - 22, w - 24, 16, 8, fill=P["white"], opacity="0.18"))
    d.add(label(cx, cy + 13, "接客中", 36, P["white"], 6))
    return d.svg()


def skill_point():
    d = Doc(40, 40)
    cx, cy = 20, 20
    pts = f"M{cx},{cy - 16} L{cx + 14},{cy - 4} L{cx},{cy + 17} L{cx - 14},{cy - 4} Z"
    d.add(f'<path d="{pts}" fill="{d.lin([(0, P["crimson4"]), (1, P["crimson2"])])}" stroke="{P["gold2"]}" stroke-width="4" stroke-linejoin="round"/>')
    d.add(f'<path d="{pts}" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')
    d.add(f'<path d="M{cx - 14},{cy - 4} H{cx + 14} M{cx - 6},{cy - 4} L{cx},{cy + 17} L{cx + 6},{cy - 4}" fill="none" stroke="{P["crimson1"]}" stroke-width="1.5" opacity="0.7"/>')
    d.add(f'<path d="M{cx - 8},{cy - 6} L{cx - 2},{cy - 12}" stroke="{P["white"]}" stroke-width="2.5" stroke-linecap="round"/>')
    d.add(f'<path d="{sparkle_path(cx + 10, cy - 12, 5)}" fill="{P["white"]}"/>')
    return d.svg()


def button_back():
    w, h = 220, 110
    d = Doc(w, h)
    d.add(ui.button(d, w, h, 40, ui.PURPLE, ornament="diamond"))
    # the arrow disc sits over the left ornament; the game prints the word to its right
    cx, cy = 48, 46
    d.add(f'<circle cx="{cx}" cy="{cy}" r="26" fill="{ui.gold_fill(d, cx - 26, cy - 26, 52, 52)}" stroke="{INK}" stroke-width="3"/>'
          f'<circle cx="{cx}" cy="{cy}" r="20" fill="{P["crimson2"]}"/>')
    arrow = f"M{cx + 10},{cy - 11} L{cx - 8},{cy} L{cx + 10},{cy + 11}"
    d.add(f'<path d="{arrow}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="{arrow}" fill="none" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    return d.svg()


def menu_background():
    """A quiet castle room behind the menu screens: damask walls, two tall windows, a dark floor."""
    import hall
    W, H = 1080, 1920
    d = Doc(W, H)
    wall = d.lin([(0, P["night0"]), (0.3, P["purple1"]), (0.75, P["purple0"]), (1, P["night0"])])
    d.add(f'<rect width="{W}" height="{H}" fill="{wall}"/>')
    d.add(f'<rect width="{W}" height="1560" fill="{ui.damask(d, P["gold4"], 0.06, 72)}"/>')
    # pilasters framing wall panels
    for x in (0, 520, 1040):
        d.add(f'<rect x="{x - 20}" y="0" width="80" height="1560" fill="{P["stone1"]}" stroke="{P["stone0"]}" stroke-width="4"/>'
              f'<rect x="{x - 12}" y="0" width="10" height="1560" fill="{P["stone3"]}" opacity="0.5"/>')
    for x in (100, 620):
        sky = d.lin([(0, P["night0"]), (0.7, P["night2"]), (1, P["dusk"])])
        d.add(f'<path d="{hall.pointed_path(x, 300, 360, 820)}" fill="{P["stone2"]}" stroke="{P["stone0"]}" stroke-width="6"/>')
        d.add(f'<path d="{hall.pointed_path(x + 24, 330, 312, 780)}" fill="{sky}" stroke="{P["stone0"]}" stroke-width="5"/>')
        d.add(f'<path d="M{x + 180},{400} V{1110} M{x + 24},{760} H{x + 336}" stroke="{P["stone0"]}" stroke-width="8"/>')
        rng = random.Random(x)
        stars = "".join(f'<circle cx="{f(x + 40 + rng.uniform(0, 280))}" cy="{f(380 + rng.uniform(0, 500))}" r="{f(rng.uniform(1, 2.5))}" '
                        f'fill="{P["white"]}" opacity="0.7"/>' for _ in range(18))
        d.add(stars)
    # the wainscot and a dark wooden floor
    d.add(f'<rect x="0" y="1300" width="{W}" height="260" fill="{d.lin([(0, P["wood2"]), (1, P["wood0"])])}"/>')
    d.add(f'<rect x="0" y="1290" width="{W}" height="16" fill="{P["gold1"]}" stroke="{INK}" stroke-width="3"/>')
    for x in range(20, W, 135):
        d.add(rrect(x, 1330, 115, 200, 8, fill="none", stroke=P["wood0"], stroke_width=4))
    d.add(f'<rect x="0" y="1560" width="{W}" height="{H - 1560}" fill="{d.lin([(0, P["wood1"]), (1, P["wood0"])])}"/>')
    d.add(f'<rect x="0" y="1560" width="{W}" height="30" fill="{d.lin([(0, INK, 0.6), (1, INK, 0)])}"/>')
    # a warm glow between the windows, and a vignette that keeps the middle quiet for the panels
    d.add(hall.halo(d, 540, 480, 260, 0.35))
    v = d.rad([(0, P["night0"], 0.15), (0.6, P["night0"], 0.35), (1, P["night0"], 0.8)], r=0.75)
    d.add(f'<rect width="{W}" height="{H}" fill="{v}"/>')
    return d.svg()
