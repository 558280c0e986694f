"""Standing pictures of the adventurers: the chibi customers (brave_cast.KINDS) as tall anime figures.

Same canvas and frame as the succubi's standing pictures (tachie.py): 720 x 1080, centre line
x = 360, head centre (360, 250), chin y 352, soles at y ~ 1052. The body, face and hands are drawn
here in sprite pixels; the class pieces that make each adventurer recognisable (hair, hat, beard,
weapon, shield, book) are the chibi's own shapes, scaled up, with their lines thinned back to
this picture's weights so the two sizes read as the same person.

Per-picture extras (pose, expression, how a weapon is carried) live in POSE below.
"""
import math
import re

import brave
import brave_cast
from brave import ATTR, mix
from kit import P, Doc, f

SIZE = (720, 1080)
C = 360
HY = 250
INK = P["ink"]
LINE = 5
DETAIL = 3
FACE = "M270,236 C270,300 316,342 360,352 C404,342 450,300 450,236 C450,152 270,152 270,236 Z"
HEAD_S = 1.45  # chibi head (radius 64) onto this head (half width ~92)
PROP_S = 2.5  # chibi props onto this figure


def thin(svg, k):
    """Scale every stroke width in svg by k: a scaled-up chibi part keeps this picture's line weights."""
    return re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{f(float(m.group(1)) * k)}"', svg)


def on_head(svg, sx=HEAD_S, sy=None):
    """A piece drawn in the chibi's head frame, placed on this head."""
    sy = sy or sx
    return (f'<g transform="translate({C},{HY}) scale({f(sx)},{f(sy)}) translate({-brave.HX},{-brave.HY})">'
            + thin(svg, LINE / (4 * sx)) + "</g>")


def prop(svg, x, y, rot=0, s=PROP_S, flip=False):
    """A chibi prop (grip at its origin) held at (x, y)."""
    fl = " scale(-1,1)" if flip else ""
    return f'<g transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({f(s)}){fl}">' + thin(svg, 4.6 / (3.6 * s)) + "</g>"


