"""Furniture of the café hall: the door, tables, the chair, the counter and the register.

Each function fills one sprite of the given size; light from the upper left, ink outline,
two tones, gold where it shines.
"""
import math

from kit import P, Doc, f, rrect, heart_path, sparkle_path
import ui
import hall

INK = P["ink"]


def _shadow(cx, cy, rx, ry, op=0.3):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{INK}" opacity="{f(op)}"/>'


# ---- door


def door():
    w, h = 240, 340
    d = Doc(w, h)
    shape = hall.arch_path(3, 3, w - 6, h - 3)
    wood = d.lin([(0, P["wood3"]), (0.5, P["wood2"]), (1, P["wood1"])], 0, 0, 1, 0)
    d.add(f'<path d="{shape}" fill="{wood}" stroke="{INK}" stroke-width="5"/>')
    clip = d.clip(f'<path d="{shape}"/>')
    inner = []
    # vertical planks, each leaf lit from the left
    for x in range(3, w, 29):
        inner.append(f'<path d="M{x},0 V{h}" stroke="{P["wood1"]}" stroke-width="3"/>')
        inner.append(f'<path d="M{x + 4},0 V{h}" stroke="{P["wood4"]}" stroke-width="2" opacity="0.35"/>')
    inner.append(f'<rect x="{w / 2}" y="0" width="{w / 2}" height="{h}" fill="{P["wood0"]}" opacity="0.22"/>')
    # iron bands with studs
    for y in (120, 300):
        inner.append(f'<rect x="0" y="{y - 11}" width="{w}" height="22" fill="{P["stone1"]}" stroke="{INK}" stroke-width="2.5"/>')
        inner.append(f'<rect x="0" y="{y - 10}" width="{w}" height="5" fill="{P["stone4"]}" opacity="0.6"/>')
        for x in range(18, w, 34):
            inner.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{P["stone3"]}" stroke="{INK}" stroke-width="2"/>'
                         f'<circle cx="{x - 1.5}" cy="{y - 1.5}" r="1.6" fill="{P["stone4"]}"/>')
    # the arch band
    inner.append(f'<path d="M12,{h} V120 A108,108 0 0 1 228,120 V{h}" fill="none" stroke="{P["stone1"]}" stroke-width="12"/>')
    for a in range(0, 181, 30):
        x = 120 - 108 * math.cos(math.radians(a))
        y = 120 - 108 * math.sin(math.radians(a))
        inner.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="4.5" fill="{P["stone3"]}" stroke="{INK}" stroke-width="1.8"/>')
    d.add(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    # the seam between the two leaves
    d.add(f'<path d="M{w / 2},6 V{h}" stroke="{INK}" stroke-width="4"/>')
    # a little heart window with lamp light behind
    d.add(f'<path d="{heart_path(w / 2, 76, 22)}" fill="{P["lamp2"]}" stroke="{P["gold1"]}" stroke-width="5"/>'
          f'<path d="{heart_path(w / 2, 76, 22)}" fill="none" stroke="{INK}" stroke-width="2"/>'
          f'<path d="M{w / 2},56 V96" stroke="{P["gold1"]}" stroke-width="3"/>')
    # ring handles
    for x in (w / 2 - 20, w / 2 + 20):
        d.add(f'<circle cx="{x}" cy="206" r="8" fill="{P["gold1"]}" stroke="{INK}" stroke-width="2.5"/>'
              f'<circle cx="{x}" cy="226" r="15" fill="none" stroke="{INK}" stroke-width="7"/>'
              f'<circle cx="{x}" cy="226" r="15" fill="none" stroke="{P["gold2"]}" stroke-width="4"/>')
    d.add(f'<path d="{hall.arch_path(3, 3, w - 6, h - 3)}" fill="none" stroke="{INK}" stroke-width="5"/>')
    return d.svg()


# ---- tables and chair


def _table(d, service):
    cx, cy, rx, ry = 150, 78, 138, 56
    d.add(_shadow(cx, 196, 118, 14, 0.35))
    # pedestal and foot
    d.add(f'<path d="M{cx - 40},200 Q{cx},184 {cx + 40},200 Z" fill="{P["wood1"]}" stroke="{INK}" stroke-width="3.5"/>')
    d.add(f'<rect x="{cx - 11}" y="140" width="22" height="56" fill="{P["wood2"]}" stroke="{INK}" stroke-width="3.5"/>'
          f'<rect x="{cx - 11}" y="140" width="8" height="56" fill="{P["wood3"]}"/>')
    # the cloth: the top ellipse plus a drape with a scalloped hem
    hem_y = 150
    def hem(u):
        # lower at the front, since the table is round
        return hem_y - 34 * (2 * u - 1) ** 2

    n = 9
    scal = []
    for i in range(n):
        xm = cx - rx + 2 * rx * (i + 0.5) / n
        x1 = cx - rx + 2 * rx * (i + 1) / n
        scal.append(f"Q{f(xm)},{f(hem((i + 0.5) / n) + 16)} {f(x1)},{f(hem((i + 1) / n))}")
    drape = f"M{cx - rx},{cy} V{hem_y - 34} " + " ".join(scal) + f" V{cy} Z"
    cloth = d.lin([(0, P["cream3"]), (0.6, P["cream2"]), (1, P["cream1"])], 0, 0, 1, 0)
    d.add(f'<path d="{drape}" fill="{cloth}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    # folds on the drape, shade on the right
    d.add(f'<path d="M{cx - 92},{cy + 34} q4,18 -2,30 M{cx - 30},{cy + 50} q2,16 -2,30 M{cx + 30},{cy + 50} q2,16 -2,30 '
          f'M{cx + 92},{cy + 34} q4,18 0,30" fill="none" stroke="{P["cream0"]}" stroke-width="2.5" opacity="0.8"/>')
    d.add(f'<path d="M{cx + 60},{cy + 30} L{cx + rx - 2},{cy} V{hem_y - 36} Q{cx + 110},{hem_y - 10} {cx + 70},{hem_y - 4} Z" '
          f'fill="{P["cream0"]}" opacity="0.35"/>')
    # crimson runner band along the hem
    d.add(f'<path d="M{cx - rx + 2},{hem_y - 44} Q{cx},{hem_y + 20} {cx + rx - 2},{hem_y - 44}" fill="none" '
          f'stroke="{P["crimson2"]}" stroke-width="7" opacity="0.85"/>')
    top = d.rad([(0, P["white"]), (0.7, P["cream3"]), (1, P["cream2"])], cx=0.4, cy=0.35, r=0.7)
    d.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{top}" stroke="{INK}" stroke-width="4"/>')
    d.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 16}" ry="{ry - 10}" fill="none" stroke="{P["gold2"]}" stroke-width="2.5" '
          f'stroke-dasharray="8 6" opacity="0.8"/>')
    if not service:
        # a folded napkin and a bud vase: clean and ready
        d.add(f'<ellipse cx="{cx}" cy="{cy + 2}" rx="28" ry="10" fill="{P["ink"]}" opacity="0.12"/>')
        d.add(f'<path d="M{cx - 8},{cy} Q{cx - 12},{cy - 26} {cx},{cy - 34} Q{cx + 12},{cy - 26} {cx + 8},{cy} Z" fill="{P["purple3"]}" '
              f'stroke="{INK}" stroke-width="2.5"/>')
        d.add(f'<path d="M{cx},{cy - 34} Q{cx - 4},{cy - 46} {cx - 2},{cy - 52}" fill="none" stroke="#2f7a45" stroke-width="3"/>'
              f'<path d="{heart_path(cx - 2, cy - 56, 7)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2"/>')
        d.add(f'<path d="M{cx - 5},{cy - 28} Q{cx - 6},{cy - 14} {cx - 3},{cy - 6}" fill="none" stroke="{P["white"]}" stroke-width="2" opacity="0.6"/>')
    else:
        _tea(d, cx - 70, cy + 4)
        _tea(d, cx + 74, cy + 6)
        _cake(d, cx - 6, cy + 10)
        # the candle, lit
        x, y = cx + 22, cy - 14
        d.add(hall.halo(d, x, y - 40, 70, 0.55))
        d.add(f'<ellipse cx="{x}" cy="{y}" rx="13" ry="5" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2"/>')
        d.add(f'<rect x="{x - 5}" y="{y - 30}" width="10" height="30" rx="3" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2.5"/>')
        d.add(hall.flame(x, y - 31, 0.9))
    d.add(f'<path d="{sparkle_path(cx - 96, cy - 26, 8)}" fill="{P["white"]}" opacity="0.8"/>')


