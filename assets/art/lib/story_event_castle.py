"""Event pictures set in the castle's great rooms: the queen in the moonlight, the great door
opening on the hero, the demon lord awakening."""
import math
import random

from kit import P, f, rrect, sparkle_path
import hall
import story_event as se
import tachie

W, H, INK = se.W, se.H, se.INK
SIZE = (W, H)
MOON = "#fbefc8"  # the moon's face (as the café windows paint it)
MOONLIGHT = "#e6dcff"  # its light on stone and skin


# ---- the throne room


def _pillar(d, x, w, top, bottom, rim=P["stone4"]):
    g = d.lin([(0, P["stone2"]), (0.55, P["stone1"]), (1, P["stone0"])], 0, 0, 1, 0)
    out = [f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(bottom - top)}" fill="{g}" stroke="{P["stone0"]}" stroke-width="5"/>',
           f'<path d="M{f(x + w * 0.3)},{f(top + 40)} V{f(bottom - 40)} M{f(x + w * 0.62)},{f(top + 40)} V{f(bottom - 40)}" '
           f'stroke="{P["stone0"]}" stroke-width="4" opacity="0.6"/>',
           f'<rect x="{f(x + w - 7)}" y="{f(top)}" width="5" height="{f(bottom - top)}" fill="{rim}" opacity="0.7"/>']
    for y, h in ((top - 40, 40), (bottom, 50)):
        out.append(rrect(x - 22, y, w + 44, h, 6, fill=P["stone2"], stroke=P["stone0"], stroke_width=5))
        out.append(f'<rect x="{f(x - 20)}" y="{f(y + 3)}" width="{f(w + 40)}" height="5" fill="{P["stone4"]}" opacity="0.5"/>')
    return "".join(out)


def _checker_floor(d, top, light, dark):
    """Polished stone squares in perspective, down from the far wall."""
    out = [f'<rect x="0" y="{top}" width="{W}" height="{H - top}" fill="{dark}"/>']
    tiles = []
    rows = [top + (H - top) * (k / 9) ** 1.5 for k in range(10)]  # rows spread out towards the viewer
    sc = lambda y: (y - (top - 260)) / (H - (top - 260))
    for i in range(len(rows) - 1):
        ya, yb = rows[i], rows[i + 1]
        for j in range(-8, 8):
            if (i + j) % 2:
                continue
            u0, u1 = j * 170, (j + 1) * 170
            tiles.append(f"M{f(540 + u0 * sc(ya))},{f(ya)} L{f(540 + u1 * sc(ya))},{f(ya)} L{f(540 + u1 * sc(yb))},{f(yb)} "
                         f"L{f(540 + u0 * sc(yb))},{f(yb)} Z")
    out.append(f'<path d="{" ".join(tiles)}" fill="{light}"/>')
    sheen = d.lin([(0, P["white"], 0.1), (1, P["white"], 0)], user=(0, top, 0, top + 500))
    out.append(f'<rect x="0" y="{top}" width="{W}" height="500" fill="{sheen}"/>')
    cs = d.lin([(0, INK, 0.6), (1, INK, 0)])
    out.append(f'<rect x="0" y="{top}" width="{W}" height="60" fill="{cs}"/>')
    return "".join(out)


def _carpet(d, top, x0, x1):
    g = d.lin([(0, P["crimson0"]), (0.5, P["crimson1"]), (1, P["crimson0"])], user=(0, top, 0, H))
    path = f"M{x0},{top} L{x1},{top} L{540 + (x1 - 540) * 2.6},{H} L{540 - (540 - x0) * 2.6},{H} Z"
    inner = f"M{x0 + 14},{top} L{x1 - 14},{top} L{540 + (x1 - 554) * 2.6},{H} L{540 - (526 - x0) * 2.6},{H} Z"
    return (f'<path d="{path}" fill="{P["gold1"]}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{inner}" fill="{g}"/>')


