"""The story's event pictures: shared pieces (the cast placed in a scene, light, the café
seen at eye level). The rooms of the castle are in story_event_castle.py.

SVG coordinates, y down. The story's text window covers y > 1300 and its title plate the top
~150 px, so every face sits between them.
"""
import math
import random
import re

from kit import P, Doc, f, heart_path, sparkle_path, outlined_text, rrect  # noqa: F401 (re-exported)
import brave
import brave_cast
import hall
import succubi
import succubus_chibi
import tachie

W, H = 1080, 1920
INK = P["ink"]
WINDOW_TOP = 1300  # where the text window starts


def doc():
    return Doc(W, H)


# ---- the cast


def _embed(d, svg, tag):
    """Body of a finished SVG, with its ids renamed so they cannot clash with the host's."""
    defs = svg[svg.index("<defs>") + 6:svg.index("</defs>")]
    body = svg[svg.index("</defs>") + 7:svg.rindex("</svg>")]

    def ren(s):
        s = re.sub(r'\bid="([^"]+)"', rf'id="{tag}_\1"', s)
        return re.sub(r"url\(#([^)]+)\)", rf"url(#{tag}_\1)", s)

    d.defs(ren(defs))
    return ren(body)


_tachie_count = [0]


def lady(d, n, x, feet, scale, flip=False):
    """Succubus n's standing picture, exactly as drawn for the story, soles at (x, feet)."""
    _tachie_count[0] += 1
    body = _embed(d, tachie.build(succubi.character(n)), f"t{_tachie_count[0]}")
    sx = -scale if flip else scale
    return (f'<g transform="translate({f(x)},{f(feet)}) scale({f(sx)},{f(scale)}) '
            f'translate({-tachie.C},-1052)">{body}</g>')


def ladies_in_a_row(d, row):
    """Standing pictures side by side, row = [(n, x, feet, scale)], drawn in that order; then
    each face is drawn again on top, so a neighbour's wing passes behind it, not across it."""
    placed = []
    for n, x, feet, scale in row:
        _tachie_count[0] += 1
        tag = f"t{_tachie_count[0]}"
        body = _embed(d, tachie.build(succubi.character(n)), tag)
        d.defs(f'<g id="{tag}_fig">{body}</g>')
        tr = f"translate({f(x)},{f(feet)}) scale({f(scale)}) translate({-tachie.C},-1052)"
        placed.append((tag, tr))
        d.add(f'<use xlink:href="#{tag}_fig" transform="{tr}"/>')
    for tag, tr in placed:
        # the head in the picture's own frame: face, hair round it, horns and headwear
        clip = d.clip(f'<ellipse cx="{tachie.C}" cy="{tachie.HY - 20}" rx="125" ry="150"/>')
        d.add(f'<g transform="{tr}"><g clip-path="{clip}"><use xlink:href="#{tag}_fig"/></g></g>')


def head_y(feet, scale):
    """Where a standing picture's head centre lands."""
    return feet - (1052 - tachie.HY) * scale


def face_zone(x, feet, scale):
    """A circle round a standing picture's face, for sprinkles to stay out of."""
    return (x, head_y(feet, scale) + 20 * scale, 120 * scale)


def chibi(d, n, x, feet, scale, frame="A"):
    """Succubus n as the shop floor draws her (small figures in a crowd)."""
    ch = succubi.character(n)
    return succubus_chibi.figure(d, x, feet, scale * ch["height"], ch, frame)


def guest(d, n, x, feet, scale, pose="sit_cup", face="happy", flip=False):
    """Adventurer n (brave_cast's look) as a small figure."""
    g = brave.figure(d, 0, 0, scale, brave_cast.KINDS[n], pose, face)
    k = -1 if flip else 1
    return f'<g transform="translate({f(x)},{f(feet)}) scale({k},1)">{g}</g>'


# ---- light and air


def glow(d, x, y, r, col, op, rx=None):
    g = d.rad([(0, col, op), (0.45, col, op * 0.4), (1, col, 0)])
    if rx:
        return f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(r)}" fill="{g}"/>'
    return f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{g}"/>'


