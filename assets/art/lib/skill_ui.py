"""The skill circle, its entry plates, the cut-in band and the table's slot machine.

The circle is a round gold-rimmed plate with a dark ring track that the game fills (the ring is
its own sprite, clipped radially by the game); entries are wide kit buttons with a medallion at
the left; the slot machine is a small gothic cabinet with three reel windows whose symbols the
game swaps while the reels spin.
"""
import math

from kit import P, f, heart_path, rrect, rrect_path, sparkle_path, bat_wing_path
import fx
import ui

X = fx.X
STONE = (P["stone4"], P["stone3"], P["stone2"], P["stone1"])

# Circle geometry (640 x 640): the ring track between these radii, the icon frame inside.
C = 320
TRACK_OUT, TRACK_IN = 292, 246
ICON_R = 128


def circle(d):
    out = []
    # soft shadow, then the gold rim and the dark plate
    out.append(f'<circle cx="{C}" cy="{C + 8}" r="310" fill="{P["ink"]}" opacity="0.5" filter="{d.blur(5)}"/>')
    out.append(ui.gold_ring(d, C, C, 312, 10))
    body = d.rad([(0, P["purple2"]), (0.6, P["purple1"]), (1, P["purple0"])], cx=0.4, cy=0.35, r=0.75)
    out.append(f'<circle cx="{C}" cy="{C}" r="301" fill="{body}"/>')
    out.append(f'<circle cx="{C}" cy="{C}" r="301" fill="{ui.damask(d, P["gold4"], 0.08)}"/>')
    # the ring track: a sunken trough the points fill
    out.append(f'<circle cx="{C}" cy="{C}" r="{(TRACK_OUT + TRACK_IN) / 2}" fill="none" stroke="{P["stone0"]}" '
               f'stroke-width="{TRACK_OUT - TRACK_IN}"/>')
    out.append(f'<circle cx="{C}" cy="{C}" r="{TRACK_OUT + 2}" fill="none" stroke="{P["gold1"]}" stroke-width="3"/>')
    out.append(f'<circle cx="{C}" cy="{C}" r="{TRACK_IN - 2}" fill="none" stroke="{P["gold1"]}" stroke-width="3"/>')
    # notches where one, two and three points end (0.35, 0.7 and full, from the top clockwise)
    for t in (0.0, 0.35, 0.7):
        a = math.radians(-90 + 360 * t)
        x0, y0 = C + (TRACK_IN - 6) * math.cos(a), C + (TRACK_IN - 6) * math.sin(a)
        x1, y1 = C + (TRACK_OUT + 6) * math.cos(a), C + (TRACK_OUT + 6) * math.sin(a)
        out.append(f'<path d="M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}" stroke="{P["gold3"]}" stroke-width="4" '
                   f'stroke-linecap="round"/>')
    # a quiet rune ring between the track and the icon
    runes = []
    for i in range(24):
        a = math.radians(i * 15)
        x, y = C + 190 * math.cos(a), C + 190 * math.sin(a)
        runes.append(f'<path d="{sparkle_path(x, y, 7 if i % 2 else 10)}"/>')
    out.append(f'<g fill="{P["purple4"]}" opacity="0.55">{"".join(runes)}</g>')
    out.append(f'<circle cx="{C}" cy="{C}" r="212" fill="none" stroke="{P["purple3"]}" stroke-width="2.5"/>')
    out.append(f'<circle cx="{C}" cy="{C}" r="168" fill="none" stroke="{P["purple3"]}" stroke-width="2.5"/>')
    # the icon frame: a gold ring around a dark well
    out.append(ui.gold_ring(d, C, C, ICON_R + 10, 9))
    out.append(f'<circle cx="{C}" cy="{C}" r="{ICON_R}" fill="{P["stone1"]}"/>')
    # a heart at the top of the rim
    hx, hy = C, 14
    out.append(f'<path d="{heart_path(hx, hy, 22)}" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    out.append(fx.gloss(d, hx - 6, hy - 8, 9, 5, 0.6))
    # gloss over the upper left of the plate
    out.append(fx.gloss(d, C - 90, C - 230, 150, 46, 0.22))
    return "".join(out)


def circle_bar(d):
    """The full ring of points: hot pink to gold, with a light core; the game clips it."""
    mid = (TRACK_OUT + TRACK_IN) / 2
    w = TRACK_OUT - TRACK_IN - 8
    g = d.lin([(0, X["pink2"]), (0.5, P["crimson4"]), (1, P["gold3"])], user=(C, C - mid, C, C + mid))
    out = [f'<circle cx="{C}" cy="{C}" r="{mid}" fill="none" stroke="{X["pink1"]}" stroke-width="{w + 8}" '
           f'opacity="0.45" filter="{d.blur(5)}"/>',
           f'<circle cx="{C}" cy="{C}" r="{mid}" fill="none" stroke="{g}" stroke-width="{w}"/>',
           f'<circle cx="{C}" cy="{C}" r="{mid - w * 0.18}" fill="none" stroke="{X["pink4"]}" '
           f'stroke-width="{w * 0.22}" opacity="0.7"/>']
    for i in range(12):
        a = math.radians(-90 + i * 30 + 15)
        out.append(f'<path d="{sparkle_path(C + mid * math.cos(a), C + mid * math.sin(a), 9)}" '
                   f'fill="{P["white"]}" opacity="0.85"/>')
    return "".join(out)


def _medallion(d, cx, cy, r, tones):
    return fx.plate(d, cx, cy, r, tones, 6)


def roulette_mark(d, cx, cy, s):
    """Three little reels showing sevens: the roulette's sign."""
    out = []
    w, h = s * 0.5, s * 0.8
    out.append(rrect(cx - s * 0.9, cy - h * 0.65, s * 1.8, h * 1.3, 10, fill=P["gold2"], stroke=P["ink"], stroke_width=3))
    for k in (-1, 0, 1):
        x = cx + k * s * 0.58
        out.append(rrect(x - w / 2, cy - h / 2, w, h, 6, fill=P["cream3"], stroke=P["ink"], stroke_width=2.5))
        out.append(seven_path(x, cy, h * 0.36, P["crimson2"]))
    return "".join(out)


def seven_path(cx, cy, s, color, width=None):
    return (f'<path d="M{f(cx - s * 0.55)},{f(cy - s * 0.8)} H{f(cx + s * 0.6)} L{f(cx - s * 0.05)},{f(cy + s * 0.85)}" '
            f'fill="none" stroke="{color}" stroke-width="{f(width or s * 0.42)}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>')


def skill_mark(d, cx, cy, s):
    """A pink crystal heart with sparkles: her own skill."""
    out = [fx.heart(d, cx, cy + s * 0.05, s * 0.72, (X["pink3"], X["pink2"], X["pink1"]))]
    out.append(f'<path d="{sparkle_path(cx + s * 0.62, cy - s * 0.55, s * 0.3)}" fill="{P["gold4"]}" '
               f'stroke="{P["ink"]}" stroke-width="2"/>')
    out.append(f'<path d="{sparkle_path(cx - s * 0.7, cy + s * 0.45, s * 0.2)}" fill="{P["gold4"]}"/>')
    return "".join(out)


def padlock(d, cx, cy, s):
    out = [f'<path d="M{f(cx - s * 0.42)},{f(cy - s * 0.1)} V{f(cy - s * 0.45)} A{f(s * 0.42)},{f(s * 0.42)} 0 0 1 '
           f'{f(cx + s * 0.42)},{f(cy - s * 0.45)} V{f(cy - s * 0.1)}" fill="none" stroke="{P["ink"]}" '
           f'stroke-width="{f(s * 0.26)}"/>',
           f'<path d="M{f(cx - s * 0.42)},{f(cy - s * 0.1)} V{f(cy - s * 0.45)} A{f(s * 0.42)},{f(s * 0.42)} 0 0 1 '
           f'{f(cx + s * 0.42)},{f(cy - s * 0.45)} V{f(cy - s * 0.1)}" fill="none" stroke="{X["silver2"]}" '
           f'stroke-width="{f(s * 0.13)}"/>',
           rrect(cx - s * 0.7, cy - s * 0.15, s * 1.4, s * 1.0, s * 0.16, fill=P["gold2"], stroke=P["ink"],
                 stroke_width=3),
           f'<circle cx="{f(cx)}" cy="{f(cy + s * 0.25)}" r="{f(s * 0.14)}" fill="{P["ink"]}"/>',
           f'<path d="M{f(cx)},{f(cy + s * 0.3)} V{f(cy + s * 0.58)}" stroke="{P["ink"]}" stroke-width="{f(s * 0.12)}" '
           f'stroke-linecap="round"/>']
    return "".join(out)


ENTRY = (860, 150)


def entry(d, kind):
    """An entry plate: kind 'roulette', 'skill' (crimson, open) or 'locked' (stone)."""
    w, h = ENTRY
    ramp = STONE if kind == "locked" else ui.CRIMSON
    out = [ui.button(d, w, h, 44, ramp, ornament="diamond")]
    cx, cy, r = 78, 68, 60
    tones = (STONE if kind == "locked" else (P["purple3"], P["purple2"], P["purple1"], P["purple0"]))
    out.append(_medallion(d, cx, cy, r, tones))
    if kind == "roulette":
        out.append(roulette_mark(d, cx, cy, 34))
    elif kind == "skill":
        out.append(skill_mark(d, cx, cy, 38))
    else:
        out.append(padlock(d, cx, cy, 32))
    out.append(fx.plate_gloss(d, cx, cy, r - 6))
    return "".join(out)


def cut_in_band(d, w, h):
    """A slanted band across the screen: crimson to purple, speed lines, gold edges."""
    slant = 120
    top, bottom = 60, h - 60
    band = f"M0,{top + slant} L{w},{top} L{w},{bottom - slant} L0,{bottom} Z"
    g = d.lin([(0, P["crimson1"]), (0.45, P["crimson2"]), (1, P["purple1"])], x1=0, y1=0, x2=1, y2=0)
    clip = d.clip(f'<path d="{band}"/>')
    out = [f'<path d="{band}" fill="{P["ink"]}" opacity="0.55" transform="translate(0,14)" filter="{d.blur(6)}"/>',
           f'<path d="{band}" fill="{g}"/>']
    inner = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="{ui.damask(d, P["gold4"], 0.07, 56)}"/>']
    # speed lines running along the band
    import random
    rng = random.Random(1515)
    for _ in range(46):
        y = rng.uniform(top, bottom)
        x = rng.uniform(-200, w)
        ln = rng.uniform(160, 520)
        dy = -slant * ln / w
        op = rng.uniform(0.18, 0.55)
        sw = rng.uniform(2, 7)
        inner.append(f'<path d="M{f(x)},{f(y)} l{f(ln)},{f(dy)}" stroke="{P["white"]}" stroke-width="{f(sw)}" '
                     f'stroke-linecap="round" opacity="{f(op)}"/>')
    # light burst behind where her face goes (left third)
    inner.append(fx.halo(d, w * 0.3, h * 0.5, h * 0.62, P["lamp2"], 0.45))
    for i in range(9):
        x = rng.uniform(w * 0.45, w)
        y = rng.uniform(top + 40, bottom - 40)
        inner.append(f'<path d="{heart_path(x, y, rng.uniform(10, 22))}" fill="{X["pink3"]}" opacity="0.5"/>')
    out.append(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    # gold edges with an ink line outside
    for y0, y1 in ((top + slant, top), (bottom, bottom - slant)):
        out.append(f'<path d="M0,{y0} L{w},{y1}" stroke="{P["ink"]}" stroke-width="16"/>')
        out.append(f'<path d="M0,{y0} L{w},{y1}" stroke="{ui.gold_fill(d, 0, y1 - 6, w, 12)}" stroke-width="10"/>')
        out.append(f'<path d="M0,{y0} L{w},{y1}" stroke="{P["gold4"]}" stroke-width="2" opacity="0.8"/>')
    return "".join(out)


# ---- the slot machine on the table

SLOT = (300, 300)
REEL = (70, 90)
# Reel window centres on the cabinet (SVG y down).
REEL_X = (78, 150, 222)
REEL_Y = 150


def slot_machine(d):
    w, h = SLOT
    out = [f'<ellipse cx="150" cy="288" rx="120" ry="10" fill="{P["ink"]}" opacity="0.3"/>']
    # the cabinet: a pointed gothic top over a rounded body
    body = (f"M30,272 L30,96 Q30,70 56,62 L118,44 Q150,10 182,44 L244,62 Q270,70 270,96 L270,272 "
            f"Q270,284 258,284 L42,284 Q30,284 30,272 Z")
    bg = d.lin([(0, P["purple3"]), (0.5, P["purple2"]), (1, P["purple1"])])
    out.append(f'<path d="{body}" fill="{bg}" stroke="{P["ink"]}" stroke-width="4" stroke-linejoin="round"/>')
    out.append(f'<path d="{body}" fill="{ui.damask(d, P["gold4"], 0.1, 30)}"/>')
    # shade on the lower right
    out.append(f'<path d="M250,90 L262,96 L262,276 L210,276 Z" fill="{P["purple0"]}" opacity="0.35"/>')
    # the crest: a heart in a gold medallion and a title plate
    out.append(fx.plate(d, 150, 50, 26, (P["gold4"], P["gold3"], P["gold2"], P["gold1"]), 4))
    out.append(f'<path d="{heart_path(150, 52, 13)}" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    # the reel window frame
    out.append(rrect(38, 104, 224, 94, 16, fill=ui.gold_fill(d, 38, 104, 224, 94), stroke=P["ink"], stroke_width=3))
    out.append(rrect(46, 112, 208, 78, 10, fill=P["stone0"]))
    for x in REEL_X:
        out.append(rrect(x - 33, 114, 66, 74, 8, fill=P["cream2"]))
        g = d.lin([(0, P["ink"], 0.45), (0.3, P["ink"], 0), (0.7, P["ink"], 0), (1, P["ink"], 0.45)])
        out.append(rrect(x - 33, 114, 66, 74, 8, fill=g))
    # the pay line
    out.append(f'<path d="M42,151 H258" stroke="{P["crimson3"]}" stroke-width="2.5" opacity="0.7"/>')
    # light bulbs along the top of the window
    for i in range(7):
        x = 58 + i * 30.7
        out.append(f'<circle cx="{f(x)}" cy="92" r="6" fill="{P["lamp2"]}" stroke="{P["ink"]}" stroke-width="2"/>')
    # the coin tray and its slot
    out.append(rrect(70, 222, 160, 44, 12, fill=P["stone1"], stroke=P["ink"], stroke_width=3))
    out.append(rrect(84, 232, 132, 12, 6, fill=P["stone0"]))
    for i, x in enumerate((108, 134, 160, 186)):
        out.append(fx.coin(d, x, 252 - (i % 2) * 3, 10, fx.GOLD))
    # the lever on the right
    out.append(rrect(268, 150, 14, 60, 6, fill=ui.gold_fill(d, 268, 150, 14, 60), stroke=P["ink"], stroke_width=3))
    out.append(f'<path d="M282,168 L290,96" stroke="{P["ink"]}" stroke-width="9" stroke-linecap="round"/>')
    out.append(f'<path d="M282,168 L290,96" stroke="{X["silver2"]}" stroke-width="4" stroke-linecap="round"/>')
    out.append(f'<circle cx="290" cy="92" r="11" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    out.append(fx.gloss(d, 286, 88, 5, 3, 0.7))
    # gloss on the upper left
    out.append(fx.gloss(d, 96, 74, 44, 12, 0.35))
    return "".join(out)


def reel_symbol(d, kind):
    """One reel's face: 'seven', 'heart', 'cup', 'bat' or 'blur' (spinning)."""
    w, h = REEL
    cx, cy = w / 2, h / 2
    if kind == "blur":
        # the reel's own face, the symbols smeared past it
        out = [rrect(1, 1, w - 2, h - 2, 8, fill=P["cream2"])]
        for i, (col, y) in enumerate(((P["crimson2"], 14), (X["pink2"], 38), (P["gold2"], 62), (P["crimson2"], 86))):
            out.append(f'<rect x="12" y="{y - 9}" width="46" height="14" rx="7" fill="{col}" opacity="0.55" '
                       f'filter="{d.blur(3)}"/>')
        shine = d.lin([(0, P["white"], 0.0), (0.5, P["white"], 0.35), (1, P["white"], 0)])
        out.append(rrect(1, 1, w - 2, h - 2, 8, fill=shine))
        return "".join(out)
    if kind == "seven":
        return (seven_path(cx, cy, 30, P["ink"], 19) + seven_path(cx, cy, 30, P["crimson2"], 12.6)
                + f'<path d="{sparkle_path(cx + 20, cy - 26, 8)}" fill="{P["gold3"]}"/>')
    if kind == "heart":
        return fx.heart(d, cx, cy, 26, (X["pink3"], X["pink2"], X["pink1"]))
    if kind == "cup":
        return fx.cup(d, cx, cy + 4, 26)
    # a little bat
    return (f'<g transform="translate({f(cx)},{f(cy)})">'
            f'<g transform="translate(-4,0) scale(-0.34,0.34)"><path d="{bat_wing_path(1.0)}" fill="{P["purple2"]}" '
            f'stroke="{P["ink"]}" stroke-width="8"/></g>'
            f'<g transform="translate(4,0) scale(0.34,0.34)"><path d="{bat_wing_path(1.0)}" fill="{P["purple2"]}" '
            f'stroke="{P["ink"]}" stroke-width="8"/></g>'
            f'<circle cx="0" cy="2" r="11" fill="{P["purple3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
            f'<circle cx="-4" cy="0" r="2" fill="{P["lamp2"]}"/><circle cx="4" cy="0" r="2" fill="{P["lamp2"]}"/></g>')


# ---- the table's skill button

BUTTON = (120, 120)
BUTTON_LIT = (180, 180)


def skill_button(d, w, h, lit):
    """The table's round skill button: a plate with a sparkle and the word スキル. Unlit it is
    quiet purple; lit (she has points to spend) it is crimson in a pink halo, drawn over the
    unlit one."""
    from kit import outlined_text
    cx, cy, r = w / 2, h / 2, 54
    out = []
    if lit:
        out.append(fx.halo(d, cx, cy, w / 2, X["pink2"], 0.75))
        tones = (P["crimson4"], P["crimson3"], P["crimson1"], P["crimson0"])
    else:
        tones = (P["purple3"], P["purple2"], P["purple1"], P["purple0"])
    plate = fx.plate(d, cx, cy, r, tones, 6)
    plate += (f'<path d="{sparkle_path(cx, cy - 12, 26)}" fill="{P["gold4"] if lit else P["purple4"]}" '
              f'stroke="{P["ink"]}" stroke-width="2.5"/>')
    plate += outlined_text(cx, cy + 33, "スキル", 24, P["white"] if lit else P["cream2"], [(P["ink"], 5)])
    plate += fx.plate_gloss(d, cx, cy, r - 6)
    out.append(fx.drop_shadow(d, plate, 3, 2, 0.45))
    return "".join(out)