def outline(d, fill, w=LINE, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'


def two_tone(doc, d, light, shade, shade_d, w=LINE):
    clip = doc.clip(f'<path d="{d}"/>')
    return (f'<path d="{d}" fill="{light}"/><g clip-path="{clip}"><path d="{shade_d}" fill="{shade}"/></g>'
            + outline(d, "none", w))


def right_shade(x0, x1, y0, y1, cut=0.6):
    """The lower-right shade region of a box (the key light is upper left)."""
    cx = x0 + (x1 - x0) * cut
    return (f"M{f(cx)},{f(y0 - 10)} L{f(x1 + 40)},{f(y0 - 10)} L{f(x1 + 40)},{f(y1 + 40)} L{f(x0 - 40)},{f(y1 + 40)} "
            f"C{f(cx - (x1 - x0) * 0.1)},{f(y1 - (y1 - y0) * 0.25)} {f(cx + (x1 - x0) * 0.08)},{f(y0 + (y1 - y0) * 0.4)} {f(cx)},{f(y0 - 10)} Z")


def line(d, col, w, op=1.0):
    o = f' opacity="{f(op)}"' if op < 1 else ""
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" stroke-linecap="round" stroke-linejoin="round"{o}/>'


def gem(cx, cy, r, col):
    return thin(brave.gem(cx, cy, r, col), 1.3)


# ---- how each adventurer stands in the picture

# arms: (screen-left arm, screen-right arm) kinds; face: smile | grin | calm | kind | cool | wink
# carry: how the weapon is held: hand (upright in the screen-left hand), shoulder (resting on it),
#        planted (a long shaft standing on the ground), back (sheathed on the back), none
POSE = {
    1: dict(arms=("hold", "wave"), face="grin", eye="bright", carry="shoulder"),
    2: dict(arms=("hold", "hip"), face="smile", eye="calm", carry="hand"),
    3: dict(arms=("hold", "bless"), face="kind", eye="kind", carry="planted"),
    4: dict(arms=("hold", "book"), face="smile", eye="bright", carry="hand"),
    5: dict(arms=("hold", "thumb"), face="grin", eye="kind", carry="shoulder"),
    6: dict(arms=("hold", "hip"), face="wink", eye="bright", carry="hand"),
    7: dict(arms=("hold", "salute"), face="smile", eye="bright", carry="planted"),
    8: dict(arms=("hold", "chest"), face="cool", eye="calm", carry="planted"),
    9: dict(arms=("hold", "hip"), face="grin", eye="sharp", carry="shoulder"),
    10: dict(arms=("lyre", "strum"), face="open", eye="kind", carry="lyre"),
    11: dict(arms=("hold", "shield"), face="smile", eye="bright", carry="planted"),
    12: dict(arms=("hold", "hip"), face="grin", eye="sharp", carry="shoulder"),
    13: dict(arms=("hold", "hip"), face="smile", eye="calm", carry="planted"),
    14: dict(arms=("hold", "shield"), face="kind", eye="kind", carry="shoulder"),
    15: dict(arms=("hold", "hip"), face="calm", eye="calm", carry="hand"),
    16: dict(arms=("hold", "bless"), face="kind", eye="kind", carry="planted"),
    17: dict(arms=("hold", "thumb"), face="open", eye="kind", carry="planted"),
    18: dict(arms=("hold", "bless"), face="kind", eye="kind", carry="planted"),
    19: dict(arms=("hold", "hip"), face="smile", eye="calm", carry="planted"),
    20: dict(arms=("strap", "wave"), face="tired", eye="tired", carry="back", strap=True, hood=True),
}

LONG = ("staff", "orbstaff", "ringstaff", "leafstaff", "icestaff", "spear", "lance", "halberd", "axe", "greataxe", "hammer", "mace")
BLADES = ("sword", "greatsword", "flamesword", "holysword", "cutlass", "scimitar", "dagger")


# ---- body geometry

def frame(lk):
    w = lk["wide"]
    short = lk["short"] * 6  # the dwarf's legs
    return dict(w=w, short=short, sw=84 * w, sy=404)


def shoulders(fr):
    return (C - fr["sw"], fr["sy"] + 8), (C + fr["sw"], fr["sy"] + 8)


# (elbow, hand) for the screen-left arm; the screen-right arm mirrors unless listed
ARM = {
    "down": ((256, 540), (250, 648)),
    "hold": ((238, 540), (226, 628)),
    "hip": ((226, 516), (300, 586)),
    "wave": ((196, 452), (184, 330)),
    "chest": ((268, 540), (330, 488)),
    "book": ((250, 548), (300, 520)),
    "bless": ((222, 520), (246, 440)),
    "thumb": ((222, 512), (266, 452)),
    "salute": ((214, 388), (300, 236)),
    "shield": ((246, 548), (278, 600)),
    "strap": ((262, 520), (318, 452)),
    "lyre": ((246, 548), (300, 600)),
    "strum": ((240, 560), (300, 610)),
    "raise": ((214, 540), (236, 500)),
}


def arm_points(fr, side, kind):
    if kind == "hold" and side == "L" and fr.get("carry") == "shoulder":
        kind = "raise"
    el, hd = ARM[kind]
    dx = fr["sw"] - 84  # broad figures push their arms out
    el, hd = (el[0] - dx, el[1]), (hd[0] - dx * 0.7, hd[1])
    sl, sr = shoulders(fr)
    if side == "R":
        el, hd = (2 * C - el[0], el[1]), (2 * C - hd[0], hd[1])
        return sr, el, hd
    return sl, el, hd


def cape(doc, lk, fr):
    cl, cs = lk["cape"]
    w = fr["w"]
    bottom = 1000 - fr["short"] * 0.6
    d = (f"M{f(C - 70 * w)},392 C{f(C - 150 * w)},430 {f(C - 196 * w)},700 {f(C - 214 * w)},{f(bottom)} "
         f"Q{f(C - 110 * w)},{f(bottom + 26)} {C},{f(bottom + 8)} Q{f(C + 110 * w)},{f(bottom + 26)} {f(C + 214 * w)},{f(bottom)} "
         f"C{f(C + 196 * w)},700 {f(C + 150 * w)},430 {f(C + 70 * w)},392 Z")
    out = [two_tone(doc, d, cl, cs, right_shade(C - 214 * w, C + 214 * w, 392, bottom + 26, 0.62))]
    for dx in (-120, -60, 60, 130):
        out.append(line(f"M{f(C + dx * w * 0.5)},480 Q{f(C + dx * w * 0.9)},{f(bottom - 200)} {f(C + dx * w * 1.35)},{f(bottom + 6)}", cs, DETAIL))
    return "".join(out)


def legs(doc, lk, fr):
    ll, ls = lk["legs"]
    w = fr["w"]
    top = 620 + fr["short"]
    out = []
    for k in (-1, 1):
        x = C + k * 40 * w
        d = (f"M{f(x - 34 * w)},{f(top)} L{f(x + 34 * w)},{f(top)} C{f(x + 34 * w)},{f(top + 120)} {f(x + 24)},880 {f(x + 22)},960 "
             f"L{f(x - 22)},960 C{f(x - 24)},880 {f(x - 34 * w)},{f(top + 120)} {f(x - 34 * w)},{f(top)} Z")
        out.append(two_tone(doc, d, ll, ls, right_shade(x - 34 * w, x + 34 * w, top, 960, 0.58)))
        # boots: a cuffed top and a toe turned slightly out
        boot = (f"M{f(x - 28)},920 L{f(x + 28)},920 L{f(x + 28)},1020 C{f(x + 28 + k * 14)},1026 {f(x + 30 + k * 20)},1040 {f(x + 26 + k * 20)},1052 "
                f"L{f(x - 28 + k * 6)},1052 C{f(x - 32)},1040 {f(x - 30)},1030 {f(x - 28)},1020 Z")
        bl, bs = (P["wood2"], P["wood1"]) if lk["body"] != "armour" else (lk["sleeve"] or lk["main"])
        out.append(two_tone(doc, boot, bl, bs, right_shade(x - 30, x + 48, 920, 1052, 0.55), LINE - 1))
        out.append(outline(f"M{f(x - 32)},910 L{f(x + 32)},910 L{f(x + 30)},940 L{f(x - 30)},940 Z", bs, DETAIL + 1))
        out.append(line(f"M{f(x - 22)},1044 L{f(x + 20 + k * 16)},1044", INK, DETAIL))
        out.append(f'<ellipse cx="{f(x - 10)}" cy="990" rx="6" ry="14" fill="#fff" opacity="0.35"/>')
    return "".join(out)


def torso(doc, lk, fr, accent):
    w, sw = fr["w"], fr["sw"]
    ml, ms = lk["main"]
    tl, ts = lk["trim"]
    kind = lk["body"]
    s = fr["short"]
    out = []
    # neck
    out.append(two_tone(doc, "M336,326 L384,326 L386,412 L334,412 Z", lk["skin"][0], lk["skin"][1], "M326,320 L394,320 L394,360 Q360,372 326,360 Z", LINE - 1))
    waist = 590 + s * 0.2
    if kind == "robe":
        hem = 1010
        d = (f"M{f(C - sw + 10)},{404} C{f(C - sw - 6)},500 {f(C - 110 * w)},700 {f(C - 150 * w)},{hem} "
             f"Q{C},{hem + 30} {f(C + 150 * w)},{hem} C{f(C + 110 * w)},700 {f(C + sw + 6)},500 {f(C + sw - 10)},404 "
             f"Q{C},384 {f(C - sw + 10)},404 Z")
        out.append(two_tone(doc, d, ml, ms, right_shade(C - 150 * w, C + 150 * w, 400, hem + 30, 0.62)))
        out.append(f'<path d="M{C - 18},410 L{C - 28},{hem + 16} M{C + 18},410 L{C + 28},{hem + 16}" stroke="{tl}" stroke-width="12"/>')
        out.append(line(f"M{C - 18},410 L{C - 28},{hem + 16} M{C + 18},410 L{C + 28},{hem + 16}", INK, 2))
        out.append(line(f"M{f(C - 148 * w)},{hem - 8} Q{C},{hem + 22} {f(C + 148 * w)},{hem - 8}", tl, 8))
        for dx in (-90, -50, 60, 100):
            out.append(line(f"M{f(C + dx * 0.5)},640 Q{f(C + dx * 0.85)},820 {f(C + dx * 1.3 * w)},{hem + 4}", ms, DETAIL))
        return "".join(out), waist - 10
    if kind == "coat":
        hem = 860
        # the shirt and trousers show through the open front
        out.append(two_tone(doc, f"M{C - 50},404 L{C + 50},404 L{C + 56},{waist + 30} L{C - 56},{waist + 30} Z", P["cream2"], P["cream1"],
                            right_shade(C - 56, C + 56, 404, waist + 30)))
        for y in (450, 500, 550):
            out.append(f'<circle cx="{C}" cy="{y}" r="6" fill="{tl}" stroke="{INK}" stroke-width="2.5"/>')
        for k in (-1, 1):
            side = (f"M{C + k * 46},400 L{f(C + k * (sw - 8))},404 C{f(C + k * (sw + 8))},480 {f(C + k * (sw - 6))},560 {f(C + k * 80 * w)},{waist} "
                    f"C{f(C + k * 100 * w)},700 {f(C + k * 118 * w)},800 {f(C + k * 124 * w)},{hem} Q{f(C + k * 80 * w)},{hem + 14} {C + k * 22},{hem - 6} "
                    f"C{C + k * 30},760 {C + k * 52},600 {C + k * 58},{waist} L{C + k * 44},470 Z")
            out.append(two_tone(doc, side, ml, ms, right_shade(C - 130, C + 130, 400, hem + 20, 0.64) if k == 1 else
                                f"M{C - 60},{waist + 20} L{C - 20},{waist + 20} L{C - 10},{hem + 20} L{C - 60},{hem + 20} Z"))
            out.append(line(f"M{C + k * 46},402 L{C + k * 60},{waist} L{C + k * 26},{hem - 8}", tl, 6))
            # lapels
            out.append(outline(f"M{C + k * 44},398 L{C + k * 80},410 L{C + k * 62},470 L{C + k * 48},466 Z", ms, DETAIL + 1))
        return "".join(out), waist
    # tunic and armour share the cut; armour adds a breastplate and tassets
    hem = 720 + s * 0.5
    if kind == "armour":
        skirt = (f"M{f(C - 86 * w)},{waist - 10} L{f(C + 86 * w)},{waist - 10} L{f(C + 104 * w)},{hem - 20} Q{C},{hem} {f(C - 104 * w)},{hem - 20} Z")
        tas = mix(ml, INK, 0.12), mix(ms, INK, 0.12)
        out.append(two_tone(doc, skirt, tas[0], tas[1], right_shade(C - 104 * w, C + 104 * w, waist, hem, 0.6)))
        out.append(line(f"M{f(C - 100 * w)},{hem - 26} Q{C},{hem - 4} {f(C + 100 * w)},{hem - 26}", tl, 5))
        for dx in (-52, 0, 52):
            out.append(line(f"M{f(C + dx * w)},{waist + 4} L{f(C + dx * w * 1.2)},{hem - 14}", INK, DETAIL))
        chest = (f"M{f(C - sw + 8)},406 Q{C},384 {f(C + sw - 8)},406 C{f(C + sw + 4)},470 {f(C + 90 * w)},540 {f(C + 82 * w)},{waist} "
                 f"L{f(C - 82 * w)},{waist} C{f(C - 90 * w)},540 {f(C - sw - 4)},470 {f(C - sw + 8)},406 Z")
        out.append(two_tone(doc, chest, ml, ms, right_shade(C - sw, C + sw, 390, waist, 0.6)))
        out.append(line(f"M{C},414 L{C},{waist - 6}", ms, 4))
        out.append(line(f"M{f(C - 58 * w)},450 Q{C - 20},470 {C - 8},520", "#fff", 6, 0.45))
        out.append(line(f"M{f(C - 70 * w)},{waist - 30} Q{C},{waist - 10} {f(C + 70 * w)},{waist - 30}", tl, 5))
    else:
        d = (f"M{f(C - sw + 8)},406 Q{C},384 {f(C + sw - 8)},406 C{f(C + sw + 4)},480 {f(C + 86 * w)},540 {f(C + 84 * w)},{waist} "
             f"L{f(C + 104 * w)},{hem - 16} Q{C},{hem + 8} {f(C - 104 * w)},{hem - 16} L{f(C - 84 * w)},{waist} C{f(C - 86 * w)},540 {f(C - sw - 4)},480 {f(C - sw + 8)},406 Z")
        out.append(two_tone(doc, d, ml, ms, right_shade(C - 104 * w, C + 104 * w, 390, hem, 0.6)))
        out.append(line(f"M{C - 26},408 L{C},450 L{C + 26},408", ms, 4))
        for dx in (-60, 50):
            out.append(line(f"M{f(C + dx * w)},{waist + 20} L{f(C + dx * w * 1.3)},{hem - 16}", ms, DETAIL))
        out.append(line(f"M{f(C - 100 * w)},{hem - 24} Q{C},{hem} {f(C + 100 * w)},{hem - 24}", tl, 5, 0.8))
    return "".join(out), waist


def belt(doc, lk, fr, waist, accent):
    w = fr["w"]
    kind = lk["body"]
    if kind == "coat":
        half = 62
    elif kind == "robe":
        half = 92 * w
    else:
        half = 86 * w
    col = P["wood1"] if kind != "robe" else lk["trim"][0]
    out = [outline(f"M{f(C - half)},{waist - 14} L{f(C + half)},{waist - 14} L{f(C + half + 2)},{waist + 14} L{f(C - half - 2)},{waist + 14} Z", col, DETAIL + 1)]
    out.append(outline(f"M{C - 20},{waist - 18} L{C + 20},{waist - 18} L{C + 20},{waist + 18} L{C - 20},{waist + 18} Z", P["gold2"], DETAIL + 1))
    out.append(gem(C, waist, 10, accent))
    return "".join(out)


def collar(doc, lk, accent):
    return (f'<circle cx="{C}" cy="418" r="17" fill="{P["gold2"]}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>' + gem(C, 418, 12, accent))


def pauldrons(doc, lk, fr):
    ml, ms = lk["sleeve"] or lk["main"]
    out = []
    for k in (-1, 1):
        cx = C + k * (fr["sw"] - 4)
        d = f"M{f(cx - 56)},432 C{f(cx - 60)},366 {f(cx + 60)},366 {f(cx + 56)},432 C{f(cx + 24)},448 {f(cx - 24)},448 {f(cx - 56)},432 Z"
        out.append(two_tone(doc, d, ml, ms, right_shade(cx - 60, cx + 60, 370, 450, 0.6)))
        out.append(line(f"M{f(cx - 50)},426 C{f(cx - 24)},440 {f(cx + 24)},440 {f(cx + 50)},426", lk["trim"][0], 5))
        out.append(line(f"M{f(cx - 34)},396 Q{f(cx - 10)},380 {f(cx + 14)},384", "#fff", 6, 0.5))
    return "".join(out)


def hand(x, y, ang, col, kind="fist"):
    """A hand at (x, y), pointing along ang (degrees, 0 = down)."""
    if kind == "open":
        return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(ang)})">'
                f'<path d="M-18,14 C-22,-8 -18,-34 -9,-34 C-4,-34 -2,-24 -2,-18 L0,-38 C2,-45 11,-45 11,-36 L12,-16 C16,-24 25,-22 23,-11 C21,4 14,20 5,24 C-5,28 -16,26 -18,14 Z" '
                f'fill="{col}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/></g>')
    if kind == "thumb":
        return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(ang)})">'
                f'<path d="M-18,-6 C-20,12 -10,24 2,24 C14,24 20,10 18,-6 C14,-16 -14,-16 -18,-6 Z" fill="{col}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/>'
                f'<path d="M-10,-10 C-12,-30 -8,-44 0,-44 C8,-44 8,-30 6,-12" fill="{col}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/></g>')
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(ang)})">'
            f'<path d="M-17,-8 C-20,10 -11,26 0,27 C11,26 19,11 17,-8 C13,-18 -13,-18 -17,-8 Z" fill="{col}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/>'
            f'<path d="M-12,6 L12,6 M-12,14 L10,14" stroke="{INK}" stroke-width="2" opacity="0.35"/></g>')