def _tea(d, x, y):
    """A cup on its saucer at (x, y)."""
    d.add(f'<ellipse cx="{x}" cy="{y + 6}" rx="30" ry="10" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2.5"/>')
    d.add(f'<path d="M{x + 16},{y - 14} q14,0 12,10 q-2,8 -14,6" fill="none" stroke="{INK}" stroke-width="5"/>'
          f'<path d="M{x + 16},{y - 14} q14,0 12,10 q-2,8 -14,6" fill="none" stroke="{P["white"]}" stroke-width="2.5"/>')
    d.add(f'<path d="M{x - 18},{y - 20} H{x + 18} Q{x + 18},{y + 4} {x},{y + 4} Q{x - 18},{y + 4} {x - 18},{y - 20} Z" fill="{P["white"]}" '
          f'stroke="{INK}" stroke-width="2.5"/>')
    d.add(f'<path d="M{x + 4},{y - 20} H{x + 18} Q{x + 18},{y + 4} {x},{y + 4} Z" fill="{P["cream1"]}" opacity="0.7"/>')
    d.add(f'<ellipse cx="{x}" cy="{y - 20}" rx="18" ry="5" fill="{P["wood2"]}" stroke="{INK}" stroke-width="2"/>')
    d.add(f'<path d="{heart_path(x, y - 9, 4)}" fill="{P["crimson3"]}"/>')
    # steam
    d.add(f'<path d="M{x - 5},{y - 30} q-6,-10 0,-18 q6,-8 0,-16 M{x + 6},{y - 30} q-5,-8 0,-14" fill="none" stroke="{P["white"]}" '
          f'stroke-width="3" stroke-linecap="round" opacity="0.6"/>')


