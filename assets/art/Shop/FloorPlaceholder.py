"""The café hall inside the castle, empty: stone walls, gothic windows, lamps, a wooden floor.

The back wall fills the top ~43 %; the floor below is in one-point perspective towards
VP, so furniture and customers placed later stand on it.
"""
import random

from kit import P, Doc, f, heart_path

SIZE = (1080, 1920)
W, H = SIZE
WALL = 820  # where the back wall meets the floor
VP = (540, 330)  # vanishing point of the floor boards


def gothic_window(x, y, w, h):
    """A pointed arch opening: (x, y) its top-left box corner."""
    r = w * 0.8
    return (f"M{x},{y + h} L{x},{y + w * 0.55} A{r},{r} 0 0 1 {x + w / 2},{y} "
            f"A{r},{r} 0 0 1 {x + w},{y + w * 0.55} L{x + w},{y + h} Z")


def wall(d, rng):
    # stone blocks with a little variation in tone
    tiles = []
    for row in range(0, WALL // 46 + 1):
        y = row * 46
        off = 0 if row % 2 == 0 else -45
        x = off
        while x < W:
            tone = rng.choice((P["stone2"], P["stone2"], P["stone3"], "#2f1b46"))
            tiles.append(f'<rect x="{x + 2}" y="{y + 2}" width="86" height="42" rx="5" fill="{tone}"/>')
            x += 90
    d.add(f'<rect width="{W}" height="{WALL}" fill="{P["stone1"]}"/>')
    d.add("<g>" + "".join(tiles) + "</g>")
    # top light on each block: a thin highlight (light from the lamps below reads as warm)
    shade = d.lin([(0, P["stone0"], 0.75), (0.35, P["stone0"], 0.2), (0.8, P["lamp0"], 0.05), (1, P["stone0"], 0.3)],
                  user=(0, 0, 0, WALL))
    d.add(f'<rect width="{W}" height="{WALL}" fill="{shade}"/>')


def windows(d):
    sky = d.lin([(0, P["night0"]), (0.6, P["night2"]), (1, P["dusk"])])
    xs = (120, 450, 780)
    ww, wh, wy = 180, 380, 200
    for i, x in enumerate(xs):
        frame = gothic_window(x - 16, wy - 16, ww + 32, wh + 32)
        d.add(f'<path d="{frame}" fill="{P["stone3"]}" stroke="{P["stone0"]}" stroke-width="5"/>')
        d.add(f'<path d="{gothic_window(x, wy, ww, wh)}" fill="{sky}" stroke="{P["stone0"]}" stroke-width="4"/>')
        clip = d.clip(f'<path d="{gothic_window(x, wy, ww, wh)}"/>')
        inside = []
        if i == 1:
            inside.append(f'<circle cx="{x + 122}" cy="{wy + 180}" r="36" fill="#fbefc8" filter="{d.glow(10, P["lamp3"], 0.6)}"/>')
        rng = random.Random(i)
        for _ in range(14):
            inside.append(f'<circle cx="{f(x + rng.uniform(0, ww))}" cy="{f(wy + rng.uniform(0, wh * 0.7))}" r="{f(rng.uniform(0.8, 2))}" fill="{P["white"]}" opacity="0.8"/>')
        # far castle towers seen through the glass
        inside.append(f'<path d="M{x},{wy + wh} L{x},{wy + 300} L{x + 40},{wy + 300} L{x + 60},{wy + 240} L{x + 80},{wy + 300} '
                      f'L{x + 150},{wy + 320} L{x + 170},{wy + 270} L{x + 190},{wy + 320} L{x + ww},{wy + 330} L{x + ww},{wy + wh} Z" fill="#2a1240"/>')
        d.add(f'<g clip-path="{clip}">{"".join(inside)}</g>')
        # leading: a mullion and a transom, and the tracery circle
        d.add(f'<path d="M{x + ww / 2},{wy + 40} V{wy + wh} M{x},{wy + 250} H{x + ww}" stroke="{P["stone0"]}" stroke-width="6"/>')
        d.add(f'<circle cx="{x + ww / 2}" cy="{wy + 80}" r="28" fill="none" stroke="{P["stone0"]}" stroke-width="6"/>')
        # sill
        d.add(f'<rect x="{x - 28}" y="{wy + wh}" width="{ww + 56}" height="18" rx="4" fill="{P["stone4"]}" stroke="{P["stone0"]}" stroke-width="4"/>')
        # crimson curtains drawn to the sides with gold tie-backs
        cur = d.lin([(0, P["crimson1"]), (0.4, P["crimson2"]), (0.7, P["crimson1"]), (1, P["crimson0"])], 0, 0, 1, 0)
        for side in (0, 1):
            k = 1 if side == 0 else -1
            cx0 = x - 30 if side == 0 else x + ww + 30
            path = (f"M{cx0},{wy - 40} L{cx0 + k * 70},{wy - 40} C{cx0 + k * 56},{wy + 120} {cx0 + k * 34},{wy + 200} {cx0 + k * 30},{wy + 250} "
                    f"C{cx0 + k * 30},{wy + 310} {cx0 + k * 50},{wy + 360} {cx0 + k * 44},{wy + wh + 20} L{cx0},{wy + wh + 20} Z")
            d.add(f'<path d="{path}" fill="{cur}" stroke="{P["ink"]}" stroke-width="4"/>')
            folds = " ".join(f"M{cx0 + (1 if side == 0 else -1) * k},{wy - 30} Q{cx0 + (1 if side == 0 else -1) * (k * 0.6)},{wy + 250} {cx0 + (1 if side == 0 else -1) * k * 0.8},{wy + wh + 10}" for k in (16, 30))
            d.add(f'<path d="{folds}" fill="none" stroke="{P["crimson0"]}" stroke-width="4" opacity="0.6"/>')
            tx = cx0 + k * 24
            d.add(f'<ellipse cx="{tx}" cy="{wy + 250}" rx="24" ry="8" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
        # valance with gold fringe
        d.add(f'<path d="M{x - 50},{wy - 50} H{x + ww + 50} V{wy - 14} Q{x + ww * 0.75},{wy + 14} {x + ww / 2},{wy - 10} '
              f'Q{x + ww * 0.25},{wy + 14} {x - 50},{wy - 14} Z" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="4"/>')
        d.add(f'<rect x="{x - 56}" y="{wy - 58}" width="{ww + 112}" height="14" rx="7" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')


def sconces(d):
    for x in (375, 705):
        y = 400
        halo = d.rad([(0, P["lamp2"], 0.7), (0.35, P["lamp1"], 0.25), (1, P["lamp0"], 0)])
        d.add(f'<circle cx="{x}" cy="{y}" r="190" fill="{halo}"/>')
        d.add(f'<path d="M{x - 20},{y + 60} Q{x},{y + 90} {x + 20},{y + 60} L{x + 10},{y + 20} H{x - 10} Z" fill="{P["gold1"]}" stroke="{P["ink"]}" stroke-width="4"/>')
        d.add(f'<rect x="{x - 9}" y="{y - 20}" width="18" height="44" rx="4" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
        d.add(f'<path d="M{x},{y - 48} C{x + 12},{y - 34} {x + 8},{y - 24} {x},{y - 22} C{x - 8},{y - 24} {x - 12},{y - 34} {x},{y - 48} Z" '
              f'fill="{P["lamp2"]}" filter="{d.glow(6, P["lamp1"], 0.9)}"/>')


def wainscot(d):
    top = WALL - 190
    wood = d.lin([(0, P["wood3"]), (1, P["wood1"])])
    d.add(f'<rect x="0" y="{top}" width="{W}" height="{WALL - top}" fill="{wood}"/>')
    panels = []
    for x in range(20, W, 135):
        panels.append(f'<rect x="{x}" y="{top + 34}" width="115" height="{WALL - top - 60}" rx="8" fill="none" stroke="{P["wood1"]}" stroke-width="5"/>')
        panels.append(f'<rect x="{x + 3}" y="{top + 37}" width="109" height="{WALL - top - 66}" rx="6" fill="none" stroke="{P["wood4"]}" stroke-width="2" opacity="0.5"/>')
    d.add("".join(panels))
    d.add(f'<rect x="0" y="{top - 8}" width="{W}" height="22" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<rect x="0" y="{top - 8}" width="{W}" height="6" fill="{P["gold4"]}" opacity="0.7"/>')
    d.add(f'<rect x="0" y="{WALL - 16}" width="{W}" height="16" fill="{P["wood0"]}"/>')


def ceiling(d):
    g = d.lin([(0, P["stone0"]), (1, P["stone0"], 0)])
    d.add(f'<rect width="{W}" height="150" fill="{g}"/>')
    # a chandelier at the middle
    cx, cy = 540, 100
    d.add(f'<path d="M{cx},0 V{cy}" stroke="{P["stone0"]}" stroke-width="5"/>')
    halo = d.rad([(0, P["lamp2"], 0.6), (0.4, P["lamp1"], 0.2), (1, P["lamp0"], 0)])
    d.add(f'<ellipse cx="{cx}" cy="{cy + 20}" rx="260" ry="160" fill="{halo}"/>')
    d.add(f'<path d="M{cx - 120},{cy + 10} Q{cx},{cy + 80} {cx + 120},{cy + 10}" fill="none" stroke="{P["gold1"]}" stroke-width="8"/>')
    d.add(f'<ellipse cx="{cx}" cy="{cy + 44}" rx="26" ry="14" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    for dx in (-120, -60, 0, 60, 120):
        y = cy + 10 + (80 - abs(dx) * 0.6) * 0.5 - 30
        d.add(f'<rect x="{cx + dx - 6}" y="{y}" width="12" height="26" rx="3" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="2"/>'
              f'<path d="M{cx + dx},{y - 22} C{cx + dx + 8},{y - 12} {cx + dx + 6},{y - 4} {cx + dx},{y - 2} C{cx + dx - 6},{y - 4} {cx + dx - 8},{y - 12} {cx + dx},{y - 22} Z" fill="{P["lamp2"]}"/>')


def floor(d):
    g = d.lin([(0, P["wood3"]), (0.25, P["wood2"]), (1, P["wood1"])], user=(0, WALL, 0, H))
    d.add(f'<rect x="0" y="{WALL}" width="{W}" height="{H - WALL}" fill="{g}"/>')
    clip = d.clip(f'<rect x="0" y="{WALL}" width="{W}" height="{H - WALL}"/>')
    vx, vy = VP
    lines = []
    # board seams running towards the vanishing point
    for i in range(-14, 15):
        xb = 540 + i * 120
        lines.append(f"M{vx},{vy} L{xb},{H}")
    # plank ends, staggered, in rows that close up with distance
    ends = []
    k = 0
    y = H
    rows = []
    while y > WALL + 6:
        rows.append(y)
        k += 1
        y = vy + (H - vy) / (1 + 0.42 * k)
    for r, y in enumerate(rows):
        t = (y - vy) / (H - vy)
        for i in range(-14, 14):
            if (i + r) % 3:
                continue
            xa = vx + (540 + i * 120 - vx) * t
            xb = vx + (540 + (i + 1) * 120 - vx) * t
            ends.append(f"M{f(xa)},{f(y)} L{f(xb)},{f(y)}")
    # each board a slightly different tone, so the floor reads as planks rather than stripes
    cells = []
    edges = rows + [WALL]
    for r in range(len(edges) - 1):
        ya, yb = edges[r], edges[r + 1]
        ta, tb = (ya - vy) / (H - vy), (yb - vy) / (H - vy)
        for i in range(-14, 14):
            xa0, xa1 = vx + (540 + i * 120 - vx) * ta, vx + (540 + (i + 1) * 120 - vx) * ta
            xb0, xb1 = vx + (540 + i * 120 - vx) * tb, vx + (540 + (i + 1) * 120 - vx) * tb
            # one tone per board: it changes only where a plank end is drawn
            board = random.Random(i * 1000 + (r + i) // 3)
            col = board.choice((P["wood4"], P["wood0"], P["wood3"]))
            cells.append(f'<path d="M{f(xa0)},{f(ya)} L{f(xa1)},{f(ya)} L{f(xb1)},{f(yb)} L{f(xb0)},{f(yb)} Z" '
                         f'fill="{col}" opacity="{f(board.uniform(0.04, 0.16))}"/>')
    d.add(f'<g clip-path="{clip}">{"".join(cells)}</g>')
    d.add(f'<g clip-path="{clip}"><path d="{" ".join(lines)}" stroke="{P["wood0"]}" stroke-width="3" opacity="0.7"/>'
          f'<path d="{" ".join(ends)}" stroke="{P["wood0"]}" stroke-width="3" opacity="0.6"/></g>')
    # a faint sheen between the seams
    sheen = d.lin([(0, P["lamp2"], 0.25), (1, P["lamp2"], 0)], user=(0, WALL, 0, WALL + 500))
    d.add(f'<rect x="0" y="{WALL}" width="{W}" height="500" fill="{sheen}"/>')
    # pools of lamp light on the boards
    for cx, cy, rx, ry, op in ((540, WALL + 120, 520, 170, 0.45), (380, WALL + 40, 260, 70, 0.4), (700, WALL + 40, 260, 70, 0.4)):
        pool = d.rad([(0, P["lamp1"], op), (1, P["lamp1"], 0)])
        d.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{pool}"/>')
    # the wall's contact shadow on the floor
    cs = d.lin([(0, P["wood0"], 0.7), (1, P["wood0"], 0)])
    d.add(f'<rect x="0" y="{WALL}" width="{W}" height="40" fill="{cs}"/>')
    # a round rug in the middle of the room
    rug = d.rad([(0, P["crimson2"]), (0.8, P["crimson1"]), (1, P["crimson0"])])
    d.add(f'<ellipse cx="540" cy="1350" rx="430" ry="170" fill="{P["ink"]}" opacity="0.35" transform="translate(0,10)"/>')
    d.add(f'<ellipse cx="540" cy="1350" rx="430" ry="170" fill="{P["gold1"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    d.add(f'<ellipse cx="540" cy="1350" rx="410" ry="156" fill="{rug}"/>')
    d.add(f'<ellipse cx="540" cy="1350" rx="370" ry="134" fill="none" stroke="{P["gold2"]}" stroke-width="4" stroke-dasharray="14 10"/>')
    d.add(f'<ellipse cx="540" cy="1350" rx="300" ry="104" fill="none" stroke="{P["gold2"]}" stroke-width="3" opacity="0.7"/>')
    d.add(f'<path d="{heart_path(0, 0, 40)}" transform="translate(540,1350) scale(1,0.4)" fill="{P["gold2"]}" opacity="0.8"/>')


def vignette(d):
    v = d.rad([(0, P["night0"], 0), (0.6, P["night0"], 0), (1, P["night0"], 0.6)], r=0.78)
    d.add(f'<rect width="{W}" height="{H}" fill="{v}"/>')
    bottom = d.lin([(0, P["wood0"], 0), (1, P["wood0"], 0.6)], user=(0, 1500, 0, H))
    d.add(f'<rect x="0" y="1500" width="{W}" height="{H - 1500}" fill="{bottom}"/>')


def build():
    rng = random.Random(31)
    d = Doc(W, H)
    wall(d, rng)
    windows(d)
    sconces(d)
    wainscot(d)
    ceiling(d)
    floor(d)
    vignette(d)
    return d.svg()