def arms(doc, lk, fr, pose):
    """Sleeves and arms; returns (svg, hands svg, {side: hand point})."""
    sl, ss = lk["sleeve"] or lk["main"]
    skin = lk["skin"][0]
    glove = ss if lk["body"] == "armour" else skin
    out, hands, pts = [], [], {}
    for side, kind in zip(("L", "R"), pose["arms"]):
        sh, el, hd = arm_points(fr, side, kind)
        pts[side] = hd
        # the forearm stops short of the hand so the hand reads on top
        fx, fy = el[0] + (hd[0] - el[0]) * 0.82, el[1] + (hd[1] - el[1]) * 0.82
        p = f"M{f(sh[0])},{f(sh[1])} L{f(el[0])},{f(el[1])} L{f(fx)},{f(fy)}"
        width = 46 * (fr["w"] ** 0.5)
        out.append(f'<path d="{p}" fill="none" stroke="{INK}" stroke-width="{f(width + 2 * LINE)}" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{p}" fill="none" stroke="{sl}" stroke-width="{f(width)}" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="M{f(el[0])},{f(el[1])} L{f(fx)},{f(fy)}" fill="none" stroke="{ss}" stroke-width="{f(width * 0.3)}" stroke-linecap="round" transform="translate(7,4)"/>')
        # a cuff at the wrist
        out.append(f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(width * 0.56)}" fill="{lk["trim"][0] if lk["body"] in ("coat", "robe") else ss}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>')
        ang = math.degrees(math.atan2(hd[1] - el[1], hd[0] - el[0])) - 90
        hk = {"wave": "open", "bless": "open", "salute": "open", "thumb": "thumb"}.get(kind, "fist")
        if kind == "wave":
            ang = 12 if side == "R" else -12
        if kind == "salute":
            ang = -120 if side == "L" else 120
        if kind == "thumb":
            ang = 0
        if kind == "bless":
            ang = 180 + (20 if side == "L" else -20)
        hands.append(hand(hd[0], hd[1], ang, glove, hk))
    return "".join(out), "".join(hands), pts


