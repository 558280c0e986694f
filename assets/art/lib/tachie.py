"""Standing picture template: a succubus as a taller anime figure (about 5 heads), front view.

Drawn straight in sprite pixels on a 720 x 1080 canvas: the figure is centred on x = 360 with
her feet resting near the bottom edge (soles at y ~ 1052). It reads the same character dict as
the chibi sprites (succubi.CAST), so hair, horns, wings, outfit and accent match at every size.

Layers, back to front: wings, tail, back hair, legs, skirt, apron, bodice, head (face, eyes,
fringe, horns, headwear), arms, the thing she holds, hands.
"""
import math

import chibi
import succubus_chibi
from kit import P, Doc, f, bat_wing_path, wing_bones, heart_path, sparkle_path

SIZE = (720, 1080)
C = 360  # centre line
HY = 250  # head centre
INK = P["ink"]
FACE = "M268,232 C268,300 318,342 360,352 C402,342 452,300 452,232 C452,150 268,150 268,232 Z"
LINE = 5  # outline of the silhouette parts
DETAIL = 3  # inner lines

SHOULDER = {"L": (278, 404), "R": (442, 404)}
# (elbow, hand) per arm pose, for her left arm (screen left); the right arm mirrors it.
ARM = {
    "down": ((248, 520), (244, 616)),
    "hip": ((222, 492), (300, 538)),
    "wave": ((206, 436), (190, 316)),
    "front": ((262, 522), (336, 498)),
    "low": ((272, 522), (348, 590)),
    "out": ((218, 512), (166, 478)),
    "tray": ((206, 500), (184, 436)),
}


def mirror(p):
    return (2 * C - p[0], p[1])


def arm_points(side, kind):
    el, hd = ARM[kind]
    if side == "R":
        el, hd = mirror(el), mirror(hd)
    return SHOULDER[side], el, hd


def two_tone(doc, path, light, shade, shade_shape, w=LINE):
    return chibi._two_tone(doc, path, light, shade, shade_shape, w)


