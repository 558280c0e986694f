"""Event pictures set in the café: the opening day, a full house, the epilogue at dawn."""
import random

from kit import P, f, rrect
import hall
import story_event as se

W, H, INK = se.W, se.H, se.INK
SIZE = (W, H)


def _doorway(d, x, y, w, h, light=1.0):
    """The café's open front door behind the hosts, warm light pouring in."""
    st = se.MOODS["open"]["stone"]
    out = [f'<path d="{hall.arch_path(x - 30, y - 30, w + 60, h + 30)}" fill="{st[2]}" stroke="{P["stone0"]}" stroke-width="5"/>']
    g = d.lin([(0, P["lamp1"]), (0.5, P["lamp2"]), (1, P["lamp3"])])
    out.append(f'<path d="{hall.arch_path(x, y, w, h)}" fill="{g}" stroke="{P["stone0"]}" stroke-width="4"/>')
    out.append(f'<path d="{hall.arch_path(x + w * 0.22, y + h * 0.2, w * 0.56, h * 0.8)}" fill="{P["lamp3"]}" opacity="{f(0.8 * light)}"/>')
    out.append(se.glow(d, x + w / 2, y + h * 0.7, w * 0.95, P["lamp3"], 0.5 * light))
    return "".join(out)


def opening_day():
    """リリム and ミスティ welcome the first guests under the new signboard."""
    d = se.doc()
    rng = random.Random(1301)
    se.cafe_room(d, "open", rng, windows=False)
    d.add(_doorway(d, 330, 470, 420, 680))
    # curtains tied back on both sides of the hall
    for side in (0, 1):
        x0, x1 = (0, 250) if side == 0 else (830, W)
        d.add(hall.drape(d, x0, x1, 70, 1150, 1 if side == 0 else -1, (P["crimson3"], P["crimson2"], P["crimson0"])))
    d.add(se.sconces(d, "open", xs=(250, 830), y=620))
    d.add(se.bunting(d, 84, 70))
    d.add(se.festoon(d, 420, 50, rng, 0, W))
    d.add(se.signboard(d, 540, 300, 800, 176, "サキュバス喫茶", 84))
    # glints on the sign's frame, clear of the letters
    for x, y, r in ((150, 216, 22), (930, 384, 18), (560, 212, 14), (300, 388, 12), (800, 214, 12)):
        d.add(f'<path d="{se.sparkle_path(x, y, r)}" fill="{P["gold4"]}"/>')
    # balloons at both ends of the sign
    for x, y, c in ((70, 470, 0), (150, 420, 1), (60, 360, 2), (1010, 470, 1), (930, 420, 0), (1020, 360, 2)):
        col, sh = ((P["crimson3"], P["crimson1"]), (P["gold3"], P["gold1"]), (P["purple3"], P["purple1"]))[c]
        d.add(se.balloon(d, x, y, 42, col, sh))
    d.add(se.flower_stand(d, 120, 1420, 1.35, (P["crimson4"], P["crimson2"]), "祝開店"))
    d.add(se.flower_stand(d, 960, 1420, 1.35, (P["purple4"], P["purple2"]), "祝開店"))
    # the hosts, lit from the doorway behind
    d.add(se.glow(d, 540, 900, 520, P["lamp2"], 0.35))
    d.add(se.lady(d, 2, 770, 1660, 1.1))
    d.add(se.lady(d, 1, 320, 1670, 1.12))
    keep = (se.face_zone(320, 1670, 1.12), se.face_zone(770, 1660, 1.1), (540, 300, 330))
    d.add(se.confetti(rng, 100, (0, 150, W, 1300), keep))
    d.add(se.sparkles(rng, 14, (40, 500, 1040, 1250), keep=keep))
    d.add(se.bottom_fade(d, INK, 0.5))
    d.add(se.vignette(d, 0.45))
    return d.svg()


def _table_group(d, cx, ty, s, guests, cups=2):
    """A table with a guest on each side turned to the middle."""
    out = []
    rx = 150 * s
    for k, n in enumerate(guests):
        side = -1 if k == 0 else 1
        x = cx + side * rx * 0.78
        out.append(se.chair_back(x, ty + 10 * s, s * 1.1))
        out.append(se.guest(d, n, x, ty + 60 * s, s, "sit_cup", "happy", flip=side > 0))
    out.append(se.table(d, cx, ty, rx, cups))
    return "".join(out)


def _note(x, y, s, col):
    """A floating music note / heart of a happy room."""
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">'
            f'<path d="M0,0 V-44 L26,-52 V-10" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M0,0 V-44 L26,-52 V-10" fill="none" stroke="{col}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<ellipse cx="-7" cy="0" rx="11" ry="8" fill="{col}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="19" cy="-10" rx="11" ry="8" fill="{col}" stroke="{INK}" stroke-width="3"/></g>')