# ---- face

def eye(doc, x, k, iris, kind, skin=P["skin"]):
    """A young man's anime eye centred on (x, 272): narrower than the succubi's, a firm upper line."""
    y = 274
    if kind == "closed":
        return line(f"M{x - 24},{y + 2} Q{x},{y - 18} {x + 24},{y + 2}", INK, 6)
    lift = {"sharp": 8, "regal": 7}.get(kind, 0)
    ox, ix = x + k * 28, x - k * 24
    top = f"M{ix},{y - 8} C{x - k * 12},{y - 28} {x + k * 16},{y - 30} {ox},{y - 14 - lift}"
    sclera = top + f" C{ox},{y + 8} {x + k * 14},{y + 22} {x},{y + 22} C{x - k * 14},{y + 22} {ix - k * 2},{y + 8} {ix},{y - 8} Z"
    clip = doc.clip(f'<path d="{sclera}"/>')
    g = doc.lin([(0, mix(iris, INK, 0.6)), (0.5, iris), (1, mix(iris, "#ffffff", 0.5))])
    out = [f'<path d="{sclera}" fill="#fff"/>',
           f'<g clip-path="{clip}"><ellipse cx="{x}" cy="{y + 2}" rx="17" ry="23" fill="{g}" stroke="{mix(iris, INK, 0.6)}" stroke-width="2.5"/>'
           f'<ellipse cx="{x}" cy="{y + 4}" rx="8" ry="12" fill="{mix(iris, INK, 0.7)}"/>'
           f'<path d="M{ix - 10},{y - 36} L{ox + 10},{y - 36} L{ox + 10},{y - 8} Q{x},{y - 14} {ix - 10},{y - 8} Z" fill="{INK}" opacity="0.22"/>'
           f'<circle cx="{x - 6}" cy="{y - 6}" r="6.5" fill="#fff"/><circle cx="{x + 7}" cy="{y + 10}" r="3" fill="#fff"/></g>']
    drop = {"calm": 8, "kind": 6, "tired": 11, "regal": 9}.get(kind, 0)
    if drop:
        lid = (f"M{ix - 6},{y - 40} L{ox + k * 8},{y - 40} L{ox + k * 8},{y - 14 + drop} "
               f"C{x + k * 16},{y - 26 + drop} {x - k * 12},{y - 26 + drop} {ix - k * 2},{y - 6 + drop * 0.6} Z")
        out.append(f'<path d="{lid}" fill="{skin}"/>')
        lash = f"M{ix},{y - 6 + drop * 0.6} C{x - k * 12},{y - 26 + drop} {x + k * 16},{y - 26 + drop} {ox},{y - 14 + drop}"
    else:
        lash = top
    out.append(line(lash, INK, 6.5))
    ly = y - 14 + drop - lift
    out.append(f'<path d="M{ox - k * 4},{ly + 1} Q{ox + k * 6},{ly - 1} {ox + k * 9},{ly - 6} Q{ox + k * 5},{ly + 6} {ox - k * 1},{ly + 8} Z" fill="{INK}"/>')
    out.append(line(f"M{x - k * 8},{y + 22} Q{x + k * 8},{y + 23} {ox - k * 4},{y + 10}", INK, 2.5, 0.7))
    if kind == "tired":
        # faint shadows under the eyes: he has not slept well in a long while
        out.append(line(f"M{x - k * 14},{y + 32} Q{x + k * 2},{y + 38} {ox - k * 2},{y + 26}", mix(skin, INK, 0.25), 3, 0.6))
    return "".join(out)


