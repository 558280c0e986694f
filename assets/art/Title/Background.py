"""Title background: the café at the foot of the demon castle, at night.

Layout on the 1080 x 1920 canvas: the top third is sky (moon, stars) for the logo, the castle
and the café fill the middle, and the bottom fifth is a quiet cobbled square for the button.
Big soft lights are radial gradients rather than blurs: they cost nothing to render.
"""
import random

from kit import P, Doc, f, sparkle_path, heart_path, bat_wing_path
import chibi

SIZE = (1080, 1920)
W, H = SIZE
GROUND = 1560  # where the café meets the square


def sky(d):
    g = d.lin([(0, P["night0"]), (0.22, P["night1"]), (0.48, P["night2"]), (0.62, "#5a2070"),
               (0.72, P["dusk"]), (0.8, "#b2476e")], user=(0, 0, 0, H))
    d.add(f'<rect width="{W}" height="{H}" fill="{g}"/>')
    # faint nebula clouds
    for cx, cy, rx, ry, col, op in ((260, 520, 520, 200, P["purple3"], 0.22), (900, 760, 420, 160, P["crimson3"], 0.16),
                                    (540, 180, 600, 160, P["purple2"], 0.25)):
        neb = d.rad([(0, col, op), (1, col, 0)])
        d.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{neb}"/>')


def stars(d, rng):
    dots = []
    for _ in range(230):
        x = rng.uniform(0, W)
        y = 1150 * (rng.random() ** 1.6)  # denser at the top
        r = rng.choice((0.8, 1.0, 1.2, 1.5, 1.9, 2.4))
        op = 0.35 + 0.6 * rng.random() * (1 - y / 1400)
        col = rng.choice((P["white"], P["white"], P["lamp3"], P["purple4"]))
        dots.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{col}" opacity="{f(op)}"/>')
    d.add("<g>" + "".join(dots) + "</g>")
    tw = []
    for x, y, r in ((120, 150, 16), (330, 90, 10), (980, 620, 12), (70, 560, 11), (610, 60, 9), (460, 300, 8),
                    (200, 860, 10), (1020, 140, 9)):
        tw.append(f'<path d="{sparkle_path(x, y, r, 0.16)}" fill="{P["lamp3"]}"/>')
    d.add(f'<g filter="{d.glow(3, P["lamp2"], 0.8)}">' + "".join(tw) + "</g>")


def moon(d):
    cx, cy, r = 800, 330, 118
    halo = d.rad([(0, P["lamp3"], 0.55), (0.3, P["lamp2"], 0.22), (0.6, P["purple4"], 0.08), (1, P["purple4"], 0)])
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r * 4}" fill="{halo}"/>')
    disc = d.rad([(0, "#fffbea"), (0.7, "#fbefc8"), (1, "#ead49a")], cx=0.42, cy=0.38, r=0.62)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{disc}"/>')
    cr = []
    for x, y, rr, op in ((-40, -30, 26, 0.18), (30, 20, 18, 0.16), (-10, 52, 14, 0.14), (52, -46, 12, 0.14),
                         (-62, 30, 10, 0.12), (10, -70, 9, 0.12)):
        cr.append(f'<circle cx="{cx + x}" cy="{cy + y}" r="{rr}" fill="#c9a86a" opacity="{op}"/>')
    d.add("".join(cr))
    # puffy clouds drifting across the moon, lit from above
    cloud(d, cx - 40, cy + 92, 1.0)
    cloud(d, cx - 470, cy + 260, 0.75)
    cloud(d, cx + 120, cy + 330, 0.6)