def outline(d, fill, w=LINE, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'


# ---- hair


def _fringe_path(kind):
    """The hair cap over the crown, the locks over the forehead and the long side locks.
    kind: spiky (pointed locks), blunt (a straight cut), parted (curtains from a centre
    parting), swept (locks brushed to one side)."""
    p = ["M248,262 C232,118 488,118 472,262 C480,304 478,344 472,380 C462,368 454,356 450,344 C452,310 450,282 442,252"]
    if kind == "parted":
        p.append("C440,226 414,206 390,200 Q376,196 366,186 L360,198 L354,186 Q344,196 330,200 C306,206 282,226 280,254")
    else:
        if kind == "blunt":
            tips = [(442, 244), (414, 240), (388, 244), (360, 240), (332, 244), (306, 240), (280, 244)]
            roots = [(428, 234), (402, 232), (374, 234), (346, 232), (318, 234), (292, 234)]
        elif kind == "swept":
            tips = [(442, 256), (414, 250), (388, 242), (362, 236), (336, 234), (308, 240), (280, 254)]
            roots = [(t[0] - 22, t[1] - 40) for t in tips[:-1]]
        else:
            tips = [(442, 252), (414, 246), (388, 256), (360, 244), (332, 256), (306, 246), (280, 254)]
            roots = [(428, 214), (402, 206), (374, 212), (346, 206), (318, 212), (292, 214)]
        for i, (rx, ry) in enumerate(roots):
            tx, ty = tips[i + 1]
            px, py = tips[i]
            p.append(f"Q{rx + 2},{f(ry + (py - ry) * 0.47)} {rx},{ry} Q{tx + 4},{f(ty - (ty - ry) * 0.63)} {tx},{ty}")
    p.append("C270,282 268,312 270,344 C266,356 258,368 248,380 C242,344 240,304 248,262 Z")
    return " ".join(p)


def hair_back(doc, ch):
    hl, hs = ch["hair_color"]
    kind, st = ch["hair"], ch["style"]
    out = []
    if kind == "long":
        if st == "wavy":
            bottom = "C500,560 508,640 492,700 Q470,724 452,700 Q432,730 408,704 Q384,732 360,706 Q336,732 312,704 Q288,730 268,700 Q250,724 228,700 C212,640 220,560 238,480"
        elif st == "messy":
            bottom = "C494,540 506,600 498,660 L478,640 L470,684 L446,650 L428,690 L404,656 L380,694 L360,660 L340,694 L316,656 L292,690 L274,650 L250,684 L242,640 L222,660 C214,600 226,540 238,480"
        elif st == "hime":
            bottom = "C490,560 492,620 490,680 L230,680 C228,620 230,560 238,480"
        else:
            bottom = "C494,560 500,620 486,670 C430,690 290,690 234,670 C220,620 226,560 238,480"
        d = f"M260,200 C250,110 470,110 460,200 C476,280 486,400 482,480 {bottom} C234,400 244,280 260,200 Z"
        out.append(two_tone(doc, d, hs, _darker(hs), "M400,120 L520,120 L520,720 L380,720 C420,560 430,300 400,120 Z"))
    elif kind in ("bob",):
        d = "M258,210 C246,106 474,106 462,210 C474,280 478,340 464,384 C420,398 300,398 256,384 C242,340 246,280 258,210 Z"
        out.append(two_tone(doc, d, hs, _darker(hs), "M400,100 L500,100 L500,400 L380,400 C420,300 420,200 400,100 Z"))
    elif kind == "twintails":
        out.append(outline("M262,210 C250,110 470,110 458,210 L462,330 L258,330 Z", hs))
        for k in (-1, 1):
            if st == "drills":
                out.append(_drills(doc, ch, k))
                continue
            tail = "M282,176 C206,170 152,250 160,390 C166,520 134,640 176,770 C200,700 236,580 232,450 C228,340 248,250 296,214 Z"
            tr = f' transform="translate({2 * C},0) scale(-1,1)"' if k == 1 else ""
            out.append(f"<g{tr}>" + two_tone(doc, tail, hl, hs, "M150,400 C200,420 220,600 180,780 L100,780 L100,400 Z") +
                       f'<path d="M196,300 C182,380 184,480 178,560" fill="none" stroke="{P["white"]}" stroke-width="7" stroke-linecap="round" opacity="0.35"/></g>')
    elif kind == "ponytail":
        out.append(outline("M262,210 C250,110 470,110 458,210 L462,340 L258,340 Z", hs))
        tail = "M420,146 C560,110 610,260 584,400 C566,500 604,580 556,690 C540,590 516,500 492,430 C470,360 480,250 432,206 Z"
        out.append(two_tone(doc, tail, hl, hs, "M560,300 C600,420 580,560 556,700 L660,700 L660,300 Z"))
        out.append(f'<path d="M520,180 C560,240 566,320 552,400" fill="none" stroke="{P["white"]}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>')
    return "".join(out)


def _darker(hexcol, k=0.82):
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def _drills(doc, ch, k):
    hl, hs = ch["hair_color"]
    out = []
    for i, (dy, r) in enumerate(((300, 46), (380, 44), (456, 40), (526, 35), (588, 29), (640, 22))):
        cx = C + k * (150 + i * 4)
        out.append(f'<ellipse cx="{cx}" cy="{dy}" rx="{r + 10}" ry="{r}" fill="{hl}" stroke="{INK}" stroke-width="{LINE}"/>'
                   f'<path d="M{cx - r - 8},{dy + 4} Q{cx},{dy + r + 14} {cx + r + 8},{dy + 4} Q{cx},{dy + r * 0.55} {cx - r - 8},{dy + 4} Z" fill="{hs}"/>'
                   f'<path d="M{cx - r * 0.6},{dy - r * 0.5} Q{cx},{dy - r * 0.8} {cx + r * 0.5},{dy - r * 0.5}" fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linecap="round" opacity="0.45"/>')
    # the root that ties the ringlets to the head
    out.insert(0, outline(f"M{C + k * 100},{200} C{C + k * 150},{210} {C + k * 170},{240} {C + k * 150},{270} L{C + k * 120},{280} Z", hs))
    return "".join(out)


def hair_front(doc, ch):
    hl, hs = ch["hair_color"]
    st = ch["style"]
    out = []
    # a soft shadow the fringe casts on the forehead
    fr = _fringe_path(ch["fringe"])
    face_clip = doc.clip(f'<path d="{FACE}"/>')
    out.append(f'<g clip-path="{face_clip}"><path d="{fr}" fill="{P["skin_shade"]}" transform="translate(6,12)"/></g>')
    out.append(two_tone(doc, fr, hl, hs, "M400,110 L500,110 L500,400 L440,400 C450,300 440,190 400,110 Z"))
    # lock lines and the shine ring across the crown
    if ch["fringe"] == "parted":
        out.append(f'<path d="M344,178 Q304,198 296,236 M376,178 Q416,198 424,236" fill="none" stroke="{hs}" stroke-width="{DETAIL}" stroke-linecap="round"/>')
        out.append(f'<path d="M276,204 Q290,164 336,146 M388,146 Q430,164 444,200" fill="none" stroke="{P["white"]}" stroke-width="9" stroke-linecap="round" opacity="0.42"/>')
    else:
        out.append(f'<path d="M330,150 Q316,190 318,212 M392,146 Q404,180 402,206 M360,140 L362,200" fill="none" stroke="{hs}" stroke-width="{DETAIL}" stroke-linecap="round"/>')
        out.append(f'<path d="M284,196 Q300,160 338,150 M352,146 Q372,144 390,148 M404,152 Q428,164 438,188" fill="none" stroke="{P["white"]}" stroke-width="9" stroke-linecap="round" opacity="0.42"/>')
    if st == "hime":
        for k in (-1, 1):
            lock = f"M{C + k * 88},{250} L{C + k * 116},{246} L{C + k * 118},{400} L{C + k * 84},{400} Z"
            out.append(two_tone(doc, lock, hl, hs, f"M{C + k * 104},240 L{C + k * 130},240 L{C + k * 130},410 L{C + k * 104},410 Z"))
    elif st == "braid":
        for i in range(6):
            cy = 370 + i * 40
            out.append(f'<ellipse cx="{252 - i * 2}" cy="{cy}" rx="26" ry="26" fill="{hl if i % 2 else hs}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
                       f'<path d="M{236 - i * 2},{cy - 8} Q{252 - i * 2},{cy - 18} {268 - i * 2},{cy - 8}" fill="none" stroke="{P["white"]}" stroke-width="4" opacity="0.4"/>')
        out.append(f'<path d="M226,600 L240,640 L262,640 L272,600 Z" fill="{hs}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/>'
                   f'<ellipse cx="250" cy="598" rx="22" ry="10" fill="{ch["accent"]}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>')
    elif st == "messy":
        for k in (-1, 1):
            tuft = f"M{C + k * 108},{220} L{C + k * 140},{236} L{C + k * 112},{252} L{C + k * 130},{278} L{C + k * 106},{272} Z"
            out.append(outline(tuft, hs, DETAIL + 1))
    elif st == "ahoge":
        out.append(outline("M356,126 C362,70 420,60 410,96 C402,80 380,84 372,128 Z", hl, DETAIL + 1))
    elif st == "bun":
        out.append(two_tone(doc, "M318,138 A44,44 0 1 1 402,138 Q360,150 318,138 Z", hl, hs, "M370,60 L430,60 L430,150 L380,150 C400,120 396,90 370,60 Z"))
    return "".join(out)


# ---- horns, wings, tail


def horns(doc, ch):
    cl, cs = ch["horn_color"]
    kind = ch["horns"]
    out = []
    for k in (-1, 1):
        bx = C + k * 62
        if kind == "straight":
            d = f"M{bx - k * 20},{178} C{bx + k * 6},{130} {bx + k * 26},{96} {bx + k * 40},{62} C{bx + k * 30},{104} {bx + k * 28},{140} {bx + k * 22},{168} Z"
        elif kind == "small":
            d = f"M{bx - k * 18},{170} C{bx - k * 4},{140} {bx + k * 8},{124} {bx + k * 22},{118} C{bx + k * 20},{136} {bx + k * 22},{152} {bx + k * 20},{166} Z"
        else:
            d = (f"M{bx - k * 20},{174} C{bx + k * 10},{120} {bx + k * 66},{110} {bx + k * 84},{138} C{bx + k * 100},{164} {bx + k * 84},{196} {bx + k * 62},{186} "
                 f"C{bx + k * 80},{176} {bx + k * 80},{150} {bx + k * 60},{146} C{bx + k * 40},{142} {bx + k * 26},{160} {bx + k * 22},{178} Z")
        g = doc.lin([(0, cl), (1, cs)], user=(bx, 100, bx + k * 40, 190))
        out.append(outline(d, g, LINE - 1))
        out.append(f'<path d="{d}" fill="none" stroke="{P["white"]}" stroke-width="2" opacity="0.25"/>')
    return "".join(out)


def wings(doc, ch):
    if not ch["wings"]:
        return ""
    wl, ws = ch["wing_color"]
    s = min(2.7 * ch["wings"], 3.05)
    out = []
    for flip in (False, True):
        k = -1 if flip else 1
        g = doc.lin([(0, wl), (1, ws)])
        out.append(f'<g transform="translate({C + k * 50},430) rotate({-24 * k})">'
                   f'<path d="{bat_wing_path(s, flip)}" fill="{g}" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
                   f'<path d="{wing_bones(s, flip)}" fill="none" stroke="{ws}" stroke-width="{DETAIL + 1}" stroke-linecap="round"/>'
                   f'<path d="{wing_bones(s, flip)}" fill="none" stroke="{P["white"]}" stroke-width="1.5" stroke-linecap="round" opacity="0.25" transform="translate(-2,-3)"/></g>')
    return "".join(out)


def tail(doc, ch):
    if not ch["tail"]:
        return ""
    wl, ws = ch["wing_color"]
    d = "M400,640 C480,660 560,640 580,720 C596,780 630,800 652,770"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{ws}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{wl}" stroke-width="4" stroke-linecap="round" transform="translate(-2,-3)"/>'
            f'<path d="{heart_path(0, 0, 26)}" transform="translate(660,752) rotate(-150)" fill="{ch["accent"]}" stroke="{INK}" stroke-width="{LINE - 1}"/>'
            f'<path d="M-10,-6 Q-4,-14 6,-12" transform="translate(660,752) rotate(-150)" fill="none" stroke="{P["white"]}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')


