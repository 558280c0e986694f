"""The café hall seen from the front and a little above: one geometry for every stage.

The layout places the door, the counter, the tables and the customers on this picture, so the
fixed points below must not move. SVG coordinates, y down (the game's y-up value is 1920 - y):

- back wall from the top to WALL_Y; the status bar hides y < 200.
- the doorway, an arch x 420-660, y 250-590 (the Door sprite covers it exactly).
- the left wall corner x 0-340 stays plain: the counter and the register stand there.
- the floor from WALL_Y down; tables stand at y 690, 960, 1230 (x 250 and 830) and
  (540, 1360); the roster panel hides y > 1490.

A stage is a theme (colours and a set of decorations); hall(theme) draws it.
"""
import math
import random

from kit import P, Doc, f, heart_path, sparkle_path, rrect

W, H = 1080, 1920
WALL_Y = 590  # where the back wall meets the floor
DOOR = (420, 250, 240, 340)  # the doorway: x, y (arch top), width, height
VX, VY = 540, -1500  # vanishing point: high camera, gentle convergence
TABLES = ((250, 690), (830, 690), (250, 960), (830, 960), (250, 1230), (830, 1230), (540, 1360))


# ---- floor projection


def t_of(y):
    """Scale of the floor at screen row y (1 at the bottom edge)."""
    return (y - VY) / (H - VY)


def px(u, y):
    """Screen x of floor coordinate u (px from the centre line, measured at the bottom) at row y."""
    return VX + u * t_of(y)


def rows(c=0.03):
    """Screen rows of evenly spaced depth lines, from the bottom edge up to the wall."""
    out = []
    k = 0
    while True:
        y = VY + (H - VY) / (1 + c * k)
        if y <= WALL_Y:
            break
        out.append(y)
        k += 1
    out.append(WALL_Y)
    return out


def quad(u0, u1, ya, yb):
    return (f"M{f(px(u0, ya))},{f(ya)} L{f(px(u1, ya))},{f(ya)} "
            f"L{f(px(u1, yb))},{f(yb)} L{f(px(u0, yb))},{f(yb)} Z")


def arch_path(x, y, w, h):
    """Round-topped opening: (x, y) the top-left of its box."""
    r = w / 2
    return f"M{f(x)},{f(y + h)} V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} V{f(y + h)} Z"


def pointed_path(x, y, w, h):
    """Gothic pointed arch: (x, y) the top-left of its box."""
    r = w * 0.8
    return (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + w * 0.55)} A{f(r)},{f(r)} 0 0 1 {f(x + w / 2)},{f(y)} "
            f"A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + w * 0.55)} L{f(x + w)},{f(y + h)} Z")


def flame(x, y, s=1.0, color=None):
    """A candle flame whose base is at (x, y)."""
    c = color or P["lamp2"]
    return (f'<path d="M{f(x)},{f(y - 24 * s)} C{f(x + 9 * s)},{f(y - 13 * s)} {f(x + 7 * s)},{f(y - 2 * s)} {f(x)},{f(y)} '
            f'C{f(x - 7 * s)},{f(y - 2 * s)} {f(x - 9 * s)},{f(y - 13 * s)} {f(x)},{f(y - 24 * s)} Z" fill="{c}"/>'
            f'<path d="M{f(x)},{f(y - 12 * s)} C{f(x + 3 * s)},{f(y - 7 * s)} {f(x + 3 * s)},{f(y - 2 * s)} {f(x)},{f(y - 1 * s)} '
            f'C{f(x - 3 * s)},{f(y - 2 * s)} {f(x - 3 * s)},{f(y - 7 * s)} {f(x)},{f(y - 12 * s)} Z" fill="{P["lamp3"]}"/>')


def halo(d, x, y, r, strength=0.6, color=None):
    col = color or P["lamp1"]
    g = d.rad([(0, P["lamp2"], strength), (0.35, col, strength * 0.4), (1, col, 0)])
    return f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{g}"/>'


def candle(d, x, y, h=30, lit=True, s=1.0):
    """A standing candle, its foot at (x, y)."""
    out = [f'<rect x="{f(x - 6 * s)}" y="{f(y - h)}" width="{f(12 * s)}" height="{f(h)}" rx="3" fill="{P["cream3"]}" '
           f'stroke="{P["ink"]}" stroke-width="2.5"/>',
           f'<rect x="{f(x + 1 * s)}" y="{f(y - h + 3)}" width="{f(4 * s)}" height="{f(h - 6)}" fill="{P["cream1"]}"/>']
    if lit:
        out.insert(0, halo(d, x, y - h - 10, 60 * s, 0.55))
        out.append(flame(x, y - h - 1, s))
    return "".join(out)


# ---- the stages

BASE = {
    "stone": (P["stone1"], P["stone2"], P["stone3"]),  # mortar, block, lit block
    "wall_tint": None,  # (colour, opacity) washed over the stone
    "wainscot": (P["wood3"], P["wood1"]),
    "trim": P["gold2"],
    "floor": "planks",
    "floor_col": (P["wood3"], P["wood2"], P["wood1"]),
    "rug": (P["crimson2"], P["crimson1"], P["gold2"]),
    "sky": (P["night1"], P["dusk"]),
    "crystal": P["gold4"],  # drops on the chandelier
    "lamps": 1.0,  # brightness of the sconces (0 = unlit)
    "deco": (),
    "dust": False,
}


def theme(**kw):
    t = dict(BASE)
    t.update(kw)
    return t