def cloud(d, x, y, s):
    """A flat-bottomed cumulus of overlapping puffs; (x, y) is the middle of its base."""
    puffs = ((-150, -10, 34), (-100, -34, 48), (-36, -52, 62), (34, -40, 54), (96, -22, 42), (150, -6, 30))
    g = d.lin([(0, "#d6a8e0"), (0.45, "#8d5aa8"), (1, "#3f1d62")], user=(0, y - 110 * s, 0, y + 6 * s))
    shapes = "".join(f'<circle cx="{f(x + px * s)}" cy="{f(y + py * s)}" r="{f(r * s)}"/>' for px, py, r in puffs)
    base = f'<rect x="{f(x - 170 * s)}" y="{f(y - 30 * s)}" width="{f(340 * s)}" height="{f(36 * s)}" rx="{f(18 * s)}"/>'
    flat = d.clip(f'<rect x="{f(x - 300 * s)}" y="{f(y - 200 * s)}" width="{f(600 * s)}" height="{f(206 * s)}"/>')
    # a rim of moonlight: the same puffs a little higher in a pale tone, showing only on top
    d.add(f'<g fill="#f1d9f5" opacity="0.55" clip-path="{flat}" transform="translate(0,{f(-4 * s)})">{shapes}</g>')
    d.add(f'<g fill="{g}" clip-path="{flat}">{shapes}{base}</g>')


def bats(d):
    out = []
    for x, y, s, rot in ((690, 470, 0.34, -10), (760, 520, 0.26, 8), (620, 540, 0.22, -4), (300, 610, 0.2, 6)):
        out.append(f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
                   f'<path d="{bat_wing_path(1)}"/><path d="{bat_wing_path(1, True)}"/>'
                   f'<ellipse cx="0" cy="4" rx="12" ry="16"/>'
                   f'<path d="M-10,-8 L-8,-22 L-2,-12 Z M10,-8 L8,-22 L2,-12 Z"/></g>')
    d.add(f'<g fill="{P["stone0"]}" opacity="0.9">' + "".join(out) + "</g>")


def spire(x, base, w, h, roof):
    """A round tower with a pointed roof: returns (tower, roof) paths."""
    tower = f"M{x - w / 2},{base} L{x - w / 2},{base - h} L{x + w / 2},{base - h} L{x + w / 2},{base} Z"
    r = (f"M{x - w / 2 - 10},{base - h} L{x},{base - h - roof} L{x + w / 2 + 10},{base - h} "
         f"Q{x},{base - h + 12} {x - w / 2 - 10},{base - h} Z")
    return tower + " " + r


def battlement(x0, x1, y, tooth=22, gap=16, depth=20):
    d = f"M{x0},{y + 400} L{x0},{y}"
    x = x0
    while x + tooth <= x1:
        d += f" L{x},{y - depth} L{x + tooth},{y - depth} L{x + tooth},{y}"
        x += tooth
        if x + gap > x1:
            break
        d += f" L{x + gap},{y}"
        x += gap
    d += f" L{x1},{y} L{x1},{y + 400} Z"
    return d


def window(x, y, w, h):
    """An arched window opening."""
    r = w / 2
    return f"M{x},{y + h} L{x},{y + r} A{r},{r} 0 0 1 {x + w},{y + r} L{x + w},{y + h} Z"


def far_castle(d):
    # a misty ridge and distant towers, lighter with distance
    ridge = "M0,1130 C160,1090 300,1120 420,1080 C560,1040 700,1100 820,1070 C940,1040 1010,1080 1080,1060 L1080,1600 L0,1600 Z"
    d.add(f'<path d="{ridge}" fill="#4a2266" opacity="0.9"/>')
    towers = [spire(140, 1110, 44, 150, 90), spire(230, 1100, 34, 100, 70), spire(960, 1080, 46, 170, 100),
              spire(880, 1090, 30, 90, 60)]
    d.add(f'<path d="{" ".join(towers)}" fill="#3f1d5c"/>')
    wins = [window(132, 1010, 14, 24), window(953, 960, 14, 26), window(224, 1040, 11, 18)]
    d.add(f'<g fill="{P["lamp1"]}" opacity="0.75" filter="{d.glow(4, P["lamp0"], 0.7)}"><path d="{" ".join(wins)}"/></g>')
    mist = d.lin([(0, P["dusk"], 0), (0.5, "#c25a86", 0.35), (1, P["dusk"], 0)])
    d.add(f'<rect x="0" y="1040" width="{W}" height="160" fill="{mist}"/>')