def _cake(d, x, y):
    d.add(f'<ellipse cx="{x}" cy="{y + 10}" rx="34" ry="11" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2.5"/>')
    d.add(f'<path d="M{x - 24},{y - 12} L{x + 22},{y - 20} L{x + 24},{y + 6} L{x - 22},{y + 12} Z" fill="{P["cream1"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    d.add(f'<path d="M{x - 23},{y - 2} L{x + 23},{y - 8}" stroke="{P["crimson3"]}" stroke-width="5"/>')
    d.add(f'<path d="M{x - 24},{y - 12} L{x + 22},{y - 20} L{x + 14},{y - 28} L{x - 30},{y - 20} Z" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    d.add(f'<circle cx="{x - 4}" cy="{y - 28}" r="7" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>'
          f'<circle cx="{x - 6}" cy="{y - 30}" r="2" fill="{P["white"]}" opacity="0.8"/>')


def table(service):
    d = Doc(300, 210)
    _table(d, service)
    return d.svg()


def chair():
    w, h = 170, 190
    d = Doc(w, h)
    cx = w / 2
    d.add(_shadow(cx, 182, 70, 8, 0.3))
    wood = d.lin([(0, P["wood3"]), (1, P["wood1"])], 0, 0, 1, 0)
    # legs
    d.add(f'<path d="M{cx - 56},134 L{cx - 62},184 M{cx + 56},134 L{cx + 62},184 M{cx - 30},140 L{cx - 32},176 M{cx + 30},140 L{cx + 32},176" '
          f'stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
          f'<path d="M{cx - 56},134 L{cx - 62},184 M{cx + 56},134 L{cx + 62},184 M{cx - 30},140 L{cx - 32},176 M{cx + 30},140 L{cx + 32},176" '
          f'stroke="{P["wood2"]}" stroke-width="7" stroke-linecap="round"/>')
    # carved back: a tall shield with a heart cut-out
    back = (f"M{cx - 58},120 V52 C{cx - 58},20 {cx - 26},6 {cx},16 C{cx + 26},6 {cx + 58},20 {cx + 58},52 V120 Z")
    d.add(f'<path d="{back}" fill="{wood}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    velvet = d.lin([(0, P["crimson3"]), (1, P["crimson1"])])
    d.add(f'<path d="M{cx - 44},112 V58 C{cx - 44},34 {cx - 20},24 {cx},32 C{cx + 20},24 {cx + 44},34 {cx + 44},58 V112 Z" '
          f'fill="{velvet}" stroke="{P["gold1"]}" stroke-width="3"/>')
    for (x, y) in ((cx - 22, 56), (cx + 22, 56), (cx, 80), (cx - 22, 100), (cx + 22, 100)):
        d.add(f'<circle cx="{x}" cy="{y}" r="3" fill="{P["gold3"]}" stroke="{INK}" stroke-width="1"/>')
    d.add(f'<path d="{heart_path(cx, 10, 12)}" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2.5"/>')
    for x in (cx - 58, cx + 58):
        d.add(f'<circle cx="{x}" cy="50" r="8" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2.5"/>')
    # seat with its velvet cushion
    d.add(f'<path d="M{cx - 70},122 Q{cx},108 {cx + 70},122 L{cx + 66},142 Q{cx},152 {cx - 66},142 Z" fill="{P["wood2"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    d.add(f'<path d="M{cx - 64},122 Q{cx - 60},106 {cx},104 Q{cx + 60},106 {cx + 64},122 Q{cx},136 {cx - 64},122 Z" fill="{velvet}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<path d="M{cx - 40},114 Q{cx - 20},108 {cx},108" fill="none" stroke="{P["white"]}" stroke-width="3" opacity="0.45" stroke-linecap="round"/>')
    d.add(f'<path d="M{cx - 66},142 Q{cx},152 {cx + 66},142" fill="none" stroke="{P["gold2"]}" stroke-width="3"/>')
    return d.svg()


# ---- counter and register

GRADES = {
    # body ramp (light, mid, dark), trim
    0: ((P["wood4"], P["wood3"], P["wood1"]), P["wood1"]),
    1: (("#e8c070", "#c08a3a", "#7a5020"), P["gold1"]),
    2: ((P["gold4"], P["gold2"], P["gold1"]), P["gold3"]),
}


def counter():
    w, h = 340, 200
    d = Doc(w, h)
    d.add(_shadow(w / 2, 192, 160, 9, 0.35))
    front = d.lin([(0, P["wood3"]), (1, P["wood1"])])
    d.add(rrect(10, 52, w - 20, 136, 6, fill=front, stroke=INK, stroke_width=4))
    for x in (24, 124, 224):
        d.add(rrect(x, 68, 92, 104, 8, fill=P["wood2"], stroke=P["wood0"], stroke_width=3))
        d.add(rrect(x + 8, 76, 76, 88, 6, fill="none", stroke=P["wood4"], stroke_width=2, opacity="0.45"))
    d.add(f'<path d="{heart_path(170, 120, 16)}" fill="{P["crimson2"]}" stroke="{P["gold2"]}" stroke-width="3"/>')
    d.add(f'<rect x="10" y="{h - 24}" width="{w - 20}" height="12" fill="{P["wood0"]}" opacity="0.6"/>')
    # the marble-and-gold top, seen from a little above
    top = d.lin([(0, P["cream3"]), (1, P["cream1"])])
    d.add(rrect(2, 14, w - 4, 42, 10, fill=top, stroke=INK, stroke_width=4))
    d.add(f'<rect x="4" y="44" width="{w - 8}" height="10" fill="{ui.gold_fill(d, 4, 44, w - 8, 10)}"/>')
    d.add(f'<path d="M40,26 q40,8 90,2 M200,30 q40,-6 90,4" fill="none" stroke="{P["cream0"]}" stroke-width="2" opacity="0.6"/>')
    d.add(f'<path d="{sparkle_path(22, 20, 8)}" fill="{P["white"]}"/>')
    return d.svg()


def register_body(grade):
    w, h = 230, 170
    d = Doc(w, h)
    (light, mid, dark), trim = GRADES[grade]
    d.add(_shadow(w / 2, h - 8, 104, 8, 0.35))
    body = d.lin([(0, light), (0.55, mid), (1, dark)])
    # the slanted key deck over a box with a cash drawer
    d.add(rrect(14, 70, w - 28, 88, 10, fill=body, stroke=INK, stroke_width=4))
    d.add(f'<path d="M24,70 L46,12 H{w - 46} L{w - 24},70 Z" fill="{body}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    d.add(f'<path d="M{w / 2 + 20},14 H{w - 46} L{w - 24},70 H{w / 2 + 40} Z" fill="{dark}" opacity="0.25"/>')
    # keys: three rows, round
    for r, y in enumerate((26, 40, 56)):
        n = 5
        for i in range(n):
            x0 = 52 - r * 6 + i * (w - 104 + r * 12) / (n - 1)
            key = P["cream3"] if grade < 2 else (P["cream3"] if (i + r) % 3 else P["crimson3"])
            d.add(f'<ellipse cx="{f(x0)}" cy="{y}" rx="9" ry="5.5" fill="{key}" stroke="{INK}" stroke-width="2"/>')
    # drawer and its pull
    d.add(rrect(30, 104, w - 60, 42, 6, fill=mid, stroke=INK, stroke_width=3))
    d.add(rrect(w / 2 - 22, 120, 44, 10, 5, fill=trim, stroke=INK, stroke_width=2))
    # trim bands
    d.add(f'<rect x="16" y="86" width="{w - 32}" height="8" fill="{trim}" stroke="{INK}" stroke-width="2"/>')
    if grade == 0:
        d.add(f'<path d="M34,78 H{w - 34} M34,152 H{w - 34}" stroke="{P["wood1"]}" stroke-width="2" opacity="0.6"/>')
    if grade >= 1:
        for x in (26, w - 26):
            for y in (80, 146):
                d.add(f'<circle cx="{x}" cy="{y}" r="4" fill="{P["gold3"]}" stroke="{INK}" stroke-width="1.5"/>')
    if grade == 2:
        # gems on the drawer and the corners
        for (x, y, c, s) in ((w / 2, 90, P["crimson3"], 9), (48, 90, P["purple3"], 6), (w - 48, 90, P["purple3"], 6)):
            d.add(f'<path d="M{x},{y - s} L{x + s},{y} L{x},{y + s} L{x - s},{y} Z" fill="{c}" stroke="{INK}" stroke-width="2"/>'
                  f'<path d="M{x - s * 0.4},{y - s * 0.3} L{x},{y - s * 0.7}" stroke="{P["white"]}" stroke-width="2"/>')
        d.add(f'<path d="{heart_path(w / 2 - 40, 125, 7)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="1.5"/>'
              f'<path d="{heart_path(w / 2 + 40, 125, 7)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="1.5"/>')
    # gloss
    d.add(f'<path d="M52,16 H{w / 2} L{w / 2 - 10},32 H46 Z" fill="{P["white"]}" opacity="{0.2 if grade == 0 else 0.4}"/>')
    if grade >= 1:
        d.add(f'<path d="{sparkle_path(40, 74, 9)}" fill="{P["white"]}"/>')
    if grade == 2:
        d.add(f'<path d="{sparkle_path(w - 30, 20, 11)}" fill="{P["white"]}"/>')
    return d.svg()


def register_top(grade):
    w, h = 230, 110
    d = Doc(w, h)
    (light, mid, dark), trim = GRADES[grade]
    body = d.lin([(0, light), (0.55, mid), (1, dark)])
    cx = w / 2
    # the post that joins the body below
    d.add(rrect(cx - 20, 82, 40, 28, 4, fill=dark, stroke=INK, stroke_width=3))
    if grade == 0:
        # a plain wooden sign with a small bell on top
        d.add(rrect(cx - 70, 30, 140, 58, 10, fill=body, stroke=INK, stroke_width=4))
    elif grade == 1:
        d.add(f'<path d="M{cx - 84},88 V44 Q{cx - 84},26 {cx - 60},26 H{cx + 60} Q{cx + 84},26 {cx + 84},44 V88 Z" fill="{body}" '
              f'stroke="{INK}" stroke-width="4"/>')
    else:
        # an ornate crest with a heart and wings
        for k in (-1, 1):
            d.add(f'<path d="M{cx + k * 80},60 C{cx + k * 104},40 {cx + k * 112},22 {cx + k * 108},8 C{cx + k * 98},24 {cx + k * 92},30 {cx + k * 78},36 Z" '
                  f'fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3"/>')
        d.add(f'<path d="M{cx - 90},88 V46 Q{cx - 90},30 {cx - 70},28 L{cx - 30},24 Q{cx},0 {cx + 30},24 L{cx + 70},28 Q{cx + 90},30 {cx + 90},46 V88 Z" '
              f'fill="{body}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    # the number display
    disp = d.lin([(0, "#1a2a1a" if grade == 0 else P["night1"]), (1, P["night0"])])
    dw = 104 if grade == 0 else 128
    d.add(rrect(cx - dw / 2, 44, dw, 34, 6, fill=disp, stroke=INK, stroke_width=3))
    digits = "0000" if grade == 0 else "00000"
    col = P["lamp2"] if grade < 2 else P["crimson4"]
    d.add(f'<text x="{cx}" y="71" font-family="MotoyaLMaru" font-size="28" text-anchor="middle" fill="{col}" '
          f'letter-spacing="2" filter="{d.glow(2.5, col, 0.6)}">{digits}</text>')
    d.add(f'<rect x="{cx - dw / 2 + 4}" y="47" width="{dw - 8}" height="8" rx="4" fill="{P["white"]}" opacity="0.15"/>')
    if grade == 0:
        # the bell
        d.add(f'<path d="M{cx - 14},30 Q{cx - 14},10 {cx},10 Q{cx + 14},10 {cx + 14},30 Z" fill="{P["gold2"]}" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="{cx}" cy="7" r="4" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2"/>')
    elif grade == 1:
        d.add(f'<path d="M{cx - 16},26 Q{cx - 16},4 {cx},4 Q{cx + 16},4 {cx + 16},26 Z" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{cx - 8},20 Q{cx - 8},10 {cx},9" fill="none" stroke="{P["white"]}" stroke-width="2.5" opacity="0.7"/>')
        for x in (cx - 74, cx + 74):
            d.add(f'<circle cx="{x}" cy="40" r="4" fill="{P["gold3"]}" stroke="{INK}" stroke-width="1.5"/>')
    else:
        d.add(f'<path d="{heart_path(cx, 22, 13)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M{cx - 6},16 q3,-4 7,-3" fill="none" stroke="{P["white"]}" stroke-width="2.5"/>')
        for (x, c) in ((cx - 72, P["purple3"]), (cx + 72, P["purple3"])):
            d.add(f'<circle cx="{x}" cy="62" r="7" fill="{c}" stroke="{INK}" stroke-width="2"/>'
                  f'<circle cx="{x - 2}" cy="60" r="2" fill="{P["white"]}"/>')
        d.add(f'<path d="{sparkle_path(cx + 50, 14, 10)}" fill="{P["white"]}"/>')
    d.add(f'<path d="{sparkle_path(cx - dw / 2 - 4, 34, 7)}" fill="{P["white"]}" opacity="{0.5 if grade == 0 else 0.9}"/>')
    return d.svg()