def rays(d, cx, cy, n, length, col, op, spread=(0, 360), width=0.5, seed=3):
    """Light rays fanning out of (cx, cy): thin wedges that fade with distance."""
    rng = random.Random(seed)
    g = d.rad([(0, col, op), (0.6, col, op * 0.35), (1, col, 0)], cx=cx, cy=cy, r=length, user=True)
    a0, a1 = spread
    out = []
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * (i + rng.uniform(0.2, 0.8)) / n)
        w = math.radians((a1 - a0) / n * width * rng.uniform(0.5, 1.2))
        p1 = (cx + length * math.cos(a - w / 2), cy + length * math.sin(a - w / 2))
        p2 = (cx + length * math.cos(a + w / 2), cy + length * math.sin(a + w / 2))
        out.append(f"M{f(cx)},{f(cy)} L{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])} Z")
    return f'<path d="{" ".join(out)}" fill="{g}"/>'


def sparkles(rng, n, box, cols=None, size=(6, 18), op=(0.5, 0.95), keep=()):
    x0, y0, x1, y1 = box
    cols = cols or (P["gold4"], P["white"], P["gold3"])
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not _clear(x, y, keep):
            continue
        s = rng.uniform(*size)
        out.append(f'<path d="{sparkle_path(x, y, s)}" fill="{rng.choice(cols)}" opacity="{f(rng.uniform(*op))}"/>')
    return "".join(out)


def motes(rng, n, box, col, r=(1.5, 4), op=(0.25, 0.7), keep=()):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        rr, o = rng.uniform(*r), rng.uniform(*op)
        if _clear(x, y, keep):
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rr)}" fill="{col}" opacity="{f(o)}"/>')
    return "".join(out)


def _clear(x, y, keep):
    return all((x - cx) ** 2 + (y - cy) ** 2 > r * r for cx, cy, r in keep)


def confetti(rng, n, box, keep=()):
    """Falling paper bits and hearts; keep = (x, y, r) circles (faces) they stay out of."""
    x0, y0, x1, y1 = box
    cols = (P["crimson3"], P["gold3"], P["purple4"], P["crimson4"], P["lamp2"], P["cream3"])
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if not _clear(x, y, keep):
            continue
        c = rng.choice(cols)
        a = rng.uniform(0, 180)
        if rng.random() < 0.25:
            out.append(f'<path d="{heart_path(0, 0, rng.uniform(7, 12))}" transform="translate({f(x)},{f(y)}) rotate({f(a - 90)})" '
                       f'fill="{c}" stroke="{INK}" stroke-width="1.5"/>')
        else:
            w, h = rng.uniform(10, 18), rng.uniform(5, 8)
            out.append(f'<rect x="{f(-w / 2)}" y="{f(-h / 2)}" width="{f(w)}" height="{f(h)}" rx="1.5" '
                       f'transform="translate({f(x)},{f(y)}) rotate({f(a)})" fill="{c}" opacity="0.95"/>')
    return "".join(out)


def vignette(d, op=0.6, col=None):
    col = col or P["night0"]
    v = d.rad([(0, col, 0), (0.6, col, 0), (1, col, op)], r=0.75)
    return f'<rect width="{W}" height="{H}" fill="{v}"/>'


def bottom_fade(d, col, op=0.55, top=1250):
    g = d.lin([(0, col, 0), (1, col, op)], user=(0, top, 0, H))
    return f'<rect x="0" y="{top}" width="{W}" height="{H - top}" fill="{g}"/>'


# ---- the café at eye level

FLOOR = 1150  # where the back wall meets the floor
HORIZON = 700  # the camera's eye height (vanishing point of the floor)

MOODS = {
    # wall tones (mortar, block, lit block), wash over the wall, window sky (top, bottom), lamps
    "open": dict(stone=("#2a1630", "#3e2140", "#512c52"), wash=(P["lamp1"], 0.10), sky=("#6a3a8a", "#ffc9a0"), lamps=1.0),
    "busy": dict(stone=("#24122a", "#3a1e3c", "#4c284e"), wash=(P["lamp0"], 0.10), sky=(P["night1"], P["dusk"]), lamps=1.2),
    "dawn": dict(stone=("#2c1a34", "#44284a", "#5a365c"), wash=(P["lamp1"], 0.14), sky=("#4a2a6a", "#ffd08a"), lamps=0.5),
}