def main_castle(d):
    stone = d.lin([(0, P["stone2"]), (1, P["stone1"])], user=(0, 640, 0, 1400))
    shapes = [
        # central keep
        spire(540, 1200, 150, 330, 200),
        spire(430, 1200, 70, 250, 130),
        spire(650, 1200, 70, 250, 130),
        spire(300, 1250, 90, 220, 130),
        spire(790, 1250, 96, 260, 150),
        spire(210, 1300, 56, 170, 100),
        spire(880, 1300, 60, 190, 110),
        battlement(250, 830, 1080),
        battlement(120, 960, 1190, 26, 18, 24),
    ]
    d.add(f'<path d="{" ".join(shapes)}" fill="{stone}"/>')
    # faint masonry courses on the walls
    masonry = d.pattern(48, 28, f'<path d="M0,27 H48 M24,0 V13.5 M0,14 H48 M0,14 V28" stroke="{P["stone0"]}" stroke-width="2" fill="none"/>')
    d.add(f'<path d="{" ".join(shapes)}" fill="{masonry}" opacity="0.35"/>')
    # moonlit right-hand edges: the moon sits up and to the right
    edges = []
    for x, base, w, h, roof in ((540, 1200, 150, 330, 200), (650, 1200, 70, 250, 130), (790, 1250, 96, 260, 150),
                                (880, 1300, 60, 190, 110), (430, 1200, 70, 250, 130), (300, 1250, 90, 220, 130)):
        edges.append(f"M{x + w / 2 - 6},{base - h} L{x + w / 2},{base - h} L{x + w / 2},{base} L{x + w / 2 - 6},{base} Z")
        edges.append(f"M{x},{base - h - roof} L{x + w / 2 + 10},{base - h} L{x + w / 2 + 2},{base - h + 2} Z")
    d.add(f'<path d="{" ".join(edges)}" fill="{P["stone4"]}" opacity="0.7"/>')
    # banners on the keep
    for x in (488, 592):
        d.add(f'<path d="M{x - 14},930 L{x + 14},930 L{x + 14},1010 L{x},996 L{x - 14},1010 Z" fill="{P["crimson1"]}"/>'
              f'<path d="{heart_path(x, 956, 7)}" fill="{P["gold2"]}"/>')
    # a rose window on the keep and a scatter of lit windows
    d.add(f'<circle cx="540" cy="810" r="34" fill="{P["lamp1"]}" filter="{d.glow(10, P["lamp0"], 0.8)}"/>')
    petals = "".join(f'<path d="M540,810 L{540 + 30 * c},{810 + 30 * s}" />' for c, s in
                     ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7)))
    d.add(f'<g stroke="{P["stone1"]}" stroke-width="5">{petals}</g><circle cx="540" cy="810" r="10" fill="{P["stone1"]}"/>')
    lit = [window(x, y, w, h) for x, y, w, h in (
        (520, 900, 40, 70), (418, 1010, 24, 44), (638, 1010, 24, 44), (288, 1080, 24, 44), (778, 1060, 26, 48),
        (198, 1170, 22, 38), (868, 1160, 22, 40), (360, 1120, 20, 34), (712, 1120, 20, 34), (470, 1110, 20, 34),
        (590, 1110, 20, 34), (150, 1250, 20, 32), (930, 1250, 20, 32))]
    warm = d.lin([(0, P["lamp3"]), (0.5, P["lamp2"]), (1, P["lamp0"])])
    d.add(f'<g filter="{d.glow(7, P["lamp1"], 0.8)}"><path d="{" ".join(lit)}" fill="{warm}"/></g>')
    dark = [window(x, y, w, h) for x, y, w, h in ((320, 990, 20, 34), (810, 1150, 20, 34), (250, 1220, 18, 30))]
    d.add(f'<path d="{" ".join(dark)}" fill="{P["stone0"]}"/>')
    # mist at the castle's feet
    mist = d.lin([(0, "#c25a86", 0), (0.6, "#a1487a", 0.45), (1, "#6a2a66", 0.8)])
    d.add(f'<rect x="0" y="1200" width="{W}" height="180" fill="{mist}"/>')