# ---- body


def legs(doc, ch):
    out = []
    long_skirt = ch["skirt"] == "long"
    top = 820 if long_skirt else 740
    col = ch["legs"]
    shade = _darker(col, 0.8)
    shoe, shoe_s = ch["outfit"][1], _darker(ch["outfit"][1], 0.7)
    if ch["legs"] in (P["white"], P["cream2"], "#dfeaf8", "#f0e8ff"):
        shoe, shoe_s = ch["outfit"][0], ch["outfit"][1]
    for k in (-1, 1):
        x = C + k * 28
        d = (f"M{x - 28},{top} C{x - 30},{880} {x - 18},{950} {x - 13},{1012} L{x + 13},{1012} C{x + 16},{950} {x + 26},{880} {x + 27},{top} Z")
        out.append(two_tone(doc, d, col, shade, f"M{x + 6},{top} L{x + 40},{top} L{x + 40},1020 L{x + 4},1020 C{x + 10},960 {x + 12},900 {x + 6},{top} Z"))
        if not long_skirt and col == P["white"]:
            out.append(f'<path d="M{x - 24},{780} Q{x},{786} {x + 24},{780}" stroke="{ch["trim"]}" stroke-width="6" fill="none"/>')
        shoe_d = f"M{x - 18},{1004} C{x - 30},{1030} {x - 26},{1052} {x},{1052} C{x + 26},{1052} {x + 30},{1030} {x + 18},{1004} Z"
        out.append(two_tone(doc, shoe_d, shoe, shoe_s, f"M{x + 4},990 L{x + 40},990 L{x + 40},1060 L{x - 10},1060 C{x + 10},1040 {x + 10},1020 {x + 4},990 Z", LINE - 1))
        out.append(f'<path d="M{x - 16},{1014} L{x + 16},{1014}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linecap="round"/>'
                   f'<ellipse cx="{x - 8}" cy="{1030}" rx="6" ry="4" fill="{P["white"]}" opacity="0.45"/>')
    return "".join(out)


def skirt(doc, ch):
    ol, os_ = ch["outfit"]
    long_skirt = ch["skirt"] == "long"
    hem = 880 if long_skirt else 800
    spread = 168 if long_skirt else 178
    out = []
    # petticoat frill, then the skirt over it
    scal = []
    n = 12
    for i in range(n + 1):
        t = i / n
        x = C - spread + 2 * spread * t
        y = hem + 14 - 26 * (1 - (2 * t - 1) ** 2) * -1
        scal.append((x, y))
    frill = f"M{C - spread},{hem - 10} " + " ".join(
        f"Q{f((a[0] + b[0]) / 2)},{f((a[1] + b[1]) / 2 + 26)} {f(b[0])},{f(b[1])}" for a, b in zip(scal, scal[1:])) + f" L{C + spread},{hem - 10} Z"
    out.append(outline(frill, P["white"], DETAIL + 1))
    d = f"M302,530 C262,600 {C - spread + 20},{hem - 120} {C - spread},{hem} Q{C},{hem + 44} {C + spread},{hem} C{C + spread - 20},{hem - 120} 458,600 418,530 Z"
    shade = f"M400,520 C440,600 470,{hem - 100} 470,{hem + 60} L620,{hem + 60} L620,520 Z"
    out.append(two_tone(doc, d, ol, os_, shade))
    out.append(skirt_pattern(doc, ch, d))
    # folds
    folds = "".join(f'<path d="M{C + dx * 0.25},{560} Q{C + dx * 0.7},{hem - 120} {C + dx},{hem + 10 - abs(dx) * 0.05}" fill="none" stroke="{os_}" stroke-width="{DETAIL + 1}" stroke-linecap="round"/>'
                    for dx in (-130, -70, 70, 130))
    out.append(folds)
    out.append(f'<path d="M{C - spread + 10},{hem - 6} Q{C},{hem + 36} {C + spread - 10},{hem - 6}" fill="none" stroke="{ch["trim"]}" stroke-width="7" stroke-linecap="round"/>')
    return "".join(out)


def apron(doc, ch):
    long_skirt = ch["skirt"] == "long"
    hem = (880 if long_skirt else 800) - 46
    trim = ch["trim"]
    d = f"M318,536 L402,536 C430,620 448,{hem - 80} 456,{hem} Q{C},{hem + 28} 264,{hem} C272,{hem - 80} 290,620 318,536 Z"
    out = [two_tone(doc, d, apron_fill(doc, ch), P["cream1"], f"M380,530 C420,620 440,{hem - 60} 450,{hem + 40} L520,{hem + 40} L520,530 Z", DETAIL + 1)]
    # lace edge: scallops along the hem
    sc = []
    for i in range(9):
        t = i / 8
        x = 264 + 192 * t
        y = hem + 28 * (1 - (2 * t - 1) ** 2) * 0.5 + 2
        sc.append(f'<circle cx="{f(x)}" cy="{f(y + 6)}" r="12"/>')
    out.insert(0, f'<g fill="{P["white"]}" stroke="{INK}" stroke-width="{DETAIL}">{"".join(sc)}</g>')
    out.append(f'<path d="M272,{hem - 18} Q{C},{hem + 8} 448,{hem - 18}" fill="none" stroke="{trim}" stroke-width="5"/>')
    out.append(f'<path d="{heart_path(400, hem - 60, 14)}" fill="{ch["accent"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
               f'<path d="M300,{hem - 110} Q290,{hem - 60} 296,{hem - 30}" fill="none" stroke="{P["cream1"]}" stroke-width="4" stroke-linecap="round"/>')
    return "".join(out)


