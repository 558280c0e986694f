"""Story backgrounds in the open air: the outer gate, the lost woods, the balcony, the courtyard
garden, the underground lake, the volcano village and the castle seen from afar."""
import math
import random

from kit import P, f, heart_path, sparkle_path
import hall
from story_bg import (T, W, H, rect, vgrad, glow, stars, moon, cloud, bats, blocks, floor, calm)

# daylight and scene tints local to these pictures
O = {
    "grass0": "#2f5a3a", "grass1": "#4f8a4e", "grass2": "#7ab45e",
    "water0": "#1c3a6a", "water1": "#3a6aa8", "water2": "#8ec0ea",
    "sunstone0": "#6a5a8a", "sunstone1": "#8a78a8", "sunstone2": "#a898c4",
    "fest0": "#3a0a14", "fest1": "#8a1a1a", "fest2": "#e0502a", "fest3": "#ffb04a",
}


# ---- shared shapes


def tower(d, x, w, top, bottom, body, roof, roof_h, rim=None, windows=(), flag=None, outline=P["ink"], sw=4):
    """A round tower with a cone roof; windows = [(dy from top, lit)]."""
    out = [f'<rect x="{f(x - w / 2)}" y="{f(top)}" width="{f(w)}" height="{f(bottom - top)}" fill="{body}" stroke="{outline}" stroke-width="{sw}"/>']
    if rim:
        out.append(f'<rect x="{f(x + w / 2 - w * 0.16)}" y="{f(top)}" width="{f(w * 0.14)}" height="{f(bottom - top)}" fill="{rim}" opacity="0.6"/>')
    # crenellated ring under the roof
    out.append(f'<rect x="{f(x - w / 2 - w * 0.08)}" y="{f(top - w * 0.06)}" width="{f(w * 1.16)}" height="{f(w * 0.16)}" fill="{body}" stroke="{outline}" stroke-width="{sw * 0.8}"/>')
    out.append(f'<path d="M{f(x - w / 2 - w * 0.14)},{f(top - w * 0.04)} L{f(x)},{f(top - roof_h)} L{f(x + w / 2 + w * 0.14)},{f(top - w * 0.04)} Z" '
               f'fill="{roof}" stroke="{outline}" stroke-width="{sw}" stroke-linejoin="round"/>')
    out.append(f'<path d="M{f(x)},{f(top - roof_h)} L{f(x + w / 2 + w * 0.14)},{f(top - w * 0.04)} L{f(x + w * 0.2)},{f(top - w * 0.04)} Z" fill="{P["ink"]}" opacity="0.25"/>')
    for dy, lit in windows:
        wy = top + dy
        ww = max(4, w * 0.18)
        col = P["lamp1"] if lit else P["stone0"]
        if lit:
            g = d.rad([(0, P["lamp1"], 0.55), (1, P["lamp1"], 0)])
            out.append(f'<circle cx="{f(x)}" cy="{f(wy + ww)}" r="{f(ww * 3)}" fill="{g}"/>')
        out.append(f'<path d="{hall.arch_path(x - ww / 2, wy, ww, ww * 2)}" fill="{col}" stroke="{outline}" stroke-width="{f(max(1.5, sw * 0.5))}"/>')
    if flag:
        fy = top - roof_h
        out.append(f'<path d="M{f(x)},{f(fy)} V{f(fy - w * 0.5)}" stroke="{outline}" stroke-width="{f(max(2, sw * 0.6))}"/>'
                   f'<path d="M{f(x)},{f(fy - w * 0.5)} q{f(w * 0.3)},{f(w * 0.02)} {f(w * 0.5)},{f(w * 0.14)} q{f(-w * 0.2)},{f(w * 0.06)} {f(-w * 0.5)},{f(w * 0.14)} Z" '
                   f'fill="{flag}" stroke="{outline}" stroke-width="{f(max(1.5, sw * 0.5))}"/>')
    return "".join(out)


def crenels(x0, x1, y, h, step):
    """A battlement top edge path from x0 to x1 at row y (merlons h tall)."""
    pts = [f"M{f(x0)},{f(y + h)}"]
    x = x0
    k = 0
    while x < x1:
        nx = min(x + step, x1)
        if k % 2 == 0:
            pts.append(f"V{f(y)} H{f(nx)} V{f(y + h)}")
        else:
            pts.append(f"H{f(nx)}")
        x = nx
        k += 1
    return " ".join(pts)


def pine(x, base, h, col, outline=None, sw=0):
    """A tiered conifer silhouette, its trunk foot at (x, base)."""
    tiers, w = 4, h * 0.36
    top = base - h
    right, left = [], []
    for i in range(1, tiers + 1):
        y = top + h * 0.92 * i / tiers
        ww = w * (0.3 + 0.7 * i / tiers)
        right.append(f"L{f(x + ww)},{f(y)}")
        left.insert(0, f"L{f(x - ww)},{f(y)}")
        if i < tiers:
            right.append(f"L{f(x + ww * 0.45)},{f(y - h * 0.03)}")
            left.insert(0, f"L{f(x - ww * 0.45)},{f(y - h * 0.03)}")
    yt = top + h * 0.92
    trunk = f"L{f(x + w * 0.08)},{f(yt)} L{f(x + w * 0.08)},{f(base)} L{f(x - w * 0.08)},{f(base)} L{f(x - w * 0.08)},{f(yt)}"
    st = f' stroke="{outline}" stroke-width="{sw}" stroke-linejoin="round"' if outline else ""
    return f'<path d="M{f(x)},{f(top)} {" ".join(right)} {trunk} {" ".join(left)} Z" fill="{col}"{st}/>'


def puff_tree(x, base, r, col, trunk, outline=P["ink"], sw=3, shade=None):
    """A round leafy tree: a trunk and a cloud of puffs."""
    out = [f'<path d="M{f(x - r * 0.12)},{f(base)} L{f(x - r * 0.08)},{f(base - r * 1.2)} H{f(x + r * 0.08)} L{f(x + r * 0.12)},{f(base)} Z" '
           f'fill="{trunk}" stroke="{outline}" stroke-width="{sw}"/>']
    puffs = ((0, -1.6, 0.75), (-0.55, -1.3, 0.55), (0.55, -1.3, 0.55), (-0.3, -1.95, 0.5), (0.35, -1.9, 0.5))
    body = "".join(f'<circle cx="{f(x + px * r)}" cy="{f(base + py * r)}" r="{f(pr * r)}"/>' for px, py, pr in puffs)
    out.append(f'<g fill="{col}" stroke="{outline}" stroke-width="{sw * 2}">{body}</g><g fill="{col}">{body}</g>')
    if shade:
        out.append(f'<circle cx="{f(x + r * 0.35)}" cy="{f(base - r * 1.2)}" r="{f(r * 0.45)}" fill="{shade}" opacity="0.6"/>')
    return "".join(out)