def cafe(d, rng):
    x0, x1 = 200, 880
    top = 990
    # festoon lights strung from the café out to the edges of the picture
    strings = [((x0 + 10, 1060), (0, 990), 60), ((x1 - 10, 1060), (W, 980), 60)]
    bulbs = []
    wires = []
    for (ax, ay), (bx, by), sag in strings:
        mx, my = (ax + bx) / 2, max(ay, by) + sag
        wires.append(f"M{ax},{ay} Q{mx},{my} {bx},{by}")
        for i in range(1, 9):
            t = i / 9
            x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * mx + t * t * bx
            y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * my + t * t * by
            bulbs.append((x, y + 8))
    d.add(f'<path d="{" ".join(wires)}" fill="none" stroke="{P["stone0"]}" stroke-width="3"/>')

    # façade: warm stone with a brick pattern
    brick = d.pattern(60, 36, f'<rect width="60" height="36" fill="{P["stone3"]}"/>'
                      f'<path d="M0,17.5 H60 M0,35.5 H60 M30,0 V17.5 M0,18 V36 M60,18 V36" stroke="{P["stone1"]}" stroke-width="3" opacity="0.55"/>'
                      f'<path d="M2,2 H28 M32,20 H58" stroke="{P["stone4"]}" stroke-width="2" opacity="0.35"/>')
    body = f"M{x0},{GROUND} L{x0},{top + 40} L{x0 + 40},{top} L{x1 - 40},{top} L{x1},{top + 40} L{x1},{GROUND} Z"
    d.add(f'<path d="{body}" fill="{brick}" stroke="{P["stone0"]}" stroke-width="4"/>')
    # night shade over the façade, lighter towards the lamps below
    shade = d.lin([(0, P["stone0"], 0.55), (0.45, P["stone0"], 0.15), (1, P["lamp0"], 0.18)])
    d.add(f'<path d="{body}" fill="{shade}"/>')
    # roof ledge with gold trim
    d.add(f'<path d="M{x0 - 20},{top + 44} L{x0 + 30},{top - 8} L{x1 - 30},{top - 8} L{x1 + 20},{top + 44} Z" '
          f'fill="{P["crimson1"]}" stroke="{P["stone0"]}" stroke-width="4"/>')
    d.add(f'<path d="M{x0 - 20},{top + 44} L{x1 + 20},{top + 44}" stroke="{P["gold2"]}" stroke-width="6"/>')
    d.add(f'<path d="M{x0 + 30},{top - 8} L{x1 - 30},{top - 8}" stroke="{P["gold3"]}" stroke-width="4"/>')

    # upper floor: a lit arched window with a balcony and two succubi looking out
    wx, wy, ww, wh = 370, 1050, 340, 200
    glow = d.rad([(0, P["lamp3"]), (0.55, P["lamp2"]), (1, P["lamp0"])], cy=0.7, r=0.75)
    win = window(wx, wy, ww, wh)
    d.add(f'<path d="{win}" fill="{glow}" stroke="{P["stone0"]}" stroke-width="6" filter="{d.glow(14, P["lamp1"], 0.75)}"/>')
    d.add(f'<path d="M{wx + ww / 2},{wy} V{wy + wh} M{wx},{wy + 100} H{wx + ww}" stroke="{P["wood1"]}" stroke-width="6" opacity="0.55"/>')
    # the hostesses waving from upstairs, lit from behind by the room
    pair = [chibi.look(hair="long", horns="curl", accessory="ribbon", pose="wave"),
            chibi.look(hair="twintails", hair_color=("#e86a9a", "#b8406e"), eyes=P["attr_water"], horns="small",
                       outfit=("#5a2590", "#3a1560"), accessory="hairpin", accessory_color=P["crimson3"])]
    rail_y = 1208
    # the balcony hides them below the waist
    hide = d.clip(f'<rect x="{wx - 80}" y="0" width="{ww + 160}" height="{rail_y + 50}"/>')
    d.add(f'<g clip-path="{hide}">'
          + f'<g filter="{d.glow(5, P["lamp2"], 0.8, 0.2)}">'
          + chibi.figure(d, 474, 1276, 0.66, pair[0])
          + chibi.figure(d, 612, 1282, 0.63, pair[1]) + "</g></g>")
    # balcony
    d.add(f'<rect x="{wx - 40}" y="{rail_y + 42}" width="{ww + 80}" height="18" rx="4" fill="{P["stone2"]}" stroke="{P["stone0"]}" stroke-width="4"/>')
    bars = " ".join(f"M{x},{rail_y} V{rail_y + 42}" for x in range(wx - 26, wx + ww + 40, 22))
    d.add(f'<path d="{bars}" stroke="{P["stone0"]}" stroke-width="6"/>')
    d.add(f'<rect x="{wx - 40}" y="{rail_y - 6}" width="{ww + 80}" height="12" rx="6" fill="{P["gold1"]}" stroke="{P["stone0"]}" stroke-width="3"/>')

    # hanging sign over the door
    sx, sy, sw, sh = 370, 950, 340, 70
    sign = d.lin([(0, P["purple2"]), (1, P["purple0"])])
    d.add(f'<rect x="{sx}" y="{sy}" width="{sw}" height="{sh}" rx="14" fill="{sign}" stroke="{P["gold2"]}" stroke-width="5" '
          f'filter="{d.shadow(0, 5, 3, P["stone0"], 0.6)}"/>')
    d.add(f'<text x="{sx + sw / 2 + 14}" y="{sy + 50}" font-family="MotoyaLMaru" font-size="40" text-anchor="middle" '
          f'fill="{P["gold4"]}" stroke="{P["ink"]}" stroke-width="6" paint-order="stroke" stroke-linejoin="round" '
          f'filter="{d.glow(3, P["lamp1"], 0.6)}">サキュバス喫茶</text>')
    d.add(f'<path d="{heart_path(sx + 30, sy + 32, 11)}" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="3"/>')

    # ground floor: awning, two big windows and the door
    gy = 1346
    aw_top, aw_h = gy - 14, 56
    # awning stripes
    stripes = []
    n = 14
    step = (x1 + 20 - (x0 - 20)) / n
    for i in range(n):
        xa = x0 - 20 + i * step
        col = P["crimson2"] if i % 2 == 0 else P["cream2"]
        stripes.append(f'<path d="M{f(xa)},{aw_top} L{f(xa + step)},{aw_top} L{f(xa + step)},{aw_top + aw_h} '
                       f'Q{f(xa + step / 2)},{aw_top + aw_h + 22} {f(xa)},{aw_top + aw_h} Z" fill="{col}"/>')
    d.add(f'<g filter="{d.shadow(0, 8, 5, P["stone0"], 0.6)}">' + "".join(stripes) + "</g>")
    aw_shade = d.lin([(0, P["white"], 0.25), (0.4, P["white"], 0), (1, P["crimson0"], 0.35)])
    d.add(f'<rect x="{x0 - 20}" y="{aw_top}" width="{x1 - x0 + 40}" height="{aw_h + 22}" fill="{aw_shade}"/>')
    d.add(f'<rect x="{x0 - 26}" y="{aw_top - 8}" width="{x1 - x0 + 52}" height="12" rx="6" fill="{P["gold2"]}" stroke="{P["stone0"]}" stroke-width="3"/>')
    # shop windows
    shop = d.lin([(0, P["lamp2"]), (0.6, P["lamp1"]), (1, P["lamp0"])])
    for wx0 in (x0 + 40, x1 - 40 - 170):
        d.add(f'<rect x="{wx0}" y="{gy + 50}" width="170" height="{GROUND - gy - 70}" rx="6" fill="{shop}" stroke="{P["wood1"]}" stroke-width="8" '
              f'filter="{d.glow(10, P["lamp1"], 0.6)}"/>')
        d.add(f'<path d="M{wx0 + 85},{gy + 50} V{GROUND - 20} M{wx0},{gy + 80} H{wx0 + 170}" stroke="{P["wood1"]}" stroke-width="5"/>')
        # a cup painted on the glass
        d.add(f'<path d="M{wx0 + 62},{gy + 100} h46 v10 a23,16 0 0 1 -46,0 Z" fill="{P["crimson1"]}" opacity="0.55"/>')
    # door
    dx, dw = 480, 120
    d.add(f'<path d="{window(dx, gy + 40, dw, GROUND - gy - 40)}" fill="{P["wood2"]}" stroke="{P["stone0"]}" stroke-width="5"/>')
    d.add(f'<path d="{window(dx + 18, gy + 70, dw - 36, 64)}" fill="{shop}"/>')
    d.add(f'<path d="M{dx + 60},{gy + 150} V{GROUND}" stroke="{P["wood1"]}" stroke-width="4"/>')
    d.add(f'<circle cx="{dx + 74}" cy="{gy + 192}" r="5" fill="{P["gold3"]}"/><circle cx="{dx + 46}" cy="{gy + 192}" r="5" fill="{P["gold3"]}"/>')
    # wall lanterns either side of the door
    for lx in (dx - 26, dx + dw + 26):
        halo = d.rad([(0, P["lamp2"], 0.75), (0.4, P["lamp1"], 0.25), (1, P["lamp0"], 0)])
        d.add(f'<circle cx="{lx}" cy="{gy + 92}" r="90" fill="{halo}"/>')
        d.add(f'<path d="M{lx - 12},{gy + 78} h24 l-4,30 h-16 Z" fill="{P["lamp3"]}" stroke="{P["stone0"]}" stroke-width="3"/>'
              f'<path d="M{lx - 15},{gy + 78} h30 l-15,-14 Z" fill="{P["stone0"]}"/>')
    # steps
    d.add(f'<rect x="{dx - 20}" y="{GROUND - 4}" width="{dw + 40}" height="14" rx="3" fill="{P["stone2"]}" stroke="{P["stone0"]}" stroke-width="3"/>')

    # a heart plaque on the door
    d.add(f'<path d="{heart_path(dx + dw / 2, gy + 156, 12)}" fill="{P["crimson3"]}" stroke="{P["gold2"]}" stroke-width="3"/>')
    # potted topiaries at the corners and a chalkboard menu by the door
    for px in (x0 + 14, x1 - 14):
        d.add(f'<path d="M{px - 26},{GROUND - 50} L{px + 26},{GROUND - 50} L{px + 20},{GROUND + 4} L{px - 20},{GROUND + 4} Z" '
              f'fill="{P["crimson1"]}" stroke="{P["stone0"]}" stroke-width="4" stroke-linejoin="round"/>'
              f'<rect x="{px - 30}" y="{GROUND - 58}" width="60" height="12" rx="4" fill="{P["gold2"]}" stroke="{P["stone0"]}" stroke-width="3"/>')
        bush = d.rad([(0, "#5fae6a"), (0.7, "#2f6e45"), (1, "#1d4a30")], cx=0.4, cy=0.35)
        d.add(f'<circle cx="{px}" cy="{GROUND - 96}" r="42" fill="{bush}" stroke="{P["stone0"]}" stroke-width="4"/>'
              f'<circle cx="{px - 14}" cy="{GROUND - 110}" r="9" fill="#8fd18f" opacity="0.5"/>')
    bx, by = 392, GROUND - 92
    d.add(f'<path d="M{bx - 40},{GROUND + 6} L{bx - 26},{by} M{bx + 40},{GROUND + 6} L{bx + 26},{by}" stroke="{P["wood1"]}" stroke-width="7" stroke-linecap="round"/>'
          f'<rect x="{bx - 38}" y="{by - 6}" width="76" height="80" rx="6" fill="#1f2a26" stroke="{P["wood2"]}" stroke-width="6"/>'
          f'<path d="M{bx - 24},{by + 18} h48 M{bx - 24},{by + 34} h34 M{bx - 24},{by + 50} h42" stroke="{P["cream2"]}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
          f'<path d="{heart_path(bx + 20, by + 4, 6)}" fill="{P["crimson4"]}"/>')

    # the festoon bulbs glow in front of everything behind them
    halos = []
    bl = []
    for i, (x, y) in enumerate(bulbs):
        col = (P["lamp2"], P["crimson4"], P["lamp1"])[i % 3]
        halos.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="26" fill="url(#bulbhalo)"/>')
        bl.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="7" fill="{col}" stroke="{P["stone0"]}" stroke-width="2"/>')
    d.defs(f'<radialGradient id="bulbhalo"><stop offset="0" stop-color="{P["lamp2"]}" stop-opacity="0.6"/>'
           f'<stop offset="1" stop-color="{P["lamp1"]}" stop-opacity="0"/></radialGradient>')
    d.add("".join(halos) + "".join(bl))