STAGES = {
    0: theme(stone=("#1f1726", "#2d2433", "#3a3040"), wall_tint=("#6b6070", 0.18), wainscot=("#6a5448", "#3a2b25"),
             trim="#8a7a5a", floor="planks", floor_col=("#7a6250", "#5e4a3c", "#3e3029"),
             rug=("#7a4a52", "#4e3036", "#8a7a5a"), sky=(P["night0"], P["night2"]), lamps=0.45,
             deco=("cobwebs", "crates", "candles"), dust=True),
    1: theme(deco=("candles",), lamps=0.8, sky=(P["night2"], "#c2577a")),
    2: theme(deco=("candles", "lanterns", "festoon"), lamps=1.1, sky=(P["night1"], P["dusk"]),
             wall_tint=(P["lamp1"], 0.08), floor_col=(P["wood4"], P["wood3"], P["wood2"]),
             rug=(P["crimson3"], P["crimson1"], P["lamp1"])),
    3: theme(stone=(P["stone1"], "#3d2046", "#532a5c"), floor="checker", floor_col=("#d8c4c0", "#4a2a42", "#2a1a28"),
             rug=(P["crimson2"], P["crimson0"], P["gold3"]), deco=("curtains", "window_curtains", "sconces2"), sky=(P["night1"], "#6a2a6a")),
    4: theme(stone=("#3a2448", "#5a3a6a", "#6e4a80"), wall_tint=("#ffb0d0", 0.10), wainscot=("#f0b6c8", "#b8708a"),
             trim=P["gold3"], floor="tiles", floor_col=("#f6d6e0", "#d8b0d8", "#b890c0"),
             rug=("#ff8fb4", "#d85a8a", P["cream3"]), deco=("bunting", "hearts", "sconces2", "plants_pink"), sky=("#4a2a6a", "#e88ab0")),
    5: theme(stone=("#1e0c16", "#3a1420", "#4e1c28"), wainscot=(P["wood2"], P["wood0"]), floor="flags",
             floor_col=("#6a2c2a", "#4a1c1e", "#2e1014"), rug=(P["crimson2"], P["crimson0"], P["lamp0"]),
             deco=("banners_red", "braziers"), lamps=1.15,
             sky=("#2a0a14", "#c2402a")),
    6: theme(stone=("#101a30", "#1c2c4a", "#284068"), wall_tint=("#3a8ff0", 0.06), wainscot=("#3a5a7a", "#1c2c44"),
             floor="tiles", floor_col=("#5a8ab0", "#3a6890", "#24486a"), rug=("#2a5fb0", "#1a3a78", P["gold2"]),
             deco=("aquarium", "shimmer", "shells"), sky=("#0a1030", "#2a6aa0")),
    7: theme(stone=("#121e18", "#223428", "#2e4a38"), wainscot=(P["wood3"], P["wood1"]), floor="planks",
             floor_col=("#a07a4a", "#7a5a34", "#4e3a22"), rug=("#2e8a4a", "#1c5a30", P["gold2"]),
             deco=("plants", "chimes", "vines"), sky=("#102a30", "#6ab08a")),
    8: theme(stone=("#160a26", "#2a1446", "#3c1e62"), wall_tint=(P["purple3"], 0.08), wainscot=(P["purple2"], P["purple0"]),
             trim=P["gold3"], floor="checker", floor_col=("#8a6ab8", "#2a1446", "#1a0c2e"),
             rug=(P["purple2"], P["purple0"], P["gold3"]), deco=("chandelier", "banners_violet", "curtains_violet"), crystal=P["purple4"], lamps=1.1, sky=(P["night0"], P["purple2"])),
    9: theme(stone=("#2a1a2a", "#4a3448", "#5e4660"), wall_tint=(P["gold3"], 0.08), wainscot=(P["cream1"], P["cream0"]),
             trim=P["gold3"], floor="checker", floor_col=("#efd9ae", "#b8915a", "#7a5a30"),
             rug=(P["crimson2"], P["crimson0"], P["gold3"]), deco=("curtains", "banners_gold", "crest", "glory", "sparkles"), lamps=1.25, sky=(P["dusk"], P["lamp1"])),
}


# ---- wall