def face(doc, lk, pose, accent):
    sl, ss = lk["skin"]
    out = [two_tone(doc, FACE, sl, ss, "M420,180 C452,250 432,322 360,356 L470,360 L470,180 Z")]
    # ears
    for k in (-1, 1):
        ex = C + k * 90
        if lk["ears"] != "elf":
            out.insert(0, two_tone(doc, f"M{ex},262 C{ex + k * 24},248 {ex + k * 28},286 {ex + k * 4},300 Z", sl, ss, f"M{ex + k * 10},240 L{ex + k * 40},240 L{ex + k * 40},310 L{ex + k * 10},310 Z", LINE - 1))
    for k in (-1, 1):
        bx = C + k * 62
        out.append(f'<ellipse cx="{bx}" cy="312" rx="22" ry="10" fill="{P["blush"]}" opacity="0.38"/>')
    iris = lk["eyes"]
    ek = pose["eye"]
    for x, k in ((316, -1), (404, 1)):
        if lk["eyepatch"] and k == 1:
            continue
        kind = ek
        if pose["face"] == "wink" and k == 1:
            kind = "closed"
        out.append(eye(doc, x, k, iris, kind, lk["skin"][0]))
    out.append(line("M363,298 L358,310 L364,312", ss, 4))
    m = pose["face"]
    if not lk["veil"]:
        if m in ("grin", "open"):
            out.append(f'<path d="M336,322 Q360,330 386,320 Q380,348 360,348 Q340,348 336,322 Z" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="{DETAIL}" stroke-linejoin="round"/>'
                       f'<path d="M346,340 Q360,332 374,340 Q368,347 360,347 Q352,347 346,340 Z" fill="{P["crimson4"]}"/>'
                       f'<path d="M340,324 Q360,330 382,322 L380,328 Q360,334 342,330 Z" fill="#fff"/>')
        elif m in ("cool", "calm"):
            out.append(line("M348,328 Q362,332 374,326", INK, DETAIL))
        elif m == "tired":
            out.append(line("M344,326 Q360,334 376,326", INK, DETAIL) + line("M376,326 l5,-2", INK, 2))
        else:
            out.append(line("M340,322 Q360,338 380,322", INK, DETAIL))
    return "".join(out)