def lamp_post(d, x, base, h):
    post = (f"M{x - 8},{base} L{x - 6},{base - h} L{x + 6},{base - h} L{x + 8},{base} Z "
            f"M{x - 22},{base} L{x + 22},{base} L{x + 14},{base - 26} L{x - 14},{base - 26} Z")
    d.add(f'<path d="{post}" fill="{P["stone0"]}"/>')
    top = base - h
    halo = d.rad([(0, P["lamp2"], 0.8), (0.35, P["lamp1"], 0.3), (1, P["lamp0"], 0)])
    d.add(f'<circle cx="{x}" cy="{top - 30}" r="150" fill="{halo}"/>')
    d.add(f'<path d="M{x - 20},{top - 6} L{x - 26},{top - 56} L{x + 26},{top - 56} L{x + 20},{top - 6} Z" fill="{P["lamp3"]}" '
          f'stroke="{P["stone0"]}" stroke-width="5"/>'
          f'<path d="M{x - 34},{top - 56} L{x},{top - 84} L{x + 34},{top - 56} Z M{x - 24},{top - 6} h48 v8 h-48 Z" fill="{P["stone0"]}"/>'
          f'<path d="M{x},{top - 56} V{top - 6}" stroke="{P["stone0"]}" stroke-width="3"/>')