def full_house():
    """The café bustling: every table taken, the succubi busy serving."""
    d = se.doc()
    rng = random.Random(1401)
    se.cafe_room(d, "busy", rng, floor=840)
    d.add(se.sconces(d, "busy", xs=(420, 660), y=430))
    d.add(hall.lantern(d, 180, 70) + hall.lantern(d, 900, 70))
    d.add(hall.chandelier(d, 540, 240, 1.1, P["gold4"]))
    d.add(se.festoon(d, 100, 60, rng))
    # a shelf of cups on the back wall
    d.add(rrect(360, 600, 360, 18, 4, fill=P["wood1"], stroke=INK, stroke_width=3))
    for k in range(5):
        d.add(se.cup(400 + k * 70, 598, 0.9))
    d.add(se.glow(d, 540, 1000, 560, P["lamp1"], 0.3, rx=620))
    # the back row of tables, small
    for cx, gs in ((170, (1, 2)), (540, (4, 5)), (910, (6, 7))):
        d.add(_table_group(d, cx, 880, 0.62, gs, 2))
    # succubi weave between them
    d.add(se.chibi(d, 10, 360, 1010, 0.72, "A"))
    d.add(se.chibi(d, 3, 730, 1020, 0.72, "B"))
    # the middle row
    for cx, gs in ((230, (9, 10)), (660, (3, 12))):
        d.add(_table_group(d, cx, 1100, 0.86, gs, 2))
    # the front row, half under the text
    d.add(_table_group(d, 170, 1360, 1.05, (11, 13), 2))
    d.add(se.chibi(d, 5, 450, 1330, 0.95, "B"))
    # in front, ヴィオラ pours for the room
    d.add(se.lady(d, 8, 810, 1900, 1.05))
    notes = [_note(120, 560, 0.9, P["gold3"]), _note(470, 520, 0.8, P["crimson4"]), _note(720, 540, 0.7, P["purple4"])]
    d.add("".join(notes))
    for x, y, s in ((330, 700, 16), (610, 690, 14), (960, 600, 18), (80, 760, 13)):
        d.add(f'<path d="{se.heart_path(x, y, s)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="3"/>')
    d.add(se.sparkles(rng, 16, (30, 500, 1050, 1250), keep=(se.face_zone(810, 1900, 1.05),)))
    d.add(se.bottom_fade(d, INK, 0.5))
    d.add(se.vignette(d, 0.5))
    return d.svg()


def _long_table(d, x0, x1, top):
    """The long table set for everyone, a cloth hanging to the floor."""
    cloth = d.lin([(0, P["cream3"]), (1, P["cream1"])])
    n = 12
    hem = " ".join(f"Q{f(x1 - (k + 0.5) * (x1 - x0) / n)},{top + 190} {f(x1 - (k + 1) * (x1 - x0) / n)},{top + 176}" for k in range(n))
    out = [f'<path d="M{x0 - 20},{top + 30} L{x0},{top} H{x1} L{x1 + 20},{top + 30} V{top + 176} {hem} Z" fill="{cloth}" '
           f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
           f'<path d="M{x0 - 20},{top + 30} H{x1 + 20}" stroke="{P["cream0"]}" stroke-width="3"/>',
           f'<path d="M{x0 - 14},{top + 60} H{x1 + 14}" stroke="{P["crimson2"]}" stroke-width="12"/>']
    for x in range(x0 + 60, x1 - 20, 120):
        out.append(f'<path d="M{x},{top + 70} V{top + 170}" stroke="{P["cream0"]}" stroke-width="2.5" opacity="0.6"/>')
    return "".join(out)


def _cake(x, y, s):
    """A strawberry shortcake for the celebration, its plate centred at (x, y)."""
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">'
            f'<ellipse cx="0" cy="0" rx="70" ry="14" fill="{P["white"]}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M-52,-4 V-60 H52 V-4 Z" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M-52,-34 H52" stroke="{P["crimson4"]}" stroke-width="8"/>'
            f'<ellipse cx="0" cy="-60" rx="52" ry="12" fill="{P["cream3"]}" stroke="{INK}" stroke-width="3"/>'
            + "".join(f'<path d="{se.heart_path(dx, -72, 9)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>' for dx in (-28, 0, 28))
            + f'<rect x="-3" y="-112" width="6" height="34" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2"/>'
            + hall.flame(0, -112, 1.0) + "</g>")


def epilogue():
    """Dawn in the café: succubi and adventurers together round one table."""
    d = se.doc()
    rng = random.Random(1801)
    se.cafe_room(d, "dawn", rng, floor=980)
    d.add(se.bunting(d, 90, 60))
    # dawn through both windows
    for sx in (220, 860):
        d.add(se.rays(d, sx, 620, 9, 1500, P["lamp2"], 0.3, spread=(60, 150) if sx < 540 else (30, 120), width=0.5, seed=sx))
    d.add(se.glow(d, 540, 900, 640, P["lamp2"], 0.35))
    # the succubi stand behind the table
    feet, s = 1330, 0.74
    row = ((130, 7), (950, 5), (330, 9), (750, 2), (540, 1))
    se.ladies_in_a_row(d, [(n, x, feet + (20 if n == 1 else 0), s * (1.05 if n == 1 else 1)) for x, n in row])
    # the adventurers sit with them, cups raised
    for x, n, flip in ((230, 1, False), (850, 4, True), (540, 20, False)):
        d.add(se.guest(d, n, x, 1300, 1.15, "sit_cup", "happy", flip=flip))
    d.add(_long_table(d, 60, 1020, 1180))
    d.add(_cake(540, 1200, 0.9))
    for x in (190, 350, 730, 890):
        d.add(se.cup(x, 1198, 1.1))
    keep = tuple(se.face_zone(x, feet, s) for x, _ in row) + ((230, 1030, 90), (850, 1030, 90), (540, 1030, 90))
    d.add(se.confetti(rng, 70, (0, 120, W, 1250), keep))
    d.add(se.sparkles(rng, 18, (30, 150, 1050, 1250), keep=keep))
    # a warm wash of morning light from the top
    wash = d.lin([(0, P["lamp2"], 0.22), (0.5, P["lamp1"], 0.06), (1, P["lamp1"], 0)], user=(0, 0, 0, 1300))
    d.add(f'<rect width="{W}" height="1300" fill="{wash}"/>')
    d.add(se.bottom_fade(d, INK, 0.45))
    d.add(se.vignette(d, 0.45))
    return d.svg()