def brows(lk, pose):
    col = mix(lk["hair_color"][1], INK, 0.5) if lk["hair"] != "none" else INK
    wgt = 5 * lk["brows"]
    out = []
    for k in (-1, 1):
        x = C + k * 46
        if pose["eye"] == "sharp":
            d = f"M{x - k * 24},{238} Q{x},{226} {x + k * 28},{226}"
        elif pose["eye"] in ("tired", "kind"):
            d = f"M{x - k * 24},{230} Q{x},{224} {x + k * 28},{234}"
        else:
            d = f"M{x - k * 24},{234} Q{x},{222} {x + k * 28},{228}"
        out.append(line(d, col, wgt))
    return "".join(out)


def head(doc, lk, pose, accent):
    hl, hs = lk["hair_color"]
    out = []
    if lk["ears"] == "elf":
        for k in (-1, 1):
            ear = f"M{C + k * 86},252 C{C + k * 130},226 {C + k * 156},196 {C + k * 170},184 C{C + k * 152},232 {C + k * 132},282 {C + k * 88},300 Z"
            out.append(two_tone(doc, ear, lk["skin"][0], lk["skin"][1], f"M{C + k * 90},260 L{C + k * 180},200 L{C + k * 180},320 L{C + k * 90},320 Z", LINE - 1))
    out.append(face(doc, lk, pose, accent))
    if lk["veil"]:
        hl_, hs_ = lk["hat_color"]
        d = "M272,294 C310,286 410,286 448,294 C452,330 410,368 360,372 C310,368 268,330 272,294 Z"
        out.append(two_tone(doc, d, hl_, hs_, right_shade(272, 448, 286, 372, 0.62)))
        out.append(line("M300,322 Q360,338 420,322 M318,346 Q360,358 402,346", hs_, DETAIL))
    if lk["beard"]:
        # the chibi beard, stretched a little to this longer chin
        out.append(on_head(brave._beard(doc, lk, 0), HEAD_S, HEAD_S * 1.18))
    if lk["eyepatch"]:
        out.append(line("M270,222 L404,268 L452,292", INK, 6))
        out.append(f'<ellipse cx="404" cy="272" rx="32" ry="28" fill="{INK}"/><ellipse cx="396" cy="264" rx="9" ry="6" fill="{P["stone4"]}"/>')
    if lk["hair"] != "none":
        out.append(on_head(brave.part(doc, brave._fringe(lk["hair"]), hl, hs, (-96, -333, 96, -199), 4, 0.62)))
        out.append(line("M300,176 Q340,154 384,162", "#fff", 9, 0.42))
        out.append(line("M318,170 Q300,200 302,222 M370,162 Q372,186 364,204 M410,176 Q422,196 422,218", hs, DETAIL))
    out.append(brows(lk, pose))
    out.append(on_head(brave._hat(doc, lk, accent)))
    return "".join(out)