def bodice(doc, ch):
    ol, os_ = ch["outfit"]
    trim, acc = ch["trim"], ch["accent"]
    out = []
    # neck
    out.append(two_tone(doc, "M338,320 L382,320 L384,400 L336,400 Z", P["skin"], P["skin_shade"], "M330,316 L390,316 L390,352 Q360,362 330,352 Z", LINE - 1))
    body = "M282,398 C310,384 410,384 438,398 C456,440 452,490 418,536 L302,536 C268,490 264,440 282,398 Z"
    out.append(two_tone(doc, body, ol, os_, "M392,380 C430,420 440,480 410,540 L480,540 L480,380 Z"))
    # apron bib and its straps
    out.append(outline("M300,396 L326,444 M420,396 L394,444", "none", 16))
    out.append(f'<path d="M300,396 L326,444 M420,396 L394,444" stroke="{P["cream3"]}" stroke-width="9" stroke-linecap="round"/>')
    bib = "M322,440 L398,440 L408,528 L312,528 Z"
    out.append(two_tone(doc, bib, apron_fill(doc, ch), P["cream1"], "M380,436 L420,436 L420,532 L392,532 Z", DETAIL + 1))
    out.append(f'<path d="M324,448 L396,448" stroke="{trim}" stroke-width="4"/>')
    out.append(f'<path d="{heart_path(C, 486, 15)}" fill="{acc}" stroke="{INK}" stroke-width="{DETAIL}"/>'
               f'<path d="M352,478 Q354,472 360,474" stroke="{P["white"]}" stroke-width="3" fill="none" opacity="0.7"/>')
    # waist band
    out.append(outline("M300,520 L420,520 L422,546 L298,546 Z", trim, DETAIL + 1))
    out.append(f'<path d="M302,528 L418,528" stroke="{P["white"]}" stroke-width="2" opacity="0.4"/>')
    # collar and bow
    out.append(outline("M324,390 Q360,410 396,390 L414,414 Q388,434 360,418 Q332,434 306,414 Z", P["white"], DETAIL + 1))
    if ch["twist"] == "jabot":
        return "".join(out)
    bow_c, bow_s = (acc, ch["accent_shade"]) if ch["attr"] else (trim, _darker(trim, 0.7))
    out.append(f'<g transform="translate({C},418)">'
               f'<path d="M0,0 C-12,-18 -36,-16 -34,0 C-36,16 -12,18 0,0 Z M0,0 C12,-18 36,-16 34,0 C36,16 12,18 0,0 Z" fill="{bow_c}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/>'
               f'<path d="M-4,4 L-14,34 L-4,30 L0,36 Z M4,4 L14,34 L4,30 L0,36 Z" fill="{bow_s}" stroke="{INK}" stroke-width="{DETAIL}" stroke-linejoin="round"/>'
               f'<circle r="7" fill="{bow_s}" stroke="{INK}" stroke-width="{DETAIL}"/></g>')
    return "".join(out)


def sleeves_and_arms(doc, ch):
    """Upper arms, sleeves and forearms; returns (arms, hands) so the held thing can sit between."""
    ol, os_ = ch["outfit"]
    arms, hands = [], []
    long_sleeve = ch["sleeve"] == "long"
    for side, kind in zip(("L", "R"), ch["arms"]):
        sh, el, hd = arm_points(side, kind)
        path = f"M{sh[0]},{sh[1]} L{el[0]},{el[1]} L{hd[0]},{hd[1]}"
        arms.append(f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="{30 + 2 * LINE}" stroke-linecap="round" stroke-linejoin="round"/>'
                    f'<path d="{path}" fill="none" stroke="{P["skin"]}" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>'
                    f'<path d="M{el[0]},{el[1]} L{hd[0]},{hd[1]}" fill="none" stroke="{P["skin_shade"]}" stroke-width="9" stroke-linecap="round" transform="translate(6,3)" opacity="0.8"/>')
        if long_sleeve:
            # the sleeve covers the arm down to a white cuff near the wrist
            cx = el[0] + (hd[0] - el[0]) * 0.7
            cy = el[1] + (hd[1] - el[1]) * 0.7
            sp = f"M{sh[0]},{sh[1]} L{el[0]},{el[1]} L{f(cx)},{f(cy)}"
            arms.append(f'<path d="{sp}" fill="none" stroke="{INK}" stroke-width="{40 + 2 * LINE}" stroke-linecap="round" stroke-linejoin="round"/>'
                        f'<path d="{sp}" fill="none" stroke="{ol}" stroke-width="40" stroke-linecap="round" stroke-linejoin="round"/>'
                        f'<path d="M{el[0]},{el[1]} L{f(cx)},{f(cy)}" fill="none" stroke="{os_}" stroke-width="12" stroke-linecap="round" transform="translate(5,3)"/>'
                        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="20" fill="{P["white"]}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>')
        # the shoulder: a puff, or the top of the long sleeve
        r = 40 if not long_sleeve else 30
        arms.append(two_tone(doc, f"M{sh[0] - r},{sh[1]} A{r},{r - 4} 0 1 1 {sh[0] + r},{sh[1]} A{r},{r - 4} 0 1 1 {sh[0] - r},{sh[1]} Z", ol, os_,
                             f"M{sh[0] + 10},{sh[1] - r} L{sh[0] + 60},{sh[1] - r} L{sh[0] + 60},{sh[1] + r} L{sh[0] - 30},{sh[1] + r} C{sh[0] + 10},{sh[1] + 10} {sh[0] + 14},{sh[1] - 10} {sh[0] + 10},{sh[1] - r} Z"))
        if not long_sleeve:
            arms.append(f'<path d="M{sh[0] - 30},{sh[1] + 24} Q{sh[0]},{sh[1] + 40} {sh[0] + 30},{sh[1] + 24}" fill="none" stroke="{P["white"]}" stroke-width="7" stroke-linecap="round"/>')
        # the hand
        if kind == "wave":
            k = -1 if side == "L" else 1
            hands.append(f'<g transform="translate({hd[0]},{hd[1]}) rotate({k * 12})">'
                         f'<path d="M-16,14 C-20,-6 -16,-30 -8,-30 C-4,-30 -2,-22 -2,-16 L0,-34 C2,-40 10,-40 10,-32 L10,-14 C14,-22 22,-20 20,-10 C18,4 12,18 4,22 C-4,26 -14,24 -16,14 Z" '
                         f'fill="{P["skin"]}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/></g>')
        else:
            # a small closed hand pointing along the forearm, thumb towards the body's centre
            ang = math.degrees(math.atan2(hd[1] - el[1], hd[0] - el[0])) - 90
            thumb = 1 if (hd[0] < C) == (kind != "out") else -1
            hands.append(f'<g transform="translate({hd[0]},{hd[1]}) rotate({f(ang)})">'
                         f'<path d="M-15,-8 C-18,8 -10,24 0,25 C10,24 17,10 15,-8 C12,-16 -12,-16 -15,-8 Z" fill="{P["skin"]}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/>'
                         f'<path d="M{thumb * 12},-2 C{thumb * 22},2 {thumb * 20},14 {thumb * 10},14" fill="{P["skin"]}" stroke="{INK}" stroke-width="{DETAIL}" stroke-linecap="round"/>'
                         f'<path d="M-8,12 Q0,17 8,12" fill="none" stroke="{P["skin_shade"]}" stroke-width="3" stroke-linecap="round"/></g>')
    return "".join(arms), "".join(hands)


# ---- face


def eye(doc, x, k, ch):
    """One anime eye centred on (x, 272); k = -1 for the one on the left of the screen."""
    y = 272
    kind = ch["eye"]
    iris = ch["eyes"]
    lift = 8 if kind == "sharp" else 0  # outer corner raised
    ox = x + k * 30  # outer corner
    ix = x - k * 26  # inner corner
    top = (f"M{ix},{y - 10} C{x - k * 14},{y - 34} {x + k * 18},{y - 36} {ox},{y - 18 - lift}")
    sclera = top + f" C{ox + k * 2},{y + 8} {x + k * 16},{y + 30} {x},{y + 30} C{x - k * 16},{y + 30} {ix - k * 2},{y + 10} {ix},{y - 10} Z"
    clip = doc.clip(f'<path d="{sclera}"/>')
    look = 8 if kind == "shy" else 0  # the shy one glances aside
    g = doc.lin([(0, _darker(iris, 0.45)), (0.5, iris), (1, _lighter(iris))])
    out = [f'<path d="{sclera}" fill="{P["white"]}"/>',
           f'<g clip-path="{clip}">'
           f'<ellipse cx="{x + look}" cy="{y + 4}" rx="21" ry="28" fill="{g}" stroke="{_darker(iris, 0.4)}" stroke-width="2.5"/>'
           f'<ellipse cx="{x + look}" cy="{y + 6}" rx="10" ry="15" fill="{_darker(iris, 0.35)}"/>'
           f'<path d="M{x + look - 14},{y + 18} Q{x + look},{y + 28} {x + look + 14},{y + 18}" fill="none" stroke="{_lighter(iris, 0.6)}" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
           f'<path d="M{ix - 10},{y - 40} L{ox + 10},{y - 40} L{ox + 10},{y - 10} Q{x},{y - 18} {ix - 10},{y - 10} Z" fill="{_darker(iris, 0.3)}" opacity="0.25"/>'
           f'<circle cx="{x + look - 8}" cy="{y - 8}" r="8" fill="{P["white"]}"/>'
           f'<circle cx="{x + look + 9}" cy="{y + 12}" r="3.5" fill="{P["white"]}"/></g>']
    lid_drop = {"calm": 8, "sleepy": 28}.get(kind, 0)
    if lid_drop:
        lid = (f"M{ix - 4},{y - 40} L{ox + k * 6},{y - 40} L{ox + k * 6},{y - 18 + lid_drop} "
               f"C{x + k * 18},{y - 30 + lid_drop} {x - k * 14},{y - 30 + lid_drop} {ix - k * 2},{y - 8 + lid_drop * 0.6} Z")
        out.append(f'<path d="{lid}" fill="{P["skin"]}"/>')
        lash = f"M{ix},{y - 8 + lid_drop * 0.6} C{x - k * 14},{y - 30 + lid_drop} {x + k * 18},{y - 30 + lid_drop} {ox},{y - 18 + lid_drop}"
    else:
        lash = top
    out.append(f'<path d="{lash}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
    # the flick at the outer corner
    ly = y - 18 + lid_drop - lift
    out.append(f'<path d="M{ox - k * 6},{ly + 2} Q{ox + k * 8},{ly - 2} {ox + k * 12},{ly - 10} Q{ox + k * 6},{ly + 8} {ox - k * 2},{ly + 10} Z" fill="{INK}"/>')
    out.append(f'<path d="M{x - k * 10},{y + 30} Q{x + k * 10},{y + 31} {ox - k * 2},{y + 14}" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>')
    return "".join(out)


def _lighter(hexcol, k=0.5):
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r + (255 - r) * k), int(g + (255 - g) * k), int(b + (255 - b) * k))


