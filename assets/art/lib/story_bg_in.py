"""Story backgrounds indoors: the café hall (day and night), the kitchen, a tower bedroom, the
throne room and the library. All seen at eye level (story_bg.EYE), back wall to FLOOR_Y."""
import random

from kit import P, f, heart_path, sparkle_path, rrect
import hall
from story_bg import (T, W, H, EYE, FLOOR_Y, rect, vgrad, glow, blocks, floor, floor_x, table, chair,
                      window_arch, light_shaft, calm)


# ---- the café hall


def _cafe_view(night):
    """What the hall's windows show: the castle's towers by day or under the moon."""
    def inner(d, clip):
        out = []
        if night:
            out.append(f'<circle cx="930" cy="420" r="30" fill="#fbefc8"/>')
        tone = P["stone0"] if night else "#8c7aa8"
        for x0 in (40, 800):
            out.append(f'<path d="M{x0},900 V700 L{x0 + 40},690 L{x0 + 60},560 L{x0 + 80},690 L{x0 + 140},700 L{x0 + 160},620 '
                       f'L{x0 + 180},700 L{x0 + 240},710 V900 Z" fill="{tone}"/>')
            if night:
                out.append(f'<rect x="{x0 + 56}" y="640" width="8" height="14" fill="{P["lamp1"]}"/>'
                           f'<rect x="{x0 + 150}" y="680" width="8" height="12" fill="{P["lamp1"]}"/>')
        if not night:
            for cx, cy in ((120, 470), (900, 430)):
                out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="80" ry="22" fill="{P["white"]}" opacity="0.7"/>'
                           f'<ellipse cx="{cx + 30}" cy="{cy - 16}" rx="46" ry="22" fill="{P["white"]}" opacity="0.7"/>')
        d.add(f'<g clip-path="{clip}">{"".join(out)}</g>')
    return inner


def _shelf_wares(d, rng, y, x0, x1, night):
    out = []
    x = x0 + 14
    while x < x1 - 40:
        kind = rng.random()
        if kind < 0.45:  # a cup on its saucer
            out.append(f'<path d="M{f(x)},{f(y - 30)} h34 v14 q0,16 -17,16 q-17,0 -17,-16 Z" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
                       f'<path d="M{f(x + 34)},{f(y - 24)} q12,0 8,10 q-3,5 -8,4" fill="none" stroke="{P["ink"]}" stroke-width="2.5"/>'
                       f'<ellipse cx="{f(x + 17)}" cy="{f(y - 2)}" rx="24" ry="4" fill="{P["cream1"]}" stroke="{P["ink"]}" stroke-width="2"/>')
            x += 58
        elif kind < 0.75:  # a jar of beans or sugar
            col = rng.choice((P["wood3"], P["crimson2"], P["gold2"], P["purple3"]))
            hgt = rng.uniform(44, 62)
            out.append(f'<rect x="{f(x)}" y="{f(y - hgt)}" width="36" height="{f(hgt)}" rx="8" fill="{P["cream2"]}" opacity="0.55" stroke="{P["ink"]}" stroke-width="2.5"/>'
                       f'<rect x="{f(x + 4)}" y="{f(y - hgt * 0.7)}" width="28" height="{f(hgt * 0.7 - 3)}" rx="5" fill="{col}"/>'
                       f'<rect x="{f(x - 2)}" y="{f(y - hgt - 8)}" width="40" height="10" rx="4" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="2"/>'
                       f'<rect x="{f(x + 6)}" y="{f(y - hgt + 6)}" width="5" height="{f(hgt - 14)}" fill="{P["white"]}" opacity="0.4"/>')
            x += 52
        else:  # a teapot
            out.append(f'<path d="M{f(x)},{f(y)} q-6,-40 26,-44 q32,4 26,44 Z" fill="{P["crimson3"] if not night else P["crimson2"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
                       f'<path d="M{f(x + 50)},{f(y - 24)} q16,-6 20,-22" fill="none" stroke="{P["ink"]}" stroke-width="5"/>'
                       f'<ellipse cx="{f(x + 26)}" cy="{f(y - 46)}" rx="10" ry="5" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="2"/>'
                       f'<path d="{heart_path(x + 26, y - 22, 7)}" fill="{P["gold3"]}"/>')
            x += 80
    d.add("".join(out))


