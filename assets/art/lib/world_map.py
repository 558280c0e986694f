"""The map screen's wide picture: the demon castle's surroundings at dusk, painted like a
storybook map, with the places the stories visit. It is one drawing, 4320 x 1920, cut into four
tiles of 1080 x 1920 and BLEED pixels of overlap each side (Map/World00..03 show its slices through
the viewBox).

The game lays the castle, the points and the pointers over it: where they stand is PLACES and
CASTLE below, and scenes/MapScene.cpp holds the same numbers.
"""
import math
import random

from kit import P, Doc, f, heart_path, sparkle_path, outlined_text

W, H = 4320, 1920
TILE = 1080
# Each tile reaches this far into its neighbours, so that no seam shows where they meet when
# the screen is scaled.
BLEED = 4

CASTLE = (560, 930)
# By stage ids 2..10: (name, x, y, where the name plate goes relative to the place).
PLACES = [
    ("霧の森", 1290, 1180, (0, 95)),
    ("森の外の町", 1800, 1420, (0, 105)),
    ("山あいの村", 2180, 820, (0, 100)),
    ("雪山", 2590, 500, (0, 95)),
    ("火山の里", 2980, 1080, (0, 110)),
    ("地底湖", 860, 1500, (0, 110)),
    ("港町", 3380, 1520, (0, 105)),
    ("砂漠の国", 3720, 860, (0, 100)),
    ("王都", 4060, 1330, (0, 125)),
]

# Land and sky tints of this picture only (like the story backgrounds' own tints).
M = {
    "land0": "#2a1a3e", "land1": "#3b2752", "land2": "#4e3666", "land3": "#6a4f80",
    "moss0": "#1f3340", "moss1": "#2b4a4e", "moss2": "#3f6660",
    "pine0": "#12262e", "pine1": "#1d3b40", "pine2": "#2f5a58",
    "sea0": "#0e1838", "sea1": "#1a2c5c", "sea2": "#2f4f8a", "sea3": "#6f94cc",
    "sand0": "#6a4a4a", "sand1": "#8f6a5a", "sand2": "#b8906e",
    "snow0": "#9a92c0", "snow1": "#d8d4ee", "snow2": "#f4f2ff",
    "lava0": "#7a1a10", "lava1": "#e0502a", "lava2": "#ffb04a",
    "lake0": "#143a5a", "lake1": "#2f7aa8", "lake2": "#8fe0f0",
    "road": "#b08a6a", "road_edge": "#4a2e3a",
}
INK = P["ink"]