def hair_back(doc, lk):
    hl, hs = lk["hair_color"]
    kind = lk["hair"]
    if kind == "long":
        # long hair falls past the shoulders, to the shoulder blades
        d = ("M268,230 C250,120 470,120 452,230 C470,320 486,420 478,540 Q460,560 444,540 Q420,566 400,536 L320,536 Q300,566 276,540 "
             "Q260,560 242,540 C234,420 250,320 268,230 Z")
        return two_tone(doc, d, hs, mix(hs, INK, 0.2), "M400,120 L520,120 L520,600 L392,600 C430,460 430,300 400,120 Z")
    hb = brave._hair_back(lk)
    if not hb:
        return ""
    return on_head(brave.part(doc, hb, hs, hs, (-80, -285, 80, -85), 4))


# ---- weapons and off-hand things

def weapon(doc, lk, pose, pts, accent):
    wk = lk["weapon"]
    if not wk:
        return "", ""
    svg = brave._weapon(doc, wk, lk["weapon_color"], accent, lk["trim"])
    carry = pose["carry"]
    hx, hy = pts["L"]
    if carry == "back":
        # sheathed across the back: the hilt stands over his right shoulder (screen left)
        ln = 150
        sheath = f"M-11,-26 L11,-26 L11,{-ln} L0,{-ln - 20} L-11,{-ln} Z"
        cover = (brave.part(doc, sheath, P["wood2"], P["wood1"], (-11, -ln - 20, 11, -26), 3.5, 0.5)
                 + f'<path d="M-11,-36 L11,-36 M-11,-120 L11,-120" stroke="{P["gold2"]}" stroke-width="5"/>')
        return prop(svg + cover, 244, 332, 148), ""
    if carry == "lyre":
        return "", prop(svg, hx + 30, hy + 6, -12, 2.4)
    if carry == "planted":
        # a long shaft stood on the ground beside him, the hand around it
        return "", prop(svg, hx, hy, -4 if wk not in ("axe", "greataxe") else 4, 2.3 if wk in LONG else PROP_S)
    if carry == "shoulder":
        return "", prop(svg, hx, hy, -34 if wk in BLADES else -26, PROP_S if wk in BLADES else 2.3)
    ang = {"bow": 0, "dagger": -20}.get(wk, -16)
    return "", prop(svg, hx, hy, ang, PROP_S if wk != "bow" else 2.6)