def lanterns_string(d, x0, y0, x1, y1, sag, n, cols):
    """A rope of paper lanterns hanging between two points."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag
    d.add(f'<path d="M{f(x0)},{f(y0)} Q{f(mx)},{f(my + sag)} {f(x1)},{f(y1)}" fill="none" stroke="{P["stone0"]}" stroke-width="3"/>')
    out = []
    for i in range(1, n + 1):
        t = i / (n + 1)
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (my + sag) + t * t * y1
        c = cols[i % len(cols)]
        out.append(f'<circle cx="{f(x)}" cy="{f(y + 26)}" r="50" fill="{d.rad([(0, c, 0.45), (1, c, 0)])}"/>'
                   f'<path d="M{f(x)},{f(y)} v8" stroke="{P["stone0"]}" stroke-width="2"/>'
                   f'<ellipse cx="{f(x)}" cy="{f(y + 26)}" rx="15" ry="19" fill="{c}" stroke="{P["ink"]}" stroke-width="2.5"/>'
                   f'<path d="M{f(x - 15)},{f(y + 26)} h30 M{f(x - 12)},{f(y + 16)} h24 M{f(x - 12)},{f(y + 36)} h24" stroke="{P["crimson1"]}" stroke-width="1.5" opacity="0.6"/>'
                   f'<rect x="{f(x - 7)}" y="{f(y + 6)}" width="14" height="4" fill="{P["stone0"]}"/>'
                   f'<rect x="{f(x - 7)}" y="{f(y + 44)}" width="14" height="4" fill="{P["stone0"]}"/>'
                   f'<ellipse cx="{f(x - 5)}" cy="{f(y + 20)}" rx="4" ry="7" fill="{P["white"]}" opacity="0.45"/>')
    d.add("".join(out))


def lamp_post(d, x, base, h=300, s=1.0):
    top = base - h
    d.add(f'<circle cx="{f(x)}" cy="{f(top - 26 * s)}" r="{f(150 * s)}" fill="{d.rad([(0, P["lamp2"], 0.55), (0.4, P["lamp1"], 0.2), (1, P["lamp1"], 0)])}"/>'
          f'<path d="M{f(x)},{f(base)} V{f(top)}" stroke="{P["ink"]}" stroke-width="{f(12 * s)}"/>'
          f'<path d="M{f(x)},{f(base)} V{f(top)}" stroke="{P["stone1"]}" stroke-width="{f(6 * s)}"/>'
          f'<path d="M{f(x - 20 * s)},{f(base)} h{f(40 * s)} l{f(-8 * s)},{f(-30 * s)} h{f(-24 * s)} Z" fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{f(x - 20 * s)},{f(top)} h{f(40 * s)} l{f(6 * s)},{f(-50 * s)} h{f(-52 * s)} Z" fill="{P["lamp2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{f(x - 30 * s)},{f(top - 50 * s)} L{f(x)},{f(top - 74 * s)} L{f(x + 30 * s)},{f(top - 50 * s)} Z" fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{f(x)},{f(top - 4)} V{f(top - 48 * s)}" stroke="{P["stone1"]}" stroke-width="2.5"/>')


def ripples(d, rng, y0, y1, n, col, op=0.35, x0=0, x1=W):
    out = []
    for _ in range(n):
        y = rng.uniform(y0, y1)
        t = (y - y0) / max(1, y1 - y0)
        w = 30 + 140 * t
        x = rng.uniform(x0, x1)
        out.append(f'<path d="M{f(x - w / 2)},{f(y)} H{f(x + w / 2)}" stroke="{col}" stroke-width="{f(2 + 3 * t)}" stroke-linecap="round" opacity="{f(op)}"/>')
    d.add("".join(out))


# ---- 0: the castle's outer gate by day


def gate(d):
    rng = random.Random(100)
    vgrad(d, [(0, T["day0"]), (0.55, T["day1"]), (1, T["day2"])], 0, 1000)
    glow(d, 200, 260, 420, col=P["lamp3"], op=0.6)
    cloud(d, 250, 360, 0.9, P["white"], "#efe6f6", "#c8b8e0")
    cloud(d, 870, 260, 0.7, P["white"], "#efe6f6", "#c8b8e0")
    cloud(d, 700, 560, 0.55, P["white"], "#efe6f6", "#c8b8e0", op=0.85)
    # the castle rising behind the wall, hazy with distance
    far = O["sunstone1"]
    for x, w, top, rh in ((330, 70, 340, 120), (540, 110, 220, 170), (760, 80, 300, 130), (640, 60, 380, 100), (430, 60, 400, 100)):
        d.add(tower(d, x, w, top, 700, far, "#a05a84", rh, rim=O["sunstone2"], windows=((60, False),), outline=O["sunstone0"], sw=3))
    vgrad(d, [(0, P["white"], 0), (0.6, P["white"], 0.18), (1, P["white"], 0.05)], 150, 720)
    # grass banks and the moat
    vgrad(d, [(0, O["grass1"]), (1, O["grass0"])], 960, H)
    water = d.lin([(0, O["water1"]), (0.5, O["water0"]), (1, O["water1"])], user=(0, 1010, 0, 1110))
    d.add(f'<path d="M0,1020 Q540,990 1080,1020 V1110 Q540,1080 0,1110 Z" fill="{water}" stroke="{P["ink"]}" stroke-width="3"/>')
    ripples(d, rng, 1030, 1095, 14, O["water2"], 0.5)
    # the curtain wall with battlements
    wall_top = 520
    stone = (O["sunstone1"], O["sunstone2"])
    rect(d, O["sunstone0"], 140, wall_top, 800, 1020 - wall_top)
    blocks(d, 140, wall_top, 800, 1020 - wall_top, stone, rng, bw=80, bh=40, lit=0.3)
    d.add(f'<path d="{crenels(140, 940, wall_top - 40, 40, 50)} V{wall_top} H140 Z" fill="{O["sunstone1"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    d.add(f'<rect x="140" y="{wall_top}" width="800" height="{1020 - wall_top}" fill="none" stroke="{P["ink"]}" stroke-width="4"/>')
    vgrad(d, [(0, P["white"], 0), (1, P["stone1"], 0.25)], wall_top, 1020, 140, 800)
    # the gate arch: raised portcullis, a sunny courtyard beyond
    gx, gy, gw, gh = 410, 640, 260, 380
    d.add(f'<path d="{hall.arch_path(gx - 30, gy - 30, gw + 60, gh + 30)}" fill="{O["sunstone2"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    d.add(f'<path d="{hall.arch_path(gx, gy, gw, gh)}" fill="{d.lin([(0, P["stone1"]), (0.6, P["stone2"]), (1, P["lamp2"])])}" stroke="{P["ink"]}" stroke-width="4"/>')
    clip = d.clip(f'<path d="{hall.arch_path(gx, gy, gw, gh)}"/>')
    far = d.clip(f'<path d="{hall.arch_path(gx + 50, gy + 130, gw - 100, gh - 130)}"/>')
    inside = (f'<g clip-path="{far}"><rect x="{gx}" y="{gy}" width="{gw}" height="{gh}" fill="{T["day2"]}"/>'
              f'<rect x="{gx}" y="{gy + 290}" width="{gw}" height="{gh - 290}" fill="{O["grass2"]}"/></g>'
              f'<path d="{hall.arch_path(gx + 50, gy + 130, gw - 100, gh - 130)}" fill="none" stroke="{P["stone1"]}" stroke-width="6"/>'
              f'<circle cx="{gx + gw / 2}" cy="{gy + 250}" r="120" fill="{d.rad([(0, P["lamp3"], 0.8), (1, P["lamp3"], 0)])}"/>')
    bars = " ".join([f"M{gx + i * 26},{gy} V{gy + 110}" for i in range(1, 10)] + [f"M{gx},{gy + y} H{gx + gw}" for y in (40, 80)])
    d.add(f'<g clip-path="{clip}">{inside}<path d="{bars}" stroke="{P["stone0"]}" stroke-width="7"/>'
          f'<path d="M{gx},{gy + 110} ' + " ".join(f"L{gx + i * 13},{gy + 110 + (16 if i % 2 else 0)}" for i in range(1, 21)) + f'" fill="none" stroke="{P["stone0"]}" stroke-width="5"/></g>')
    # keystone and the castle's heart crest
    d.add(f'<path d="M{gx + gw / 2 - 24},{gy - 36} h48 l-8,40 h-32 Z" fill="{O["sunstone2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="{heart_path(gx + gw / 2, gy - 90, 30)}" fill="{P["crimson2"]}" stroke="{P["gold2"]}" stroke-width="4"/>')
    # flanking towers with crimson roofs and pennants
    for x in (150, 930):
        d.add(tower(d, x, 230, 360, 1040, O["sunstone1"], P["crimson2"], 200, rim=O["sunstone2"],
                    windows=((120, False), (330, False)), flag=P["crimson3"]))
    # banners hung on the wall either side of the gate
    for x in (250, 770):
        d.add(hall.banner(d, x, wall_top + 20, 70, 260, (P["crimson3"], P["crimson2"], P["crimson0"]), "heart", P["gold2"]))
    # the drawbridge lowered over the moat, its chains up to the gate
    bw0, bw1 = gw - 10, 380
    d.add(f'<path d="M{540 - bw0 / 2},1020 H{540 + bw0 / 2} L{540 + bw1 / 2},1150 H{540 - bw1 / 2} Z" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    planks = " ".join(f"M{f(540 + (u - 0.5) * bw0)},1020 L{f(540 + (u - 0.5) * bw1)},1150" for u in [i / 8 for i in range(1, 8)])
    d.add(f'<path d="{planks}" stroke="{P["wood1"]}" stroke-width="3"/>')
    d.add(f'<path d="M{540 - bw1 / 2},1150 H{540 + bw1 / 2} v14 H{540 - bw1 / 2} Z" fill="{P["wood1"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<path d="M{gx + 4},{gy + 130} L{540 - bw1 / 2 + 12},1146 M{gx + gw - 4},{gy + 130} L{540 + bw1 / 2 - 12},1146" stroke="{P["stone0"]}" stroke-width="6" stroke-dasharray="10 5"/>')
    # the path to us
    path = d.lin([(0, "#c8a878"), (1, "#8a6a4a")], user=(0, 1160, 0, H))
    d.add(f'<path d="M{540 - bw1 / 2},1162 H{540 + bw1 / 2} L{540 + 560},{H} H{540 - 560} Z" fill="{path}"/>')
    cob = "".join(f'<ellipse cx="{f(rng.uniform(540 - 150 - (y - 1160) * 0.55, 540 + 150 + (y - 1160) * 0.55))}" cy="{f(y)}" rx="{f(14 + (y - 1160) * 0.04)}" '
                  f'ry="{f(6 + (y - 1160) * 0.015)}" fill="#6a4a34" opacity="0.35"/>' for y in [1180 + i * 9 for i in range(80)])
    d.add(cob)
    # flowers and tufts on the banks
    tufts = []
    for _ in range(40):
        x = rng.choice((rng.uniform(0, 300), rng.uniform(780, W)))
        y = rng.uniform(1130, 1300)
        c = rng.choice((P["crimson4"], P["cream3"], P["lamp1"]))
        tufts.append(f'<path d="M{f(x - 8)},{f(y)} l8,-18 l8,18" fill="none" stroke="{O["grass2"]}" stroke-width="3"/>'
                     f'<circle cx="{f(x)}" cy="{f(y - 20)}" r="5" fill="{c}"/>')
    d.add("".join(tufts))
    calm(d, 0.45, 0.55, P["stone0"])


# ---- 6: the lost woods at dusk


def forest(d):
    rng = random.Random(106)
    vgrad(d, [(0, P["night1"]), (0.45, P["night2"]), (0.75, P["dusk"]), (1, "#c2577a")], 0, 1000)
    glow(d, 540, 860, 520, 260, "#ff9a8a", 0.45)
    stars(d, rng, 40, 150, 500, bright=2)
    # far, middle and near tree lines, each mistier than the one in front
    layers = ((800, 300, "#4e6a72", 34), (900, 420, "#2c4a4c", 24), (1010, 560, "#1a2e2e", 16))
    for i, (base, hmax, col, n) in enumerate(layers):
        d.add("".join(pine(rng.uniform(-40, W + 40), base + rng.uniform(0, 30), rng.uniform(hmax * 0.6, hmax), col)
                      for _ in range(n)))
        rect(d, col, 0, base - 20, W, 1220 - base)
        if i == 2:  # the ground and the path, under the last mist
            vgrad(d, [(0, "#1a2e2e"), (0.3, "#142424"), (1, P["stone0"])], 990, H)
            path = d.lin([(0, "#7a9a92"), (1, "#2a3a3a")], user=(0, 1030, 0, H))
            d.add(f'<path d="M530,1030 Q600,1070 570,1110 Q480,1180 520,1260 Q600,1400 560,{H} H860 Q880,1400 720,1260 '
                  f'Q640,1180 650,1110 Q670,1060 570,1030 Z" fill="{path}"/>')
        fog = d.lin([(0, T["mist"], 0), (0.5, T["mist"], 0.4 - i * 0.08), (1, T["mist"], 0)], user=(0, base - 60, 0, base + 80))
        rect(d, fog, 0, base - 60, W, 140)
    # trunks framing the view: two great ones in front, two set back in the mist
    for x, w, lean, col, rim in ((60, 150, 20, "#14201f", "#3e6a5e"), (1020, 170, -24, "#14201f", "#3e6a5e"),
                                 (250, 60, 6, "#2c4a4c", "#5a8a80"), (850, 70, -8, "#2c4a4c", "#5a8a80")):
        foot = H if w > 100 else 1060
        d.add(f'<path d="M{x - w / 2},{foot} C{x - w / 2 - 30},{foot - 500} {x - w / 2 + lean},600 {x - w * 0.3 + lean * 2},0 H{x + w * 0.3 + lean * 2} '
              f'C{x + w / 2 + lean},600 {x + w / 2 + 30},{foot - 500} {x + w / 2},{foot} Z" fill="{col}" stroke="{P["ink"]}" stroke-width="4"/>')
        side = 1 if x < 540 else -1
        d.add(f'<path d="M{x + side * w * 0.36},{foot} C{x + side * w * 0.4 + lean},{foot - 500} {x + side * w * 0.32 + lean},400 {x + side * w * 0.22 + lean * 2},0" '
              f'stroke="{rim}" stroke-width="{f(w * 0.07)}" fill="none" opacity="0.8"/>')
    # canopy shadows at the top
    canopy = "".join(f'<circle cx="{f(x)}" cy="{f(rng.uniform(-40, 120))}" r="{f(rng.uniform(90, 160))}"/>' for x in range(-60, W + 100, 110))
    d.add(f'<g fill="{T["leaf0"]}" stroke="{P["ink"]}" stroke-width="4">{canopy}</g>')
    moss = " ".join(f"M{f(x)},{f(rng.uniform(60, 160))} q{f(rng.uniform(-10, 10))},{f(rng.uniform(80, 200))} {f(rng.uniform(-6, 6))},{f(rng.uniform(160, 300))}" for x in range(40, W, 70))
    d.add(f'<path d="{moss}" fill="none" stroke="{T["leaf1"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')
    # will-o'-wisps drifting in the mist, glowing mushrooms by the roots
    for x, y, r in ((380, 760, 14), (700, 700, 10), (620, 880, 8), (250, 980, 9), (860, 960, 12), (470, 620, 7)):
        glow(d, x, y, r * 7, col=T["glow1"], op=0.55)
        d.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{P["white"]}" opacity="0.9"/>')
    for x, y, s in ((170, 1190, 1.0), (215, 1205, 0.7), (900, 1180, 0.9), (860, 1200, 0.6)):
        glow(d, x, y - 20 * s, 60 * s, col=T["glow2"], op=0.5)
        d.add(f'<path d="M{f(x - 4 * s)},{f(y)} v{f(-20 * s)} h{f(8 * s)} v{f(20 * s)} Z" fill="{P["cream2"]}" stroke="{P["ink"]}" stroke-width="2"/>'
              f'<path d="M{f(x - 20 * s)},{f(y - 18 * s)} Q{f(x)},{f(y - 46 * s)} {f(x + 20 * s)},{f(y - 18 * s)} Z" fill="{T["glow2"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    low = d.lin([(0, T["mist"], 0), (0.5, T["mist"], 0.18), (1, T["mist"], 0)], user=(0, 980, 0, 1300))
    rect(d, low, 0, 980, W, 320)
    calm(d, 0.8, 0.65)


# ---- 7: a balcony under the stars


def balcony(d):
    rng = random.Random(107)
    vgrad(d, [(0, P["night0"]), (0.5, P["night1"]), (0.85, P["night2"]), (1, P["purple2"])], 0, 1100)
    # the milky way: a soft diagonal band
    band = d.lin([(0, P["purple4"], 0), (0.5, P["purple4"], 0.26), (1, P["purple4"], 0)], user=(0, 260, 0, 620))
    core = d.lin([(0, P["lamp3"], 0), (0.5, P["lamp3"], 0.12), (1, P["lamp3"], 0)], user=(0, 400, 0, 480))
    d.add(f'<g transform="rotate(-28 540 440)"><rect x="-300" y="260" width="1700" height="360" fill="{band}"/>'
          f'<rect x="-300" y="400" width="1700" height="80" fill="{core}"/></g>')
    stars(d, rng, 320, 120, 1000, bright=12)
    moon(d, 820, 330, 80, 3.5)
    # castle towers at both sides, windows lit
    for x, w, top, rh, wins in ((90, 170, 560, 220, ((80, True), (260, True))), (260, 100, 760, 150, ((60, True),)),
                                (990, 190, 500, 240, ((90, True), (280, False))), (820, 90, 820, 130, ((50, True),))):
        d.add(tower(d, x, w, top, 1200, P["stone1"], P["purple1"], rh, rim=P["stone3"], windows=wins, flag=P["crimson2"] if w > 150 else None))
    # the far ridge
    d.add(f'<path d="M0,1000 L140,960 L300,990 L460,940 L640,985 L800,950 L1080,990 V1200 H0 Z" fill="{P["stone0"]}"/>')
    # the balustrade
    top = 1010
    rect(d, P["stone3"], 0, top, W, 40, stroke=P["ink"], stroke_width=4)
    rect(d, P["stone4"], 0, top + 2, W, 8)
    balusters = []
    for x in range(30, W, 78):
        balusters.append(f'<path d="M{x - 14},{top + 40} Q{x - 24},{top + 80} {x - 10},{top + 110} Q{x - 24},{top + 140} {x - 16},{top + 170} H{x + 16} '
                         f'Q{x + 24},{top + 140} {x + 10},{top + 110} Q{x + 24},{top + 80} {x + 14},{top + 40} Z" fill="{P["stone2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
                         f'<path d="M{x + 6},{top + 46} Q{x + 14},{top + 80} {x + 4},{top + 108}" fill="none" stroke="{P["stone4"]}" stroke-width="3"/>')
    d.add("".join(balusters))
    rect(d, P["stone2"], 0, top + 170, W, 30, stroke=P["ink"], stroke_width=4)
    # the balcony floor
    floor(d, top + 200, (P["stone3"], P["stone2"], P["stone0"]), kind="flags", pitch=160)
    glow(d, 960, top + 230, 260, 60, P["lamp1"], 0.35)
    # a potted rose and a lantern on the rail
    d.add(f'<path d="M110,{top} l-16,-70 h92 l-16,70 Z" fill="{P["crimson1"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    for dx, dy in ((-30, -110), (10, -130), (40, -100), (0, -96)):
        d.add(f'<circle cx="{140 + dx}" cy="{top + dy}" r="22" fill="{T["leaf2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    for dx, dy in ((-24, -120), (24, -130), (6, -104)):
        d.add(f'<circle cx="{140 + dx}" cy="{top + dy}" r="11" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="2"/>')
    lx = 960
    glow(d, lx, top - 50, 200, col=P["lamp1"], op=0.6)
    d.add(f'<rect x="{lx - 24}" y="{top - 90}" width="48" height="80" rx="6" fill="{P["lamp2"]}" opacity="0.85" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{lx - 30},{top - 90} L{lx},{top - 120} L{lx + 30},{top - 90} Z M{lx - 28},{top - 10} h56 v10 h-56 Z" fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          + hall.flame(lx, top - 30, 1.2))
    # a shooting star
    d.add(f'<path d="M300,260 L470,200" stroke="{d.lin([(0, P["white"], 0), (1, P["white"], 0.9)], 0, 0, 1, 0)}" stroke-width="4" stroke-linecap="round"/>'
          f'<path d="{sparkle_path(472, 199, 14)}" fill="{P["white"]}"/>')
    calm(d, 0.6, 0.65)


# ---- 9: the courtyard garden at dusk


def garden(d):
    rng = random.Random(109)
    vgrad(d, [(0, P["night1"]), (0.35, P["night2"]), (0.6, P["dusk"]), (0.8, "#e07a6a"), (1, P["lamp1"])], 0, 860)
    glow(d, 540, 820, 600, 240, P["lamp1"], 0.5)
    cloud(d, 250, 380, 0.8, "#f2a0b0", "#a0507a", "#5a2a60")
    cloud(d, 860, 300, 0.6, "#f2a0b0", "#a0507a", "#5a2a60")
    # the castle walls around the courtyard, windows lit
    for x, w, top, rh in ((70, 160, 420, 200), (1010, 170, 380, 220), (300, 90, 560, 140), (780, 100, 540, 150)):
        d.add(tower(d, x, w, top, 900, P["stone1"], P["purple1"], rh, rim=P["stone3"], windows=((70, True), (200, x % 3 == 0)), flag=P["crimson2"] if w > 150 else None))
    rect(d, P["stone1"], 150, 700, 780, 200)
    d.add(f'<path d="{crenels(150, 930, 670, 30, 40)} V700 H150 Z" fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    blocks(d, 150, 700, 780, 200, (P["stone1"], P["stone2"]), rng, bw=60, bh=30, lit=0.3)
    for x in (260, 400, 680, 820):
        g = d.rad([(0, P["lamp1"], 0.5), (1, P["lamp1"], 0)])
        d.add(f'<circle cx="{x}" cy="780" r="40" fill="{g}"/><path d="{hall.arch_path(x - 10, 760, 20, 40)}" fill="{P["lamp1"]}" stroke="{P["ink"]}" stroke-width="2"/>')
    # lawn and gravel path
    vgrad(d, [(0, O["grass0"]), (1, "#142a1e")], 900, H)
    d.add(f'<path d="M460,900 H620 L900,{H} H180 Z" fill="{d.lin([(0, "#b89a8a"), (1, "#5a4a52")])}"/>')
    # trimmed hedges along the walls
    for x0, x1, y, h in ((0, 420, 900, 120), (660, W, 900, 120)):
        bumps = "".join(f'<circle cx="{x}" cy="{y - h + 40}" r="44"/>' for x in range(x0 + 20, x1, 60))
        d.add(f'<g fill="{T["leaf1"]}" stroke="{P["ink"]}" stroke-width="6">{bumps}<rect x="{x0}" y="{y - h + 40}" width="{x1 - x0}" height="{h - 40}"/></g>'
              f'<g fill="{T["leaf1"]}">{bumps}<rect x="{x0}" y="{y - h + 40}" width="{x1 - x0}" height="{h - 40}"/></g>')
        d.add(f'<rect x="{x0}" y="{y - h + 10}" width="{x1 - x0}" height="30" fill="{T["leaf3"]}" opacity="0.35"/>')
    # the fountain in the middle
    fx, fy = 540, 1080
    glow(d, fx, fy - 160, 260, col=T["glow1"], op=0.18)
    d.add(f'<ellipse cx="{fx}" cy="{fy}" rx="260" ry="50" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<path d="M{fx - 260},{fy} v50 Q{fx},{fy + 110} {fx + 260},{fy + 50} v-50" fill="{P["stone2"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<ellipse cx="{fx}" cy="{fy}" rx="236" ry="38" fill="{O["water1"]}"/>'
          f'<ellipse cx="{fx}" cy="{fy + 4}" rx="200" ry="26" fill="{O["water2"]}" opacity="0.35"/>')
    d.add(f'<path d="M{fx - 20},{fy} L{fx - 12},{fy - 150} H{fx + 12} L{fx + 20},{fy} Z" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<ellipse cx="{fx}" cy="{fy - 150}" rx="90" ry="20" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{fx - 90},{fy - 150} Q{fx},{fy - 110} {fx + 90},{fy - 150}" fill="{P["stone2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    jets = (f'M{fx},{fy - 170} C{fx - 10},{fy - 290} {fx - 60},{fy - 290} {fx - 100},{fy - 160} '
            f'M{fx},{fy - 170} C{fx + 10},{fy - 290} {fx + 60},{fy - 290} {fx + 100},{fy - 160} M{fx},{fy - 170} V{fy - 300} '
            f'M{fx - 90},{fy - 148} Q{fx - 130},{fy - 90} {fx - 150},{fy - 10} M{fx + 90},{fy - 148} Q{fx + 130},{fy - 90} {fx + 150},{fy - 10}')
    d.add(f'<path d="{jets}" fill="none" stroke="{O["water2"]}" stroke-width="8" stroke-linecap="round" opacity="0.85"/>'
          f'<path d="{jets}" fill="none" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
          f'<path d="{heart_path(fx, fy - 312, 14)}" fill="{O["water2"]}" stroke="{P["white"]}" stroke-width="2"/>')
    # the bench on the left and a lamp post on the right
    bx, by = 190, 1200
    d.add(f'<path d="M{bx - 120},{by} v-60 M{bx + 120},{by} v-60" stroke="{P["ink"]}" stroke-width="12"/>'
          f'<rect x="{bx - 140}" y="{by - 76}" width="280" height="20" rx="5" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<rect x="{bx - 140}" y="{by - 150}" width="280" height="20" rx="5" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<rect x="{bx - 140}" y="{by - 118}" width="280" height="20" rx="5" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{bx - 126},{by - 150} V{by - 56} M{bx + 126},{by - 150} V{by - 56}" stroke="{P["ink"]}" stroke-width="10"/>')
    lamp_post(d, 900, 1220, 330)
    # flower beds along the hedges, edged in stone
    for x0, x1 in ((0, 430), (650, W)):
        d.add(f'<rect x="{x0}" y="900" width="{x1 - x0}" height="70" fill="#3a2a2a"/>'
              f'<rect x="{x0}" y="964" width="{x1 - x0}" height="14" rx="4" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    fl = []
    for _ in range(130):
        x = rng.choice((rng.uniform(0, 420), rng.uniform(660, W)))
        y = rng.uniform(905, 958)
        c = rng.choice((P["crimson3"], P["crimson4"], P["lamp1"], P["purple4"], P["cream3"]))
        fl.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(5, 9))}" fill="{c}" stroke="{P["ink"]}" stroke-width="1.5"/>')
    d.add("".join(fl))
    # fireflies
    d.add("".join(f'<circle cx="{f(rng.uniform(0, W))}" cy="{f(rng.uniform(600, 1250))}" r="{f(rng.uniform(2, 4))}" fill="{P["lamp2"]}" opacity="0.8"/>' for _ in range(24)))
    calm(d, 0.7, 0.65)


# ---- 10: the underground lake


def lake(d):
    rng = random.Random(110)
    rect(d, T["cave0"])
    # the far cave wall, faintly lit by the crystals
    vgrad(d, [(0, T["cave0"]), (0.6, T["cave1"]), (1, T["cave2"])], 150, 900)
    d.add(f'<path d="M0,900 L0,500 Q120,420 200,520 Q300,380 420,470 Q540,330 660,460 Q780,360 880,500 Q980,420 1080,480 V900 Z" fill="{T["cave1"]}" opacity="0.8"/>')
    # the water
    water = d.lin([(0, T["cave2"]), (0.3, "#0c2a3c"), (1, T["cave0"])], user=(0, 900, 0, H))
    rect(d, water, 0, 900, W, H - 900)
    glow(d, 540, 905, 500, 40, T["glow0"], 0.4)
    ripples(d, rng, 920, 1250, 40, T["glow0"], 0.25)
    # glowing crystal clusters and their reflections
    def crystal(x, y, s, col, light):
        out = []
        for ang, ln in ((-24, 1.0), (-6, 1.4), (14, 1.1), (32, 0.7)):
            a = math.radians(ang)
            tipx, tipy = x + math.sin(a) * 120 * s * ln, y - math.cos(a) * 120 * s * ln
            w = 16 * s
            ca, sa = math.cos(a), math.sin(a)
            out.append(f'<path d="M{f(x - w * ca)},{f(y - w * sa)} L{f(tipx - w * ca * 0.8)},{f(tipy - w * sa * 0.8)} L{f(tipx)},{f(tipy - 14 * s)} '
                       f'L{f(tipx + w * ca * 0.8)},{f(tipy + w * sa * 0.8)} L{f(x + w * ca)},{f(y + w * sa)} Z" fill="{col}" stroke="{P["ink"]}" stroke-width="3"/>'
                       f'<path d="M{f(x)},{f(y)} L{f(tipx)},{f(tipy - 14 * s)}" stroke="{light}" stroke-width="3" opacity="0.8"/>')
        return "".join(out)
    shards = ((130, 950, 1.2, T["glow0"], T["glow1"]), (960, 940, 1.0, T["glow2"], P["white"]),
              (820, 890, 0.55, T["glow0"], T["glow1"]), (300, 900, 0.5, T["glow2"], P["white"]))
    for x, y, s, col, light in shards:
        glow(d, x, y - 60 * s, 260 * s, col=col, op=0.55)
        glow(d, x, y + 160 * s, 70 * s, 200 * s, col, 0.3)  # its streak of light on the water
        d.add(f'<g opacity="0.3" transform="translate(0,{f(2 * y)}) scale(1,-1)">{crystal(x, y, s, col, light)}</g>')
    # rock shores the crystals grow from
    d.add(f'<path d="M0,990 Q80,920 200,960 Q240,975 330,930 L340,960 Q200,1040 0,1060 Z" fill="{T["cave1"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<path d="M1080,980 Q1000,910 880,930 Q820,940 760,905 L750,950 Q900,1030 1080,1040 Z" fill="{T["cave1"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<path d="M0,990 Q80,920 200,960 Q240,975 330,930 M1080,980 Q1000,910 880,930 Q820,940 760,905" fill="none" stroke="{T["cave2"]}" stroke-width="4"/>')
    for x, y, s, col, light in shards:
        d.add(crystal(x, y, s, col, light))
    frame = (f"M0,0 H{W} V1300 Q1020,1100 1000,900 Q1040,600 960,400 Q1000,250 880,210 Q760,160 700,240 Q620,180 540,230 "
             f"Q440,170 380,240 Q300,160 200,220 Q90,260 120,420 Q40,600 80,900 Q60,1100 0,1300 Z")
    d.add(f'<path d="{frame}" fill="{T["cave0"]}" stroke="{P["ink"]}" stroke-width="5"/>')
    d.add(f'<path d="M120,420 Q40,600 80,900 M960,400 Q1040,600 1000,900" fill="none" stroke="{T["cave2"]}" stroke-width="6" opacity="0.8"/>')
    # stalactites
    stal = []
    for x, ln, w in ((300, 140, 30), (450, 90, 22), (620, 160, 34), (760, 110, 26), (880, 80, 20), (230, 70, 18), (540, 60, 16)):
        y0 = 230 if 200 < x < 900 else 260
        stal.append(f'<path d="M{x - w},{y0 - 20} L{x},{y0 + ln} L{x + w},{y0 - 20} Z" fill="{T["cave0"]}" stroke="{P["ink"]}" stroke-width="3"/>'
                    f'<path d="M{x + w * 0.4},{y0} L{x + 2},{y0 + ln - 10}" stroke="{T["cave2"]}" stroke-width="3"/>')
        stal.append(f'<circle cx="{x}" cy="{y0 + ln + 14}" r="4" fill="{T["glow1"]}" opacity="0.8"/>')
    d.add("".join(stal))
    # the little stone pier coming out to us, a lantern at its end
    pw0, pw1, py0 = 110, 440, 1010
    def edge(t):
        return 540 - (pw0 + (pw1 - pw0) * t) / 2, 540 + (pw0 + (pw1 - pw0) * t) / 2, py0 + (H - py0) * t
    d.add(f'<path d="M{540 - pw0 / 2},{py0} H{540 + pw0 / 2} L{540 + pw1 / 2},{H} H{540 - pw1 / 2} Z" '
          f'fill="{d.lin([(0, P["stone3"]), (1, P["stone1"])])}" stroke="{P["ink"]}" stroke-width="4"/>')
    ts = (0, 0.04, 0.09, 0.16, 0.25, 0.37, 0.52, 0.72, 1.0)
    slabs = []
    for k in range(len(ts) - 1):
        a0, a1, ya = edge(ts[k])
        b0, b1, yb = edge(ts[k + 1])
        slabs.append(f"M{f(a0)},{f(ya)} H{f(a1)}")
        mid = (a0 + a1) / 2 + (a1 - a0) * (0.18 if k % 2 else -0.18)
        slabs.append(f"M{f(mid)},{f(ya)} L{f((b0 + b1) / 2 + (b1 - b0) * (0.18 if k % 2 else -0.18))},{f(yb)}")
    d.add(f'<path d="{" ".join(slabs)}" stroke="{P["stone0"]}" stroke-width="3"/>')
    d.add(f'<path d="M{540 + pw0 / 2},{py0} L{540 + pw1 / 2},{H}" stroke="{P["stone4"]}" stroke-width="5" opacity="0.7"/>')
    # its side face dropping into the water
    d.add(f'<path d="M{540 - pw0 / 2},{py0} L{540 - pw1 / 2},{H} H{540 - pw1 / 2 - 20} L{540 - pw0 / 2 - 4},{py0 + 6} Z" fill="{P["stone0"]}"/>')
    lx, ly = 540 + pw0 / 2 - 10, py0
    glow(d, lx, ly - 110, 200, col=P["lamp1"], op=0.65)
    glow(d, lx, ly + 120, 80, 30, P["lamp1"], 0.4)
    d.add(f'<path d="M{lx},{ly} V{ly - 100}" stroke="{P["ink"]}" stroke-width="8"/><path d="M{lx},{ly} V{ly - 100}" stroke="{P["wood2"]}" stroke-width="4"/>'
          f'<rect x="{lx - 16}" y="{ly - 150}" width="32" height="46" rx="5" fill="{P["lamp2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{lx - 20},{ly - 150} L{lx},{ly - 170} L{lx + 20},{ly - 150} Z" fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          + hall.flame(lx, ly - 112, 0.9))
    # motes of light over the water
    d.add("".join(f'<path d="{sparkle_path(rng.uniform(200, 900), rng.uniform(500, 1000), rng.uniform(3, 7))}" fill="{T["glow1"]}" opacity="{f(rng.uniform(0.4, 0.9))}"/>' for _ in range(16)))
    calm(d, 0.6, 0.6, T["cave0"])


# ---- 11: the volcano village at festival time


def festival(d):
    rng = random.Random(111)
    vgrad(d, [(0, O["fest0"]), (0.35, O["fest1"]), (0.7, O["fest2"]), (1, O["fest3"])], 0, 900)
    # the volcano far off on the horizon, hazy, glowing and smoking
    vx, vt = 600, 470
    smoke = "".join(f'<circle cx="{f(vx + 10 + k * k * 9)}" cy="{f(vt - 30 - k * 58)}" r="{f(34 + k * 14)}"/>' for k in range(6))
    d.add(f'<g fill="#5a1a2e" opacity="0.5">{smoke}</g>')
    glow(d, vx, vt, 240, 140, T["lava"], 0.7)
    d.add(f'<path d="M{vx - 480},880 L{vx - 70},{vt + 6} Q{vx},{vt - 8} {vx + 70},{vt + 6} L{vx + 500},880 Z" '
          f'fill="{d.lin([(0, "#7a2a3a"), (1, "#4a1428")])}" stroke="#3a0a1e" stroke-width="4"/>'
          f'<path d="M{vx - 40},{vt + 6} Q{vx - 30},{vt + 90} {vx - 90},{vt + 160} M{vx + 30},{vt + 8} Q{vx + 50},{vt + 80} {vx + 110},{vt + 180}" '
          f'fill="none" stroke="{T["lava"]}" stroke-width="6" stroke-linecap="round"/>'
          f'<ellipse cx="{vx}" cy="{vt + 4}" rx="68" ry="10" fill="{P["lamp2"]}"/>')
    vgrad(d, [(0, O["fest2"], 0), (1, O["fest2"], 0.35)], 600, 900)
    # village roofs in silhouette before it, windows lit for the festival
    roofs = []
    x = -40
    while x < W:
        w = rng.uniform(110, 170)
        h = rng.uniform(110, 200)
        top = 920 - h
        roofs.append(f'<path d="M{f(x)},920 V{f(top + 40)} L{f(x + w / 2)},{f(top - 40)} L{f(x + w)},{f(top + 40)} V920 Z" fill="#3a0e1e" stroke="{P["ink"]}" stroke-width="3"/>'
                     f'<path d="M{f(x + w / 2)},{f(top - 40)} L{f(x + w)},{f(top + 40)}" stroke="{O["fest2"]}" stroke-width="3" opacity="0.6"/>')
        for wx in (x + w * 0.3, x + w * 0.62):
            if rng.random() < 0.7:
                roofs.append(f'<circle cx="{f(wx + 9)}" cy="{f(top + 80)}" r="30" fill="{d.rad([(0, P["lamp1"], 0.5), (1, P["lamp1"], 0)])}"/>'
                             f'<rect x="{f(wx)}" y="{f(top + 66)}" width="18" height="26" rx="3" fill="{P["lamp1"]}" stroke="{P["ink"]}" stroke-width="2"/>')
        x += w * 0.85
    d.add("".join(roofs))
    # the street
    vgrad(d, [(0, "#5a2a2a"), (1, "#2a0e12")], 915, H)
    d.add(f'<path d="M420,915 H660 L1000,{H} H80 Z" fill="#7a3a30" opacity="0.6"/>')
    cob = "".join(f'<ellipse cx="{f(rng.uniform(540 - 120 - (y - 900) * 0.45, 540 + 120 + (y - 900) * 0.45))}" cy="{f(y)}" rx="{f(10 + (y - 900) * 0.03)}" '
                  f'ry="{f(4 + (y - 900) * 0.01)}" fill="#2a0e12" opacity="0.5"/>' for y in [910 + i * 6 for i in range(70)])
    d.add(cob)
    # festival stalls with striped awnings on both sides
    def stall(x, w, base, s, cols):
        top = base - 330 * s
        out = [f'<rect x="{f(x)}" y="{f(top + 60 * s)}" width="{f(w)}" height="{f(base - top - 60 * s)}" fill="{P["wood1"]}" stroke="{P["ink"]}" stroke-width="4"/>',
               f'<rect x="{f(x + 10)}" y="{f(top + 80 * s)}" width="{f(w - 20)}" height="{f(140 * s)}" fill="{P["lamp1"]}" opacity="0.5"/>',
               f'<rect x="{f(x - 10)}" y="{f(base - 140 * s)}" width="{f(w + 20)}" height="{f(26 * s)}" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="3"/>']
        n = 6
        sw = (w + 40) / n
        for i in range(n):
            c = cols[i % 2]
            xx = x - 20 + i * sw
            out.append(f'<path d="M{f(xx)},{f(top)} H{f(xx + sw)} V{f(top + 70 * s)} Q{f(xx + sw / 2)},{f(top + 96 * s)} {f(xx)},{f(top + 70 * s)} Z" fill="{c}" stroke="{P["ink"]}" stroke-width="3"/>')
        out.append(f'<path d="M{f(x - 24)},{f(top)} H{f(x + w + 24)}" stroke="{P["ink"]}" stroke-width="6"/>')
        # wares: round lanterns, masks, sweets
        for i in range(4):
            cx = x + 30 + i * (w - 60) / 3
            out.append(f'<circle cx="{f(cx)}" cy="{f(base - 160 * s)}" r="{f(16 * s)}" fill="{(P["crimson3"], P["lamp1"], P["cream3"], P["purple3"])[i]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
        return "".join(out)
    d.add(stall(-30, 300, 1180, 1.0, (P["crimson2"], P["cream3"])))
    d.add(stall(810, 300, 1180, 1.0, (P["purple2"], P["cream3"])))
    d.add(stall(250, 150, 1000, 0.55, (P["crimson2"], P["lamp2"])))
    d.add(stall(680, 150, 1000, 0.55, (P["crimson3"], P["cream3"])))
    # lantern strings criss-crossing the street
    cols = (P["crimson3"], P["lamp1"], P["lamp0"])
    lanterns_string(d, 0, 300, W, 360, 60, 9, cols)
    lanterns_string(d, 0, 560, W, 520, 40, 8, cols)
    lanterns_string(d, 260, 720, 820, 720, 20, 5, cols)
    # fireworks bursting over the rooftops
    for cx, cy, r, c in ((240, 220, 80, P["lamp2"]), (880, 180, 60, P["crimson4"])):
        rays = " ".join(f"M{f(cx + math.cos(a) * r * 0.3)},{f(cy + math.sin(a) * r * 0.3)} L{f(cx + math.cos(a) * r)},{f(cy + math.sin(a) * r)}"
                        for a in [i * math.pi / 8 for i in range(16)])
        glow(d, cx, cy, r * 1.6, col=c, op=0.35)
        d.add(f'<path d="{rays}" stroke="{c}" stroke-width="4" stroke-linecap="round"/>')
    # embers rising
    d.add("".join(f'<circle cx="{f(rng.uniform(0, W))}" cy="{f(rng.uniform(200, 1200))}" r="{f(rng.uniform(1.5, 3.5))}" fill="{rng.choice((P["lamp1"], T["ember"]))}" opacity="0.8"/>'
                  for _ in range(40)))
    calm(d, 0.7, 0.65, O["fest0"])


# ---- 12: the demon castle from outside at dusk


def castle(d):
    rng = random.Random(112)
    vgrad(d, [(0, P["night0"]), (0.3, P["night1"]), (0.55, P["night2"]), (0.8, P["dusk"]), (1, P["lamp0"])], 0, 1000)
    rect(d, P["lamp0"], 0, 1000, W, 300)
    glow(d, 540, 980, 700, 260, P["lamp1"], 0.5)
    stars(d, rng, 110, 140, 600, bright=5)
    moon(d, 860, 300, 50, 3.0)
    cloud(d, 200, 520, 0.8, "#c27aa8", "#6a2a6a", "#2a1040", op=0.9)
    cloud(d, 880, 640, 0.6, "#c27aa8", "#6a2a6a", "#2a1040", op=0.9)
    # distant hills
    d.add(f'<path d="M0,1010 Q200,930 420,990 Q700,900 1080,980 V1300 H0 Z" fill="#4a1f52"/>'
          f'<path d="M0,1090 Q300,1030 560,1080 Q820,1040 1080,1080 V{H} H0 Z" fill="#2e1440"/>')
    # the ground at the crag's foot, then the crag
    d.add(f'<path d="M0,1240 Q300,1200 540,1250 Q800,1210 1080,1240 V{H} H0 Z" fill="{d.lin([(0, P["stone1"]), (1, P["stone0"])])}"/>')
    crag = "M150,1560 L260,1000 L230,900 L300,760 L360,740 L420,680 L660,680 L720,720 L780,760 L820,900 L800,1000 L930,1560 Z"
    d.add(f'<path d="{crag}" fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="5" stroke-linejoin="round"/>')
    d.add(f'<path d="M720,720 L780,760 L820,900 L800,1000 L930,1560 H790 L720,1000 L740,880 Z" fill="{P["stone0"]}" opacity="0.6"/>'
          f'<path d="M300,760 L360,740 L330,860 L280,1000" fill="none" stroke="{P["stone3"]}" stroke-width="4"/>')
    # the castle: keep and towers, every window lit
    s = P["stone2"]
    rect(d, s, 380, 520, 320, 170, stroke=P["ink"], stroke_width=4)
    d.add(f'<path d="{crenels(380, 700, 500, 20, 22)} V520 H380 Z" fill="{s}" stroke="{P["ink"]}" stroke-width="3"/>')
    for x, w, top, rh, wins in ((540, 110, 300, 200, ((40, True), (110, True), (180, True))),
                                (420, 70, 420, 130, ((40, True), (110, False))), (660, 70, 400, 140, ((40, True), (120, True))),
                                (340, 50, 560, 90, ((30, True),)), (740, 54, 540, 100, ((30, True), (80, False))),
                                (480, 44, 470, 80, ((20, True),)), (600, 44, 460, 80, ((24, True),))):
        d.add(tower(d, x, w, top, 700, s, P["purple1"], rh, rim=P["stone4"], windows=wins, flag=P["crimson2"] if w >= 70 else None, sw=3))
    wins = "".join(f'<rect x="{x}" y="{y}" width="10" height="16" rx="4" fill="{P["lamp1"]}"/>' for x in range(400, 690, 40) for y in (560, 620) if (x + y) % 3)
    d.add(wins)
    glow(d, 540, 600, 260, 200, P["lamp1"], 0.25)
    # the winding path with lanterns up the crag
    path = "M620,1560 Q760,1420 540,1320 Q300,1240 420,1140 Q560,1060 400,980 Q300,920 420,850 Q520,800 480,700"
    d.add(f'<path d="{path}" fill="none" stroke="{P["ink"]}" stroke-width="30" stroke-linecap="round"/>'
          f'<path d="{path}" fill="none" stroke="#8a5a6a" stroke-width="22" stroke-linecap="round"/>'
          f'<path d="{path}" fill="none" stroke="#b07a7a" stroke-width="6" stroke-linecap="round" stroke-dasharray="2 18" opacity="0.8"/>')
    for x, y in ((360, 1210), (520, 1080), (340, 930), (470, 800)):
        glow(d, x, y - 24, 50, col=P["lamp1"], op=0.7)
        d.add(f'<path d="M{x},{y} v-24" stroke="{P["ink"]}" stroke-width="4"/><circle cx="{x}" cy="{y - 28}" r="7" fill="{P["lamp2"]}" stroke="{P["ink"]}" stroke-width="2"/>')
    # dark rocks in front
    d.add(f'<path d="M-10,1130 L60,1080 L130,1110 L200,1190 L260,1230 L300,1330 V{H} H-10 Z" fill="{P["stone0"]}" stroke="{P["ink"]}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M60,1080 L130,1110 L160,1150" fill="none" stroke="{P["stone3"]}" stroke-width="4"/>'
          f'<path d="M1090,1100 L1000,1060 L930,1120 L860,1180 L820,1260 L800,1340 V{H} H1090 Z" fill="{P["stone0"]}" stroke="{P["ink"]}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M1000,1060 L1040,1090" fill="none" stroke="{P["stone3"]}" stroke-width="4"/>')
    tree = ("M960,1090 C950,1050 980,980 940,900 C920,860 880,850 860,820 M945,905 C990,870 1020,860 1050,820 "
            "M955,1000 C1000,980 1030,960 1060,970 M940,900 C930,860 940,820 920,780")
    d.add(f'<path d="{tree}" fill="none" stroke="{P["ink"]}" stroke-width="18" stroke-linecap="round"/>'
          f'<path d="{tree}" fill="none" stroke="{P["stone0"]}" stroke-width="11" stroke-linecap="round"/>')
    bats(d, ((300, 360, 0.4, -10), (380, 420, 0.3, 8), (700, 420, 0.34, -6), (640, 360, 0.24, 10), (250, 460, 0.22, 4)))
    calm(d, 0.6, 0.65)