def face(doc, ch):
    out = []
    d = FACE
    out.append(two_tone(doc, d, P["skin"], P["skin_shade"], "M420,180 C450,250 430,320 360,356 L470,360 L470,180 Z"))
    # blush with little hatch lines
    blush = 0.75 if ch["eye"] == "shy" else 0.5
    for k in (-1, 1):
        bx = C + k * 64
        out.append(f'<ellipse cx="{bx}" cy="{308}" rx="24" ry="12" fill="{P["blush"]}" opacity="{blush}"/>'
                   f'<path d="M{bx - 12},{312} l6,-8 M{bx - 2},{312} l6,-8 M{bx + 8},{312} l6,-8" stroke="{P["crimson3"]}" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>')
    if ch["flour"]:
        out.append(f'<path d="M410,312 q10,-8 20,0 q-6,8 -20,0 Z M398,300 l4,-2" fill="{P["white"]}" stroke="{P["white"]}" stroke-width="3" opacity="0.95"/>')
    out.append(eye(doc, 316, -1, ch) + eye(doc, 404, 1, ch))
    # nose and mouth
    out.append(f'<path d="M362,300 L358,308" stroke="{P["skin_shade"]}" stroke-width="4" stroke-linecap="round"/>')
    m = ch["mouth"]
    if m == "open":
        out.append(f'<path d="M340,318 Q360,324 380,318 Q376,342 360,342 Q344,342 340,318 Z" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="{DETAIL}" stroke-linejoin="round"/>'
                   f'<path d="M348,334 Q360,326 372,334 Q366,341 360,341 Q354,341 348,334 Z" fill="{P["crimson4"]}"/>'
                   f'<path d="M344,320 Q360,325 376,320 L374,324 Q360,328 346,324 Z" fill="{P["white"]}"/>')
    elif m == "calm":
        out.append(f'<path d="M350,326 Q360,330 370,326" fill="none" stroke="{INK}" stroke-width="{DETAIL}" stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M344,320 Q360,334 376,320" fill="none" stroke="{INK}" stroke-width="{DETAIL}" stroke-linecap="round"/>'
                   f'<path d="M374,318 l4,-2" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')
    return "".join(out)


def brows(ch):
    kind = ch["eye"]
    out = []
    for k in (-1, 1):
        x = C + k * 44
        if kind == "sharp":
            d = f"M{x - k * 22},{234} Q{x},{224} {x + k * 26},{226}"
        elif kind in ("shy", "sleepy"):
            d = f"M{x - k * 22},{226} Q{x},{226} {x + k * 24},{236}"
        else:
            d = f"M{x - k * 22},{232} Q{x},{220} {x + k * 26},{230}"
        out.append(f'<path d="{d}" fill="none" stroke="{_darker(ch["hair_color"][1], 0.6)}" stroke-width="4" stroke-linecap="round"/>')
    return "".join(out)


