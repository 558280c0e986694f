"""The demon lord's standing picture: tall and stately, a little amused, never frightening.

Same frame as the other standing pictures (tachie_brave.py): 720 x 1080, centre x = 360, soles at
y ~ 1052. He is the tallest figure of the cast: his head is drawn smaller (HEAD_K) on broad shoulders,
and his horns climb to the top of the picture. Long silver hair, two great curled black horns,
crimson eyes, a black-and-crimson royal coat with gold trim and a high collar, a cape lined in
crimson, and a café teacup in one gloved hand.
"""
from kit import P, Doc, f
from tachie_brave import C, INK, LINE, DETAIL, FACE, two_tone, outline, line, right_shade, eye, hand, mix
import brave

SIZE = (720, 1080)
HY = 250
HEAD_K = 0.9  # the head is scaled about the chin: a taller, older figure
SILVER = ("#eeecf6", "#b2abcb")
BLACK = ("#2e2340", "#17101f")
CRIMSON = (P["crimson2"], P["crimson1"])
GOLD = (P["gold3"], P["gold1"])
EYES = "#e0243e"


def head_group(svg):
    return f'<g transform="translate({C},352) scale({HEAD_K}) translate({-C},-352)">{svg}</g>'


def cape(doc):
    out = []
    outer = ("M270,360 C170,420 110,700 70,1040 Q220,1070 360,1056 Q500,1070 650,1040 C610,700 550,420 450,360 Z")
    out.append(two_tone(doc, outer, BLACK[0], BLACK[1], right_shade(70, 650, 360, 1070, 0.6)))
    # the crimson lining shows where the cape turns at its edges
    for k in (-1, 1):
        lining = (f"M{C + k * 120},420 C{C + k * 196},560 {C + k * 240},800 {C + k * 290},1040 "
                  f"Q{C + k * 250},1052 {C + k * 218},1050 C{C + k * 190},820 {C + k * 160},600 {C + k * 110},440 Z")
        out.append(two_tone(doc, lining, CRIMSON[0], CRIMSON[1], f"M{C + k * 180},400 L{C + k * 320},400 L{C + k * 320},1060 L{C + k * 240},1060 Z" if k == 1 else
                            f"M{C - 200},900 L{C - 160},900 L{C - 150},1060 L{C - 220},1060 Z", LINE - 1))
    out.append(line("M78,1032 Q220,1062 360,1048 Q500,1062 642,1032", P["gold2"], 6))
    for dx in (-150, -90, 90, 160):
        out.append(line(f"M{C + dx * 0.5},520 Q{C + dx * 0.85},800 {C + dx * 1.25},1040", BLACK[1], DETAIL))
    return "".join(out)


def collar(doc):
    """The high stand-up collar that frames his head: black outside, crimson inside, gold rim."""
    out = []
    for k in (-1, 1):
        back = (f"M{C + k * 40},392 C{C + k * 110},360 {C + k * 150},300 {C + k * 168},210 "
                f"C{C + k * 188},240 {C + k * 196},300 {C + k * 178},356 C{C + k * 164},396 {C + k * 120},416 {C + k * 70},424 Z")
        out.append(two_tone(doc, back, CRIMSON[0], CRIMSON[1], f"M{C + k * 100},300 L{C + k * 200},200 L{C + k * 200},430 L{C + k * 100},430 Z"))
        out.append(line(f"M{C + k * 168},214 C{C + k * 186},246 {C + k * 192},302 {C + k * 176},352", P["gold2"], 7))
        out.append(line(f"M{C + k * 60},394 C{C + k * 116},366 {C + k * 146},310 {C + k * 162},236", CRIMSON[1], DETAIL))
    return "".join(out)


def hair_back(doc):
    d = ("M262,220 C240,110 480,110 458,220 C480,330 500,480 506,640 C508,700 490,740 470,760 Q452,730 440,770 Q420,740 402,770 L318,770 "
         "Q300,740 280,770 Q268,730 250,760 C230,740 212,700 214,640 C220,480 240,330 262,220 Z")
    return two_tone(doc, d, SILVER[1], mix(SILVER[1], INK, 0.18), "M400,110 L540,110 L540,780 L400,780 C450,600 440,300 400,110 Z")