def _banner_pair(d, xs, y, ramp):
    return "".join(hall.banner(d, x, y, 110, 420, ramp, "crown", P["gold3"]) for x in xs)


def throne(d, cx, top, w, base, glow_col=P["crimson3"]):
    """The demon lord's throne: a tall back with three gothic spires, red velvet inside."""
    x0, x1 = cx - w / 2, cx + w / 2
    g = d.lin([(0, P["stone2"]), (1, P["stone0"])])
    spires = (f"M{f(x0)},{f(base)} V{f(top + 300)} L{f(x0 + w * 0.12)},{f(top + 120)} L{f(x0 + w * 0.24)},{f(top + 300)} "
              f"L{f(x0 + w * 0.32)},{f(top + 230)} L{f(cx)},{f(top)} L{f(x1 - w * 0.32)},{f(top + 230)} L{f(x1 - w * 0.24)},{f(top + 300)} "
              f"L{f(x1 - w * 0.12)},{f(top + 120)} L{f(x1)},{f(top + 300)} V{f(base)} Z")
    out = [f'<path d="{spires}" fill="{g}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
           f'<path d="{spires}" fill="none" stroke="{P["gold1"]}" stroke-width="3" opacity="0.7" transform="translate({f(cx)},{f(base)}) scale(0.94) translate({f(-cx)},{f(-base)})"/>']
    vel = d.lin([(0, P["crimson1"]), (1, P["crimson0"])])
    inner = hall.pointed_path(cx - w * 0.3, top + 260, w * 0.6, base - top - 260)
    out.append(f'<path d="{inner}" fill="{vel}" stroke="{P["gold2"]}" stroke-width="5"/>')
    for x, y, r in ((cx, top + 160, 20), (x0 + w * 0.12, top + 200, 12), (x1 - w * 0.12, top + 200, 12)):
        out.append(se.glow(d, x, y, r * 4, glow_col, 0.6))
        out.append(f'<path d="M{f(x)},{f(y - r)} L{f(x + r * 0.7)},{f(y)} L{f(x)},{f(y + r)} L{f(x - r * 0.7)},{f(y)} Z" fill="{glow_col}" '
                   f'stroke="{INK}" stroke-width="3"/>')
    return "".join(out)


def _dais(d, cx, y, w, steps=3, rim=P["stone4"]):
    out = []
    for k in range(steps):
        ww = w + k * 120
        yy = y + k * 46
        out.append(rrect(cx - ww / 2, yy, ww, 50, 6, fill=P["stone2"] if k % 2 == 0 else P["stone1"], stroke=P["stone0"], stroke_width=4))
        out.append(f'<rect x="{f(cx - ww / 2 + 6)}" y="{f(yy + 3)}" width="{f(ww - 12)}" height="5" fill="{rim}" opacity="0.6"/>')
    return "".join(out)


def _great_window(d, x, y, w, h, rng):
    """The tall window behind the throne, the full moon in it."""
    out = [f'<path d="{hall.pointed_path(x - 30, y - 30, w + 60, h + 30)}" fill="{P["stone2"]}" stroke="{P["stone0"]}" stroke-width="6"/>']
    path = hall.pointed_path(x, y, w, h)
    sky = d.lin([(0, P["night0"]), (0.6, P["night1"]), (1, P["night2"])])
    out.append(f'<path d="{path}" fill="{sky}"/>')
    clip = d.clip(f'<path d="{path}"/>')
    mx, my = x + w * 0.6, y + h * 0.17
    inside = [se.glow(d, mx, my, 420, MOONLIGHT, 0.55), f'<circle cx="{f(mx)}" cy="{f(my)}" r="115" fill="{MOON}"/>',
              f'<circle cx="{f(mx + 30)}" cy="{f(my - 20)}" r="26" fill="#efe0b4" opacity="0.7"/>',
              f'<circle cx="{f(mx - 46)}" cy="{f(my + 40)}" r="18" fill="#efe0b4" opacity="0.6"/>',
              se.motes(rng, 30, (x, y, x + w, y + h * 0.7), P["white"], (1, 2.6), (0.4, 0.9))]
    out.append(f'<g clip-path="{clip}">{"".join(inside)}</g>')
    # stone tracery: mullions, a transom and a rose
    tr = [f"M{f(x + w * k / 4)},{f(y + w * 0.4)} V{f(y + h)}" for k in (1, 2, 3)]
    tr.append(f"M{f(x)},{f(y + h * 0.62)} H{f(x + w)}")
    out.append(f'<path d="{" ".join(tr)}" stroke="{P["stone0"]}" stroke-width="12"/>')
    out.append(f'<path d="{" ".join(tr)}" stroke="{P["stone2"]}" stroke-width="5"/>')
    out.append(f'<path d="{path}" fill="none" stroke="{P["stone0"]}" stroke-width="8"/>')
    return "".join(out)