def glasses(ch):
    g = []
    for x in (316, 404):
        g.append(f'<rect x="{x - 38}" y="240" width="76" height="62" rx="26" fill="{P["white"]}" fill-opacity="0.14" stroke="{INK}" stroke-width="5"/>'
                 f'<path d="M{x - 26},258 L{x - 14},248 M{x - 28},272 L{x - 6},252" stroke="{P["white"]}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    g.append(f'<path d="M354,262 Q360,256 366,262" fill="none" stroke="{INK}" stroke-width="5"/>')
    return "".join(g)


def head_wear(doc, ch):
    """The chibi headwear, scaled onto the taller head."""
    if ch["head"] in (None, "glasses"):
        return glasses(ch) if ch["head"] == "glasses" else ""
    hx, hy = chibi.HEAD
    s = 1.6
    # chibi head centre -> our head centre, slightly raised: the tachie crown is higher
    tx, ty = C - s * hx, HY + 8 - s * hy
    if ch["head"] == "nightcap":
        ty += 10
    return f'<g transform="translate({f(tx)},{f(ty)}) scale({s})">{succubus_chibi.headwear(doc, ch)}</g>'


# ---- held things


def held(doc, ch):
    kind = ch["held"]
    acc, acs = ch["accent"], ch["accent_shade"]
    if kind == "tray":
        _, _, hd = arm_points("L", "tray")
        return f'<g transform="translate({hd[0] - 6},{hd[1] - 14}) scale(1.7)">{succubus_chibi.tray(doc, 0, 0, 0)}</g>'
    if kind == "book":
        cover = doc.lin([(0, acc), (1, acs)])
        return ('<g transform="translate(360,474) rotate(-6)">'
                f'<rect x="-66" y="-84" width="132" height="168" rx="10" fill="{cover}" stroke="{INK}" stroke-width="{LINE}"/>'
                f'<rect x="-52" y="-70" width="104" height="140" rx="6" fill="none" stroke="{P["gold3"]}" stroke-width="4"/>'
                f'<path d="{heart_path(0, -6, 24)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
                f'<path d="M-60,-78 L-60,78" stroke="{P["white"]}" stroke-width="4" opacity="0.35"/>'
                f'<path d="M-20,84 L-20,112 L-10,102 L0,112 L0,84" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="{DETAIL}"/></g>')
    if kind == "letter":
        _, _, hd = arm_points("R", "wave")
        return (f'<g transform="translate({hd[0] + 8},{hd[1] - 56}) rotate(14)">'
                f'<rect x="-54" y="-36" width="108" height="72" rx="6" fill="{P["cream3"]}" stroke="{INK}" stroke-width="{LINE}"/>'
                f'<path d="M-54,-34 L0,8 L54,-34" fill="none" stroke="{P["cream0"]}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/>'
                f'<path d="{heart_path(0, 6, 12)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
                f'<path d="M60,-30 q14,-4 22,-16 M60,-8 q18,0 30,-8" stroke="{acc}" stroke-width="5" fill="none" stroke-linecap="round"/></g>')
    if kind == "fan":
        _, _, hd = arm_points("L", "wave")
        ribs = []
        for i in range(9):
            a = math.radians(-160 + i * 17.5)
            ribs.append(f"M0,0 L{f(118 * math.cos(a))},{f(118 * math.sin(a))}")
        arc = f"M{f(120 * math.cos(math.radians(-160)))},{f(120 * math.sin(math.radians(-160)))} A120,120 0 0 1 {f(120 * math.cos(math.radians(-20)))},{f(120 * math.sin(math.radians(-20)))} L0,0 Z"
        g = doc.rad([(0, P["gold4"]), (0.5, P["crimson3"]), (1, P["crimson2"])], user=True, cx=0, cy=0, r=120)
        return (f'<g transform="translate({hd[0]},{hd[1] - 10}) rotate(-18)">'
                f'<path d="{arc}" fill="{g}" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
                f'<path d="{" ".join(ribs)}" stroke="{P["crimson1"]}" stroke-width="2.5" fill="none"/>'
                f'<path d="M-96,-40 A104,104 0 0 1 96,-40" fill="none" stroke="{P["gold3"]}" stroke-width="6" transform="rotate(0)"/>'
                f'<path d="{heart_path(0, -70, 16)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="{DETAIL}"/></g>')
    if kind == "cup":
        _, _, hd = arm_points("R", "out")
        porcelain = doc.lin([(0, P["white"]), (1, P["cream1"])])
        return (f'<g transform="translate({hd[0]},{hd[1] - 16})">'
                f'<ellipse cx="0" cy="0" rx="56" ry="13" fill="{porcelain}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
                f'<path d="M-34,-46 L34,-46 Q34,-6 0,-6 Q-34,-6 -34,-46 Z" fill="{porcelain}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
                f'<path d="M34,-38 Q54,-34 34,-18" fill="none" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
                f'<ellipse cx="0" cy="-46" rx="34" ry="7" fill="{P["wood3"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
                f'<path d="M-30,-30 Q0,-24 30,-30" stroke="{acc}" stroke-width="5" fill="none"/>'
                f'<path d="M-10,-60 q-8,-12 2,-24 M10,-62 q-8,-14 4,-28" stroke="{P["white"]}" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.8"/></g>')
    if kind == "teapot":
        _, _, hd = arm_points("R", "out")
        pot = doc.lin([(0, P["white"]), (0.6, P["cream2"]), (1, P["cream0"])])
        return (f'<g transform="translate({hd[0] + 6},{hd[1] - 40})">'
                f'<path d="M40,0 Q80,-10 86,-40 Q74,-30 60,-20" fill="{pot}" stroke="{INK}" stroke-width="{DETAIL + 1}" stroke-linejoin="round"/>'
                f'<ellipse cx="0" cy="0" rx="50" ry="42" fill="{pot}" stroke="{INK}" stroke-width="{LINE}"/>'
                f'<path d="M-44,-20 Q0,-4 44,-20" stroke="{acc}" stroke-width="6" fill="none"/>'
                f'<ellipse cx="0" cy="-40" rx="26" ry="8" fill="{pot}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
                f'<circle cx="0" cy="-52" r="8" fill="{P["gold3"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
                f'<path d="{heart_path(0, 10, 12)}" fill="{acc}" stroke="{INK}" stroke-width="{DETAIL - 1}"/>'
                f'<ellipse cx="-22" cy="-12" rx="10" ry="6" fill="{P["white"]}" opacity="0.7"/></g>')
    if kind == "lollipop":
        swirl = "".join(f'<path d="M0,0 Q{f(30 * math.cos(a))},{f(30 * math.sin(a))} {f(46 * math.cos(a + 1.2))},{f(46 * math.sin(a + 1.2))}" '
                        f'stroke="{P["white"]}" stroke-width="9" fill="none" stroke-linecap="round"/>' for a in (0, 2.1, 4.2))
        return (f'<path d="M360,500 L420,400" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
                f'<path d="M360,500 L420,400" stroke="{P["white"]}" stroke-width="8" stroke-linecap="round"/>'
                f'<g transform="translate(424,392)"><circle r="50" fill="{P["crimson4"]}" stroke="{INK}" stroke-width="{LINE}"/>{swirl}'
                f'<circle r="50" fill="none" stroke="{INK}" stroke-width="{LINE}"/>'
                f'<circle cx="-18" cy="-20" r="9" fill="{P["white"]}" opacity="0.6"/></g>'
                f'<path d="M372,478 l-18,-22 l-4,28 Z M372,478 l20,-16 l-26,-6 Z" fill="{acc}" stroke="{INK}" stroke-width="{DETAIL}" stroke-linejoin="round"/>')
    if kind == "basket":
        wicker = doc.pattern(24, 16, f'<rect width="24" height="16" fill="{P["wood3"]}"/><path d="M0,8 Q6,2 12,8 Q18,14 24,8" stroke="{P["wood2"]}" stroke-width="3" fill="none"/>')
        bread = doc.lin([(0, P["lamp2"]), (1, P["wood4"])])
        loaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="22" fill="{bread}" stroke="{INK}" stroke-width="{DETAIL + 1}" transform="rotate({r} {x} {y})"/>'
                         f'<path d="M{x - 14},{y - 8} l8,12 M{x},{y - 12} l8,12 M{x + 14},{y - 10} l6,10" stroke="{P["wood3"]}" stroke-width="3" transform="rotate({r} {x} {y})"/>'
                         for x, y, r in ((320, 462, -14), (398, 458, 12), (360, 450, 0)))
        return (loaves + f'<path d="M270,470 L450,470 L430,546 Q360,560 290,546 Z" fill="{wicker}" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
                f'<path d="M262,470 L458,470" stroke="{INK}" stroke-width="16" stroke-linecap="round"/><path d="M262,470 L458,470" stroke="{P["wood4"]}" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M300,474 Q330,500 360,476 Q390,500 420,474 L420,486 Q390,512 360,488 Q330,512 300,486 Z" fill="{acc}" stroke="{INK}" stroke-width="{DETAIL}"/>')
    if kind == "ice":
        glass = doc.lin([(0, P["white"], 0.9), (1, "#bfe4ff", 0.8)])
        snow = doc.rad([(0, P["white"]), (0.7, "#e6f4ff"), (1, "#a9d4f5")], cx=0.4, cy=0.3)
        return ('<g transform="translate(360,500)">'
                f'<path d="M-40,-20 L40,-20 L24,26 L-24,26 Z" fill="{glass}" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
                f'<path d="M-10,26 L10,26 L14,46 L-14,46 Z" fill="{glass}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
                f'<path d="M-56,-20 C-60,-110 60,-110 56,-20 Z" fill="{snow}" stroke="{INK}" stroke-width="{LINE}"/>'
                f'<path d="M-50,-46 C-20,-30 10,-60 52,-40 L54,-22 L-54,-22 Z" fill="{acc}" opacity="0.7"/>'
                f'<circle cx="10" cy="-94" r="12" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
                f'<path d="M12,-104 q6,-16 18,-20" stroke="{INK}" stroke-width="3" fill="none"/>'
                f'<path d="{sparkle_path(-70, -80, 14)}" fill="{P["white"]}" stroke="{INK}" stroke-width="1.5"/></g>')
    if kind == "pillow":
        g = doc.lin([(0, P["purple4"]), (1, P["purple3"])])
        return ('<g transform="translate(360,500) rotate(-8)">'
                f'<path d="M-104,-60 Q-110,-86 -80,-84 Q0,-100 80,-84 Q110,-86 104,-60 Q112,0 104,60 Q110,86 80,84 Q0,100 -80,84 Q-110,86 -104,60 Q-112,0 -104,-60 Z" '
                f'fill="{g}" stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round"/>'
                f'<path d="M40,-56 A40,40 0 1 0 70,10 A32,32 0 1 1 40,-56 Z" fill="{P["gold3"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
                f'<path d="{sparkle_path(-50, -30, 14)}" fill="{P["gold4"]}"/><path d="{sparkle_path(-20, 40, 10)}" fill="{P["gold4"]}"/>'
                f'<path d="M-90,-60 Q-96,0 -90,60" stroke="{P["white"]}" stroke-width="5" fill="none" opacity="0.35"/></g>')
    return ""