def legs(doc):
    out = []
    for k in (-1, 1):
        x = C + k * 42
        d = f"M{x - 34},600 L{x + 34},600 C{x + 34},820 {x + 26},900 {x + 24},960 L{x - 24},960 C{x - 26},900 {x - 34},820 {x - 34},600 Z"
        out.append(two_tone(doc, d, "#3a2c4e", "#221833", right_shade(x - 34, x + 34, 600, 960)))
        boot = (f"M{x - 30},900 L{x + 30},900 L{x + 30},1020 C{x + 30 + k * 14},1026 {x + 32 + k * 22},1040 {x + 28 + k * 22},1052 "
                f"L{x - 30 + k * 6},1052 C{x - 34},1040 {x - 32},1030 {x - 30},1020 Z")
        out.append(two_tone(doc, boot, BLACK[0], BLACK[1], right_shade(x - 30, x + 52, 900, 1052), LINE - 1))
        out.append(outline(f"M{x - 34},892 L{x + 34},892 L{x + 32},922 L{x - 32},922 Z", P["gold2"], DETAIL + 1))
        out.append(f'<ellipse cx="{x - 12}" cy="980" rx="6" ry="18" fill="#fff" opacity="0.3"/>')
    return "".join(out)


def coat(doc):
    out = []
    # neck and cravat
    out.append(two_tone(doc, "M334,326 L386,326 L388,412 L332,412 Z", P["skin"], P["skin_shade"], "M326,320 L394,320 L394,362 Q360,374 326,362 Z", LINE - 1))
    # coat skirts, long at the back, open in front over the trousers
    for k in (-1, 1):
        skirt = (f"M{C + k * 20},600 L{C + k * 104},600 C{C + k * 130},720 {C + k * 150},840 {C + k * 170},980 "
                 f"Q{C + k * 110},1000 {C + k * 40},980 C{C + k * 36},860 {C + k * 26},720 {C + k * 20},600 Z")
        out.append(two_tone(doc, skirt, BLACK[0], BLACK[1], right_shade(C - 170, C + 170, 600, 1000, 0.62) if k == 1 else
                            f"M{C - 60},640 L{C - 20},640 L{C - 36},1000 L{C - 70},1000 Z"))
        out.append(line(f"M{C + k * 40},976 C{C + k * 34},860 {C + k * 26},720 {C + k * 22},604", P["gold2"], 7))
        out.append(line(f"M{C + k * 44},980 Q{C + k * 110},998 {C + k * 168},976", P["gold2"], 7))
    # the body of the coat
    body = ("M262,410 Q360,384 458,410 C476,480 464,560 448,612 L272,612 C256,560 244,480 262,410 Z")
    out.append(two_tone(doc, body, BLACK[0], BLACK[1], right_shade(244, 476, 390, 612, 0.62)))
    # crimson waistcoat panel, double-breasted with gold buttons
    vest = "M318,404 L402,404 L414,606 L306,606 Z"
    out.append(two_tone(doc, vest, CRIMSON[0], CRIMSON[1], right_shade(306, 414, 404, 606, 0.6)))
    for y in (450, 500, 550):
        for x in (338, 382):
            out.append(f'<circle cx="{x}" cy="{y}" r="6" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2.5"/>')
    out.append(line("M306,606 L318,404 M414,606 L402,404", P["gold2"], 6))
    # cravat and the jewel at his throat
    out.append(outline("M336,400 L384,400 L372,446 L360,460 L348,446 Z", P["cream3"], DETAIL + 1))
    out.append(brave.gem(C, 412, 13, EYES))
    # lapels
    for k in (-1, 1):
        out.append(outline(f"M{C + k * 34},396 L{C + k * 86},404 L{C + k * 62},500 L{C + k * 44},494 Z", BLACK[1], DETAIL + 1))
        out.append(line(f"M{C + k * 80},408 L{C + k * 60},494", P["gold2"], 4))
    # sash belt
    out.append(outline("M270,580 L450,580 L452,612 L268,612 Z", P["gold2"], DETAIL + 1))
    out.append(line("M274,592 L446,592", P["gold1"], 3))
    out.append(f'<circle cx="{C}" cy="596" r="16" fill="{P["gold3"]}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>' + brave.gem(C, 596, 10, P["purple3"]))
    return "".join(out)