def _cafe(d, night):
    rng = random.Random(11 if night else 10)
    stone = ((P["stone1"], P["stone2"]) if night else (P["stone3"], P["stone4"]))
    rect(d, P["stone0"] if night else P["stone2"], 0, 0, W, FLOOR_Y)
    blocks(d, 0, 0, W, FLOOR_Y, stone, rng, lit=0.3)
    # warm wash by day, the room's blue hush at night
    if night:
        vgrad(d, [(0, P["night0"], 0.7), (1, P["night1"], 0.35)], 0, FLOOR_Y)
    else:
        vgrad(d, [(0, P["stone0"], 0.55), (0.35, P["lamp1"], 0.08), (1, P["lamp0"], 0.12)], 0, FLOOR_Y)
    # ceiling beams
    for y in (0, 110):
        rect(d, P["wood1"] if not night else P["wood0"], 0, y, W, 34, stroke=P["ink"], stroke_width=3)
    # windows left and right
    sky = ([(0, P["night1"]), (1, P["night2"])] if night else [(0, T["day0"]), (0.6, T["day1"]), (1, T["day2"])])
    frame = (P["stone3"], P["stone0"]) if night else (P["stone4"], P["stone1"])
    for x in (40, 800):
        window_arch(d, x, 300, 240, 560, sky, frame, inner=_cafe_view(night))
    # wainscot
    top = 990
    rect(d, d.lin([(0, P["wood3"] if not night else P["wood2"]), (1, P["wood1"] if not night else P["wood0"])]), 0, top, W, FLOOR_Y - top)
    panels = "".join(rrect(x, top + 26, 104, FLOOR_Y - top - 50, 8, fill="none", stroke=P["wood0"], stroke_width=4)
                     for x in range(12, W, 120))
    d.add(panels)
    rect(d, P["gold2"] if not night else P["gold1"], 0, top - 8, W, 16, stroke=P["ink"], stroke_width=3)
    # back shelves and the counter in the middle
    sx0, sx1 = 330, 750
    rect(d, P["wood1"], sx0 - 10, 430, sx1 - sx0 + 20, 560, stroke=P["ink"], stroke_width=4)
    rect(d, P["wood0"], sx0 + 6, 446, sx1 - sx0 - 12, 530, opacity="0.6")
    for y in (560, 700, 840):
        rect(d, P["wood3"], sx0, y, sx1 - sx0, 14, stroke=P["ink"], stroke_width=3)
        _shelf_wares(d, rng, y, sx0, sx1, night)
    # the shelf's crest: the winged cup sign
    d.add(f'<path d="M{sx0 - 20},430 Q540,330 {sx1 + 20},430 Z" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    d.add(f'<path d="{heart_path(540, 398, 22)}" fill="{P["crimson3"] if not night else P["crimson1"]}" stroke="{P["gold2"]}" stroke-width="3"/>')
    ctop = 960
    d.add(f'<rect x="250" y="{ctop}" width="580" height="{FLOOR_Y - ctop + 10}" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    for x in range(270, 820, 112):
        d.add(rrect(x, ctop + 40, 90, FLOOR_Y - ctop - 60, 8, fill=P["wood3"] if not night else P["wood1"], stroke=P["ink"], stroke_width=3))
    d.add(f'<rect x="236" y="{ctop - 22}" width="608" height="26" rx="6" fill="{P["wood4"] if not night else P["wood3"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    d.add(f'<rect x="244" y="{ctop - 19}" width="592" height="6" fill="{P["white"]}" opacity="0.3"/>')
    # brass coffee urn on the counter
    ux = 680
    d.add(f'<path d="M{ux - 40},{ctop - 22} V{ctop - 120} Q{ux},{ctop - 150} {ux + 40},{ctop - 120} V{ctop - 22} Z" '
          f'fill="{d.lin([(0, P["gold3"]), (0.5, P["gold2"]), (1, P["gold1"])], 0, 0, 1, 0)}" stroke="{P["ink"]}" stroke-width="3.5"/>'
          f'<path d="M{ux + 40},{ctop - 60} h20 v14" fill="none" stroke="{P["ink"]}" stroke-width="5"/>'
          f'<circle cx="{ux}" cy="{ctop - 150}" r="9" fill="{P["gold3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
          f'<rect x="{ux - 28}" y="{ctop - 110}" width="8" height="70" rx="4" fill="{P["white"]}" opacity="0.35"/>')
    # pastry dome on the left of the counter
    bx = 400
    d.add(f'<ellipse cx="{bx}" cy="{ctop - 24}" rx="66" ry="10" fill="{P["cream1"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<circle cx="{bx - 24}" cy="{ctop - 38}" r="16" fill="{P["wood4"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
          f'<circle cx="{bx + 16}" cy="{ctop - 40}" r="18" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
          f'<path d="M{bx - 60},{ctop - 26} Q{bx - 60},{ctop - 110} {bx},{ctop - 110} Q{bx + 60},{ctop - 110} {bx + 60},{ctop - 26} Z" '
          f'fill="{P["white"]}" opacity="0.22" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{bx - 40},{ctop - 80} Q{bx - 30},{ctop - 100} {bx - 6},{ctop - 102}" fill="none" stroke="{P["white"]}" stroke-width="5" opacity="0.6"/>')
    # sconces between the windows and the shelves
    lamp_t = {"trim": P["gold2"], "lamps": 0 if night else 1.0}
    for x in (305, 775):
        d.add(hall.sconce(d, x, 640, lamp_t))
    # pendant lamps
    for x, lit in ((180, not night), (540, not night), (900, not night)):
        y = 250 if x == 540 else 200
        if lit:
            glow(d, x, y + 40, 260 if night else 200, col=P["lamp1"], op=0.7 if night else 0.45)
        d.add(f'<path d="M{x},144 V{y}" stroke="{P["ink"]}" stroke-width="3"/>'
              f'<path d="M{x - 44},{y + 40} Q{x - 40},{y} {x},{y} Q{x + 40},{y} {x + 44},{y + 40} Z" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="3.5"/>'
              f'<path d="M{x - 44},{y + 40} h88" stroke="{P["gold2"]}" stroke-width="4"/>'
              f'<ellipse cx="{x}" cy="{y + 46}" rx="16" ry="8" fill="{P["lamp3"] if lit else P["stone3"]}"/>')
    floor(d, FLOOR_Y, (P["wood3"], P["wood2"], P["wood1"]) if not night else (P["wood2"], P["wood1"], P["wood0"]), rng=rng)
    if night:
        # moonlight through the windows onto the floor; the one lamp over the counter
        for x0 in (40, 800):
            light_shaft(d, [(x0 + 10, FLOOR_Y), (x0 + 230, FLOOR_Y), (x0 + 320 + (x0 - 420) * 0.35, 1560), (x0 - 80 + (x0 - 420) * 0.35, 1560)], P["purple4"], 0.22)
        glow(d, 540, 1160, 420, 90, P["lamp1"], 0.45)
    else:
        for x0 in (40, 800):
            light_shaft(d, [(x0 + 10, FLOOR_Y), (x0 + 230, FLOOR_Y), (x0 + 320 + (x0 - 420) * 0.35, 1560), (x0 - 80 + (x0 - 420) * 0.35, 1560)], P["lamp3"], 0.3)
        glow(d, 540, 1200, 520, 120, P["lamp2"], 0.3)
    # tables in the middle ground, left and right of the aisle
    cloth = (P["cream2"], P["cream0"]) if not night else ("#8a7a9a", "#4e3e62")
    for x, s in ((150, 1.0), (930, 1.0)):
        y = 1290
        table(d, x, y, s, P["wood3"], P["wood1"], cloth)
        ty = y - 150 * s
        if night:
            chair(d, x - 52, ty - 4, 1.0, P["wood2"], P["wood1"], upside=True)
            chair(d, x + 52, ty - 4, 1.0, P["wood2"], P["wood1"], flip=True, upside=True)
        else:
            chair(d, x + 150 if x < 540 else x - 150, y, 1.0, P["crimson2"], P["wood1"], flip=x < 540)
            # a little vase of flowers and a cup
            d.add(f'<rect x="{x - 12}" y="{ty - 42}" width="24" height="40" rx="8" fill="{P["purple3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
            for dx, dy, c in ((-14, -62, P["crimson3"]), (10, -70, P["crimson4"]), (0, -54, P["lamp1"])):
                d.add(f'<circle cx="{x + dx}" cy="{ty + dy}" r="11" fill="{c}" stroke="{P["ink"]}" stroke-width="2"/>')
    if night:
        # the single lit candle lamp left on the counter
        lx = 540
        glow(d, lx, 890, 220, col=P["lamp1"], op=0.75)
        d.add(f'<path d="M{lx - 22},938 h44 l-6,-14 h-32 Z" fill="{P["gold1"]}" stroke="{P["ink"]}" stroke-width="3"/>'
              f'<rect x="{lx - 20}" y="862" width="40" height="62" rx="8" fill="{P["lamp2"]}" opacity="0.7" stroke="{P["ink"]}" stroke-width="3"/>'
              + hall.flame(lx, 912, 1.0) +
              f'<path d="M{lx - 26},862 L{lx},840 L{lx + 26},862 Z" fill="{P["gold1"]}" stroke="{P["ink"]}" stroke-width="3"/>')
        stars_in = random.Random(5)
        dust = "".join(f'<circle cx="{f(stars_in.uniform(60, 1020))}" cy="{f(stars_in.uniform(500, 1200))}" r="{f(stars_in.uniform(1, 2.2))}" '
                       f'fill="{P["purple4"]}" opacity="{f(stars_in.uniform(0.2, 0.5))}"/>' for _ in range(30))
        d.add(dust)
        calm(d, 0.8, 0.7)
    else:
        calm(d, 0.6, 0.55)


def cafe_day(d):
    _cafe(d, False)


def cafe_night(d):
    _cafe(d, True)


# ---- the kitchen


def copper_pot(d, x, y, r, handle=1):
    g = d.lin([(0, "#f0a068"), (0.45, "#c86a34"), (1, "#7a3418")], 0, 0, 1, 0)
    return (f'<path d="M{f(x)},{f(y - 30)} V{f(y)}" stroke="{P["stone0"]}" stroke-width="3"/>'
            f'<path d="M{f(x - r)},{f(y + 4)} h{f(2 * r)} v{f(r * 0.8)} q0,{f(r * 0.5)} {f(-r * 0.5)},{f(r * 0.5)} h{f(-r)} '
            f'q{f(-r * 0.5)},0 {f(-r * 0.5)},{f(-r * 0.5)} Z" fill="{g}" stroke="{P["ink"]}" stroke-width="3"/>'
            f'<path d="M{f(x + handle * r)},{f(y + 12)} h{f(handle * r * 0.8)}" stroke="{P["ink"]}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M{f(x + handle * r)},{f(y + 12)} h{f(handle * r * 0.8)}" stroke="#c86a34" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="{f(x - r - 4)}" y="{f(y)}" width="{f(2 * r + 8)}" height="8" rx="4" fill="#e08a50" stroke="{P["ink"]}" stroke-width="2.5"/>'
            f'<rect x="{f(x - r * 0.6)}" y="{f(y + 14)}" width="{f(r * 0.22)}" height="{f(r * 0.8)}" rx="3" fill="{P["white"]}" opacity="0.35"/>')


def kitchen(d):
    rng = random.Random(30)
    # cream tiled walls, warmed by the morning
    rect(d, P["cream0"], 0, 0, W, FLOOR_Y)
    blocks(d, 0, 0, W, FLOOR_Y, (P["cream1"], P["cream2"]), rng, bw=70, bh=70, lit=0.3, rx=6)
    vgrad(d, [(0, P["wood1"], 0.6), (0.3, P["wood1"], 0.1), (1, P["wood2"], 0.25)], 0, FLOOR_Y)
    rect(d, P["wood1"], 0, 0, W, 150, stroke=P["ink"], stroke_width=3)
    # a morning window on the right, its light falling across the room
    def view(d, clip):
        d.add(f'<g clip-path="{clip}"><circle cx="930" cy="520" r="70" fill="{P["lamp3"]}" opacity="0.9"/>'
              f'<path d="M800,760 Q880,700 960,740 T1060,720 V900 H800 Z" fill="#7aa06a"/></g>')
    window_arch(d, 800, 300, 220, 440, [(0, T["day1"]), (0.7, T["day2"]), (1, P["lamp2"])], (P["cream0"], P["wood1"]), inner=view)
    glow(d, 910, 520, 360, col=P["lamp3"], op=0.5)
    light_shaft(d, [(800, 560), (1020, 740), (700, 1500), (200, 1500)], P["lamp3"], 0.22)
    # the brick oven in the middle
    ox, ow, otop = 330, 420, 470
    d.add(f'<path d="M{ox},{FLOOR_Y - 170} V{otop + 120} Q{ox + ow / 2},{otop - 60} {ox + ow},{otop + 120} V{FLOOR_Y - 170} Z" '
          f'fill="{P["crimson1"]}" stroke="{P["ink"]}" stroke-width="5"/>')
    clip = d.clip(f'<path d="M{ox},{FLOOR_Y - 170} V{otop + 120} Q{ox + ow / 2},{otop - 60} {ox + ow},{otop + 120} V{FLOOR_Y - 170} Z"/>')
    bricks = []
    for r in range(14):
        y = otop - 60 + r * 40
        for i in range(8):
            x = ox + i * 60 - (30 if r % 2 else 0)
            tone = P["crimson2"] if rng.random() < 0.6 else "#9a3a34"
            bricks.append(f'<rect x="{x + 2}" y="{y + 2}" width="56" height="36" rx="4" fill="{tone}"/>')
    d.add(f'<g clip-path="{clip}">{"".join(bricks)}</g>')
    # its chimney stack up through the ceiling
    d.add(f'<path d="M{ox + 120},{otop + 40} V150 H{ox + ow - 120} V{otop + 40} Z" fill="{P["crimson1"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    stack = "".join(f'<rect x="{ox + 122 + (i * 60) - (30 if r % 2 else 0)}" y="{150 + r * 40 + 2}" width="56" height="36" rx="4" fill="{P["crimson2"] if (i + r) % 3 else "#9a3a34"}"/>'
                    for r in range(9) for i in range(4))
    sclip = d.clip(f'<rect x="{ox + 122}" y="150" width="{ow - 244}" height="{otop - 110}"/>')
    d.add(f'<g clip-path="{sclip}">{stack}</g>')
    d.add(f'<rect x="{ox + 100}" y="{otop + 10}" width="{ow - 200}" height="22" rx="4" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    # the fire mouth
    mx, my, mw, mh = 420, 720, 240, 200
    glow(d, 540, 820, 300, 220, P["lamp0"], 0.6)
    d.add(f'<path d="{hall.arch_path(mx - 18, my - 18, mw + 36, mh + 18)}" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    d.add(f'<path d="{hall.arch_path(mx, my, mw, mh)}" fill="{d.lin([(0, P["crimson0"]), (0.6, P["lamp0"]), (1, P["lamp2"])])}" stroke="{P["ink"]}" stroke-width="4"/>')
    fire = (f'<path d="M{mx + 40},{my + mh} C{mx + 30},{my + mh - 60} {mx + 80},{my + mh - 70} {mx + 80},{my + mh - 120} '
            f'C{mx + 110},{my + mh - 80} {mx + 110},{my + mh - 60} {mx + 120},{my + mh - 140} C{mx + 160},{my + mh - 90} {mx + 170},{my + mh - 60} {mx + 164},{my + mh - 100} '
            f'C{mx + 210},{my + mh - 60} {mx + 200},{my + mh - 30} {mx + 200},{my + mh} Z" fill="{P["lamp1"]}"/>'
            f'<path d="M{mx + 70},{my + mh} C{mx + 70},{my + mh - 40} {mx + 110},{my + mh - 50} {mx + 120},{my + mh - 90} '
            f'C{mx + 140},{my + mh - 50} {mx + 170},{my + mh - 40} {mx + 170},{my + mh} Z" fill="{P["lamp3"]}"/>')
    d.add(fire)
    d.add(f'<rect x="{mx - 30}" y="{my + mh - 4}" width="{mw + 60}" height="20" rx="5" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    # loaves on the oven shelf
    for x in (470, 540, 610):
        d.add(f'<ellipse cx="{x}" cy="{my + mh - 14}" rx="30" ry="16" fill="{P["wood4"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
              f'<path d="M{x - 14},{my + mh - 20} l8,-6 M{x},{my + mh - 22} l8,-6 M{x + 14},{my + mh - 20} l6,-5" stroke="{P["cream1"]}" stroke-width="3"/>')
    # the pot rail with copper pots
    d.add(f'<path d="M40,250 H780" stroke="{P["ink"]}" stroke-width="10" stroke-linecap="round"/>'
          f'<path d="M40,250 H780" stroke="{P["gold1"]}" stroke-width="5" stroke-linecap="round"/>')
    for x, r, h in ((100, 42, 290), (220, 32, 300), (320, 50, 290), (720, 36, 300), (620, 26, 310)):
        if 420 < x < 560:
            continue
        d.add(copper_pot(d, x, h, r, 1 if x < 540 else -1))
    # herbs hanging
    for x in (440, 500, 560):
        d.add(f'<path d="M{x},250 V300" stroke="{P["wood1"]}" stroke-width="3"/>'
              f'<path d="M{x},300 q-18,30 -6,60 M{x},300 q0,36 0,66 M{x},300 q18,30 6,60" fill="none" stroke="{T["leaf3"]}" stroke-width="8" stroke-linecap="round"/>')
    # jar shelves on the left
    for y in (560, 720):
        rect(d, P["wood2"], 30, y, 260, 16, stroke=P["ink"], stroke_width=3)
        x = 44
        while x < 260:
            hgt = rng.uniform(50, 90)
            col = rng.choice((P["crimson2"], P["gold2"], T["leaf3"], P["wood3"], P["purple3"]))
            d.add(f'<rect x="{f(x)}" y="{f(y - hgt)}" width="44" height="{f(hgt)}" rx="10" fill="{P["cream3"]}" opacity="0.6" stroke="{P["ink"]}" stroke-width="2.5"/>'
                  f'<rect x="{f(x + 5)}" y="{f(y - hgt * 0.65)}" width="34" height="{f(hgt * 0.65 - 4)}" rx="6" fill="{col}"/>'
                  f'<rect x="{f(x - 2)}" y="{f(y - hgt - 10)}" width="48" height="12" rx="4" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="2"/>'
                  f'<rect x="{f(x + 8)}" y="{f(y - hgt + 8)}" width="6" height="{f(hgt - 18)}" fill="{P["white"]}" opacity="0.45"/>')
            x += 58
    # the work counter along the front of the wall
    ct = 1010
    rect(d, P["wood2"], 0, ct, W, FLOOR_Y - ct + 8, stroke=P["ink"], stroke_width=4)
    for x in range(14, W, 132):
        d.add(rrect(x, ct + 34, 112, FLOOR_Y - ct - 50, 8, fill=P["wood3"], stroke=P["ink"], stroke_width=3))
    d.add(f'<rect x="-10" y="{ct - 24}" width="{W + 20}" height="28" rx="4" fill="{P["cream1"]}" stroke="{P["ink"]}" stroke-width="4"/>')
    # things on the counter: a bowl with a whisk, a cutting board with bread, eggs
    d.add(f'<path d="M130,{ct - 24} q0,-60 70,-60 q70,0 70,60 Z" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M210,{ct - 84} l40,-60" stroke="{P["stone3"]}" stroke-width="6"/>'
          f'<ellipse cx="200" cy="{ct - 84}" rx="62" ry="10" fill="{P["cream1"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
          f'<rect x="780" y="{ct - 40}" width="220" height="16" rx="6" fill="{P["wood4"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M800,{ct - 40} q10,-50 80,-50 q70,0 90,50 Z" fill="{P["wood4"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M840,{ct - 64} l10,-12 M880,{ct - 72} l10,-12 M920,{ct - 64} l10,-12" stroke="{P["cream1"]}" stroke-width="4"/>')
    for x in (660, 692, 676):
        y = ct - 40 if x != 676 else ct - 62
        d.add(f'<ellipse cx="{x}" cy="{y}" rx="15" ry="19" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    floor(d, FLOOR_Y, ("#c8704a", "#9a4a34", "#5a2a22"), kind="checker", pitch=130)
    glow(d, 540, 1200, 500, 110, P["lamp2"], 0.3)
    # steam and flour motes in the sunbeam
    motes = "".join(f'<circle cx="{f(rng.uniform(300, 950))}" cy="{f(rng.uniform(450, 1200))}" r="{f(rng.uniform(1.2, 2.6))}" '
                    f'fill="{P["lamp3"]}" opacity="{f(rng.uniform(0.35, 0.75))}"/>' for _ in range(40))
    d.add(motes)
    calm(d, 0.55, 0.55, P["wood0"])


# ---- a candle-lit tower bedroom


def bedroom(d):
    rng = random.Random(40)
    rect(d, P["stone0"], 0, 0, W, FLOOR_Y)
    blocks(d, 0, 0, W, FLOOR_Y, (P["stone1"], P["stone2"]), rng, lit=0.3)
    # the round tower wall curving away at the sides
    vgrad(d, [(0, P["night0"], 0.6), (1, P["night0"], 0.1)], 0, FLOOR_Y)
    side = d.lin([(0, P["night0"], 0.75), (0.25, P["night0"], 0), (0.75, P["night0"], 0), (1, P["night0"], 0.75)], 0, 0, 1, 0)
    rect(d, side, 0, 0, W, FLOOR_Y)
    # the arched window with moon and stars
    def view(d, clip):
        r = random.Random(41)
        dots = "".join(f'<circle cx="{f(r.uniform(150, 470))}" cy="{f(r.uniform(260, 700))}" r="{f(r.uniform(1, 2.2))}" fill="{P["white"]}" opacity="0.8"/>' for _ in range(30))
        h = d.rad([(0, P["lamp3"], 0.6), (1, P["lamp3"], 0)])
        d.add(f'<g clip-path="{clip}">{dots}<circle cx="380" cy="420" r="160" fill="{h}"/>'
              f'<circle cx="380" cy="420" r="56" fill="#fbefc8"/>'
              f'<path d="M140,800 L200,700 L230,740 L280,620 L320,720 L380,680 L440,760 L480,720 V900 H140 Z" fill="{P["stone0"]}"/>'
              f'<rect x="272" y="660" width="8" height="14" fill="{P["lamp1"]}"/></g>')
    window_arch(d, 150, 260, 320, 560, [(0, P["night0"]), (0.6, P["night2"]), (1, P["dusk"])], (P["stone3"], P["stone0"]), inner=view)
    light_shaft(d, [(150, 820), (470, 820), (760, 1400), (260, 1400)], P["purple4"], 0.18)
    # a tapestry between window and bed
    d.add(hall.banner(d, 530, 250, 110, 330, (P["purple3"], P["purple2"], P["purple0"]), "heart", P["gold2"]))
    # the canopy bed on the right
    bx0, bx1 = 660, 1100
    post = P["wood1"]
    for x in (680, 1060):
        d.add(f'<rect x="{x - 12}" y="300" width="24" height="{FLOOR_Y - 300 + 20}" fill="{post}" stroke="{P["ink"]}" stroke-width="3"/>'
              f'<circle cx="{x}" cy="290" r="18" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    # canopy and drapes
    d.add(f'<path d="M650,300 H1100 V360 Q1000,400 875,368 Q760,400 650,360 Z" fill="{P["crimson1"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<path d="M650,362 Q760,402 875,370 Q1000,402 1100,362" fill="none" stroke="{P["gold2"]}" stroke-width="4"/>')
    d.add(hall.drape(d, 660, 740, 340, 1080, 1, (P["crimson3"], P["crimson2"], P["crimson0"])))
    # headboard, mattress and covers
    d.add(f'<path d="M740,700 Q900,600 1080,700 V860 H740 Z" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<path d="{heart_path(910, 730, 30)}" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<ellipse cx="830" cy="870" rx="70" ry="34" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<ellipse cx="970" cy="870" rx="70" ry="34" fill="{P["cream2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<path d="M730,900 Q900,880 1090,900 V1130 H730 Z" fill="{d.lin([(0, P["purple3"]), (1, P["purple1"])])}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<path d="M730,960 Q900,940 1090,960" fill="none" stroke="{P["gold2"]}" stroke-width="5"/>'
          f'<path d="M730,1130 Q900,1150 1090,1130 V1160 H730 Z" fill="{P["purple1"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    quilt = d.clip('<path d="M730,962 Q900,942 1090,962 V1130 H730 Z"/>')
    lines = " ".join(f"M{x},962 l180,180 M{x},962 l-180,180" for x in range(700, 1300, 60))
    d.add(f'<g clip-path="{quilt}"><path d="{lines}" stroke="{P["purple4"]}" stroke-width="2" opacity="0.35"/></g>'
          f'<path d="M1090,900 Q1040,1000 1060,1130" fill="none" stroke="{P["purple1"]}" stroke-width="5" opacity="0.7"/>'
          f'<path d="{heart_path(900, 880, 26)}" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    # side table with the candelabra on the left
    tx = 170
    glow(d, tx, 700, 400, col=P["lamp1"], op=0.7, mid=0.3)
    d.add(f'<rect x="{tx - 90}" y="900" width="180" height="20" rx="5" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{tx - 70},920 V{FLOOR_Y + 10} M{tx + 70},920 V{FLOOR_Y + 10}" stroke="{P["ink"]}" stroke-width="12"/>'
          f'<path d="M{tx - 70},920 V{FLOOR_Y + 10} M{tx + 70},920 V{FLOOR_Y + 10}" stroke="{P["wood2"]}" stroke-width="7"/>')
    arm = f"M{tx - 70},800 Q{tx - 70},850 {tx},850 Q{tx + 70},850 {tx + 70},800"
    d.add(f'<path d="M{tx},900 V790" stroke="{P["ink"]}" stroke-width="10"/><path d="M{tx},900 V790" stroke="{P["gold2"]}" stroke-width="6"/>'
          f'<path d="{arm}" fill="none" stroke="{P["ink"]}" stroke-width="10"/><path d="{arm}" fill="none" stroke="{P["gold2"]}" stroke-width="6"/>'
          f'<ellipse cx="{tx}" cy="896" rx="34" ry="8" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    for x, y in ((tx - 70, 800), (tx, 790), (tx + 70, 800)):
        d.add(hall.candle(d, x, y, 44))
    # a book and a rose on the table
    d.add(f'<rect x="{tx + 20}" y="884" width="60" height="16" rx="3" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    floor(d, FLOOR_Y, (P["stone3"], P["stone2"], P["stone0"]), kind="flags", pitch=150, seam=P["stone0"])
    # round rug and the candle's pool of light
    d.add(f'<ellipse cx="470" cy="1260" rx="380" ry="80" fill="{P["crimson1"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<ellipse cx="470" cy="1260" rx="340" ry="64" fill="none" stroke="{P["gold2"]}" stroke-width="4" stroke-dasharray="14 10"/>')
    glow(d, 300, 1200, 520, 160, P["lamp1"], 0.35)
    calm(d, 0.8, 0.65)


# ---- the throne room


def _pillar(d, x, top, bottom, w, lit_right):
    g = (d.lin([(0, P["stone0"]), (0.5, P["stone2"]), (0.85, P["stone3"]), (1, P["stone4"])], 0, 0, 1, 0) if lit_right else
         d.lin([(0, P["stone3"]), (0.2, P["stone2"]), (1, P["stone0"])], 0, 0, 1, 0))
    out = [f'<rect x="{f(x - w / 2)}" y="{f(top)}" width="{f(w)}" height="{f(bottom - top)}" fill="{g}" stroke="{P["ink"]}" stroke-width="4"/>']
    flutes = " ".join(f"M{f(x + o * w / 6)},{f(top)} V{f(bottom)}" for o in (-2, -1, 0, 1, 2))
    out.append(f'<path d="{flutes}" stroke="{P["stone0"]}" stroke-width="{f(max(1.5, w / 40))}" opacity="0.5"/>')
    bh = w * 0.22
    out.append(f'<rect x="{f(x - w * 0.62)}" y="{f(bottom - bh)}" width="{f(w * 1.24)}" height="{f(bh)}" fill="{P["stone3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    out.append(f'<rect x="{f(x - w * 0.62)}" y="{f(bottom - bh)}" width="{f(w * 1.24)}" height="{f(bh * 0.2)}" fill="{P["stone4"]}"/>')
    return "".join(out)


def throne(d):
    rng = random.Random(50)
    back_y = 1040  # the far wall meets the floor close to eye level: the hall is vast
    rect(d, P["stone0"], 0, 0, W, back_y)
    blocks(d, 0, 0, W, back_y, (P["stone1"], P["stone2"]), rng, bw=56, bh=28, lit=0.25, rx=3)
    vgrad(d, [(0, P["night0"], 0.85), (0.5, P["purple1"], 0.2), (1, P["night0"], 0.2)], 0, back_y)
    # tall lancet windows on the far wall, moonlight falling in
    window_arch(d, 460, 230, 160, 300, [(0, P["night1"]), (1, P["purple4"])], (P["stone2"], P["stone0"]), sill=False)
    # the far wall's banners behind the throne
    for x in (370, 666):
        d.add(hall.banner(d, x, 380, 44, 360, (P["purple3"], P["purple2"], P["purple0"]), "crown", P["gold3"]))
    floor(d, back_y, (P["stone3"], P["stone2"], P["stone0"]), kind="checker", pitch=170)
    sheen = d.rad([(0, P["purple4"], 0.3), (1, P["purple4"], 0)])
    d.add(f'<ellipse cx="540" cy="{back_y + 40}" rx="420" ry="60" fill="{sheen}"/>')
    # moonbeams from the lancets across the floor
    light_shaft(d, [(470, 560), (610, 560), (900, 1500), (180, 1500)], P["purple4"], 0.14)
    # red carpet from the dais to us, gold edged
    def strip(u, ya, yb):
        return (f"M{f(floor_x(-u, ya))},{f(ya)} L{f(floor_x(u, ya))},{f(ya)} L{f(floor_x(u, yb))},{f(yb)} L{f(floor_x(-u, yb))},{f(yb)} Z")
    d.add(f'<path d="{strip(290, back_y, H)}" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    carpet = d.lin([(0, P["crimson1"]), (0.4, P["crimson2"]), (1, P["crimson0"])], user=(0, back_y, 0, H))
    d.add(f'<path d="{strip(262, back_y, H)}" fill="{carpet}"/>')
    # the dais: three steps, the throne on top
    cx = 540
    for i, (w, y) in enumerate(((250, back_y - 54), (300, back_y - 36), (350, back_y - 18))):
        d.add(f'<rect x="{cx - w / 2}" y="{y}" width="{w}" height="20" fill="{(P["stone3"], P["stone2"], P["stone3"])[i]}" stroke="{P["ink"]}" stroke-width="3"/>'
              f'<rect x="{cx - w / 2}" y="{y}" width="{w}" height="4" fill="{P["stone4"]}"/>')
    glow(d, cx, 640, 260, 300, P["purple3"], 0.55)
    base = back_y - 54
    s = 0.62
    def T_(x, y):  # throne coordinates: centred, its foot at the dais top, 1 unit = s px
        return f"{f(cx + x * s)},{f(base + y * s)}"
    back = (f"M{T_(-150, -40)} V{f(base - 400 * s)} C{T_(-190, -460)} {T_(-210, -560)} {T_(-250, -650)} "
            f"C{T_(-180, -610)} {T_(-140, -590)} {T_(-110, -610)} C{T_(-110, -680)} {T_(-70, -740)} {T_(0, -800)} "
            f"C{T_(70, -740)} {T_(110, -680)} {T_(110, -610)} C{T_(140, -590)} {T_(180, -610)} {T_(250, -650)} "
            f"C{T_(210, -560)} {T_(190, -460)} {T_(150, -400)} V{f(base - 40 * s)} Z")
    d.add(f'<path d="{back}" fill="{d.lin([(0, P["gold3"]), (0.5, P["gold2"]), (1, P["gold0"])], 0, 0, 1, 0)}" stroke="{P["ink"]}" stroke-width="4" stroke-linejoin="round"/>')
    inner = f"M{T_(-105, -200)} V{f(base - 480 * s)} Q{T_(-105, -700)} {T_(0, -730)} Q{T_(105, -700)} {T_(105, -480)} V{f(base - 200 * s)} Z"
    d.add(f'<path d="{inner}" fill="{d.lin([(0, P["purple2"]), (1, P["purple0"])])}" stroke="{P["ink"]}" stroke-width="3"/>')
    tufts = "".join(f'<circle cx="{f(cx + dx * s)}" cy="{f(base + y * s)}" r="3.5" fill="{P["purple4"]}" opacity="0.6"/>'
                    for y in range(-600, -220, 70) for dx in (-50, 0, 50))
    d.add(tufts)
    d.add(f'<path d="{heart_path(cx, base - 650 * s, 16)}" fill="{P["crimson3"]}" stroke="{P["gold3"]}" stroke-width="2.5"/>')
    # horns curling from the crest
    for k in (-1, 1):
        d.add(f'<path d="M{T_(k * 90, -640)} C{T_(k * 150, -760)} {T_(k * 230, -790)} {T_(k * 260, -880)} C{T_(k * 190, -820)} {T_(k * 130, -760)} {T_(k * 60, -680)} Z" '
              f'fill="{P["stone1"]}" stroke="{P["ink"]}" stroke-width="3" stroke-linejoin="round"/>')
    d.add(f'<rect x="{f(cx - 150 * s)}" y="{f(base - 230 * s)}" width="{f(300 * s)}" height="{f(60 * s)}" rx="8" fill="{P["purple2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<rect x="{f(cx - 140 * s)}" y="{f(base - 172 * s)}" width="{f(280 * s)}" height="{f(132 * s)}" fill="{P["gold1"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    for k in (-1, 1):
        ax = cx + k * 170 * s
        d.add(f'<path d="M{f(ax - 26 * s)},{f(base)} V{f(base - 250 * s)} Q{f(ax)},{f(base - 290 * s)} {f(ax + 26 * s)},{f(base - 250 * s)} V{f(base)} Z" '
              f'fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
              f'<circle cx="{f(ax)}" cy="{f(base - 270 * s)}" r="{f(18 * s)}" fill="{P["crimson2"]}" stroke="{P["gold3"]}" stroke-width="3"/>')
    for x in (425, 655):
        d.add(f'<g transform="translate({x},{back_y - 4}) scale(0.6) translate({-x},{-(back_y - 4)})">{hall.brazier(d, x, back_y - 4)}</g>')
    # rows of pillars receding to the far wall, banners hanging between them
    for z in (5.0, 3.2, 2.1, 1.35):
        sc = 1 / z
        bottom = EYE + 1150 * sc
        w = 150 * sc
        top = EYE - 3000 * sc
        for k in (-1, 1):
            x = 540 + k * 900 * sc
            if z < 4:
                bx = x - k * (w / 2 + 70 * sc)
                bw = 80 * sc
                d.add(hall.banner(d, bx - bw / 2, max(top, 0) + 230 * sc + 60, bw, 620 * sc,
                                  (P["purple3"], P["purple2"], P["purple0"]), "crown", P["gold3"]))
            d.add(_pillar(d, x, max(top, -10), bottom, w, k < 0))
    calm(d, 0.85, 0.7)


# ---- the library


BOOKS = (P["crimson2"], P["crimson1"], P["purple2"], P["purple3"], P["wood3"], P["gold1"], P["stone3"], "#2e6a5a", "#3a4a8a")


def shelf_block(d, rng, x, y, w, h, row=150):
    out = [f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{P["wood1"]}" stroke="{P["ink"]}" stroke-width="4"/>',
           f'<rect x="{f(x + 12)}" y="{f(y + 12)}" width="{f(w - 24)}" height="{f(h - 24)}" fill="{P["wood0"]}"/>']
    yy = y + 12
    while yy + row <= y + h - 12:
        bx = x + 14
        while bx < x + w - 30:
            bw = rng.uniform(16, 30)
            if bx + bw > x + w - 14:
                break
            bh = rng.uniform(row * 0.6, row * 0.85)
            col = rng.choice(BOOKS)
            lean = rng.random() < 0.05
            if lean:
                out.append(f'<rect x="{f(bx)}" y="{f(yy + row - 16 - bh)}" width="{f(bw)}" height="{f(bh)}" fill="{col}" stroke="{P["ink"]}" stroke-width="2" '
                           f'transform="rotate(12 {f(bx)} {f(yy + row - 16)})"/>')
                bx += bw + 14
                continue
            out.append(f'<rect x="{f(bx)}" y="{f(yy + row - 16 - bh)}" width="{f(bw)}" height="{f(bh)}" fill="{col}" stroke="{P["ink"]}" stroke-width="2"/>'
                       f'<rect x="{f(bx + 2)}" y="{f(yy + row - 16 - bh * 0.8)}" width="{f(bw - 4)}" height="4" fill="{P["gold2"]}" opacity="0.8"/>')
            bx += bw + 1
            if rng.random() < 0.06:
                bx += 30
        out.append(f'<rect x="{f(x + 8)}" y="{f(yy + row - 16)}" width="{f(w - 16)}" height="16" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
        yy += row
    d.add("".join(out))


def library(d):
    rng = random.Random(80)
    rect(d, P["stone0"], 0, 0, W, FLOOR_Y)
    blocks(d, 360, 0, 360, FLOOR_Y, (P["stone1"], P["stone2"]), rng, lit=0.3)
    # a tall window in the middle, between two walls of books
    def view(d, clip):
        r = random.Random(81)
        dots = "".join(f'<circle cx="{f(r.uniform(400, 680))}" cy="{f(r.uniform(200, 700))}" r="{f(r.uniform(1, 2))}" fill="{P["white"]}" opacity="0.7"/>' for _ in range(24))
        d.add(f'<g clip-path="{clip}">{dots}<circle cx="610" cy="330" r="40" fill="#fbefc8"/></g>')
    window_arch(d, 410, 180, 260, 560, [(0, P["night0"]), (0.7, P["night2"]), (1, P["purple3"])], (P["stone3"], P["stone0"]), inner=view)
    light_shaft(d, [(400, FLOOR_Y), (680, FLOOR_Y), (820, 1560), (260, 1560)], P["purple4"], 0.16)
    shelf_block(d, rng, -20, 150, 390, 1010)
    shelf_block(d, rng, 710, 150, 390, 1010)
    # the shelves fade into the dark away from the lamp
    for x0, x1, k in ((-20, 370, 1), (710, 1100, -1)):
        g = d.lin([(0, P["night0"], 0.55 if k > 0 else 0.1), (1, P["night0"], 0.1 if k > 0 else 0.55)], 0, 0, 1, 0)
        rect(d, g, x0, 150, x1 - x0, 1010)
    vgrad(d, [(0, P["night0"], 0.5), (1, P["night0"], 0)], 150, 700)
    # cornice over the shelves
    for x0, x1 in ((-20, 370), (710, 1100)):
        d.add(f'<rect x="{x0}" y="130" width="{x1 - x0}" height="30" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="4"/>'
              f'<rect x="{x0}" y="134" width="{x1 - x0}" height="6" fill="{P["gold2"]}"/>')
    # the rolling ladder on the right
    lx0, lx1 = 800, 900
    d.add(f'<path d="M{lx0},180 L{lx0 - 50},{FLOOR_Y + 30} M{lx1},180 L{lx1 - 50},{FLOOR_Y + 30}" stroke="{P["ink"]}" stroke-width="16" stroke-linecap="round"/>'
          f'<path d="M{lx0},180 L{lx0 - 50},{FLOOR_Y + 30} M{lx1},180 L{lx1 - 50},{FLOOR_Y + 30}" stroke="{P["wood4"]}" stroke-width="10" stroke-linecap="round"/>')
    rungs = " ".join(f"M{f(lx0 - 50 * t)},{f(180 + (FLOOR_Y - 150) * t)} H{f(lx1 - 50 * t)}" for t in [i / 10 for i in range(1, 10)])
    d.add(f'<path d="{rungs}" stroke="{P["ink"]}" stroke-width="10"/><path d="{rungs}" stroke="{P["wood3"]}" stroke-width="5"/>')
    d.add(f'<path d="M{lx0 - 20},170 H{lx1 + 20}" stroke="{P["gold2"]}" stroke-width="6"/>')
    floor(d, FLOOR_Y, (P["wood3"], P["wood2"], P["wood0"]), rng=rng)
    # the reading desk with its lamp in the middle
    dt = 1040
    lx = 540
    glow(d, lx, 900, 420, 360, P["lamp1"], 0.65, 0.3)
    d.add(f'<rect x="340" y="{dt}" width="400" height="28" rx="6" fill="{P["wood3"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<rect x="360" y="{dt + 28}" width="360" height="90" fill="{P["wood2"]}" stroke="{P["ink"]}" stroke-width="4"/>'
          f'<path d="M370,{dt + 118} V{FLOOR_Y + 60} M710,{dt + 118} V{FLOOR_Y + 60}" stroke="{P["ink"]}" stroke-width="16"/>'
          f'<path d="M370,{dt + 118} V{FLOOR_Y + 60} M710,{dt + 118} V{FLOOR_Y + 60}" stroke="{P["wood2"]}" stroke-width="10"/>'
          f'<rect x="480" y="{dt + 48}" width="120" height="40" rx="6" fill="{P["wood1"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<circle cx="540" cy="{dt + 68}" r="6" fill="{P["gold2"]}"/>')
    # open book and a stack
    d.add(f'<path d="M400,{dt - 2} Q440,{dt - 22} 476,{dt - 10} Q512,{dt - 22} 552,{dt - 2} Z" fill="{P["cream3"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M476,{dt - 10} V{dt - 2}" stroke="{P["ink"]}" stroke-width="2"/>')
    for i, col in enumerate((P["crimson2"], P["purple3"], P["wood3"])):
        d.add(f'<rect x="{640 - i * 4}" y="{dt - 22 - i * 20}" width="{80 + i * 6}" height="20" rx="3" fill="{col}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    # the desk lamp: brass stem, a glowing amber shade
    d.add(f'<path d="M{lx - 26},{dt} h52 l-10,-12 h-32 Z" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>'
          f'<path d="M{lx},{dt - 12} V{dt - 110}" stroke="{P["ink"]}" stroke-width="9"/><path d="M{lx},{dt - 12} V{dt - 110}" stroke="{P["gold2"]}" stroke-width="5"/>'
          f'<path d="M{lx - 60},{dt - 100} L{lx - 34},{dt - 160} H{lx + 34} L{lx + 60},{dt - 100} Z" fill="{P["lamp1"]}" stroke="{P["ink"]}" stroke-width="3.5"/>'
          f'<path d="M{lx - 60},{dt - 100} H{lx + 60}" stroke="{P["gold3"]}" stroke-width="4"/>'
          f'<ellipse cx="{lx}" cy="{dt - 96}" rx="40" ry="6" fill="{P["lamp3"]}"/>')
    # dust glinting in the lamp light
    motes = "".join(f'<path d="{sparkle_path(rng.uniform(380, 700), rng.uniform(700, 1000), rng.uniform(3, 6))}" fill="{P["gold4"]}" opacity="{f(rng.uniform(0.4, 0.8))}"/>'
                    for _ in range(12))
    d.add(motes)
    calm(d, 0.8, 0.65)