def offhand(doc, lk, pose, pts, accent):
    hx, hy = pts["R"]
    k = pose["arms"][1]
    if lk["shield"] and k == "shield":
        return prop(brave._shield(doc, lk["shield"], lk["shield_color"], accent, lk["trim"]), hx + 20, hy - 10, 0, 2.4 if lk["shield"] != "tower" else 2.2)
    if lk["book"] and k == "book":
        return prop(brave._book(doc, accent), hx + 10, hy - 6, 10, 2.4)
    return ""


def quiver(doc, lk, accent):
    return prop(brave._quiver(doc, lk, accent), 336, 760, 0, 2.6)


def hood(doc, lk):
    """A travelling cloak's hood, thrown back and bunched behind the neck."""
    cl, cs = lk["cape"]
    d = "M250,420 C236,360 270,318 320,312 Q360,306 400,312 C450,318 484,360 470,420 Q360,446 250,420 Z"
    return two_tone(doc, d, cl, cs, right_shade(236, 484, 306, 446, 0.6)) + line("M276,400 Q360,424 444,400", cs, DETAIL)


def strap(doc, lk, fr):
    """The baldric that holds a sword on the back, across the chest."""
    d = "M282,402 L310,392 L448,600 L420,612 Z"
    return (outline(d, P["wood2"], LINE - 1) + line("M300,404 L432,598", P["wood3"], 4)
            + outline("M352,486 L380,478 L390,500 L362,508 Z", P["gold2"], DETAIL))


def scarf(doc, lk, accent):
    ac = accent
    sh = mix(ac, INK, 0.32)
    band = "M300,380 C330,404 390,404 420,380 L430,414 C390,444 330,444 290,414 Z"
    tail = "M392,418 C420,450 430,510 418,566 L384,556 C394,510 388,470 370,436 Z"
    return two_tone(doc, tail, ac, sh, "M400,420 L460,420 L460,580 L400,580 Z", LINE - 1) + two_tone(doc, band, ac, sh, right_shade(290, 430, 380, 444), LINE - 1)


def figure(doc, n):
    lk = brave_cast.KINDS[n]
    pose = POSE[n]
    accent = ATTR[lk["attribute"]]
    fr = frame(lk)
    fr["carry"] = pose["carry"]
    out = []
    out.append(f'<ellipse cx="{C}" cy="1050" rx="{f(170 * fr["w"])}" ry="22" fill="{INK}" opacity="0.28"/>')
    back, front_w = weapon(doc, lk, pose, {"L": arm_points(fr, "L", pose["arms"][0])[2], "R": arm_points(fr, "R", pose["arms"][1])[2]}, accent)
    if lk["cape"]:
        out.append(cape(doc, lk, fr))
    if pose.get("hood"):
        out.append(hood(doc, lk))
    out.append(back)
    if lk["quiver"]:
        out.append(quiver(doc, lk, accent))
    upper = []
    upper.append(on_head(brave._hat_back(doc, lk)))
    upper.append(hair_back(doc, lk))
    out.append(legs(doc, lk, fr))
    # a dwarf's body sits lower on his short legs
    dy = fr["short"]
    body, waist = torso(doc, lk, fr, accent)
    upper.append(body)
    upper.append(belt(doc, lk, fr, waist, accent))
    upper.append(collar(doc, lk, accent))
    if lk["scarf"]:
        upper.append(scarf(doc, lk, accent))
    if pose.get("strap"):
        upper.append(strap(doc, lk, fr))
    a, hands, pts = arms(doc, lk, fr, pose)
    upper.append(a)
    if lk["pauldrons"]:
        upper.append(pauldrons(doc, lk, fr))
    upper.append(head(doc, lk, pose, accent))
    if pose["carry"] == "lyre":
        upper.append(front_w)
        upper.append(hands)
    else:
        upper.append(hands if pose["carry"] not in ("planted", "hand", "shoulder") else "")
        upper.append(front_w)
        if pose["carry"] in ("planted", "hand", "shoulder"):
            upper.append(hands)
    upper.append(offhand(doc, lk, pose, pts, accent))
    out.append(f'<g transform="translate(0,{f(dy)})">' + "".join(upper) + "</g>")
    return "".join(out)


def sprite(n):
    def build():
        d = Doc(*SIZE)
        d.add(figure(d, n))
        return d.svg()

    return SIZE, build