def epaulettes(doc):
    out = []
    for k in (-1, 1):
        cx = C + k * 98
        d = f"M{cx - 52},424 C{cx - 54},376 {cx + 54},376 {cx + 52},424 C{cx + 20},436 {cx - 20},436 {cx - 52},424 Z"
        g = doc.lin([(0, P["gold4"]), (0.5, P["gold3"]), (1, P["gold1"])])
        out.append(outline(d, g, LINE - 1))
        for i in range(7):
            fx = cx - 44 + i * 14.6
            out.append(line(f"M{f(fx)},428 L{f(fx + k * 2)},452", P["gold2"], 6) + line(f"M{f(fx)},428 L{f(fx + k * 2)},452", INK, 1.5, 0.6))
        out.append(brave.gem(cx, 404, 9, EYES))
    return "".join(out)


def arms(doc):
    """Screen left: a hand on his hip; screen right: a teacup lifted at his chest."""
    out, hands = [], []
    for side, (sh, el, hd) in (("L", ((262, 420), (214, 528), (286, 590))), ("R", ((458, 420), (490, 540), (430, 484)))):
        p = f"M{sh[0]},{sh[1]} L{el[0]},{el[1]} L{f(el[0] + (hd[0] - el[0]) * 0.8)},{f(el[1] + (hd[1] - el[1]) * 0.8)}"
        out.append(f'<path d="{p}" fill="none" stroke="{INK}" stroke-width="{56 + 2 * LINE}" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{p}" fill="none" stroke="{BLACK[0]}" stroke-width="56" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="M{el[0]},{el[1]} L{f(el[0] + (hd[0] - el[0]) * 0.8)},{f(el[1] + (hd[1] - el[1]) * 0.8)}" fill="none" stroke="{BLACK[1]}" stroke-width="16" stroke-linecap="round" transform="translate(7,4)"/>')
        cx, cy = el[0] + (hd[0] - el[0]) * 0.8, el[1] + (hd[1] - el[1]) * 0.8
        # crimson cuffs turned back with gold piping
        out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="30" fill="{CRIMSON[0]}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
                   f'<circle cx="{f(cx)}" cy="{f(cy)}" r="23" fill="none" stroke="{P["gold2"]}" stroke-width="4"/>')
    hands.append(hand(286, 590, -120, P["white"]))
    return "".join(out), "".join(hands)


def teacup(doc):
    porcelain = doc.lin([(0, P["white"]), (1, P["cream1"])])
    x, y = 430, 470
    return (f'<g transform="translate({x},{y})">'
            f'<ellipse cx="0" cy="16" rx="58" ry="13" fill="{porcelain}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
            f'<path d="M-36,-30 L36,-30 Q36,12 0,12 Q-36,12 -36,-30 Z" fill="{porcelain}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
            f'<path d="M36,-22 Q58,-18 36,0" fill="none" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
            f'<ellipse cx="0" cy="-30" rx="36" ry="7" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="{DETAIL}"/>'
            f'<path d="M-32,-16 Q0,-10 32,-16" stroke="{P["gold2"]}" stroke-width="5" fill="none"/>'
            f'<path d="M-10,-44 q-8,-12 2,-24 M10,-46 q-8,-14 4,-28" stroke="{P["white"]}" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.8"/></g>'
            # the gloved fingers under the saucer
            f'<path d="M398,496 C400,476 462,476 464,496 C460,512 402,512 398,496 Z" fill="{P["white"]}" stroke="{INK}" stroke-width="{DETAIL + 1}"/>'
            f'<path d="M414,498 L414,506 M430,500 L430,508 M446,498 L446,506" stroke="{INK}" stroke-width="2" opacity="0.4"/>')