def extras(doc, ch):
    """Little touches around her: sleepy z's, a music note."""
    if ch["eye"] == "sleepy":
        return "".join(f'<g transform="translate({x},{y}) scale({s})"><path d="M-10,-10 L10,-10 L-10,10 L10,10" fill="none" stroke="{INK}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>'
                       f'<path d="M-10,-10 L10,-10 L-10,10 L10,10" fill="none" stroke="{P["purple4"]}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/></g>'
                       for x, y, s in ((556, 236, 1.4), (600, 190, 1.0), (632, 152, 0.7)))
    if ch["eye"] == "shy":
        note = "M0,0 L0,-40 L22,-46 L22,-6"
        return "".join(f'<g transform="translate({x},{y}) scale({s})"><path d="{note}" fill="none" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
                       f'<path d="{note}" fill="none" stroke="{ch["accent"]}" stroke-width="3.5" stroke-linejoin="round"/>'
                       f'<ellipse cx="-6" cy="2" rx="10" ry="7" fill="{ch["accent"]}" stroke="{INK}" stroke-width="3"/>'
                       f'<ellipse cx="16" cy="-4" rx="10" ry="7" fill="{ch["accent"]}" stroke="{INK}" stroke-width="3"/></g>'
                       for x, y, s in ((540, 230, 1.2), (170, 300, 0.9)))
    return ""


# ---- her own touches to the uniform


def apron_fill(doc, ch):
    """The apron's cloth: plain cream, or checked in her accent colour for the baker."""
    if ch["twist"] != "gingham":
        return P["cream3"]
    acc = ch["accent"]
    return doc.pattern(28, 28, f'<rect width="28" height="28" fill="{P["cream3"]}"/>'
                       f'<rect width="14" height="28" fill="{acc}" opacity="0.28"/><rect width="28" height="14" fill="{acc}" opacity="0.28"/>')


def twist_behind(doc, ch):
    t = ch["twist"]
    if t == "cape":
        ol, os_ = ch["outfit"]
        lining = doc.lin([(0, P["gold3"]), (1, P["gold1"])])
        return (outline("M300,330 L268,250 L330,300 Z M420,330 L452,250 L390,300 Z", lining, DETAIL + 1) +
                outline("M282,392 C220,520 170,760 140,930 Q360,980 580,930 C550,760 500,520 438,392 Z", lining) +
                two_tone(doc, "M290,396 C236,520 192,760 166,916 Q360,960 554,916 C528,760 484,520 430,396 Z", os_, _darker(os_, 0.7),
                         "M360,380 L600,380 L600,980 L420,980 C440,800 420,560 360,380 Z"))
    if t == "shawl":
        # a dancer's floating stole: it rests behind the shoulders and its ends flutter out
        out = []
        for k in (-1, 1):
            pts = [(C, 400), (C + k * 100, 410), (C + k * 180, 470), (C + k * 236, 560), (C + k * 252, 650), (C + k * 232, 730), (C + k * 262, 806)]
            wid = [14, 30, 44, 50, 44, 52, 66]
            band = ribbon(pts, wid)
            g = doc.lin([(0, P["crimson4"]), (1, P["crimson3"])])
            out.append(f'<path d="{band}" fill="{g}" fill-opacity="0.8" stroke="{INK}" stroke-width="{LINE - 1}" stroke-linejoin="round"/>')
            out.append(f'<path d="{smooth_open(pts[1:])}" fill="none" stroke="{P["gold3"]}" stroke-width="4" stroke-dasharray="18 10" opacity="0.9"/>')
        return "".join(out)
    return ""


def smooth_open(pts):
    """A smooth line through the midpoints of a control polygon (ends at the end points)."""
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    for a, b in zip(pts[1:-1], pts[2:]):
        d.append(f"Q{f(a[0])},{f(a[1])} {f((a[0] + b[0]) / 2)},{f((a[1] + b[1]) / 2)}")
    d.append(f"L{f(pts[-1][0])},{f(pts[-1][1])}")
    return " ".join(d)


def ribbon(pts, widths):
    """A closed band of varying width along a control polygon: the two edges, smoothed."""
    left, right = [], []
    for i, (x, y) in enumerate(pts):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, len(pts) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n, dx / n
        w = widths[i] / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    ring = left + right[::-1]
    d = [f"M{f(ring[0][0])},{f(ring[0][1])}"]
    for a, b in zip(ring[1:], ring[2:] + ring[:1]):
        d.append(f"Q{f(a[0])},{f(a[1])} {f((a[0] + b[0]) / 2)},{f((a[1] + b[1]) / 2)}")
    return " ".join(d) + " Z"