def square(d, rng):
    # cobbled square: dark stone, warm light spilling from the café
    g = d.lin([(0, P["stone2"]), (0.3, P["stone1"]), (1, P["stone0"])], user=(0, GROUND, 0, H))
    d.add(f'<rect x="0" y="{GROUND}" width="{W}" height="{H - GROUND}" fill="{g}"/>')
    cob = []
    y = GROUND + 8
    row = 0
    while y < H:
        t = (y - GROUND) / (H - GROUND)
        rh = 10 + 40 * t  # stones grow as they come closer
        rw = 26 + 90 * t
        x = -rw / 2 if row % 2 else 0
        while x < W + rw:
            jitter = rng.uniform(-0.1, 0.1) * rw
            cob.append(f'<rect x="{f(x + jitter + 3)}" y="{f(y)}" width="{f(rw - 6)}" height="{f(rh - 4)}" rx="{f(rh / 2.4)}"/>')
            x += rw
        y += rh
        row += 1
    d.add(f'<g fill="{P["stone3"]}" opacity="0.22">' + "".join(cob) + "</g>")
    spill = d.rad([(0, P["lamp1"], 0.55), (0.5, P["lamp0"], 0.18), (1, P["lamp0"], 0)], cx=540, cy=GROUND, r=520, user=True)
    d.add(f'<ellipse cx="540" cy="{GROUND + 40}" rx="620" ry="260" fill="{spill}"/>')
    # darken the bottom so the start button sits on calm ground
    fade = d.lin([(0, P["stone0"], 0), (0.5, P["stone0"], 0.55), (1, P["night0"], 0.85)], user=(0, 1560, 0, H))
    d.add(f'<rect x="0" y="1560" width="{W}" height="{H - 1560}" fill="{fade}"/>')


def vignette(d):
    v = d.rad([(0, P["night0"], 0), (0.65, P["night0"], 0), (1, P["night0"], 0.6)], r=0.75)
    d.add(f'<rect width="{W}" height="{H}" fill="{v}"/>')


def build():
    rng = random.Random(20261223)  # fixed seed: the same picture every build
    d = Doc(W, H)
    sky(d)
    stars(d, rng)
    moon(d)
    bats(d)
    far_castle(d)
    main_castle(d)
    cafe(d, rng)
    square(d, rng)
    lamp_post(d, 90, 1640, 300)
    lamp_post(d, 990, 1640, 300)
    vignette(d)
    return d.svg()