def wall(d, t, rng):
    mortar, block, lit = t["stone"]
    d.add(f'<rect width="{W}" height="{WALL_Y}" fill="{mortar}"/>')
    tiles = []
    bh, bw = 44, 92
    for r in range(WALL_Y // bh + 1):
        y = r * bh
        x = -bw / 2 if r % 2 else 0
        while x < W:
            tone = block if rng.random() < 0.7 else lit
            tiles.append(f'<rect x="{f(x + 2)}" y="{y + 2}" width="{bw - 4}" height="{bh - 4}" rx="5" fill="{tone}"/>')
            x += bw
    d.add("<g>" + "".join(tiles) + "</g>")
    if t["wall_tint"]:
        col, op = t["wall_tint"]
        d.add(f'<rect width="{W}" height="{WALL_Y}" fill="{col}" opacity="{f(op)}"/>')
    # the ceiling's shadow at the top, warm lamp light lower down
    g = d.lin([(0, P["stone0"], 0.85), (0.3, P["stone0"], 0.35), (0.75, P["lamp0"], 0.06), (1, P["stone0"], 0.25)],
              user=(0, 0, 0, WALL_Y))
    d.add(f'<rect width="{W}" height="{WALL_Y}" fill="{g}"/>')


def wainscot(d, t):
    top = 470
    light, dark = t["wainscot"]
    g = d.lin([(0, light), (1, dark)])
    d.add(f'<rect x="0" y="{top}" width="{W}" height="{WALL_Y - top}" fill="{g}"/>')
    panels = []
    for x in range(14, W, 118):
        panels.append(rrect(x, top + 24, 100, WALL_Y - top - 44, 8, fill="none", stroke=dark, stroke_width=4))
        panels.append(rrect(x + 3, top + 27, 94, WALL_Y - top - 50, 6, fill="none", stroke=P["white"], stroke_width=1.5,
                            opacity="0.18"))
    d.add("".join(panels))
    d.add(f'<rect x="0" y="{top - 8}" width="{W}" height="16" fill="{t["trim"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<rect x="0" y="{top - 7}" width="{W}" height="4" fill="{P["white"]}" opacity="0.35"/>')
    d.add(f'<rect x="0" y="{WALL_Y - 12}" width="{W}" height="12" fill="{P["wood0"]}" opacity="0.85"/>')


def doorway(d, t):
    x, y, w, h = DOOR
    # stone frame with a keystone
    fr = 26
    d.add(f'<path d="{arch_path(x - fr, y - fr, w + 2 * fr, h + fr)}" fill="{t["stone"][2]}" stroke="{P["stone0"]}" stroke-width="5"/>')
    vs = []
    cx, cy, r0, r1 = x + w / 2, y + w / 2, w / 2, w / 2 + fr
    for i in range(1, 9):
        a = math.pi * i / 9
        vs.append(f"M{f(cx - r0 * math.cos(a))},{f(cy - r0 * math.sin(a))} L{f(cx - r1 * math.cos(a))},{f(cy - r1 * math.sin(a))}")
    for yy in range(int(cy) + 50, y + h, 60):
        vs.append(f"M{x - fr},{yy} h{fr} M{x + w},{yy} h{fr}")
    d.add(f'<path d="{" ".join(vs)}" stroke="{P["stone0"]}" stroke-width="3" opacity="0.8"/>')
    d.add(f'<path d="M{cx - 16},{y - fr - 6} h32 l-6,{fr + 14} h-20 Z" fill="{t["stone"][2]}" stroke="{P["stone0"]}" stroke-width="4"/>')
    # warm light from the corridor behind
    light = d.lin([(0, P["lamp1"]), (0.55, P["lamp2"]), (1, P["lamp3"])])
    d.add(f'<path d="{arch_path(x, y, w, h)}" fill="{light}" stroke="{P["stone0"]}" stroke-width="4"/>')
    clip = d.clip(f'<path d="{arch_path(x, y, w, h)}"/>')
    inner = [
        # the corridor: a far arch and its floor
        f'<path d="{arch_path(x + 70, y + 110, w - 140, h - 160)}" fill="{P["lamp3"]}" opacity="0.8"/>',
        f'<path d="M{x},{y + h} L{x + 70},{y + h - 50} H{x + w - 70} L{x + w},{y + h} Z" fill="{P["lamp0"]}" opacity="0.45"/>',
        f'<path d="M{x},{y} L{x + 70},{y + 130} V{y + h - 50} L{x},{y + h} Z M{x + w},{y} L{x + w - 70},{y + 130} V{y + h - 50} L{x + w},{y + h} Z" '
        f'fill="{P["lamp0"]}" opacity="0.35"/>',
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{d.rad([(0, P["white"], 0.5), (1, P["white"], 0)], cy=0.75)}"/>',
    ]
    d.add(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    # threshold step
    d.add(f'<rect x="{x - 34}" y="{WALL_Y - 10}" width="{w + 68}" height="16" rx="4" fill="{t["stone"][2]}" stroke="{P["stone0"]}" stroke-width="3"/>')


def sconce(d, x, y, t):
    lv = t["lamps"]
    out = []
    if lv > 0:
        out.append(halo(d, x, y - 30, 150 * lv, 0.55 * min(lv, 1.2)))
    out.append(f'<path d="M{x - 22},{y + 34} Q{x},{y + 60} {x + 22},{y + 34} L{x + 10},{y} H{x - 10} Z" '
               f'fill="{t["trim"]}" stroke="{P["ink"]}" stroke-width="3.5"/>')
    out.append(f'<path d="M{x},{y + 44} V{y + 70}" stroke="{P["ink"]}" stroke-width="4"/>')
    out.append(f'<ellipse cx="{x}" cy="{y}" rx="20" ry="6" fill="{t["trim"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    out.append(candle(d, x, y, 34, lit=lv > 0))
    return "".join(out)


def right_window(d, t, x=812, y=228, w=170, h=228):
    sky = d.lin([(0, t["sky"][0]), (1, t["sky"][1])])
    d.add(f'<path d="{pointed_path(x - 14, y - 14, w + 28, h + 28)}" fill="{t["stone"][2]}" stroke="{P["stone0"]}" stroke-width="5"/>')
    d.add(f'<path d="{pointed_path(x, y, w, h)}" fill="{sky}" stroke="{P["stone0"]}" stroke-width="4"/>')
    clip = d.clip(f'<path d="{pointed_path(x, y, w, h)}"/>')
    rng = random.Random(x)
    inside = [f'<circle cx="{f(x + rng.uniform(10, w - 10))}" cy="{f(y + rng.uniform(20, h * 0.6))}" r="{f(rng.uniform(0.8, 2))}" '
              f'fill="{P["white"]}" opacity="0.8"/>' for _ in range(10)]
    inside.append(f'<circle cx="{x + 120}" cy="{y + 70}" r="22" fill="#fbefc8" opacity="0.9"/>')
    inside.append(f'<path d="M{x},{y + h} V{y + 180} L{x + 30},{y + 170} L{x + 44},{y + 120} L{x + 58},{y + 170} L{x + 110},{y + 176} '
                  f'L{x + 126},{y + 140} L{x + 142},{y + 180} L{x + w},{y + 186} V{y + h} Z" fill="{P["stone0"]}" opacity="0.85"/>')
    d.add(f'<g clip-path="{clip}">{"".join(inside)}</g>')
    d.add(f'<path d="M{x + w / 2},{y + 30} V{y + h} M{x},{y + 150} H{x + w}" stroke="{P["stone0"]}" stroke-width="5"/>')
    d.add(f'<rect x="{x - 24}" y="{y + h}" width="{w + 48}" height="14" rx="4" fill="{t["stone"][2]}" stroke="{P["stone0"]}" stroke-width="3"/>')


# ---- floor


def floor(d, t, rng):
    light, mid, dark = t["floor_col"]
    g = d.lin([(0, mid), (1, dark)], user=(0, WALL_Y, 0, H))
    d.add(f'<rect x="0" y="{WALL_Y}" width="{W}" height="{H - WALL_Y}" fill="{g}"/>')
    kind = t["floor"]
    cells, seams = [], []
    if kind == "planks":
        rs = rows(0.045)
        pw = 96
        n = 18
        for i in range(-n, n):
            seams.append(f"M{f(px(i * pw, H))},{H} L{f(px(i * pw, WALL_Y))},{WALL_Y}")
        for k in range(len(rs) - 1):
            ya, yb = rs[k], rs[k + 1]
            for i in range(-n, n):
                if (i * 2 + k) % 4 == 0:
                    seams.append(f"M{f(px(i * pw, ya))},{f(ya)} L{f(px((i + 1) * pw, ya))},{f(ya)}")
                board = random.Random(i * 977 + (k + i * 2) // 4)
                col = board.choice((light, dark, light, mid))
                cells.append(f'<path d="{quad(i * pw, (i + 1) * pw, ya, yb)}" fill="{col}" opacity="{f(board.uniform(0.15, 0.4))}"/>')
        d.add("<g>" + "".join(cells) + "</g>")
        d.add(f'<path d="{" ".join(seams)}" stroke="{P["wood0"]}" stroke-width="3" opacity="0.7"/>')
    else:
        tw = {"checker": 150, "tiles": 120, "flags": 135}[kind]
        rs = rows({"checker": 0.05, "tiles": 0.04, "flags": 0.045}[kind])
        n = 12
        for k in range(len(rs) - 1):
            ya, yb = rs[k], rs[k + 1]
            off = (tw / 2 if k % 2 else 0) if kind == "flags" else 0
            for i in range(-n, n):
                u0, u1 = i * tw + off, (i + 1) * tw + off
                if kind == "checker":
                    col, op = (light, 0.7) if (i + k) % 2 == 0 else (mid, 0.9)
                elif kind == "tiles":
                    col, op = ((light, 0.55) if (i + k) % 2 == 0 else (dark, 0.25))
                else:
                    col, op = rng.choice((light, mid, dark)), rng.uniform(0.3, 0.7)
                # a small gap between stones reads as grout
                gap = 4 if kind != "checker" else 0
                cells.append(f'<path d="{quad(u0 + gap, u1 - gap, ya - gap * 0.6, yb + gap * 0.6)}" fill="{col}" opacity="{f(op)}"/>')
        d.add("<g>" + "".join(cells) + "</g>")
        if kind == "checker":
            # polished: the lamps and the doorway reflect in the stone
            sheen = d.lin([(0, P["white"], 0.18), (1, P["white"], 0)], user=(0, WALL_Y, 0, WALL_Y + 700))
            d.add(f'<rect x="0" y="{WALL_Y}" width="{W}" height="700" fill="{sheen}"/>')
            d.add(f'<rect x="0" y="{WALL_Y}" width="{W}" height="{H - WALL_Y}" fill="{dark}" opacity="0.18"/>')
    # contact shadow under the wall
    cs = d.lin([(0, P["ink"], 0.6), (1, P["ink"], 0)])
    d.add(f'<rect x="0" y="{WALL_Y}" width="{W}" height="46" fill="{cs}"/>')
    # light from the doorway spilling into the room
    sp = d.rad([(0, P["lamp2"], 0.45), (0.5, P["lamp1"], 0.15), (1, P["lamp1"], 0)])
    d.add(f'<ellipse cx="540" cy="{WALL_Y + 60}" rx="330" ry="150" fill="{sp}"/>')


def rug(d, t):
    main, dark, border = t["rug"]
    u = 168  # half width of the runner at the bottom edge
    y0 = WALL_Y + 4
    outer = quad(-u, u, H, y0)
    d.add(f'<path d="{outer}" fill="{P["ink"]}" opacity="0.35" transform="translate(0,8)"/>')
    d.add(f'<path d="{outer}" fill="{border}" stroke="{P["ink"]}" stroke-width="4"/>')
    body = d.lin([(0, dark), (0.3, main), (1, dark)], user=(0, y0, 0, H))
    d.add(f'<path d="{quad(-u + 14, u - 14, H, y0 + 4)}" fill="{body}"/>')
    d.add(f'<path d="{quad(-u + 30, u - 30, H, y0 + 12)}" fill="none" stroke="{border}" stroke-width="3" stroke-dasharray="12 9"/>')
    # a row of diamonds and hearts down the middle
    motif = []
    for k, y in enumerate(rows(0.09)[1:-1]):
        s = t_of(y)
        w_, h_ = 50 * s, 34 * s
        if k % 2 == 0:
            motif.append(f'<path d="M{f(VX)},{f(y - h_)} L{f(VX + w_)},{f(y)} L{f(VX)},{f(y + h_)} L{f(VX - w_)},{f(y)} Z" '
                         f'fill="none" stroke="{border}" stroke-width="{f(3 * s)}" opacity="0.8"/>')
        motif.append(f'<path d="{heart_path(0, 0, 12)}" transform="translate({f(VX)},{f(y)}) scale({f(s)},{f(s * 0.75)})" '
                     f'fill="{border}" opacity="0.75"/>')
    d.add("".join(motif))
    # the bit under the doorway catches the light
    sp = d.rad([(0, P["lamp2"], 0.35), (1, P["lamp2"], 0)])
    d.add(f'<ellipse cx="540" cy="{WALL_Y + 40}" rx="200" ry="70" fill="{sp}"/>')
    if t["dust"]:
        d.add(f'<path d="{quad(-u, u, H, y0)}" fill="#8a8090" opacity="0.3"/>')


# ---- decorations


def deco_candles(d, t, rng):
    # a candle pair on the wainscot ledge either side of the door; the counter corner stays clear
    for x in (720, 760, 1000, 1040):
        d.add(candle(d, x, 466, 24 + (x % 3) * 4, lit=True, s=0.8))


def deco_cobwebs(d, t, rng):
    for (x, y, sx) in ((W, 200, -1), (420, 252, 1), (660, 252, -1)):
        r = 70 if x == W else 44
        lines = []
        for i in range(6):
            a = math.radians(i * 18)
            lines.append(f"M{x},{y} L{f(x + sx * r * math.cos(a))},{f(y + r * math.sin(a))}")
        for k in (0.35, 0.6, 0.85):
            pts = [(x + sx * r * k * math.cos(math.radians(i * 18)), y + r * k * math.sin(math.radians(i * 18))) for i in range(6)]
            lines.append("M" + " Q".join(f"{f(a)},{f(b)} {f(a)},{f(b)}" for a, b in pts))
        d.add(f'<path d="{" ".join(lines)}" fill="none" stroke="#d8d0e0" stroke-width="1.5" opacity="0.45"/>')


def crate(d, x, y, w, h):
    """A wooden crate standing at (x, y) (bottom-left)."""
    return (f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" rx="3" fill="#6a5040" stroke="{P["ink"]}" stroke-width="3.5"/>'
            f'<rect x="{x}" y="{y - h}" width="{w}" height="10" fill="#8a6a52"/>'
            f'<path d="M{x + 6},{y - h + 8} L{x + w - 6},{y - 6} M{x + w - 6},{y - h + 8} L{x + 6},{y - 6}" stroke="#4a382e" stroke-width="4"/>'
            f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" rx="3" fill="none" stroke="{P["ink"]}" stroke-width="3.5"/>')


def deco_crates(d, t, rng):
    d.add(crate(d, 930, 600, 110, 90) + crate(d, 950, 510, 80, 64))
    d.add(crate(d, 730, 600, 70, 56))
    # a rolled-up rug leaning by the crates, and a broom
    d.add(f'<path d="M808,598 L840,410" stroke="{P["wood1"]}" stroke-width="8" stroke-linecap="round"/>'
          f'<path d="M792,600 L826,600 L812,560 L800,560 Z" fill="#b8a070" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(candle(d, 990, 446, 26, s=0.9) + candle(d, 962, 446, 18, s=0.8))


def deco_dust(d, rng):
    motes = []
    for _ in range(70):
        x, y = rng.uniform(380, 700), rng.uniform(250, 1300)
        motes.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1, 2.6))}" fill="{P["lamp3"]}" opacity="{f(rng.uniform(0.15, 0.5))}"/>')
    d.add("".join(motes))
    # a shaft of light from the door, where the dust hangs
    beam = d.lin([(0, P["lamp2"], 0.22), (1, P["lamp2"], 0)], user=(0, 300, 0, 1200))
    d.add(f'<path d="M430,320 L650,320 L860,1200 L220,1200 Z" fill="{beam}"/>')
    # grey film over everything
    d.add(f'<rect x="0" y="{WALL_Y}" width="{W}" height="{H - WALL_Y}" fill="#9a90a0" opacity="0.12"/>')
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(WALL_Y + 20, 1500)
        s = t_of(y)
        d.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(20, 60) * s)}" ry="{f(rng.uniform(5, 12) * s)}" fill="#b8b0c0" opacity="0.12"/>')


def lantern(d, x, y, col=None):
    """A hanging lantern; (x, y) is where its chain meets the ceiling."""
    col = col or P["lamp2"]
    ly = y + 70
    return (halo(d, x, ly + 26, 110, 0.5)
            + f'<path d="M{x},{y} V{ly}" stroke="{P["stone0"]}" stroke-width="3"/>'
            + f'<path d="M{x - 18},{ly} h36 l-5,46 h-26 Z" fill="{col}" stroke="{P["ink"]}" stroke-width="3"/>'
            + f'<path d="M{x - 22},{ly} L{x},{ly - 16} L{x + 22},{ly} Z M{x - 16},{ly + 46} h32 v7 h-32 Z" fill="{P["stone0"]}"/>'
            + f'<path d="M{x},{ly} V{ly + 46}" stroke="{P["ink"]}" stroke-width="2"/>')


def deco_lanterns(d, t, rng):
    for x in (756, 1044):
        d.add(lantern(d, x, 190))


def deco_festoon(d, t, rng):
    pts = []
    for seg in ((0, 720), (720, W)):
        a, b = seg
        for i in range(9):
            u = i / 8
            pts.append((a + (b - a) * u, 222 + 40 * math.sin(math.pi * u)))
    d.add(f'<path d="M0,222 Q360,302 720,222 Q900,302 1080,222" fill="none" stroke="{P["stone0"]}" stroke-width="2.5"/>')
    out = []
    for i, (x, y) in enumerate(pts):
        col = (P["lamp2"], P["crimson4"], P["lamp1"])[i % 3]
        out.append(f'<circle cx="{f(x)}" cy="{f(y + 6)}" r="22" fill="{d.rad([(0, col, 0.6), (1, col, 0)])}"/>')
        out.append(f'<circle cx="{f(x)}" cy="{f(y + 6)}" r="6" fill="{col}" stroke="{P["stone0"]}" stroke-width="2"/>')
    d.add("".join(out))


def drape(d, x0, x1, top, bottom, side, ramp):
    """A tied-back curtain hanging from x0..x1; side=1 gathers it to the left, -1 to the right."""
    light, mid, dark = ramp
    g = d.lin([(0, dark), (0.3, light), (0.6, mid), (1, dark)], 0, 0, 1, 0)
    xo, xi = (x0, x1) if side == 1 else (x1, x0)
    tie = top + (bottom - top) * 0.55
    xt = xo + (xi - xo) * 0.35
    path = (f"M{xo},{top} L{xi},{top} C{xi},{f(top + 80)} {f(xt + (xi - xt) * 0.3)},{f(tie - 40)} {f(xt)},{f(tie)} "
            f"C{f(xt)},{f(tie + 60)} {f(xt + (xi - xt) * 0.2)},{bottom - 30} {f(xt + (xi - xt) * 0.4)},{bottom} L{xo},{bottom} Z")
    out = [f'<path d="{path}" fill="{g}" stroke="{P["ink"]}" stroke-width="4" stroke-linejoin="round"/>']
    folds = " ".join(f"M{f(xo + (xt - xo) * k)},{top + 6} Q{f(xo + (xt - xo) * k * 0.8)},{f(tie)} {f(xo + (xt - xo) * k * 0.9)},{bottom - 4}"
                     for k in (0.35, 0.7))
    out.append(f'<path d="{folds}" fill="none" stroke="{dark}" stroke-width="4" opacity="0.7"/>')
    out.append(f'<ellipse cx="{f(xt + (xo - xt) * 0.2)}" cy="{f(tie)}" rx="{f(abs(xt - xo) * 0.6 + 8)}" ry="8" fill="{P["gold2"]}" '
               f'stroke="{P["ink"]}" stroke-width="3"/>')
    out.append(f'<circle cx="{f(xt)}" cy="{f(tie + 18)}" r="7" fill="{P["gold3"]}" stroke="{P["ink"]}" stroke-width="2"/>')
    return "".join(out)


def curtains_at(d, ramp, pelmet, window=False):
    # velvet drapes framing the doorway (and the window)
    x, y, w, h = DOOR
    top = 200
    d.add(drape(d, x - 48, x - 6, top, WALL_Y - 4, 1, ramp) + drape(d, x + w + 6, x + w + 48, top, WALL_Y - 4, -1, ramp))
    spans = [(x - 58, x + w + 58)]
    if window:
        d.add(drape(d, 778, 830, top, 470, 1, ramp) + drape(d, 964, 1016, top, 470, -1, ramp))
        spans.append((768, 1026))
    for (a, b) in spans:
        val = (f"M{a},{top - 8} H{b} V{top + 22} Q{f(b - (b - a) * 0.25)},{top + 50} {f((a + b) / 2)},{top + 26} "
               f"Q{f(a + (b - a) * 0.25)},{top + 50} {a},{top + 22} Z")
        d.add(f'<path d="{val}" fill="{ramp[1]}" stroke="{P["ink"]}" stroke-width="4"/>')
        d.add(f'<rect x="{a - 6}" y="{top - 14}" width="{b - a + 12}" height="14" rx="7" fill="{pelmet}" stroke="{P["ink"]}" stroke-width="3"/>')
        tassels = "".join(f'<path d="M{f(xx)},{top + 26} v10" stroke="{P["gold2"]}" stroke-width="3"/>'
                          for xx in range(int(a) + 20, int(b) - 10, 22))
        d.add(tassels)


def deco_curtains(d, t, rng):
    curtains_at(d, (P["crimson3"], P["crimson2"], P["crimson0"]), P["gold2"], "window_curtains" in t["deco"])


def deco_window_curtains(d, t, rng):
    pass  # drawn by deco_curtains, which owns the pelmets


def deco_curtains_violet(d, t, rng):
    curtains_at(d, (P["purple3"], P["purple2"], P["purple0"]), P["gold3"])


def deco_sconces2(d, t, rng):
    # a second pair further out on the right wall (the left corner belongs to the register)
    d.add(sconce(d, 1040, 330, t))


def deco_bunting(d, t, rng):
    cols = ("#ff8fb4", P["cream3"], "#b8e0ff", "#ffe08a", "#c8b0ff")
    for (a, b, sag) in ((0, 400, 40), (680, W, 40)):
        d.add(f'<path d="M{a},214 Q{(a + b) / 2},{214 + 2 * sag} {b},214" fill="none" stroke="{P["cream2"]}" stroke-width="2.5"/>')
        n = 8
        out = []
        for i in range(n):
            u = (i + 0.5) / n
            x = a + (b - a) * u
            y = 214 + 4 * sag * u * (1 - u)
            out.append(f'<path d="M{f(x - 16)},{f(y)} L{f(x + 16)},{f(y)} L{f(x)},{f(y + 34)} Z" fill="{cols[i % 5]}" '
                       f'stroke="{P["ink"]}" stroke-width="2.5" stroke-linejoin="round"/>')
        d.add("".join(out))


def deco_hearts(d, t, rng):
    for (x, y, s) in ((540, 216, 20), (740, 300, 12), (1000, 290, 10), (380, 230, 10)):
        d.add(f'<path d="{heart_path(x, y, s)}" fill="#ff8fb4" stroke="{P["ink"]}" stroke-width="3"/>')
    for _ in range(12):
        x, y = rng.uniform(690, 1070), rng.uniform(220, 440)
        d.add(f'<path d="{sparkle_path(x, y, rng.uniform(5, 9))}" fill="{P["white"]}" opacity="0.6"/>')


def potted(d, x, y, s, leaf, pot, flower=None):
    """A potted plant standing at (x, y)."""
    out = [f'<ellipse cx="{x}" cy="{y}" rx="{f(34 * s)}" ry="{f(9 * s)}" fill="{P["ink"]}" opacity="0.3"/>']
    for (dx, dy, r) in ((-20, -86, 26), (18, -92, 28), (0, -116, 28), (-26, -110, 20), (26, -114, 20)):
        out.append(f'<circle cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" r="{f(r * s)}" fill="{leaf[1]}" stroke="{P["ink"]}" stroke-width="3"/>')
    for (dx, dy, r) in ((-14, -96, 14), (10, -112, 14)):
        out.append(f'<circle cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" r="{f(r * s)}" fill="{leaf[0]}"/>')
    if flower:
        for (dx, dy) in ((-22, -104), (20, -96), (4, -128), (-4, -84)):
            out.append(f'<circle cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" r="{f(6 * s)}" fill="{flower}" stroke="{P["ink"]}" stroke-width="2"/>')
    out.append(f'<path d="M{f(x - 28 * s)},{f(y - 62 * s)} L{f(x + 28 * s)},{f(y - 62 * s)} L{f(x + 20 * s)},{y} L{f(x - 20 * s)},{y} Z" '
               f'fill="{pot[0]}" stroke="{P["ink"]}" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append(f'<path d="M{f(x + 6 * s)},{f(y - 62 * s)} L{f(x + 28 * s)},{f(y - 62 * s)} L{f(x + 20 * s)},{y} L{f(x + 4 * s)},{y} Z" fill="{pot[1]}"/>')
    out.append(rrect(x - 32 * s, y - 70 * s, 64 * s, 12 * s, 4, fill=P["gold2"], stroke=P["ink"], stroke_width=3))
    return "".join(out)


def deco_plants_pink(d, t, rng):
    d.add(potted(d, 720, 600, 0.8, ("#8fd18f", "#4a9a5a"), ("#ffb0c8", "#d880a0"), "#ff8fb4"))
    d.add(potted(d, 1030, 600, 0.9, ("#8fd18f", "#4a9a5a"), ("#ffb0c8", "#d880a0"), P["cream3"]))


def deco_plants(d, t, rng):
    d.add(potted(d, 720, 600, 0.85, ("#8fd18f", "#2f7a45"), (P["crimson1"], P["crimson0"])))
    d.add(potted(d, 1030, 600, 1.0, ("#8fd18f", "#2f7a45"), (P["wood3"], P["wood1"]), "#fff2a0"))
    # two tall plants on the floor edges, clear of the tables
    d.add(potted(d, 44, 1110, 0.9, ("#8fd18f", "#2f7a45"), (P["wood3"], P["wood1"])))
    d.add(potted(d, 1036, 1110, 0.9, ("#8fd18f", "#2f7a45"), (P["wood3"], P["wood1"])))


def deco_vines(d, t, rng):
    # ivy trailing from the top of the wall
    out = []
    for x0 in (700, 780, 1000, 1060, 380):
        n = rng.randint(4, 7)
        y = 196
        x = x0
        path = [f"M{x},{y}"]
        for i in range(n):
            x += rng.uniform(-10, 10)
            y += 22
            path.append(f"L{f(x)},{f(y)}")
            out.append(f'<ellipse cx="{f(x + (8 if i % 2 else -8))}" cy="{f(y)}" rx="10" ry="6" fill="#45a060" stroke="{P["ink"]}" '
                       f'stroke-width="1.5" transform="rotate({30 if i % 2 else -30} {f(x)} {f(y)})"/>')
        d.add(f'<path d="{" ".join(path)}" fill="none" stroke="#2e6a40" stroke-width="3"/>')
    d.add("".join(out))


def deco_chimes(d, t, rng):
    for x in (768, 1036):
        top = 200
        d.add(f'<path d="M{x},{top} V{top + 30}" stroke="{P["stone0"]}" stroke-width="2.5"/>')
        d.add(f'<ellipse cx="{x}" cy="{top + 34}" rx="34" ry="8" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
        for i, dx in enumerate((-24, -8, 8, 24)):
            ln = 40 + (i * 17) % 30
            d.add(f'<path d="M{x + dx},{top + 38} V{top + 46}" stroke="{P["stone0"]}" stroke-width="1.5"/>'
                  f'<rect x="{x + dx - 4}" y="{top + 46}" width="8" height="{ln}" rx="3" fill="#8fe0a8" stroke="{P["ink"]}" stroke-width="2"/>')
        d.add(f'<path d="M{x},{top + 38} V{top + 110}" stroke="{P["stone0"]}" stroke-width="1.5"/>'
              f'<path d="M{x - 10},{top + 110} Q{x},{top + 130} {x + 10},{top + 110} Q{x},{top + 100} {x - 10},{top + 110} Z" '
              f'fill="#45c46a" stroke="{P["ink"]}" stroke-width="2"/>')
        # the breeze: a few curling strokes
        d.add(f'<path d="M{x + 40},{top + 80} q20,-14 40,0 t40,0 M{x + 50},{top + 100} q14,-10 28,0" fill="none" stroke="#bff0cf" '
              f'stroke-width="3" stroke-linecap="round" opacity="0.5"/>')


def banner(d, x, y, w, h, ramp, emblem="heart", trim=None):
    light, mid, dark = ramp
    trim = trim or P["gold2"]
    g = d.lin([(0, light), (0.5, mid), (1, dark)], 0, 0, 1, 0)
    path = f"M{x},{y} H{x + w} V{y + h} L{x + w / 2},{y + h - 30} L{x},{y + h} Z"
    out = [f'<path d="{path}" fill="{g}" stroke="{P["ink"]}" stroke-width="3.5" stroke-linejoin="round"/>',
           f'<path d="M{x + 8},{y + 6} V{y + h - 12} M{x + w - 8},{y + 6} V{y + h - 12}" stroke="{trim}" stroke-width="3"/>',
           rrect(x - 8, y - 8, w + 16, 12, 6, fill=trim, stroke=P["ink"], stroke_width=3)]
    cx, cy = x + w / 2, y + h * 0.42
    if emblem == "heart":
        out.append(f'<path d="{heart_path(cx, cy, w * 0.22)}" fill="{trim}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    elif emblem == "flame":
        out.append(f'<path d="M{cx},{cy - 28} C{cx + 22},{cy - 6} {cx + 16},{cy + 20} {cx},{cy + 22} C{cx - 16},{cy + 20} {cx - 22},{cy - 6} {cx},{cy - 28} Z" '
                   f'fill="{P["lamp1"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    elif emblem == "crown":
        out.append(f'<path d="M{cx - 20},{cy + 12} L{cx - 22},{cy - 14} L{cx - 10},{cy - 2} L{cx},{cy - 20} L{cx + 10},{cy - 2} L{cx + 22},{cy - 14} L{cx + 20},{cy + 12} Z" '
                   f'fill="{trim}" stroke="{P["ink"]}" stroke-width="2.5" stroke-linejoin="round"/>')
    elif emblem == "sword":
        out.append(f'<path d="M{cx},{cy - 30} L{cx + 6},{cy - 22} V{cy + 14} H{cx - 6} V{cy - 22} Z M{cx - 16},{cy + 14} H{cx + 16} V{cy + 20} H{cx - 16} Z '
                   f'M{cx - 4},{cy + 20} h8 v12 h-8 Z" fill="{P["gold4"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    return "".join(out)


def deco_banners_red(d, t, rng):
    ramp = (P["crimson3"], P["crimson2"], P["crimson0"])
    d.add(banner(d, 742, 210, 50, 190, ramp, "flame") + banner(d, 1010, 210, 50, 190, ramp, "flame"))


def deco_banners_violet(d, t, rng):
    ramp = (P["purple3"], P["purple2"], P["purple0"])
    d.add(banner(d, 742, 210, 50, 200, ramp, "crown", P["gold3"]) + banner(d, 1010, 210, 50, 200, ramp, "crown", P["gold3"]))


def deco_banners_gold(d, t, rng):
    ramp = (P["crimson3"], P["crimson2"], P["crimson0"])
    d.add(banner(d, 742, 206, 50, 220, ramp, "sword", P["gold3"]) + banner(d, 1010, 206, 50, 220, ramp, "sword", P["gold3"]))


def brazier(d, x, y):
    """A standing iron brazier at (x, y), its fire blazing."""
    out = [halo(d, x, y - 120, 170, 0.7, P["lamp0"]),
           f'<ellipse cx="{x}" cy="{y}" rx="30" ry="8" fill="{P["ink"]}" opacity="0.35"/>',
           f'<path d="M{x - 22},{y} L{x - 6},{y - 70} M{x + 22},{y} L{x + 6},{y - 70} M{x},{y} V{y - 70}" stroke="{P["stone0"]}" stroke-width="6" stroke-linecap="round"/>',
           f'<path d="M{x - 38},{y - 96} H{x + 38} Q{x + 30},{y - 64} {x},{y - 62} Q{x - 30},{y - 64} {x - 38},{y - 96} Z" fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="3.5"/>',
           f'<path d="M{x - 36},{y - 92} H{x + 36}" stroke="{P["gold1"]}" stroke-width="3"/>',
           f'<path d="M{x - 30},{y - 96} C{x - 34},{y - 130} {x - 12},{y - 140} {x - 14},{y - 168} C{x + 4},{y - 150} {x + 2},{y - 140} {x + 6},{y - 180} '
           f'C{x + 26},{y - 150} {x + 36},{y - 126} {x + 30},{y - 96} Z" fill="{P["lamp0"]}" stroke="{P["crimson1"]}" stroke-width="2.5"/>',
           f'<path d="M{x - 16},{y - 96} C{x - 18},{y - 118} {x - 4},{y - 126} {x},{y - 146} C{x + 10},{y - 126} {x + 20},{y - 116} {x + 16},{y - 96} Z" fill="{P["lamp2"]}"/>']
    return "".join(out)


def deco_braziers(d, t, rng):
    d.add(brazier(d, 380, 640) + brazier(d, 700, 640))
    # embers drifting up
    for _ in range(18):
        x, y = rng.choice((380, 700)) + rng.uniform(-40, 40), rng.uniform(300, 460)
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.5, 3))}" fill="{P["lamp1"]}" opacity="0.8"/>')


def deco_aquarium(d, t, rng):
    # a big tank set into the right wall instead of a window
    x, y, w, h = 762, 236, 290, 200
    d.add(rrect(x - 14, y - 14, w + 28, h + 28, 12, fill=P["gold2"], stroke=P["ink"], stroke_width=4))
    water = d.lin([(0, "#7ad0ff"), (0.5, "#2a7ad0"), (1, "#123a7a")])
    d.add(rrect(x, y, w, h, 6, fill=water, stroke=P["ink"], stroke_width=3))
    clip = d.clip(rrect(x, y, w, h, 6))
    inner = []
    for i in range(5):
        inner.append(f'<path d="M{x + 40 + i * 60},{y + h} q-12,-40 0,-80 q12,-30 0,-60" fill="none" stroke="#2e9a6a" stroke-width="7" stroke-linecap="round"/>')
    inner.append(f'<path d="M{x},{y + h} Q{x + 80},{y + h - 30} {x + 160},{y + h - 16} T{x + w},{y + h - 20} V{y + h} Z" fill="#e8d1a4"/>')
    for (fx, fy, col, s) in ((x + 90, y + 70, P["lamp0"], 1), (x + 220, y + 110, "#ffe08a", 0.8), (x + 160, y + 150, P["crimson3"], 0.7),
                             (x + 270, y + 60, P["lamp1"], 0.6)):
        inner.append(f'<path d="M{fx - 22 * s},{fy} Q{fx},{fy - 14 * s} {fx + 18 * s},{fy} Q{fx},{fy + 14 * s} {fx - 22 * s},{fy} Z '
                     f'M{fx + 16 * s},{fy} L{fx + 30 * s},{fy - 10 * s} V{fy + 10 * s} Z" fill="{col}" stroke="{P["ink"]}" stroke-width="2"/>')
    for _ in range(14):
        bx, by = x + rng.uniform(20, w - 20), y + rng.uniform(10, h - 40)
        inner.append(f'<circle cx="{f(bx)}" cy="{f(by)}" r="{f(rng.uniform(2, 5))}" fill="none" stroke="{P["white"]}" stroke-width="1.5" opacity="0.7"/>')
    inner.append(f'<path d="M{x},{y + 10} H{x + w}" stroke="{P["white"]}" stroke-width="3" opacity="0.6"/>')
    inner.append(f'<path d="M{x + 20},{y + 20} L{x + 70},{y + 20} L{x + 20},{y + 120} Z" fill="{P["white"]}" opacity="0.18"/>')
    d.add(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    d.add(halo(d, x + w / 2, y + h / 2, 260, 0.2, "#7ad0ff"))


def deco_shimmer(d, t, rng):
    # caustic light rippling over the floor and wall
    out = []
    for _ in range(34):
        x, y = rng.uniform(0, W), rng.uniform(WALL_Y + 20, 1480)
        s = t_of(y)
        ww = rng.uniform(40, 90) * s
        out.append(f'<path d="M{f(x - ww)},{f(y)} q{f(ww / 2)},{f(-10 * s)} {f(ww)},0 t{f(ww)},0" fill="none" stroke="#a8e4ff" '
                   f'stroke-width="{f(3 * s)}" stroke-linecap="round" opacity="0.35"/>')
    d.add("".join(out))


def deco_shells(d, t, rng):
    for (x, y) in ((390, 470), (690, 470)):
        d.add(f'<path d="M{x - 16},{y} Q{x},{y - 30} {x + 16},{y} Z" fill="#ffd0c0" stroke="{P["ink"]}" stroke-width="2.5"/>'
              f'<path d="M{x},{y} V{y - 20} M{x - 8},{y} L{x - 4},{y - 18} M{x + 8},{y} L{x + 4},{y - 18}" stroke="#d89080" stroke-width="1.5"/>')


def chandelier(d, cx, cy, s, crystal):
    out = [halo(d, cx, cy, 300 * s, 0.55),
           f'<path d="M{cx},0 V{cy - 20 * s}" stroke="{P["stone0"]}" stroke-width="4"/>']
    arm = f"M{f(cx - 110 * s)},{f(cy - 6 * s)} Q{cx},{f(cy + 70 * s)} {f(cx + 110 * s)},{f(cy - 6 * s)}"
    out.append(f'<path d="{arm}" fill="none" stroke="{P["ink"]}" stroke-width="{f(10 * s)}"/>')
    out.append(f'<path d="{arm}" fill="none" stroke="{P["gold2"]}" stroke-width="{f(6 * s)}"/>')
    out.append(f'<ellipse cx="{cx}" cy="{f(cy + 30 * s)}" rx="{f(26 * s)}" ry="{f(14 * s)}" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    for dx in (-110, -55, 0, 55, 110):
        y = cy - 6 * s + (1 - (dx / 110) ** 2) * 38 * s
        x = cx + dx * s
        out.append(f'<rect x="{f(x - 5 * s)}" y="{f(y - 24 * s)}" width="{f(10 * s)}" height="{f(24 * s)}" rx="2" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="2"/>')
        out.append(flame(x, y - 24 * s, 0.8 * s))
        out.append(f'<path d="M{f(x)},{f(y + 4)} l{f(-6 * s)},{f(14 * s)} l{f(6 * s)},{f(14 * s)} l{f(6 * s)},{f(-14 * s)} Z" fill="{crystal}" '
                   f'stroke="{P["ink"]}" stroke-width="1.5" opacity="0.95"/>')
    return "".join(out)


def deco_chandelier(d, t, rng):
    d.add(chandelier(d, 540, 214, 1.0, t["crystal"]))
    # its light pool on the floor
    pool = d.rad([(0, P["lamp2"], 0.3), (1, P["lamp2"], 0)])
    d.add(f'<ellipse cx="540" cy="1000" rx="480" ry="300" fill="{pool}"/>')


def deco_crest(d, t, rng):
    # the castle's crest over the doorway: a winged heart shield
    cx, cy = 540, 206
    for k in (-1, 1):
        d.add(f'<path d="M{cx + k * 30},{cy} C{cx + k * 70},{cy - 30} {cx + k * 110},{cy - 20} {cx + k * 130},{cy + 4} '
              f'C{cx + k * 100},{cy} {cx + k * 90},{cy + 14} {cx + k * 96},{cy + 30} C{cx + k * 70},{cy + 16} {cx + k * 50},{cy + 26} {cx + k * 30},{cy + 20} Z" '
              f'fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<path d="M{cx - 32},{cy - 20} H{cx + 32} V{cy + 10} Q{cx + 32},{cy + 40} {cx},{cy + 52} Q{cx - 32},{cy + 40} {cx - 32},{cy + 10} Z" '
          f'fill="{P["crimson2"]}" stroke="{P["gold3"]}" stroke-width="5"/>')
    d.add(f'<path d="{heart_path(cx, cy + 10, 14)}" fill="{P["gold3"]}" stroke="{P["ink"]}" stroke-width="2"/>')


def deco_glory(d, t, rng):
    pool = d.rad([(0, P["gold3"], 0.35), (0.6, P["gold2"], 0.12), (1, P["gold2"], 0)])
    d.add(f'<ellipse cx="540" cy="900" rx="620" ry="520" fill="{pool}"/>')
    rays = []
    for i in range(9):
        a0, a1 = math.radians(40 + i * 11), math.radians(44 + i * 11)
        rays.append(f"M540,420 L{f(540 + 1400 * math.cos(a0))},{f(420 + 1400 * math.sin(a0))} "
                    f"L{f(540 + 1400 * math.cos(a1))},{f(420 + 1400 * math.sin(a1))} Z")
    g = d.rad([(0, P["gold4"], 0.25), (1, P["gold4"], 0)], cx=540, cy=420, r=1100, user=True)
    d.add(f'<path d="{" ".join(rays)}" fill="{g}"/>')


def deco_sparkles(d, t, rng):
    out = []
    for _ in range(22):
        x, y = rng.uniform(20, W - 20), rng.uniform(210, 560)
        if 330 < x < 750 and y > 250:
            continue
        out.append(f'<path d="{sparkle_path(x, y, rng.uniform(5, 11))}" fill="{P["gold4"]}" opacity="{f(rng.uniform(0.5, 0.9))}"/>')
    d.add(f'<g filter="{d.glow(3, P["gold3"], 0.7)}">' + "".join(out) + "</g>")


DECO = {k[5:]: v for k, v in globals().items() if k.startswith("deco_")}
# drawn after the floor and rug (they stand on or hang in front of them)
FRONT = ("braziers", "plants", "plants_pink", "chandelier", "shimmer", "crates", "glory", "sparkles")


def vignette(d, t):
    v = d.rad([(0, P["night0"], 0), (0.62, P["night0"], 0), (1, P["night0"], 0.55)], r=0.78)
    d.add(f'<rect width="{W}" height="{H}" fill="{v}"/>')
    # the strips under the status bar and the roster panel fade to calm, dark tones
    top = d.lin([(0, P["stone0"], 0.9), (1, P["stone0"], 0)], user=(0, 0, 0, 210))
    d.add(f'<rect width="{W}" height="210" fill="{top}"/>')
    bot = d.lin([(0, P["ink"], 0), (1, P["ink"], 0.6)], user=(0, 1380, 0, H))
    d.add(f'<rect x="0" y="1380" width="{W}" height="{H - 1380}" fill="{bot}"/>')


def hall(stage):
    """The whole picture for stage 0 (the unopened hall) .. 9."""
    t = STAGES[stage]
    rng = random.Random(1000 + stage)  # fixed seed: the same picture every build
    d = Doc(W, H)
    wall(d, t, rng)
    wainscot(d, t)
    if "aquarium" not in t["deco"]:
        right_window(d, t)
    doorway(d, t)
    back = [k for k in t["deco"] if k not in FRONT]
    for k in back:
        DECO[k](d, t, rng)
    for x in (365, 715):
        d.add(sconce(d, x, 330, t))
    floor(d, t, rng)
    rug(d, t)
    for k in t["deco"]:
        if k in FRONT:
            DECO[k](d, t, rng)
    if t["dust"]:
        deco_dust(d, rng)
    vignette(d, t)
    return d.svg()