def _blob(cx, cy, rx, ry, rng, n=14, wob=0.18):
    """A soft irregular closed shape around (cx, cy)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rng.uniform(-wob, wob)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    out = [f"M{f((pts[0][0] + pts[-1][0]) / 2)},{f((pts[0][1] + pts[-1][1]) / 2)}"]
    for i, p in enumerate(pts):
        q = pts[(i + 1) % n]
        out.append(f"Q{f(p[0])},{f(p[1])} {f((p[0] + q[0]) / 2)},{f((p[1] + q[1]) / 2)}")
    return " ".join(out) + " Z"


def _pine(x, y, h, body, shade):
    w = h * 0.42
    return (f'<path d="M{f(x)},{f(y - h)} L{f(x + w)},{f(y)} L{f(x - w)},{f(y)} Z" fill="{body}" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{f(x)},{f(y - h)} L{f(x + w)},{f(y)} L{f(x + w * 0.15)},{f(y)} Z" fill="{shade}"/>'
            f'<rect x="{f(x - 4)}" y="{f(y)}" width="8" height="{f(h * 0.16)}" fill="{P["wood1"]}" stroke="{INK}" stroke-width="2"/>')


def _mountain(x, y, w, h, body, shade, snow=None, snow_k=0.32):
    top = (x, y - h)
    out = [f'<path d="M{f(x - w / 2)},{f(y)} L{f(top[0])},{f(top[1])} L{f(x + w / 2)},{f(y)} Z" fill="{body}" '
           f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
           f'<path d="M{f(top[0])},{f(top[1])} L{f(x + w / 2)},{f(y)} L{f(x + w * 0.06)},{f(y)} L{f(x + w * 0.1)},{f(y - h * 0.5)} Z" '
           f'fill="{shade}"/>']
    if snow:
        sy = top[1] + h * snow_k
        sx = w / 2 * snow_k
        out.append(f'<path d="M{f(x - sx)},{f(sy)} L{f(top[0])},{f(top[1])} L{f(x + sx)},{f(sy)} L{f(x + sx * 0.4)},{f(sy - 14)} '
                   f'L{f(x)},{f(sy + 8)} L{f(x - sx * 0.45)},{f(sy - 12)} Z" fill="{snow}" stroke="{INK}" stroke-width="3" '
                   f'stroke-linejoin="round"/>')
    out.append(f'<path d="M{f(top[0])},{f(top[1])} L{f(x - w * 0.18)},{f(y - h * 0.4)}" stroke="{P["white"]}" '
               f'stroke-width="3" opacity="0.35" stroke-linecap="round"/>')
    return "".join(out)


def _house(d, x, y, s, wall, roof, lit=True):
    w, h = 46 * s, 34 * s
    out = []
    if lit:
        out.append(f'<circle cx="{f(x)}" cy="{f(y - h / 2)}" r="{f(40 * s)}" fill="{d.rad([(0, P["lamp1"], 0.5), (1, P["lamp1"], 0)])}"/>')
    out.append(f'<rect x="{f(x - w / 2)}" y="{f(y - h)}" width="{f(w)}" height="{f(h)}" fill="{wall}" stroke="{INK}" stroke-width="2.5"/>')
    out.append(f'<path d="M{f(x - w / 2 - 6 * s)},{f(y - h)} L{f(x)},{f(y - h - 26 * s)} L{f(x + w / 2 + 6 * s)},{f(y - h)} Z" '
               f'fill="{roof}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    win = P["lamp2"] if lit else P["stone0"]
    out.append(f'<rect x="{f(x - 8 * s)}" y="{f(y - h + 9 * s)}" width="{f(11 * s)}" height="{f(12 * s)}" rx="2" fill="{win}" stroke="{INK}" stroke-width="1.5"/>')
    return "".join(out)


def _town(d, x, y, rng, n, walls, roofs, spread=80, s=1.0):
    spots = sorted(((x + rng.uniform(-spread, spread), y + rng.uniform(-spread * 0.45, spread * 0.35)) for _ in range(n)),
                   key=lambda p: p[1])
    return "".join(_house(d, hx, hy, s * rng.uniform(0.85, 1.15), rng.choice(walls), rng.choice(roofs), rng.random() < 0.8)
                   for hx, hy in spots)


def _plate(d, name, x, y):
    """A parchment name plate with gold ends, the place name in ink."""
    w = 46 * len(name) + 70
    h = 68
    out = [f'<rect x="{f(x - w / 2 + 4)}" y="{f(y - h / 2 + 8)}" width="{f(w)}" height="{f(h)}" rx="20" fill="{INK}" opacity="0.45"/>',
           f'<rect x="{f(x - w / 2)}" y="{f(y - h / 2)}" width="{f(w)}" height="{f(h)}" rx="20" '
           f'fill="{d.lin([(0, P["cream3"]), (1, P["cream1"])])}" stroke="{INK}" stroke-width="3"/>',
           f'<rect x="{f(x - w / 2 + 7)}" y="{f(y - h / 2 + 7)}" width="{f(w - 14)}" height="{f(h - 14)}" rx="14" fill="none" '
           f'stroke="{P["gold2"]}" stroke-width="2.5"/>']
    for side in (-1, 1):
        cx = x + side * (w / 2 - 22)
        out.append(f'<path d="M{f(cx)},{f(y - 9)} L{f(cx + 7)},{f(y)} L{f(cx)},{f(y + 9)} L{f(cx - 7)},{f(y)} Z" fill="{P["gold2"]}" '
                   f'stroke="{P["gold0"]}" stroke-width="1.5"/>')
    out.append(f'<text x="{f(x)}" y="{f(y + 14)}" font-family="MotoyaLMaru" font-size="40" text-anchor="middle" '
               f'fill="{INK}">{name}</text>')
    return "".join(out)


def _road(points):
    """A smooth road through the points (Catmull-Rom as cubic Béziers)."""
    out = [f"M{f(points[0][0])},{f(points[0][1])}"]
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return " ".join(out)


def _ground(d, rng):
    # the ground reaches into the end tiles' overlap, so that every tile is opaque
    d.add(f'<rect x="{-BLEED}" width="{W + 2 * BLEED}" height="{H}" fill="{d.lin([(0, M["land1"]), (0.5, M["land2"]), (1, M["land1"])])}"/>')
    # soft patches of moss and heath, lighter and darker
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(150, H)
        col = rng.choice((M["moss1"], M["land3"], M["land0"], M["moss0"]))
        d.add(f'<path d="{_blob(x, y, rng.uniform(120, 320), rng.uniform(60, 150), rng)}" fill="{col}" opacity="{f(rng.uniform(0.18, 0.35))}"/>')
    # grass tufts
    tufts = []
    for _ in range(900):
        x, y = rng.uniform(0, W), rng.uniform(120, H)
        tufts.append(f"M{f(x)},{f(y)} l-5,-10 M{f(x)},{f(y)} l0,-13 M{f(x)},{f(y)} l6,-9")
    d.add(f'<path d="{" ".join(tufts)}" stroke="{M["moss2"]}" stroke-width="2" opacity="0.45" stroke-linecap="round"/>')


def _sea(d, rng):
    # the sea along the bottom right, where the harbour is
    coast = (f"M3020,{H} C3060,1800 3180,1700 3260,1640 C3330,1590 3420,1600 3500,1620 C3620,1650 3700,1600 3760,1560 "
             f"C3860,1500 3960,1560 4060,1600 C4160,1640 4250,1600 {W},1560 V{H} Z")
    d.add(f'<path d="{coast}" fill="{M["sand1"]}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    sea = (f"M3060,{H} C3100,1830 3200,1740 3280,1690 C3350,1650 3430,1660 3510,1675 C3630,1700 3710,1650 3770,1610 "
           f"C3870,1550 3960,1610 4060,1650 C4160,1690 4250,1650 {W},1610 V{H} Z")
    d.add(f'<path d="{sea}" fill="{d.lin([(0, M["sea2"]), (1, M["sea0"])], user=(0, 1600, 0, H))}"/>')
    waves = []
    for _ in range(60):
        x, y = rng.uniform(3150, W - 20), rng.uniform(1720, H - 30)
        if y < 1700 + (x - 3150) * -0.1:
            continue
        waves.append(f"M{f(x)},{f(y)} q12,-10 24,0 q12,10 24,0")
    d.add(f'<path d="{" ".join(waves)}" fill="none" stroke="{M["sea3"]}" stroke-width="3" opacity="0.6" stroke-linecap="round"/>')
    # two little ships
    for x, y, s in ((3560, 1790, 1.0), (3980, 1830, 0.8)):
        d.add(f'<path d="M{f(x - 50 * s)},{f(y)} L{f(x + 50 * s)},{f(y)} L{f(x + 36 * s)},{f(y + 20 * s)} L{f(x - 36 * s)},{f(y + 20 * s)} Z" '
              f'fill="{P["wood3"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<path d="M{f(x)},{f(y)} V{f(y - 80 * s)}" stroke="{INK}" stroke-width="4"/>'
              f'<path d="M{f(x + 3)},{f(y - 76 * s)} Q{f(x + 50 * s)},{f(y - 46 * s)} {f(x + 3)},{f(y - 12 * s)} Z" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{f(x)},{f(y - 80 * s)} l24,8 l-24,8 Z" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')


def _river(d):
    # from the snowy peaks down past the town to the sea
    river = _road([(2560, 560), (2430, 760), (2300, 980), (2080, 1160), (1960, 1330), (2150, 1560), (2500, 1700),
                   (2850, 1780), (3100, 1860), (3140, H + 20)])
    d.add(f'<path d="{river}" fill="none" stroke="{INK}" stroke-width="38" stroke-linecap="round"/>'
          f'<path d="{river}" fill="none" stroke="{M["sea2"]}" stroke-width="30" stroke-linecap="round"/>'
          f'<path d="{river}" fill="none" stroke="{M["sea3"]}" stroke-width="6" stroke-dasharray="20 40" opacity="0.7" stroke-linecap="round"/>')


def _forest(d, rng, cx, cy, rx, ry, n, mist=True):
    trees = []
    for _ in range(n):
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random())
        trees.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    trees.sort(key=lambda p: p[1])
    d.add("".join(_pine(x, y, rng.uniform(60, 95), rng.choice((M["pine1"], M["pine2"])), M["pine0"]) for x, y in trees))
    if mist:
        for _ in range(7):
            x, y = cx + rng.uniform(-rx, rx), cy + rng.uniform(-ry * 0.7, ry * 0.7)
            d.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rng.uniform(140, 260))}" ry="{f(rng.uniform(30, 50))}" '
                  f'fill="{d.rad([(0, P["lamp3"], 0.4), (1, P["lamp3"], 0)])}"/>')


def _mountains(d, rng):
    # the range across the top, its highest peaks snowed
    peaks = [(1880, 700, 300, 300, None), (2040, 640, 360, 380, None), (2320, 560, 420, 430, M["snow1"]),
             (2590, 560, 480, 520, M["snow2"]), (2850, 600, 400, 420, M["snow1"]), (3120, 640, 360, 340, None),
             (3360, 620, 300, 260, None), (2200, 760, 300, 240, None), (2720, 760, 320, 260, None)]
    for x, y, w, h, snow in sorted(peaks, key=lambda p: p[1]):
        d.add(_mountain(x, y, w, h, M["land3"], M["land1"], snow))
    # snow on the slopes round the peaks
    for _ in range(30):
        x, y = rng.uniform(2400, 2800), rng.uniform(560, 700)
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(3, 6))}" fill="{M["snow2"]}" opacity="0.8"/>')


def _volcano(d, rng):
    x, y = 3000, 980
    d.add(f'<path d="M{x - 240},{y} L{x - 70},{y - 330} L{x + 70},{y - 330} L{x + 240},{y} Z" fill="{M["land2"]}" '
          f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<path d="M{x + 70},{y - 330} L{x + 240},{y} L{x + 40},{y} L{x + 30},{y - 200} Z" fill="{M["land0"]}"/>')
    d.add(f'<ellipse cx="{x}" cy="{y - 330}" rx="72" ry="16" fill="{M["lava1"]}" stroke="{INK}" stroke-width="4"/>')
    lava = f"M{x - 30},{y - 322} Q{x - 50},{y - 220} {x - 90},{y - 150} Q{x - 110},{y - 100} {x - 96},{y - 60}"
    d.add(f'<path d="{lava}" fill="none" stroke="{M["lava0"]}" stroke-width="18" stroke-linecap="round"/>'
          f'<path d="{lava}" fill="none" stroke="{M["lava1"]}" stroke-width="10" stroke-linecap="round"/>'
          f'<path d="{lava}" fill="none" stroke="{M["lava2"]}" stroke-width="3" stroke-linecap="round"/>')
    d.add(f'<ellipse cx="{x}" cy="{y - 340}" rx="140" ry="60" fill="{d.rad([(0, M["lava2"], 0.55), (1, M["lava1"], 0)])}"/>')
    for i, (dx, dy, r) in enumerate(((0, -400, 46), (30, -460, 56), (-10, -530, 62), (40, -600, 50))):
        d.add(f'<circle cx="{x + dx}" cy="{y + dy}" r="{r}" fill="{P["stone3"]}" stroke="{INK}" stroke-width="3" opacity="{f(0.9 - i * 0.15)}"/>')


def _lake(d):
    # the cliff under the castle opens on the underground lake
    x, y = 860, 1500
    d.add(f'<path d="M{x - 260},{y + 80} Q{x - 250},{y - 150} {x - 60},{y - 190} Q{x + 150},{y - 210} {x + 250},{y - 60} '
          f'Q{x + 300},{y + 40} {x + 260},{y + 90} Z" fill="{P["stone1"]}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    d.add(f'<path d="M{x - 190},{y + 70} Q{x - 170},{y - 110} {x},{y - 130} Q{x + 170},{y - 120} {x + 200},{y + 70} Z" fill="{P["stone0"]}"/>')
    d.add(f'<ellipse cx="{x}" cy="{y + 30}" rx="170" ry="56" fill="{d.rad([(0, M["lake2"]), (0.5, M["lake1"]), (1, M["lake0"])])}" '
          f'stroke="{INK}" stroke-width="3"/>')
    for cx, cy, s in ((x - 130, y - 20, 1.0), (x + 120, y - 40, 0.8), (x + 40, y - 90, 0.6)):
        d.add(f'<path d="M{f(cx)},{f(cy)} l{f(-10 * s)},{f(50 * s)} l{f(20 * s)},0 Z" fill="{M["lake2"]}" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M{f(cx + 16 * s)},{f(cy + 12 * s)} l{f(-8 * s)},{f(38 * s)} l{f(16 * s)},0 Z" fill="{P["purple4"]}" stroke="{INK}" stroke-width="2"/>')
    d.add(f'<ellipse cx="{x}" cy="{y + 10}" rx="230" ry="120" fill="{d.rad([(0, M["lake2"], 0.35), (1, M["lake2"], 0)])}"/>')


def _desert(d, rng):
    d.add(f'<path d="{_blob(3740, 880, 360, 200, rng, 16, 0.12)}" fill="{M["sand1"]}" stroke="{INK}" stroke-width="4"/>')
    for x, y, w in ((3600, 960, 200), (3840, 990, 240), (3700, 800, 180), (3900, 860, 160)):
        d.add(f'<path d="M{x - w / 2},{y} Q{x},{y - 50} {x + w / 2},{y}" fill="{M["sand2"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{x},{y - 25} Q{x + w / 4},{y - 20} {x + w / 2},{y}" fill="{M["sand0"]}" opacity="0.5"/>')
    # the domed palace and two palms
    x, y = 3720, 860
    d.add(f'<rect x="{x - 70}" y="{y - 60}" width="140" height="60" fill="{P["cream1"]}" stroke="{INK}" stroke-width="3"/>'
          f'<path d="M{x - 50},{y - 60} Q{x - 50},{y - 130} {x},{y - 150} Q{x + 50},{y - 130} {x + 50},{y - 60} Z" fill="{P["gold2"]}" stroke="{INK}" stroke-width="3"/>'
          f'<path d="M{x},{y - 150} v-24" stroke="{INK}" stroke-width="3"/><circle cx="{x}" cy="{y - 178}" r="6" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>')
    for tx in (x - 110, x + 112):
        d.add(f'<path d="M{tx},{y} q6,-45 0,-90" stroke="{P["wood2"]}" stroke-width="7" fill="none"/>'
              + "".join(f'<path d="M{tx},{y - 90} q{a * 22},{-14} {a * 44},4" stroke="{M["moss2"]}" stroke-width="9" fill="none" stroke-linecap="round"/>' for a in (-1, 1))
              + f'<path d="M{tx},{y - 90} q-8,-20 -30,-22 M{tx},{y - 90} q8,-20 30,-22" stroke="{M["moss2"]}" stroke-width="8" fill="none" stroke-linecap="round"/>')
    for x2 in (x - 60, x + 60):
        d.add(f'<rect x="{x2 - 12}" y="{y - 110}" width="24" height="110" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{x2 - 16},{y - 110} L{x2},{y - 140} L{x2 + 16},{y - 110} Z" fill="{P["gold2"]}" stroke="{INK}" stroke-width="3"/>')


def _capital(d, rng):
    x, y = 4060, 1330
    # the walls round the city
    d.add(f'<ellipse cx="{x}" cy="{y - 20}" rx="230" ry="120" fill="{M["land3"]}" stroke="{INK}" stroke-width="4"/>')
    d.add(_town(d, x, y - 30, rng, 14, (P["cream1"], P["cream2"]), (M["sea2"], P["crimson2"], M["sea1"]), 170, 1.0))
    wall = f"M{x - 230},{y - 20} Q{x - 230},{y + 100} {x},{y + 100} Q{x + 230},{y + 100} {x + 230},{y - 20}"
    d.add(f'<path d="{wall}" fill="none" stroke="{INK}" stroke-width="26"/>'
          f'<path d="{wall}" fill="none" stroke="{P["cream0"]}" stroke-width="18"/>')
    for tx in (x - 220, x - 110, x + 110, x + 220):
        ty = y + (60 if abs(tx - x) < 150 else 0)
        d.add(f'<rect x="{tx - 20}" y="{ty - 60}" width="40" height="70" fill="{P["cream1"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{tx - 26},{ty - 60} L{tx},{ty - 100} L{tx + 26},{ty - 60} Z" fill="{M["sea2"]}" stroke="{INK}" stroke-width="3"/>')
    # the king's castle in the middle, blue roofs and flags
    d.add(f'<rect x="{x - 60}" y="{y - 170}" width="120" height="110" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3"/>')
    for tx, th in ((x - 60, 120), (x, 170), (x + 60, 120)):
        d.add(f'<rect x="{tx - 22}" y="{y - 60 - th}" width="44" height="{th}" fill="{P["cream1"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{tx - 30},{y - 60 - th} L{tx},{y - 110 - th} L{tx + 30},{y - 60 - th} Z" fill="{M["sea2"]}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{tx},{y - 110 - th} v-30" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M{tx},{y - 140 - th} l26,8 l-26,8 Z" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2"/>')
    d.add(f'<rect x="{x - 14}" y="{y - 100}" width="28" height="40" rx="12" fill="{P["lamp1"]}" stroke="{INK}" stroke-width="2"/>')


def _far_hills(d, rng):
    # rolling heath and bare trees in the far north, at both ends of the map
    for x0, x1 in ((0, 1100), (3300, W)):
        for k, (y, col) in enumerate(((420, M["land2"]), (520, M["land3"]), (600, M["land2"]))):
            pts = [f"M{x0},{y + 200}"]
            x = x0
            while x < x1:
                nx = min(x + rng.uniform(160, 260), x1)
                pts.append(f"Q{f((x + nx) / 2)},{f(y - rng.uniform(30, 90))} {f(nx)},{f(y + rng.uniform(-10, 10))}")
                x = nx
            ridge = " ".join(pts[1:])
            fade = d.lin([(0, col), (0.6, col, 0.6), (1, col, 0)], user=(0, y - 90, 0, y + 200))
            d.add(f'<path d="M{x0},{y + 200} {ridge} V{y + 200} Z" fill="{fade}" opacity="{f(0.55 + 0.15 * k)}"/>'
                  f'<path d="M{x0},{f(y + 200)} {ridge}" fill="none" stroke="{INK}" stroke-width="3" opacity="0.5"/>')
    for x, y in ((180, 560), (420, 620), (760, 540), (3480, 560), (4160, 600)):
        tree = f"M{x},{y} q-4,-40 4,-70 M{x + 2},{y - 40} q18,-10 26,-30 M{x},{y - 28} q-18,-8 -24,-26"
        d.add(f'<path d="{tree}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
              f'<path d="{tree}" fill="none" stroke="{P["stone1"]}" stroke-width="5" stroke-linecap="round"/>')


def _castle_grounds(d, rng):
    # the crag the castle stands on, a dark ring of thorny woods and the bridge road out
    x, y = CASTLE
    d.add(f'<ellipse cx="{x}" cy="{y + 300}" rx="420" ry="140" fill="{M["land0"]}" opacity="0.7"/>')
    _forest(d, rng, x - 180, y + 360, 200, 80, 22, mist=False)
    d.add(f'<path d="{_blob(x, y + 240, 330, 120, rng, 16, 0.1)}" fill="{P["stone1"]}" stroke="{INK}" stroke-width="5"/>')
    d.add(f'<path d="{_blob(x + 40, y + 260, 250, 80, rng, 14, 0.12)}" fill="{P["stone0"]}" opacity="0.6"/>')
    # the moat
    d.add(f'<ellipse cx="{x}" cy="{y + 300}" rx="360" ry="80" fill="none" stroke="{M["sea1"]}" stroke-width="24" opacity="0.9"/>')


def _roads(d):
    ways = [
        [(CASTLE[0] + 150, CASTLE[1] + 330), (1000, 1260), (1290, 1180), (1560, 1300), (1800, 1420)],
        [(1800, 1420), (1960, 1200), (2180, 820)],
        [(2180, 820), (2400, 660), (2590, 500)],
        [(2180, 820), (2560, 960), (2980, 1080)],
        [(2980, 1080), (3160, 1300), (3380, 1520)],
        [(2980, 1080), (3340, 960), (3720, 860)],
        [(3380, 1520), (3700, 1420), (4060, 1330)],
        [(3720, 860), (3920, 1080), (4060, 1330)],
        [(CASTLE[0] + 90, CASTLE[1] + 340), (760, 1400), (860, 1500)],
    ]
    for way in ways:
        path = _road(way)
        d.add(f'<path d="{path}" fill="none" stroke="{M["road_edge"]}" stroke-width="20" stroke-linecap="round" opacity="0.85"/>'
              f'<path d="{path}" fill="none" stroke="{M["road"]}" stroke-width="12" stroke-linecap="round"/>'
              f'<path d="{path}" fill="none" stroke="{P["cream3"]}" stroke-width="4" stroke-dasharray="4 22" stroke-linecap="round" opacity="0.7"/>')


def _compass(d, x, y, r):
    out = [f'<circle cx="{x}" cy="{y}" r="{r}" fill="{P["purple1"]}" stroke="{INK}" stroke-width="4" opacity="0.9"/>',
           f'<circle cx="{x}" cy="{y}" r="{r - 8}" fill="none" stroke="{P["gold2"]}" stroke-width="3"/>']
    for a in range(8):
        ang = a * math.pi / 4
        long = r * (0.85 if a % 2 == 0 else 0.5)
        px, py = x + math.sin(ang) * long, y - math.cos(ang) * long
        lx, ly = x + math.sin(ang + 0.3) * r * 0.16, y - math.cos(ang + 0.3) * r * 0.16
        rx, ry = x + math.sin(ang - 0.3) * r * 0.16, y - math.cos(ang - 0.3) * r * 0.16
        col = P["crimson3"] if a == 0 else (P["gold3"] if a % 2 == 0 else P["gold1"])
        out.append(f'<path d="M{f(lx)},{f(ly)} L{f(px)},{f(py)} L{f(rx)},{f(ry)} L{x},{y} Z" fill="{col}" stroke="{INK}" stroke-width="2"/>')
    out.append(f'<circle cx="{x}" cy="{y}" r="8" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>')
    out.append(outlined_text(x, y - r - 14, "北", 36, P["white"], [(INK, 6)]))
    d.add("".join(out))


def _frame(d):
    # dusk above the far hills, a dark rim along the bottom for the buttons
    d.add(f'<rect x="{-BLEED}" width="{W + 2 * BLEED}" height="260" fill="{d.lin([(0, P["night0"], 0.85), (1, P["night0"], 0)])}"/>')
    d.add(f'<rect x="{-BLEED}" y="{H - 300}" width="{W + 2 * BLEED}" height="300" fill="{d.lin([(0, P["night0"], 0), (1, P["night0"], 0.8)])}"/>')


def _sprinkles(d, rng):
    # fireflies and little sparkles over the land
    dots = []
    for _ in range(160):
        x, y = rng.uniform(0, W), rng.uniform(260, H - 300)
        dots.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.5, 3.2))}" fill="{P["lamp2"]}" opacity="{f(rng.uniform(0.35, 0.8))}"/>')
    d.add("".join(dots))
    for _ in range(18):
        x, y = rng.uniform(0, W), rng.uniform(200, 600)
        d.add(f'<path d="{sparkle_path(x, y, rng.uniform(8, 14))}" fill="{P["gold4"]}" opacity="0.8"/>')


def draw(d):
    rng = random.Random(4320)
    _ground(d, rng)
    _far_hills(d, rng)
    _sea(d, rng)
    _river(d)
    _mountains(d, rng)
    _forest(d, rng, 1290, 1120, 330, 190, 70)
    _forest(d, rng, 3300, 1240, 140, 70, 14, mist=False)
    _forest(d, rng, 1560, 700, 240, 110, 30, mist=False)
    _castle_grounds(d, rng)
    _lake(d)
    _volcano(d, rng)
    _desert(d, rng)
    _roads(d)
    # the villages and towns
    d.add(_town(d, 1800, 1420, rng, 9, (P["cream1"], P["wood4"]), (P["crimson2"], P["wood2"]), 110))
    d.add(_town(d, 2180, 820, rng, 6, (P["wood3"], P["cream1"]), (P["wood1"], P["crimson1"]), 70))
    d.add(_town(d, 2590, 560, rng, 3, (P["cream2"],), (M["snow1"],), 50))
    d.add(_town(d, 2980, 1080, rng, 7, (P["cream0"], P["wood4"]), (M["lava0"], P["crimson1"]), 80))
    d.add(_town(d, 3380, 1520, rng, 8, (P["cream1"], P["cream2"]), (M["sea2"], P["crimson2"]), 110))
    _capital(d, rng)
    _compass(d, 230, 1580, 90)
    _sprinkles(d, rng)
    for name, x, y, (dx, dy) in PLACES:
        d.add(_plate(d, name, x + dx, y + dy))
    d.add(_plate(d, "魔王城", CASTLE[0], CASTLE[1] + 440))
    _frame(d)


def tile(i):
    """Map/World0i: the i-th slice of the drawing, 1080 x 1920 and BLEED more on each side."""
    d = Doc(W, H)
    draw(d)
    svg = d.svg()
    w = TILE + 2 * BLEED
    return svg.replace(f'width="{W}" height="{H}" viewBox="0 0 {W} {H}"',
                       f'width="{w}" height="{H}" viewBox="{i * TILE - BLEED} 0 {w} {H}"', 1)


def castle(lit):
    """Map/Castle0 (quiet, before the café is known) and Castle1 (the café open): 640 x 760."""
    from story_bg_out import tower, crenels
    w, h = 640, 760
    d = Doc(w, h)
    cx = 320
    if lit:
        d.add(f'<ellipse cx="{cx}" cy="380" rx="320" ry="300" fill="{d.rad([(0, P["lamp1"], 0.5), (1, P["lamp1"], 0)])}"/>')
    else:
        d.add(f'<ellipse cx="{cx}" cy="360" rx="300" ry="280" fill="{d.rad([(0, P["purple3"], 0.35), (1, P["purple3"], 0)])}"/>')
    # the crag
    crag = "M60,740 L130,560 L110,500 L170,430 L230,420 L280,380 L380,380 L440,420 L500,440 L540,520 L520,580 L590,740 Z"
    d.add(f'<path d="{crag}" fill="{P["stone2"]}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
          f'<path d="M440,420 L500,440 L540,520 L520,580 L590,740 H470 L430,560 L450,480 Z" fill="{P["stone0"]}" opacity="0.55"/>'
          f'<path d="M170,430 L230,420 L200,520 L160,600" fill="none" stroke="{P["stone4"]}" stroke-width="4"/>'
          f'<path d="M250,470 l-30,90 l20,60 M360,460 l20,110 l-30,80 M300,600 l40,60 M200,660 l60,40" fill="none" '
          f'stroke="{P["stone0"]}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
          f'<path d="M120,700 q40,-30 80,-6 q30,-26 70,0 M400,690 q40,-30 90,-4" fill="none" stroke="{M["moss2"]}" '
          f'stroke-width="10" stroke-linecap="round" opacity="0.8"/>')
    s = P["stone3"] if lit else P["stone2"]
    d.add(f'<rect x="180" y="250" width="280" height="150" fill="{s}" stroke="{INK}" stroke-width="4"/>'
          f'<path d="{crenels(180, 460, 232, 20, 22)} V250 H180 Z" fill="{s}" stroke="{INK}" stroke-width="3"/>')
    roof = P["crimson1"] if lit else P["purple1"]
    for x, tw, top, rh, wins in ((cx, 100, 150, 100, ((30, lit), (90, True), (150, lit))),
                                 (210, 64, 170, 120, ((40, lit), (100, False))),
                                 (430, 64, 160, 130, ((40, True), (110, lit))),
                                 (140, 48, 290, 80, ((30, lit),)), (500, 50, 270, 90, ((30, lit),))):
        d.add(tower(d, x, tw, top, 400, s, roof, rh, rim=P["stone4"], windows=wins,
                    flag=P["crimson2"] if lit and tw >= 64 else None, sw=3))
    # the gate
    d.add(f'<path d="M{cx - 36},400 V340 Q{cx},300 {cx + 36},340 V400 Z" fill="{P["lamp1"] if lit else P["stone0"]}" stroke="{INK}" stroke-width="3"/>')
    wins = "".join(f'<rect x="{x}" y="{y}" width="12" height="18" rx="5" fill="{P["lamp1"] if lit and (x + y) % 3 else P["stone0"]}" stroke="{INK}" stroke-width="1.5"/>'
                   for x in range(200, 450, 40) for y in (280, 330) if abs(x + 6 - cx) > 50)
    d.add(wins)
    if lit:
        # lanterns strung from tower to tower and the café sign with its cup
        for x0, y0, x1, y1 in ((210, 200, cx, 170), (cx, 170, 430, 190)):
            d.add(f'<path d="M{x0},{y0} Q{(x0 + x1) / 2},{max(y0, y1) + 40} {x1},{y1}" fill="none" stroke="{INK}" stroke-width="2"/>')
            for k in range(1, 5):
                t = k / 5
                lx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
                ly = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (max(y0, y1) + 40) + t * t * y1
                d.add(f'<circle cx="{f(lx)}" cy="{f(ly + 8)}" r="14" fill="{d.rad([(0, P["lamp2"], 0.8), (1, P["lamp2"], 0)])}"/>'
                      f'<circle cx="{f(lx)}" cy="{f(ly + 8)}" r="6" fill="{P["crimson3"] if k % 2 else P["lamp1"]}" stroke="{INK}" stroke-width="1.5"/>')
        d.add(f'<rect x="{cx - 96}" y="416" width="192" height="70" rx="16" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="4"/>'
              f'<rect x="{cx - 88}" y="424" width="176" height="54" rx="11" fill="none" stroke="{P["gold3"]}" stroke-width="2.5"/>')
        d.add(outlined_text(cx + 14, 465, "喫茶", 36, P["white"], [(INK, 6)]))
        d.add(f'<path d="M{cx - 70},446 h34 v12 q0,16 -17,16 q-17,0 -17,-16 Z" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="{heart_path(cx - 53, 456, 5)}" fill="{P["crimson3"]}"/>')
        for x, y in ((140, 540), (500, 560)):
            d.add(f'<circle cx="{x}" cy="{y}" r="30" fill="{d.rad([(0, P["lamp1"], 0.7), (1, P["lamp1"], 0)])}"/>'
                  f'<path d="M{x},{y + 20} v-24" stroke="{INK}" stroke-width="3"/><circle cx="{x}" cy="{y - 6}" r="7" fill="{P["lamp2"]}" stroke="{INK}" stroke-width="2"/>')
    else:
        # a quiet castle: bats round the keep, a single lamp
        for bx, by, k in ((150, 120, 0.7), (500, 90, 0.6), (560, 170, 0.5)):
            from kit import bat_wing_path
            d.add(f'<g transform="translate({bx},{by}) scale({k})"><path d="{bat_wing_path(0.5)}" fill="{P["stone0"]}"/>'
                  f'<path d="{bat_wing_path(0.5, True)}" fill="{P["stone0"]}"/><ellipse cx="0" cy="2" rx="8" ry="10" fill="{P["stone0"]}"/></g>')
    return d.svg()