def horns(doc):
    """Two great ram's horns curling out from the temples and back round under themselves."""
    out = []
    for k in (-1, 1):
        bx = C + k * 58
        d = (f"M{bx - k * 18},176 C{bx - k * 4},96 {bx + k * 80},40 {bx + k * 150},66 "
             f"C{bx + k * 214},92 {bx + k * 222},190 {bx + k * 170},226 C{bx + k * 128},254 {bx + k * 84},226 {bx + k * 92},186 "
             f"C{bx + k * 100},156 {bx + k * 140},160 {bx + k * 146},184 C{bx + k * 150},200 {bx + k * 136},208 {bx + k * 128},200 "
             f"C{bx + k * 150},190 {bx + k * 146},156 {bx + k * 118},150 C{bx + k * 82},144 {bx + k * 62},178 {bx + k * 70},210 "
             f"C{bx + k * 52},180 {bx + k * 44},150 {bx + k * 20},168 Z")
        g = doc.lin([(0, "#5a4a70"), (0.45, "#2e2340"), (1, "#120b1a")], user=(bx, 40, bx + k * 160, 240))
        out.append(outline(d, g, LINE))
        # growth rings across the horn's sweep
        for (x0, y0, x1, y1) in ((30, 110, 52, 132), (62, 74, 74, 104), (102, 58, 104, 92), (146, 66, 136, 98), (184, 100, 160, 122)):
            out.append(line(f"M{bx + k * x0},{y0} Q{bx + k * (x0 + x1) / 2 + k * 6},{(y0 + y1) / 2} {bx + k * x1},{y1}", "#5a4a70", 3.5, 0.8))
        out.append(line(f"M{bx + k * 10},150 C{bx + k * 30},100 {bx + k * 80},70 {bx + k * 130},74", "#fff", 6, 0.3))
    return "".join(out)


def face(doc):
    out = [two_tone(doc, FACE, P["skin"], P["skin_shade"], "M420,180 C452,250 432,322 360,356 L470,360 L470,180 Z")]
    # slightly pointed ears
    for k in (-1, 1):
        ex = C + k * 88
        out.insert(0, two_tone(doc, f"M{ex},248 C{ex + k * 30},236 {ex + k * 50},214 {ex + k * 58},204 C{ex + k * 50},250 {ex + k * 34},290 {ex},300 Z",
                               P["skin"], P["skin_shade"], f"M{ex + k * 10},230 L{ex + k * 70},200 L{ex + k * 70},310 L{ex + k * 10},310 Z", LINE - 1))
    out.append(eye(doc, 316, -1, EYES, "regal") + eye(doc, 404, 1, EYES, "regal"))
    out.append(line("M363,298 L358,312 L365,314", P["skin_shade"], 4))
    # a small amused smile, one corner up
    out.append(line("M342,328 Q362,336 380,324", INK, DETAIL) + line("M380,324 l6,-4", INK, 2.5))
    # brows: one level, one raised in amusement
    out.append(line("M292,240 Q314,226 340,232", "#8c84a8", 5) + line("M380,226 Q404,210 430,220", "#8c84a8", 5))
    return "".join(out)


def fringe(doc):
    d = ("M256,250 C236,120 484,120 464,250 C470,300 470,340 462,380 C452,360 448,330 446,300 C444,270 436,246 428,230 "
         "C420,220 400,200 384,196 L392,236 C372,220 360,200 356,186 C346,214 322,238 300,250 L306,218 C290,232 280,252 276,276 "
         "C270,320 266,356 258,380 C250,340 250,296 256,250 Z")
    out = [two_tone(doc, d, SILVER[0], SILVER[1], "M410,120 L500,120 L500,400 L440,400 C456,300 446,190 410,120 Z")]
    out.append(line("M290,176 Q330,148 378,152", "#fff", 10, 0.6))
    out.append(line("M330,170 Q312,200 312,222 M394,168 Q410,190 410,214", SILVER[1], DETAIL))
    # a crown of dark gold, low on the brow
    out.append(outline("M300,168 L312,130 L330,156 L346,118 L360,150 L374,118 L390,156 L408,130 L420,168 Q360,150 300,168 Z", P["gold2"], DETAIL + 1))
    out.append(brave.gem(C, 146, 10, EYES))
    return "".join(out)


def build():
    d = Doc(*SIZE)
    d.add(f'<ellipse cx="{C}" cy="1050" rx="230" ry="24" fill="{INK}" opacity="0.28"/>')
    d.add(cape(d))
    d.add(head_group(hair_back(d)))
    # the coat's dark back shows between its open front skirts, behind the legs
    d.add(outline("M292,600 L428,600 L452,990 L268,990 Z", BLACK[1], DETAIL))
    d.add(legs(d))
    d.add(coat(d))
    d.add(collar(d))
    a, hands = arms(d)
    d.add(a)
    d.add(epaulettes(d))
    d.add(head_group(face(d) + fringe(d) + horns(d)))
    d.add(teacup(d))
    d.add(hands)
    return d.svg()