def stone_wall(d, y0, y1, tones, rng, bw=96, bh=48):
    mortar, block, lit = tones
    out = [f'<rect x="0" y="{y0}" width="{W}" height="{y1 - y0}" fill="{mortar}"/>']
    for r in range((y1 - y0) // bh + 1):
        y = y0 + r * bh
        x = -bw / 2 if r % 2 else 0
        while x < W:
            tone = block if rng.random() < 0.72 else lit
            out.append(f'<rect x="{f(x + 3)}" y="{y + 3}" width="{bw - 6}" height="{bh - 6}" rx="6" fill="{tone}"/>')
            x += bw
    return "".join(out)


def floor_x(xb, y, floor=FLOOR):
    """Screen x at row y of a floor line that meets the bottom edge at xb."""
    hz = floor - (FLOOR - HORIZON)
    return 540 + (xb - 540) * (y - hz) / (H - hz)


def plank_floor(d, rng, floor=FLOOR, light=P["wood3"], mid=P["wood2"], dark=P["wood1"]):
    g = d.lin([(0, dark), (0.4, mid), (1, dark)], user=(0, floor, 0, H))
    out = [f'<rect x="0" y="{floor}" width="{W}" height="{H - floor}" fill="{g}"/>']
    pw = 150
    seams = []
    for i in range(-9, 17):
        xb = i * pw - 30
        seams.append(f"M{f(floor_x(xb, floor, floor))},{floor} L{f(xb)},{H}")
        # a few board ends, spaced out with depth
        for k in range(7):
            y = floor + (H - floor) * ((k + rng.uniform(0.2, 0.8)) / 7) ** 1.6
            if rng.random() < 0.45:
                xa, xb2 = floor_x(xb, y, floor), floor_x(xb + pw, y, floor)
                seams.append(f"M{f(xa)},{f(y)} L{f(xb2)},{f(y)}")
    for i in range(-9, 17):
        if rng.random() < 0.4:
            xb = i * pw - 30
            out.append(f'<path d="M{f(floor_x(xb, floor, floor))},{floor} L{f(floor_x(xb + pw, floor, floor))},{floor} L{f(xb + pw)},{H} L{f(xb)},{H} Z" '
                       f'fill="{light}" opacity="{f(rng.uniform(0.12, 0.3))}"/>')
    out.append(f'<path d="{" ".join(seams)}" stroke="{P["wood0"]}" stroke-width="3" opacity="0.75"/>')
    cs = d.lin([(0, INK, 0.55), (1, INK, 0)])
    out.append(f'<rect x="0" y="{floor}" width="{W}" height="50" fill="{cs}"/>')
    return "".join(out)


def tall_window(d, x, y, w, h, sky, stone, rng, sun=None):
    """A pointed window in the back wall; sun=(x, y) puts a rising sun in it."""
    out = [f'<path d="{hall.pointed_path(x - 18, y - 18, w + 36, h + 36)}" fill="{stone}" stroke="{P["stone0"]}" stroke-width="5"/>']
    g = d.lin([(0, sky[0]), (1, sky[1])])
    path = hall.pointed_path(x, y, w, h)
    out.append(f'<path d="{path}" fill="{g}" stroke="{P["stone0"]}" stroke-width="4"/>')
    clip = d.clip(f'<path d="{path}"/>')
    inside = []
    if sun:
        inside.append(glow(d, sun[0], sun[1], 200, P["lamp3"], 0.95))
        inside.append(f'<circle cx="{f(sun[0])}" cy="{f(sun[1])}" r="46" fill="{P["lamp3"]}"/>')
    else:
        inside.append(motes(rng, 8, (x, y, x + w, y + h * 0.5), P["white"], (1, 2.2), (0.5, 0.9)))
    # far towers of the castle
    hy = y + h * 0.78
    inside.append(f'<path d="M{x},{y + h} V{f(hy)} h{f(w * 0.18)} v-40 l16,-36 l16,36 v40 h{f(w * 0.2)} v-70 l20,-44 l20,44 v70 '
                  f'H{x + w} V{y + h} Z" fill="{P["stone1"]}" opacity="0.85"/>')
    out.append(f'<g clip-path="{clip}">{"".join(inside)}</g>')
    out.append(f'<path d="M{f(x + w / 2)},{f(y + w * 0.3)} V{y + h} M{x},{f(y + h * 0.42)} H{x + w} M{x},{f(y + h * 0.7)} H{x + w}" '
               f'stroke="{P["stone0"]}" stroke-width="6"/>')
    out.append(rrect(x - 28, y + h, w + 56, 18, 5, fill=stone, stroke=P["stone0"], stroke_width=3))
    return "".join(out)


def wainscot(d, top, floor=FLOOR, col=(P["wood3"], P["wood1"]), trim=P["gold2"]):
    g = d.lin([(0, col[0]), (1, col[1])])
    out = [f'<rect x="0" y="{top}" width="{W}" height="{floor - top}" fill="{g}"/>']
    for x in range(10, W, 134):
        out.append(rrect(x, top + 26, 114, floor - top - 50, 8, fill="none", stroke=col[1], stroke_width=4))
        out.append(rrect(x + 3, top + 29, 108, floor - top - 56, 6, fill="none", stroke=P["white"], stroke_width=1.5, opacity="0.16"))
    out.append(f'<rect x="0" y="{top - 9}" width="{W}" height="18" fill="{trim}" stroke="{INK}" stroke-width="3"/>')
    out.append(f'<rect x="0" y="{top - 8}" width="{W}" height="5" fill="{P["white"]}" opacity="0.35"/>')
    return "".join(out)


def cafe_room(d, mood, rng, windows=True, floor=FLOOR):
    """The café hall's back wall and floor, seen at eye level; floor is where they meet."""
    m = MOODS[mood]
    d.add(stone_wall(d, 0, floor, m["stone"], rng))
    col, op = m["wash"]
    d.add(f'<rect width="{W}" height="{floor}" fill="{col}" opacity="{f(op)}"/>')
    wtop = floor - 190
    if windows:
        sun = mood == "dawn"
        wy = 180 if floor < 1000 else 300
        wh = wtop - 70 - wy
        for x in (70, 790):
            d.add(tall_window(d, x, wy, 220, wh, m["sky"], m["stone"][2], rng,
                              sun=(x + 150 if x < 500 else x + 70, wy + wh * 0.8) if sun else None))
    d.add(wainscot(d, wtop, floor))
    ceil = d.lin([(0, P["stone0"], 0.9), (0.22, P["stone0"], 0.25), (0.6, P["stone0"], 0), (1, P["stone0"], 0.2)],
                 user=(0, 0, 0, floor))
    d.add(f'<rect width="{W}" height="{floor}" fill="{ceil}"/>')
    # ceiling beams frame the top
    beam = d.lin([(0, P["wood2"]), (1, P["wood0"])])
    d.add(f'<rect x="0" y="0" width="{W}" height="70" fill="{beam}" stroke="{INK}" stroke-width="4"/>')
    for x in (0, 360, 720, 1040):
        d.add(f'<path d="M{x},70 h40 l-10,40 h-20 Z" fill="{P["wood1"]}" stroke="{INK}" stroke-width="3"/>')
    d.add(plank_floor(d, rng, floor))


def sconces(d, mood, xs=(420, 660), y=560):
    lv = MOODS[mood]["lamps"]
    t = hall.theme(lamps=lv)
    return "".join(hall.sconce(d, x, y, t) for x in xs)


def festoon(d, y, sag, rng, x0=0, x1=W):
    """A string of bulbs swagged across the top."""
    out = [f'<path d="M{x0},{y} Q{(x0 + x1) / 2},{y + 2 * sag} {x1},{y}" fill="none" stroke="{P["stone0"]}" stroke-width="3"/>']
    n = 13
    for i in range(n):
        u = i / (n - 1)
        x = x0 + (x1 - x0) * u
        yy = y + 4 * sag * u * (1 - u) + 8
        col = (P["lamp2"], P["crimson4"], P["lamp1"], P["purple4"])[i % 4]
        out.append(glow(d, x, yy, 40, col, 0.55))
        out.append(f'<circle cx="{f(x)}" cy="{f(yy)}" r="9" fill="{col}" stroke="{INK}" stroke-width="2.5"/>')
        out.append(f'<circle cx="{f(x - 3)}" cy="{f(yy - 3)}" r="3" fill="{P["white"]}" opacity="0.7"/>')
    return "".join(out)


def bunting(d, y, sag, x0=0, x1=W, n=11):
    out = [f'<path d="M{x0},{y} Q{(x0 + x1) / 2},{y + 2 * sag} {x1},{y}" fill="none" stroke="{P["gold1"]}" stroke-width="3"/>']
    cols = (P["crimson2"], P["gold2"], P["purple3"], P["cream2"])
    for i in range(n):
        u = (i + 0.5) / n
        x = x0 + (x1 - x0) * u
        yy = y + 4 * sag * u * (1 - u)
        slope = 4 * sag * (1 - 2 * u) / (x1 - x0)
        a = math.degrees(math.atan(slope))
        out.append(f'<path d="M-26,0 L26,0 L0,52 Z" transform="translate({f(x)},{f(yy)}) rotate({f(a)})" '
                   f'fill="{cols[i % 4]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return "".join(out)


def table(d, cx, ty, rx, cups=2, rng=None):
    """A round café table at eye level: (cx, ty) the centre of its top."""
    ry = rx * 0.26
    drop = rx * 0.42
    cloth = d.lin([(0, P["cream3"]), (1, P["cream1"])])
    hem = " ".join(f"Q{f(cx - rx + (k + 0.5) * rx / 4)},{f(ty + drop + 14)} {f(cx - rx + (k + 1) * rx / 4)},{f(ty + drop)}"
                   for k in range(8))
    out = [f'<ellipse cx="{f(cx)}" cy="{f(ty + drop + rx * 0.9)}" rx="{f(rx * 0.5)}" ry="{f(rx * 0.09)}" fill="{INK}" opacity="0.3"/>',
           f'<rect x="{f(cx - 9)}" y="{f(ty + drop)}" width="18" height="{f(rx * 0.9)}" fill="{P["wood1"]}" stroke="{INK}" stroke-width="3"/>',
           f'<ellipse cx="{f(cx)}" cy="{f(ty + drop + rx * 0.88)}" rx="{f(rx * 0.32)}" ry="{f(rx * 0.07)}" fill="{P["wood1"]}" stroke="{INK}" stroke-width="3"/>',
           f'<path d="M{f(cx - rx)},{f(ty)} V{f(ty + drop)} {hem} V{f(ty)} Z" fill="{cloth}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
           f'<path d="M{f(cx + rx * 0.35)},{f(ty + ry * 0.8)} V{f(ty + drop + 6)} M{f(cx - rx * 0.45)},{f(ty + ry * 0.8)} V{f(ty + drop + 6)}" '
           f'stroke="{P["cream0"]}" stroke-width="2.5" opacity="0.8"/>',
           f'<ellipse cx="{f(cx)}" cy="{f(ty)}" rx="{f(rx)}" ry="{f(ry)}" fill="{P["cream3"]}" stroke="{INK}" stroke-width="3.5"/>',
           f'<path d="M{f(cx - rx * 0.3)},{f(ty - ry * 0.96)} L{f(cx + rx * 0.3)},{f(ty - ry * 0.96)} L{f(cx + rx * 0.3)},{f(ty + drop + 8)} '
           f'L{f(cx - rx * 0.3)},{f(ty + drop + 8)} Z" fill="{P["crimson2"]}" opacity="0.85"/>']
    for k in range(cups):
        x = cx + (k - (cups - 1) / 2) * rx * 0.7
        out.append(cup(x, ty - 2, rx / 110))
    return "".join(out)


def cup(x, y, s=1.0):
    """A café cup on its saucer, the saucer's centre at (x, y)."""
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">'
            f'<ellipse cx="0" cy="0" rx="24" ry="7" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M-15,-26 H15 C15,-8 9,-2 0,-2 C-9,-2 -15,-8 -15,-26 Z" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M14,-22 c10,0 10,12 -1,12" fill="none" stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="0" cy="-26" rx="14" ry="4" fill="{P["wood2"]}"/>'
            f'<path d="{heart_path(0, -13, 4)}" fill="{P["crimson3"]}"/></g>')


def chair_back(cx, base, s):
    """The back of a café chair seen behind whoever sits on it."""
    w, h = 74 * s, 120 * s
    return (f'<path d="M{f(cx - w / 2)},{f(base)} V{f(base - h + 20 * s)} Q{f(cx)},{f(base - h - 22 * s)} {f(cx + w / 2)},{f(base - h + 20 * s)} '
            f'V{f(base)}" fill="{P["wood2"]}" stroke="{INK}" stroke-width="3.5"/>'
            f'<path d="{heart_path(cx, base - h + 34 * s, 13 * s)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2.5"/>')


def signboard(d, cx, cy, w, h, label, size):
    """The café's wooden signboard with a gold frame and the name in gold-edged letters."""
    x, y = cx - w / 2, cy - h / 2
    wood = d.lin([(0, P["wood3"]), (0.5, P["wood2"]), (1, P["wood1"])])
    gold = d.lin([(0, P["gold4"]), (0.4, P["gold3"]), (0.6, P["gold2"]), (1, P["gold1"])])
    out = [
        # chains up to the beam
        f'<path d="M{f(x + 70)},{f(y + 10)} L{f(x + 110)},70 M{f(x + w - 70)},{f(y + 10)} L{f(x + w - 110)},70" stroke="{P["gold1"]}" '
        f'stroke-width="6" stroke-dasharray="10 5"/>',
        rrect(x - 4, y + 10, w + 8, h, 30, fill=INK, opacity="0.45"),
        rrect(x, y, w, h, 30, fill=gold, stroke=INK, stroke_width=4),
        rrect(x + 12, y + 12, w - 24, h - 24, 22, fill=wood, stroke=P["gold0"], stroke_width=2),
        rrect(x + 22, y + 22, w - 44, h - 44, 16, fill="none", stroke=P["gold3"], stroke_width=2, opacity="0.55"),
    ]
    # grain on the board
    for k in range(4):
        yy = y + 30 + k * (h - 60) / 3
        out.append(f'<path d="M{f(x + 30)},{f(yy)} q{f(w / 4)},-6 {f(w / 2)},0 t{f(w / 2 - 60)},0" fill="none" stroke="{P["wood1"]}" '
                   f'stroke-width="2" opacity="0.5"/>')
    for sx in (x + 34, x + w - 34):
        out.append(f'<path d="{heart_path(sx, cy, 16)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="3"/>')
    out.append(outlined_text(cx, cy + size * 0.36, label, size, P["cream3"], [(INK, size * 0.2), (P["gold2"], size * 0.12)],
                             spacing="4"))
    return "".join(out)


def flower_stand(d, cx, base, s, ramp, card):
    """An opening-day flower wreath on an easel, with a card."""
    light, dark = ramp
    r = 88 * s
    cy = base - 250 * s
    out = [f'<path d="M{f(cx - 40 * s)},{f(base)} L{f(cx)},{f(cy)} L{f(cx + 40 * s)},{f(base)} M{f(cx)},{f(cy)} V{f(base)}" '
           f'stroke="{P["wood1"]}" stroke-width="{f(8 * s)}" stroke-linecap="round"/>',
           f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 6)}" fill="#2e6a3a" stroke="{INK}" stroke-width="3"/>']
    rng = random.Random(int(cx))
    for k in range(14):
        a = 2 * math.pi * k / 14
        x, y = cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)
        col = light if k % 3 else P["cream3"]
        pr = r * rng.uniform(0.26, 0.32)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(pr)}" fill="{col}" stroke="{INK}" stroke-width="2.5"/>')
        out.append(f'<circle cx="{f(x + pr * 0.2)}" cy="{f(y + pr * 0.2)}" r="{f(pr * 0.45)}" fill="{dark}"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.5)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3"/>')
    out.append(rrect(cx - 26 * s, cy + r * 0.7, 52 * s, 120 * s, 6, fill=P["cream3"], stroke=INK, stroke_width=2.5))
    fs = 38 * s
    for i, ch in enumerate(card):
        out.append(f'<text x="{f(cx)}" y="{f(cy + r * 0.7 + 44 * s + i * fs * 1.05)}" font-family="MotoyaLMaru" font-size="{f(fs)}" '
                   f'text-anchor="middle" fill="{P["crimson1"]}">{ch}</text>')
    out.append(f'<path d="M{f(cx - r * 0.4)},{f(cy + r * 0.2)} l{f(-30 * s)},{f(150 * s)} l{f(22 * s)},-8 M{f(cx + r * 0.4)},{f(cy + r * 0.2)} '
               f'l{f(30 * s)},{f(150 * s)} l{f(-22 * s)},-8" fill="none" stroke="{P["crimson2"]}" stroke-width="{f(12 * s)}" stroke-linejoin="round"/>')
    return "".join(out)


def balloon(d, x, y, r, col, shade, string_len=160):
    g = d.rad([(0, P["white"], 0.85), (0.3, col), (1, shade)], cx=0.38, cy=0.32, r=0.75)
    return (f'<path d="M{f(x)},{f(y + r * 1.15)} q14,{f(string_len / 3)} -6,{f(string_len * 0.66)} t4,{f(string_len * 0.34)}" '
            f'fill="none" stroke="{P["cream1"]}" stroke-width="2"/>'
            f'<path d="{heart_path(x, y, r)}" fill="{g}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{f(x)},{f(y + r * 0.95)} l-6,12 h12 Z" fill="{shade}" stroke="{INK}" stroke-width="2"/>')