def twist_waist(doc, ch):
    if ch["twist"] != "big_bow":
        return ""
    col, sh = ch["outfit"][1], _darker(ch["outfit"][1], 0.8)
    out = []
    for k in (-1, 1):
        loop = f"M{C + k * 50},532 C{C + k * 110},470 {C + k * 170},500 {C + k * 150},548 C{C + k * 140},590 {C + k * 90},570 {C + k * 50},540 Z"
        out.append(two_tone(doc, loop, col, sh, f"M{C + k * 60},556 L{C + k * 190},556 L{C + k * 190},600 L{C + k * 60},600 Z"))
        out.append(outline(f"M{C + k * 60},540 L{C + k * 110},640 L{C + k * 84},630 L{C + k * 76},652 L{C + k * 40},548 Z", sh, DETAIL + 1))
    return "".join(out)


def skirt_pattern(doc, ch, skirt_path):
    if ch["twist"] != "stars":
        return ""
    pat = doc.pattern(70, 70, f'<path d="{sparkle_path(18, 18, 10)}" fill="{P["gold3"]}" opacity="0.85"/>'
                      f'<circle cx="52" cy="50" r="4" fill="{P["gold4"]}" opacity="0.8"/>', transform="rotate(12)")
    clip = doc.clip(f'<path d="{skirt_path}"/>')
    return f'<g clip-path="{clip}"><rect x="150" y="520" width="420" height="420" fill="{pat}"/></g>'


def twist_front(doc, ch):
    """Over the bodice, under the arms."""
    t = ch["twist"]
    acc, acs = ch["accent"], ch["accent_shade"]
    if t == "choker":
        return (outline("M336,356 Q360,364 384,356 L384,370 Q360,378 336,370 Z", P["stone0"], DETAIL) +
                f'<path d="{heart_path(C, 374, 9)}" fill="{acc}" stroke="{INK}" stroke-width="{DETAIL}"/>')
    if t == "pearls":
        pts = [(C + x, 402 + 14 * (1 - (x / 56) ** 2)) for x in range(-56, 57, 14)]
        return "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="7" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5"/>'
                       f'<circle cx="{f(x - 2)}" cy="{f(y - 2)}" r="2" fill="{P["cream2"]}"/>' for x, y in pts)
    if t == "jabot":
        out = []
        for i, (w, y) in enumerate(((30, 430), (36, 452), (42, 476))):
            out.append(outline(f"M{C - w},{y} Q{C - w / 2},{y + 22} {C},{y + 10} Q{C + w / 2},{y + 22} {C + w},{y} Q{C},{y - 14} {C - w},{y} Z", P["white"], DETAIL))
        out.append(f'<path d="M{C - 12},408 L{C},396 L{C + 12},408 L{C},428 Z" fill="{acc}" stroke="{INK}" stroke-width="{DETAIL}" stroke-linejoin="round"/>'
                   f'<path d="M{C - 4},404 L{C},400" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round"/>')
        return "".join(out)
    if t == "satchel":
        strap = "M438,398 L300,590"
        bag = "M220,570 L320,570 L326,650 Q270,662 214,650 Z"
        return (f'<path d="{strap}" stroke="{INK}" stroke-width="{16 + 2 * DETAIL}" stroke-linecap="round"/>'
                f'<path d="{strap}" stroke="{P["wood3"]}" stroke-width="16" stroke-linecap="round"/>'
                + two_tone(doc, bag, P["wood3"], P["wood2"], "M280,560 L340,560 L340,670 L290,670 Z")
                + outline("M218,572 L322,572 L318,612 Q270,624 222,612 Z", acc, DETAIL + 1)
                + f'<path d="{heart_path(270, 606, 9)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>')
    if t == "badge":
        g = doc.lin([(0, P["gold4"]), (1, P["gold1"])])
        return (f'<path d="M296,480 L290,512 L300,504 L306,514 L308,482 Z" fill="{acc}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<circle cx="302" cy="470" r="15" fill="{g}" stroke="{INK}" stroke-width="{DETAIL}"/>'
                f'<path d="{heart_path(302, 470, 8)}" fill="{P["crimson2"]}"/>')
    return ""


def twist_over(doc, ch):
    """Over the shoulders and arms."""
    t = ch["twist"]
    if t == "scarf":
        fluff = doc.lin([(0, P["white"]), (1, "#d6e4f5")])
        band = "M262,392 C300,356 420,356 458,392 C470,420 460,444 440,450 C400,420 320,420 280,450 C260,444 250,420 262,392 Z"
        return (outline(band, fluff) +
                outline("M296,436 C290,470 286,500 294,530 L322,530 C318,500 320,470 324,438 Z", fluff, LINE - 1) +
                "".join(f'<circle cx="{x}" cy="540" r="15" fill="{P["white"]}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>' for x in (300,)) +
                f'<path d="M290,380 Q360,362 430,380" fill="none" stroke="{ch["accent"]}" stroke-width="5" stroke-dasharray="2 14" stroke-linecap="round"/>')
    if t == "capelet":
        ol, os_ = _lighter(ch["outfit"][0], 0.22), ch["outfit"][0]
        d = "M252,404 C270,370 450,370 468,404 C484,440 490,470 480,488 Q360,520 240,488 C230,470 236,440 252,404 Z"
        return (two_tone(doc, d, ol, os_, "M400,360 L500,360 L500,520 L420,520 C440,460 430,400 400,360 Z") +
                f'<path d="M246,482 Q360,512 474,482" fill="none" stroke="{ch["accent"]}" stroke-width="6"/>' +
                outline("M324,390 Q360,410 396,390 L414,414 Q388,434 360,418 Q332,434 306,414 Z", P["white"], DETAIL + 1) +
                f'<path d="M0,0 C-10,-14 -28,-12 -26,0 C-28,12 -10,14 0,0 Z M0,0 C10,-14 28,-12 26,0 C28,12 10,14 0,0 Z" transform="translate({C},420)" '
                f'fill="{ch["accent"]}" stroke="{INK}" stroke-width="{DETAIL}"/>')
    return ""


def build(ch):
    d = Doc(*SIZE)
    d.add(f'<ellipse cx="{C}" cy="1050" rx="170" ry="22" fill="{INK}" opacity="0.28"/>')
    if ch["height"] != 1.0:
        d.add(f'<g transform="translate({C},1052) scale({f(ch["height"])}) translate({-C},-1052)">')
    d.add(wings(d, ch))
    d.add(twist_behind(d, ch))
    d.add(hair_back(d, ch))
    d.add(tail(d, ch))
    d.add(legs(d, ch))
    d.add(twist_waist(d, ch))
    d.add(skirt(d, ch))
    d.add(apron(d, ch))
    d.add(bodice(d, ch))
    d.add(twist_front(d, ch))
    d.add(face(d, ch))
    d.add(hair_front(d, ch))
    d.add(brows(ch))
    d.add(horns(d, ch))
    d.add(head_wear(d, ch))
    arms, hands = sleeves_and_arms(d, ch)
    d.add(arms)
    d.add(twist_over(d, ch))
    # a book is hugged to the chest, hands behind it; everything else sits in the hands
    if ch["held"] == "book":
        d.add(hands)
        d.add(held(d, ch))
    else:
        d.add(held(d, ch))
        d.add(hands)
    d.add(extras(d, ch))
    if ch["height"] != 1.0:
        d.add("</g>")
    return d.svg()