def moonlit_queen():
    """ルクレツィア alone in the throne room, in the moonlight from the great window."""
    d = se.doc()
    rng = random.Random(1501)
    d.add(se.stone_wall(d, 0, 1240, (P["stone0"], P["stone1"], P["stone2"]), rng, 110, 56))
    dark = d.lin([(0, P["night0"], 0.8), (0.5, P["night0"], 0.2), (1, P["night0"], 0.5)])
    d.add(f'<rect width="{W}" height="1240" fill="{dark}"/>')
    d.add(_great_window(d, 250, 170, 580, 980, rng))
    d.add(_pillar(d, 40, 120, 120, 1240) + _pillar(d, 920, 120, 120, 1240))
    d.add(_banner_pair(d, (190, 780), 240, (P["purple3"], P["purple2"], P["purple0"])))
    d.add(_checker_floor(d, 1240, P["stone2"], P["stone0"]))
    d.add(_carpet(d, 1240, 430, 650))
    # the moonbeam falls from the moon onto her; the empty throne stands dark against it
    beam = d.lin([(0, MOONLIGHT, 0), (0.15, MOONLIGHT, 0.3), (0.7, MOONLIGHT, 0.14), (1, MOONLIGHT, 0)], user=(0, 340, 0, 1800))
    d.add(f'<path d="M520,340 L740,340 L980,1800 L140,1800 Z" fill="{beam}"/>')
    d.add(_dais(d, 540, 1190, 560))
    d.add(throne(d, 540, 450, 560, 1200, P["purple4"]))
    d.add(se.glow(d, 560, 1680, 200, MOONLIGHT, 0.55, rx=420))
    d.add(se.glow(d, 540, 800, 420, P["purple4"], 0.35))
    feet, s = 1700, 1.2
    d.add(se.lady(d, 9, 540, feet, s))
    # a cool rim of moonlight on her right, and a few rose petals drifting down the beam
    d.add(se.motes(rng, 50, (180, 300, 950, 1600), MOONLIGHT, (1.5, 4), (0.3, 0.85)))
    petals = []
    for _ in range(14):
        x, y = rng.uniform(120, 960), rng.uniform(350, 1450)
        if (x - 540) ** 2 + (y - se.head_y(feet, s)) ** 2 < 170 ** 2:
            continue
        a = rng.uniform(0, 360)
        petals.append(f'<path d="M0,-12 C10,-8 10,8 0,12 C-10,8 -10,-8 0,-12 Z" transform="translate({f(x)},{f(y)}) rotate({f(a)})" '
                      f'fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2" opacity="0.9"/>')
    d.add("".join(petals))
    d.add(se.sparkles(rng, 12, (200, 250, 900, 1300), (P["white"], MOONLIGHT), keep=(se.face_zone(540, feet, s),)))
    d.add(se.bottom_fade(d, P["night0"], 0.6))
    d.add(se.vignette(d, 0.75))
    return d.svg()


# ---- the great door


def hero_silhouette():
    """The hero as a shape against the light, feet at (0, 0), about 620 tall: spiky hair, the
    winged circlet, cape, sword lowered in his right hand, kite shield on his left arm."""
    hair = ("M-50,-548 L-66,-590 L-40,-588 L-40,-628 L-12,-604 L6,-644 L22,-604 L52,-626 L44,-588 L66,-582 "
            "L50,-546 Z")
    wings = ("M40,-576 L96,-626 L86,-600 L108,-606 L82,-580 L98,-578 L60,-556 Z "
             "M-40,-576 L-96,-626 L-86,-600 L-108,-606 L-82,-580 L-98,-578 L-60,-556 Z")
    cape = ("M-92,-492 C-128,-380 -150,-260 -150,-130 L-104,-170 L-74,-140 L-66,-210 L66,-210 L112,-118 "
            "L170,-150 L250,-96 C236,-230 204,-380 96,-492 Z")
    body = ("M-18,-520 H18 V-498 C60,-496 98,-490 112,-466 C118,-420 104,-380 92,-350 L70,-330 L66,-290 "
            "L96,-160 L104,-20 L130,-6 L130,8 L66,8 L62,-150 L28,-270 L-24,-270 L-58,-150 L-64,8 L-128,8 "
            "L-128,-6 L-100,-20 L-94,-160 L-66,-290 L-70,-330 L-92,-350 C-104,-380 -118,-420 -112,-466 "
            "C-98,-490 -60,-496 -18,-498 Z")
    arm = "M-104,-470 C-132,-420 -140,-360 -134,-300 L-112,-296 C-110,-350 -100,-400 -84,-440 Z"
    sword = ("M-126,-300 L-140,-286 L-116,-270 Z M-150,-300 L-100,-280 L-104,-270 L-154,-290 Z "
             "M-130,-282 L-114,-274 L-236,-40 L-250,-20 L-246,-46 Z")
    shield = "M86,-450 C120,-446 160,-440 178,-430 C176,-340 150,-270 118,-220 C96,-270 80,-340 80,-430 Z"
    shape = (f'<ellipse cx="0" cy="-556" rx="44" ry="52"/><path d="{hair}"/><path d="{wings}"/><path d="{cape}"/>'
             f'<path d="{body}"/><path d="{arm}"/><path d="{sword}"/><path d="{shield}"/>')
    # backlit edges: the light catches the rim of the shield and the blade
    edges = (f'<path d="{shield}" fill="none" stroke="{P["lamp2"]}" stroke-width="3" opacity="0.5"/>'
             f'<path d="M-114,-274 L-236,-40" stroke="{P["lamp3"]}" stroke-width="3" opacity="0.7"/>')
    return shape, edges


def great_door():
    """The great door swings open and the hero stands in the blaze of light."""
    d = se.doc()
    rng = random.Random(1601)
    d.add(se.stone_wall(d, 0, 1300, (P["stone0"], P["stone1"], P["stone2"]), rng, 110, 56))
    d.add(_checker_floor(d, 1300, P["stone1"], P["stone0"]))
    ax, ay, aw, ah = 190, 170, 700, 1130
    # the stone arch and the glare beyond it
    d.add(f'<path d="{hall.arch_path(ax - 50, ay - 50, aw + 100, ah + 50)}" fill="{P["stone2"]}" stroke="{P["stone0"]}" stroke-width="6"/>')
    vs = []
    cx, cy, r0, r1 = ax + aw / 2, ay + aw / 2, aw / 2, aw / 2 + 50
    for i in range(1, 13):
        a = math.pi * i / 13
        vs.append(f"M{f(cx - r0 * math.cos(a))},{f(cy - r0 * math.sin(a))} L{f(cx - r1 * math.cos(a))},{f(cy - r1 * math.sin(a))}")
    d.add(f'<path d="{" ".join(vs)}" stroke="{P["stone0"]}" stroke-width="4"/>')
    glare = d.rad([(0, P["white"]), (0.35, P["lamp3"]), (0.75, P["lamp2"]), (1, P["lamp1"])], cx=540, cy=900, r=640, user=True)
    d.add(f'<path d="{hall.arch_path(ax, ay, aw, ah)}" fill="{glare}"/>')
    # light floods across the floor and through the air
    floor_light = d.lin([(0, P["lamp3"], 0.85), (0.4, P["lamp2"], 0.35), (1, P["lamp1"], 0.05)], user=(0, 1300, 0, H))
    d.add(f'<path d="M330,1300 L750,1300 L1240,{H} L-160,{H} Z" fill="{floor_light}"/>')
    d.add(se.rays(d, 540, 860, 26, 1500, P["lamp3"], 0.24, width=0.45, seed=16))
    # the two leaves, swung in towards us
    wood = d.lin([(0, P["wood1"]), (1, P["wood0"])], 0, 0, 1, 0)
    for k in (1, -1):
        def X(x):
            return 540 + k * (x - 540)
        hinge, edge = X(190), X(360)
        leaf = (f"M{f(hinge)},{ay + aw / 2} Q{f(X(250))},260 {f(edge)},110 L{f(edge)},1360 L{f(hinge)},1300 Z")
        d.add(f'<path d="{leaf}" fill="{wood}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
        lines = " ".join(f"M{f(X(190 + 170 * t))},{f(520 - 380 * t ** 0.8 + 40)} L{f(X(190 + 170 * t))},{f(1300 + 60 * t)}"
                         for t in (0.33, 0.66))
        d.add(f'<path d="{lines}" stroke="{INK}" stroke-width="4" opacity="0.6"/>')
        for yb in (560, 900, 1200):
            d.add(f'<path d="M{f(hinge)},{yb} L{f(edge)},{yb - 60 + yb * 0.05}" stroke="{P["stone0"]}" stroke-width="26"/>')
            d.add(f'<path d="M{f(hinge)},{yb - 8} L{f(edge)},{yb - 68 + yb * 0.05}" stroke="{P["stone3"]}" stroke-width="4" opacity="0.8"/>')
        # the free edge catches the light
        d.add(f'<path d="M{f(edge)},112 L{f(edge)},1358" stroke="{P["lamp2"]}" stroke-width="9" opacity="0.9"/>')
        d.add(f'<circle cx="{f(X(330))}" cy="800" r="22" fill="none" stroke="{P["gold2"]}" stroke-width="8"/>')
    # the hero: a dark shape with the light bleeding round him, and his long shadow towards us
    feet = 1290
    d.add(f'<path d="M500,{feet} L580,{feet} L760,{H} L320,{H} Z" fill="{INK}" opacity="0.55"/>')
    shape, edges = hero_silhouette()
    halo = d.blur(10, 0.3)
    d.add(f'<g transform="translate(540,{feet})"><g fill="{P["white"]}" filter="{halo}" opacity="0.95">{shape}</g>'
          f'<g fill="{P["stone0"]}">{shape}</g>{edges}</g>')
    keep = ((540, 1000, 330), (540, 700, 150))  # no dust in front of him
    d.add(se.motes(rng, 90, (160, 200, 920, 1500), P["lamp3"], (1.5, 4.5), (0.35, 0.9), keep=keep))
    d.add(se.sparkles(rng, 10, (240, 250, 840, 1200), (P["white"], P["gold4"]), size=(10, 26), keep=keep))
    d.add(se.bottom_fade(d, P["night0"], 0.5))
    d.add(se.vignette(d, 0.7))
    return d.svg()


# ---- the demon lord


def _horn(k):
    """A great ram's horn from the top of his head (left k=1, right k=-1), curling out, down
    and round beside the ear, as on his standing picture."""
    cx, cy = 540 - k * 190, 440  # the centre of the curl
    pts, widths = [], []
    n = 22
    for i in range(n):
        t = i / (n - 1)
        a = math.radians(-20 - 330 * t)  # from the crown of the head up, out, down and in
        r = 140 * (1 - 0.6 * t)
        pts.append((cx + k * r * math.cos(a), cy + r * math.sin(a)))
        widths.append(92 * (1 - t) + 18)
    return tachie.ribbon(pts, widths)


def demon_lord():
    """The demon lord awakens on his throne: a vast dark shape, crimson eyes, a purple aura."""
    d = se.doc()
    rng = random.Random(1701)
    d.add(se.stone_wall(d, 0, 1350, (P["night0"], P["stone0"], P["stone1"]), rng, 110, 56))
    d.add(_pillar(d, 20, 110, 80, 1350, P["purple3"]) + _pillar(d, 950, 110, 80, 1350, P["purple3"]))
    d.add(_checker_floor(d, 1350, P["stone1"], P["night0"]))
    # the aura: a great purple bloom behind him, tongues of it rising
    d.add(se.glow(d, 540, 700, 760, P["purple3"], 0.75))
    d.add(se.rays(d, 540, 620, 22, 1200, P["purple4"], 0.35, width=0.5, seed=17))
    d.add(throne(d, 540, 90, 760, 1380, P["crimson3"]))
    d.add(_dais(d, 540, 1380, 820, 3, P["purple4"]))
    tongue = d.lin([(0, P["purple4"], 0), (0.5, P["purple3"], 0.6), (1, P["purple2"], 0.8)])
    flames = []
    for k in range(11):
        x = 110 + k * 86 + rng.uniform(-20, 20)
        h = rng.uniform(380, 720)
        w = rng.uniform(70, 120)
        flames.append(f"M{f(x - w)},1500 C{f(x - w)},{f(1500 - h * 0.5)} {f(x + w * 0.2)},{f(1500 - h * 0.6)} {f(x)},{f(1500 - h)} "
                      f"C{f(x + w * 0.5)},{f(1500 - h * 0.6)} {f(x + w)},{f(1500 - h * 0.4)} {f(x + w)},1500 Z")
    d.add(f'<path d="{" ".join(flames)}" fill="{tongue}" opacity="0.75"/>')
    # everything of him is in deep shadow; the aura behind draws his outline in light
    rim = P["purple4"]
    coat = d.lin([(0, P["stone1"]), (1, P["stone0"])])
    silver = d.lin([(0, "#a49cc0"), (0.6, "#5e5880"), (1, "#2e2844")])

    def X(x, k):
        return f(540 + k * (x - 540))

    # the cape over the throne's arms, down the steps, crimson lining at its edges
    for k in (1, -1):
        cape = (f"M{X(400, k)},700 C{X(300, k)},740 {X(230, k)},820 {X(200, k)},960 C{X(170, k)},1120 {X(110, k)},1330 {X(60, k)},1600 "
                f"Q{X(150, k)},1640 {X(240, k)},1606 Q{X(320, k)},1650 {X(400, k)},1610 Q{X(470, k)},1640 540,1620 L540,760 Z")
        d.add(f'<path d="{cape}" fill="{coat}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
        lining = (f"M{X(200, k)},960 C{X(170, k)},1120 {X(110, k)},1330 {X(60, k)},1600 Q{X(110, k)},1624 {X(150, k)},1626 "
                  f"C{X(170, k)},1380 {X(210, k)},1160 {X(240, k)},990 Z")
        d.add(f'<path d="{lining}" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="4"/>')
        d.add(f'<path d="M{X(400, k)},700 C{X(300, k)},740 {X(230, k)},820 {X(200, k)},960 C{X(170, k)},1120 {X(110, k)},1330 {X(60, k)},1600" '
              f'fill="none" stroke="{rim}" stroke-width="5" opacity="0.85"/>')
        folds = f"M{X(330, k)},900 Q{X(300, k)},1250 {X(280, k)},1600 M{X(420, k)},1000 Q{X(400, k)},1300 {X(380, k)},1610"
        d.add(f'<path d="{folds}" fill="none" stroke="{P["stone2"]}" stroke-width="5" opacity="0.9"/>')
    # the high collar standing up behind his head, crimson inside
    for k in (1, -1):
        collar = f"M{X(480, k)},700 C{X(390, k)},660 {X(350, k)},560 {X(372, k)},430 L{X(420, k)},450 C{X(420, k)},560 {X(450, k)},640 {X(510, k)},690 Z"
        d.add(f'<path d="{collar}" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="5"/>')
        d.add(f'<path d="M{X(372, k)},430 C{X(350, k)},560 {X(390, k)},660 {X(480, k)},700" fill="none" stroke="{P["gold2"]}" stroke-width="4" opacity="0.85"/>')
    # long silver hair falling behind the shoulders to the chest
    for k in (1, -1):
        lock = f"M{X(452, k)},470 C{X(420, k)},600 {X(410, k)},800 {X(420, k)},1000 L{X(470, k)},960 C{X(480, k)},820 {X(500, k)},700 {X(520, k)},600 Z"
        d.add(f'<path d="{lock}" fill="{silver}" stroke="{INK}" stroke-width="5"/>')
        d.add(f'<path d="M{X(440, k)},560 C{X(426, k)},700 {X(424, k)},840 {X(430, k)},960" fill="none" stroke="#e6e4f0" stroke-width="3" opacity="0.45"/>')
    d.add(f'<path d="M512,620 V700 H568 V620 Z" fill="{P["stone0"]}" stroke="{INK}" stroke-width="4"/>')
    # the coat: broad shoulders, crimson waistcoat, a gold belt
    body = "M390,712 C440,690 490,686 540,690 C590,686 640,690 690,712 L704,900 L680,1010 L400,1010 L376,900 Z"
    d.add(f'<path d="{body}" fill="{P["stone0"]}" stroke="{INK}" stroke-width="6"/>')
    d.add(f'<path d="M500,700 L540,740 L580,700 L592,990 L488,990 Z" fill="{P["crimson0"]}" stroke="{INK}" stroke-width="4"/>'
          + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{P["gold1"]}" stroke="{INK}" stroke-width="2"/>'
                    for y in (800, 860, 920) for x in (516, 564))
          + f'<path d="M526,720 L540,706 L554,720 L540,748 Z" fill="{P["crimson3"]}" stroke="{P["gold3"]}" stroke-width="2.5"/>'
          + f'<rect x="392" y="962" width="296" height="26" rx="6" fill="{P["gold1"]}" stroke="{INK}" stroke-width="4"/>'
          + f'<circle cx="540" cy="975" r="12" fill="{P["purple2"]}" stroke="{P["gold3"]}" stroke-width="3"/>')
    # seated: the coat's skirts over his knees and the legs down to the steps
    d.add(f'<path d="M400,1000 L680,1000 L720,1130 L700,1420 L600,1420 L560,1150 L520,1150 L480,1420 L380,1420 L360,1130 Z" '
          f'fill="{P["stone0"]}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    d.add(f'<path d="M360,1130 L400,1000 M720,1130 L680,1000" stroke="{rim}" stroke-width="3" opacity="0.6"/>'
          f'<path d="M540,1000 V1150" stroke="{P["gold1"]}" stroke-width="4" opacity="0.8"/>')
    for k in (1, -1):
        # arms resting on the throne, white gloves on the ends of its arms
        arm = f"M{X(392, k)},730 C{X(340, k)},800 {X(320, k)},880 {X(300, k)},990 L{X(360, k)},1010 C{X(372, k)},920 {X(392, k)},840 {X(420, k)},790 Z"
        d.add(f'<path d="{arm}" fill="{P["stone0"]}" stroke="{INK}" stroke-width="5"/>')
        d.add(f'<path d="M{X(300, k)},990 L{X(360, k)},1010" stroke="{P["crimson2"]}" stroke-width="8"/>')
        d.add(f'<ellipse cx="{X(322, k)}" cy="1026" rx="34" ry="24" fill="#6e6890" stroke="{INK}" stroke-width="4"/>')
        # gold-fringed epaulettes
        d.add(f'<ellipse cx="{X(400, k)}" cy="722" rx="60" ry="30" fill="{P["gold1"]}" stroke="{INK}" stroke-width="5"/>'
              f'<path d="M{X(350, k)},716 Q{X(400, k)},690 {X(450, k)},716" fill="none" stroke="{P["gold3"]}" stroke-width="4" opacity="0.8"/>'
              + "".join(f'<path d="M{X(x, k)},748 v26" stroke="{P["gold1"]}" stroke-width="6" stroke-linecap="round"/>'
                        for x in range(352, 452, 14)))
    # the head: a face in shadow, pointed ears, the fringe, a small crown
    for k in (1, -1):
        d.add(f'<path d="M{X(470, k)},520 L{X(426, k)},478 L{X(476, k)},556 Z" fill="{P["stone1"]}" stroke="{INK}" stroke-width="4"/>')
    d.add(f'<path d="M466,480 C466,590 506,640 540,652 C574,640 614,590 614,480 C614,400 466,400 466,480 Z" fill="{P["stone1"]}" '
          f'stroke="{INK}" stroke-width="5"/>')
    d.add(f'<path d="M448,500 C436,410 480,378 540,378 C600,378 644,410 632,500 L616,560 L606,470 L578,500 L560,452 L540,500 L520,452 '
          f'L502,500 L474,470 L464,560 Z" fill="{silver}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    d.add(f'<path d="M470,420 Q540,386 610,420" fill="none" stroke="#e6e4f0" stroke-width="5" opacity="0.6"/>')
    d.add(f'<path d="M500,392 L506,352 L524,376 L540,340 L556,376 L574,352 L580,392 Z" fill="{P["gold2"]}" stroke="{INK}" stroke-width="4" '
          f'stroke-linejoin="round"/><circle cx="540" cy="378" r="6" fill="{P["crimson3"]}"/>')
    horn = d.lin([(0, P["stone3"]), (1, P["stone0"])])
    for k in (1, -1):
        d.add(f'<path d="{_horn(k)}" fill="{horn}" stroke="{INK}" stroke-width="6"/>')
        d.add(f'<path d="{_horn(k)}" fill="none" stroke="{rim}" stroke-width="3" opacity="0.55" transform="translate({-5 * k},-5)"/>')
    # the eyes open: crimson, glowing, with a thin streak of light
    eye_glow = d.glow(10, P["crimson3"], 0.95)
    eyes = []
    for k in (1, -1):
        ex = 540 - k * 34
        eyes.append(f'<path d="M{ex - 26 * k},568 Q{ex},544 {ex + 24 * k},556 Q{ex + 4 * k},580 {ex - 26 * k},568 Z" fill="{P["crimson4"]}"/>'
                    f'<circle cx="{ex}" cy="563" r="4" fill="{P["white"]}"/>')
    d.add(f'<g filter="{eye_glow}">{"".join(eyes)}</g>')
    d.add(se.glow(d, 540, 562, 110, P["crimson3"], 0.5, rx=190))
    d.add(se.motes(rng, 80, (40, 200, 1040, 1600), P["purple4"], (2, 5), (0.4, 0.9), keep=((540, 540, 200),)))
    d.add(se.sparkles(rng, 10, (60, 200, 1020, 1300), (P["purple4"], P["white"]), size=(8, 20), keep=((540, 540, 220),)))
    d.add(se.bottom_fade(d, P["night0"], 0.6))
    d.add(se.vignette(d, 0.8))
    return d.svg()
