"""The picture book: its panels and cards, the list icons (recollections, the lock), the profile
pictures of every succubus and adventurer, and each succubus's full-screen picture.

Nobody is redrawn here: the characters are their own standing pictures (tachie.build for the
succubi, tachie_brave for the adventurers) and the shop floor's chibis, and the places are the
story's backgrounds (story_bg), embedded with their ids renamed. Which place goes with whom is
in the tables below; no two profile pictures and no two full-screen pictures share a place.
"""
import math
import random

from kit import P, Doc, f, rrect, rrect_path, heart_path, sparkle_path, outlined_text
import brave
import brave_cast
import fx_dialog
import story_bg
import story_event
import succubi
import tachie
import tachie_brave
import ui

INK = P["ink"]
ATTR = {0: P["attr_none"], 1: P["attr_fire"], 2: P["attr_wind"], 3: P["attr_water"], 4: P["attr_all"]}

# Story backgrounds (0 gate, 1 café by day, 2 café at night, 3 kitchen, 4 tower bedroom,
# 5 throne room, 6 lost woods, 7 balcony, 8 library, 9 courtyard garden, 10 underground lake,
# 11 volcano village, 12 the castle from outside).
SUCCUBUS_PLACE = {1: 1, 2: 8, 3: 12, 4: 5, 5: 0, 6: 2, 7: 7, 8: 9, 9: 4, 10: 3, 11: 10, 12: 6}
# Her full-screen picture: the place of her own story at level 20.
PICTURE_PLACE = {1: 7, 2: 1, 3: 9, 4: 4, 5: 3, 6: 11, 7: 10, 8: 0, 9: 5, 10: 2, 11: 6, 12: 12}
# How she stands in it: (scale, head x, head y, mirrored). Close up, or further off with more of
# the place round her, turned towards its light.
FRAMING = {1: (1.75, 540, 600, False), 2: (1.5, 620, 640, True), 3: (1.45, 430, 680, False),
           4: (1.6, 600, 620, True), 5: (1.9, 540, 560, False), 6: (1.5, 470, 650, False),
           7: (1.55, 610, 650, False), 8: (1.65, 450, 610, False), 9: (1.45, 560, 700, False),
           10: (1.7, 600, 600, True), 11: (1.5, 450, 660, False), 12: (1.6, 560, 640, False)}
BRAVE_PLACE = {1: 0, 2: 6, 3: 12, 4: 8, 5: 9, 6: 2, 7: 1, 8: 7, 9: 11, 10: 9, 11: 5, 12: 10,
               13: 12, 14: 5, 15: 0, 16: 6, 17: 3, 18: 8, 19: 0, 20: 5}
# The nine stage stories: where each is set and who it brings (succubus ids; "hero" the hero).
RECOLLECTION = {1: (12, (1, 2)), 2: (1, (3,)), 3: (4, (4,)), 4: (3, (5,)), 5: (11, (6,)),
                6: (10, (7,)), 7: (0, (8,)), 8: (7, (9,)), 9: (5, ("hero", 1))}

PROFILE_SIZE = (480, 600)
PICTURE_SIZE = (1080, 1920)
ICON_SIZE = (200, 200)

_tags = [0]


def _tag(prefix):
    _tags[0] += 1
    return f"{prefix}{_tags[0]}"


def place(d, n, scale, x, y):
    """Story background n, scaled about its top left corner, that corner at (x, y)."""
    body = story_event._embed(d, story_bg.sprite(n)[1](), _tag("bg"))
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{body}</g>'


def lady(d, n, cx, head_y, scale, flip=False):
    """Succubus n's standing picture, her head centre at (cx, head_y), mirrored when flip."""
    body = story_event._embed(d, tachie.build(succubi.character(n)), _tag("t"))
    sx = -scale if flip else scale
    return (f'<g transform="translate({f(cx)},{f(head_y)}) scale({f(sx)},{f(scale)}) '
            f'translate({-tachie.C},{-tachie.HY})">{body}</g>')


def adventurer(d, n, cx, head_y, scale):
    """Adventurer n's standing picture (the story's), his head centre at (cx, head_y); the dwarf
    stands lower in his picture, so he is lifted to the same framing."""
    lift = 110 if n == 17 else 0
    body = story_event._embed(d, tachie_brave.sprite(n)[1](), _tag("b"))
    return (f'<g transform="translate({f(cx - tachie.C * scale)},{f(head_y - (tachie.HY + lift) * scale)}) '
            f'scale({f(scale)})">{body}</g>')


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def _gold_frame(d, w, h, r, rim=12):
    """A gold picture frame round the whole sprite, its corners marked by hearts."""
    x, y = rim / 2 + 2, rim / 2 + 2
    iw, ih = w - rim - 4, h - rim - 4
    out = [rrect(x, y, iw, ih, r, fill="none", stroke=INK, stroke_width=rim + 6),
           rrect(x, y, iw, ih, r, fill="none", stroke=ui.gold_fill(d, 0, 0, w, h), stroke_width=rim),
           rrect(x + rim / 2 + 1, y + rim / 2 + 1, iw - rim - 2, ih - rim - 2, r - rim / 2, fill="none",
                 stroke=P["gold0"], stroke_width=2),
           rrect(x - rim / 2 + 3, y - rim / 2 + 3, iw + rim - 6, ih + rim - 6, r + rim / 2 - 3, fill="none",
                 stroke=P["gold4"], stroke_width=1.5, opacity="0.7")]
    for cx, cy in ((24, 24), (w - 24, 24), (24, h - 24), (w - 24, h - 24)):
        out.append(f'<path d="{heart_path(cx, cy, 9)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')
    out.append(f'<path d="{sparkle_path(x + r + 10, y + 1, 10)}" fill="{P["white"]}"/>')
    return "".join(out)


def _portrait(d, backdrop, figure, accent, seed):
    """A profile picture: the place, a glow of her colour behind her, the figure cut at the hips,
    a soft vignette and the gold frame."""
    w, h = PROFILE_SIZE
    r = 30
    clip = d.clip(f'<path d="{rrect_path(6, 6, w - 12, h - 12, r)}"/>')
    glow = d.rad([(0, _mix(accent, "#ffffff", 0.55), 0.75), (0.5, accent, 0.28), (1, accent, 0)])
    shade = d.rad([(0, P["night0"], 0), (0.65, P["night0"], 0.05), (1, P["night0"], 0.6)], r=0.75)
    rng = random.Random(seed)
    twinkles = "".join(
        f'<path d="{sparkle_path(rng.uniform(30, w - 30), rng.uniform(30, 260), rng.uniform(5, 10))}" '
        f'fill="{P["gold4"]}" opacity="{f(rng.uniform(0.5, 0.9))}"/>' for _ in range(7))
    floor = d.lin([(0, P["night0"], 0), (1, P["night0"], 0.55)], user=(0, h * 0.62, 0, h))
    d.add(f'<g clip-path="{clip}">{backdrop}'
          f'<rect width="{w}" height="{h}" fill="{P["night1"]}" opacity="0.25"/>'
          f'<ellipse cx="{w / 2}" cy="270" rx="270" ry="300" fill="{glow}"/>'
          f'{twinkles}{figure}'
          f'<rect y="{f(h * 0.62)}" width="{w}" height="{f(h * 0.38)}" fill="{floor}"/>'
          f'<rect width="{w}" height="{h}" fill="{shade}"/></g>')
    d.add(_gold_frame(d, w, h, r))


def succubus_profile(n):
    def build():
        d = Doc(*PROFILE_SIZE)
        ch = succubi.character(n)
        _portrait(d, place(d, SUCCUBUS_PLACE[n], 0.62, 240 - 540 * 0.62, 330 - 900 * 0.62),
                  lady(d, n, 240, 215, 0.9), ch["accent"], 10 + n)
        return d.svg()
    return PROFILE_SIZE, build


def brave_profile(n):
    def build():
        d = Doc(*PROFILE_SIZE)
        lk = brave_cast.KINDS[n]
        _portrait(d, place(d, BRAVE_PLACE[n], 0.62, 240 - 540 * 0.62, 330 - 900 * 0.62),
                  # a little further off than the succubi: hats, helm fins and staffs reach high
                  adventurer(d, n, 240, 240, 0.8), ATTR[lk["attribute"]], 40 + n)
        return d.svg()
    return PROFILE_SIZE, build


# ---- the full-screen pictures


def _sprinkles(d, rng, attr, keep):
    """What floats in the air of her picture, by her attribute: embers, leaves and petals,
    bubbles, silver sparkles, or gold sparkles and rose petals."""
    out = []
    for _ in range(46):
        x, y = rng.uniform(30, 1050), rng.uniform(180, 1700)
        if any(math.hypot(x - kx, y - ky) < kr for kx, ky, kr in keep):
            continue
        s = rng.uniform(10, 26)
        op = rng.uniform(0.45, 0.9)
        rot = rng.uniform(0, 360)
        if attr == 1:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.3)}" fill="{P["lamp1"]}" opacity="{f(op)}"/>')
            if rng.random() < 0.35:
                out.append(f'<path d="{heart_path(x, y, s * 0.5)}" fill="{P["crimson4"]}" opacity="{f(op * 0.8)}"/>')
        elif attr == 2:
            leaf = (f"M0,{f(-s)} C{f(s * 0.7)},{f(-s * 0.4)} {f(s * 0.6)},{f(s * 0.5)} 0,{f(s)} "
                    f"C{f(-s * 0.6)},{f(s * 0.5)} {f(-s * 0.7)},{f(-s * 0.4)} 0,{f(-s)} Z")
            col = rng.choice(("#8fe0a4", "#ffd0e0", P["cream3"]))
            out.append(f'<path d="{leaf}" transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale(0.7)" '
                       f'fill="{col}" stroke="{INK}" stroke-width="1.5" opacity="{f(op)}"/>')
        elif attr == 3:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.7)}" fill="#ffffff" fill-opacity="0.12" '
                       f'stroke="#e8f6ff" stroke-width="2.5" opacity="{f(op)}"/>'
                       f'<circle cx="{f(x - s * 0.25)}" cy="{f(y - s * 0.25)}" r="{f(s * 0.15)}" fill="#fff" opacity="{f(op)}"/>')
        elif attr == 4:
            if rng.random() < 0.5:
                out.append(f'<path d="{sparkle_path(x, y, s * 0.7)}" fill="{P["gold3"]}" opacity="{f(op)}"/>')
            else:
                petal = f"M0,0 C{f(s * 0.6)},{f(-s * 0.5)} {f(s)},{f(s * 0.2)} 0,{f(s * 0.6)} C{f(-s)},{f(s * 0.2)} {f(-s * 0.6)},{f(-s * 0.5)} 0,0 Z"
                out.append(f'<path d="{petal}" transform="translate({f(x)},{f(y)}) rotate({f(rot)})" '
                           f'fill="{P["crimson3"]}" stroke="{INK}" stroke-width="1.5" opacity="{f(op)}"/>')
        else:
            out.append(f'<path d="{sparkle_path(x, y, s * 0.6)}" fill="{P["white"]}" opacity="{f(op)}"/>')
    return "".join(out)


def picture(n):
    """Her picture at level 20: her story's place at full size, herself large in its light."""
    def build():
        w, h = PICTURE_SIZE
        d = Doc(w, h)
        ch = succubi.character(n)
        accent = ch["accent"]
        rng = random.Random(200 + n)
        d.add(place(d, PICTURE_PLACE[n], 1.0, 0, 0))
        # her light: a warm pool round her and a lighter veil over the place
        d.add(f'<rect width="{w}" height="{h}" fill="{P["night1"]}" opacity="0.22"/>')
        x = FRAMING[n][1]
        d.add(story_event.glow(d, x, 760, 620, _mix(accent, "#ffffff", 0.5), 0.55, rx=560))
        d.add(story_event.glow(d, x, 640, 300, P["lamp3"], 0.45))
        d.add(story_event.rays(d, x, 560, 16, 1100, P["lamp3"], 0.22, seed=n))
        scale, x, head, flip = FRAMING[n]
        d.add(lady(d, n, x, head, scale, flip))
        d.add(_sprinkles(d, rng, ch["attr"], keep=[(x, head + 20, 150 * scale)]))
        # the bottom fifth calms down
        fade = d.lin([(0, P["night0"], 0), (1, P["night0"], 0.8)], user=(0, 1460, 0, h))
        d.add(f'<rect y="1460" width="{w}" height="{h - 1460}" fill="{fade}"/>')
        d.add(story_event.vignette(d, 0.55))
        return d.svg()
    return PICTURE_SIZE, build


# ---- list icons


def _plate(d, inner, ring=P["gold2"]):
    """A round icon plate: shadow, gold ring, the picture clipped inside, a gloss arc."""
    c = ICON_SIZE[0] / 2
    clip = d.clip(f'<circle cx="{c}" cy="{c}" r="84"/>')
    return (f'<circle cx="{c}" cy="{c + 4}" r="94" fill="{INK}" opacity="0.45"/>'
            + ui.gold_ring(d, c, c, 94, 9)
            + f'<g clip-path="{clip}">{inner}</g>'
            f'<circle cx="{c}" cy="{c}" r="89" fill="none" stroke="{P["gold4"]}" stroke-width="2" opacity="0.6"/>'
            f'<path d="M{c - 62},{c - 52} A82,82 0 0 1 {c + 12},{c - 84}" fill="none" stroke="#fff" '
            f'stroke-width="5" opacity="0.45" stroke-linecap="round"/>')


def recollection(n):
    """The icon of stage story n: its place, who it brings, and its number."""
    def build():
        d = Doc(*ICON_SIZE)
        bg, cast = RECOLLECTION[n]
        s = 0.3
        inner = [place(d, bg, s, 100 - 540 * s, 100 - 840 * s)]
        inner.append(f'<ellipse cx="100" cy="168" rx="90" ry="26" fill="{INK}" opacity="0.25"/>')
        xs = [100] if len(cast) == 1 else [64, 136]
        for who, x in zip(cast, xs):
            if who == "hero":
                inner.append(brave.figure(d, x, 190, 0.45, brave_cast.KINDS[20], "stand", "proud"))
            else:
                inner.append(story_event.chibi(d, who, x, 190, 0.47 if len(cast) == 1 else 0.42))
        d.add(_plate(d, "".join(inner)))
        # the story's number on a crimson badge
        d.add(f'<circle cx="160" cy="160" r="27" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="160" cy="160" r="21" fill="none" stroke="{P["gold3"]}" stroke-width="2"/>')
        d.add(outlined_text(160, 171, str(n), 32, P["white"], [(INK, 6)]))
        return d.svg()
    return ICON_SIZE, build


def lock():
    """An entry not yet met: a dark stone plate, a gold padlock."""
    def build():
        d = Doc(*ICON_SIZE)
        c = 100
        stone = d.rad([(0, P["stone3"]), (0.7, P["stone1"]), (1, P["stone0"])], cx=0.42, cy=0.36, r=0.7)
        inner = f'<circle cx="{c}" cy="{c}" r="84" fill="{stone}"/>' + "".join(
            f'<path d="{sparkle_path(x, y, r)}" fill="{P["purple4"]}" opacity="0.35"/>'
            for x, y, r in ((52, 70, 6), (150, 62, 5), (142, 148, 4), (58, 142, 4)))
        d.add(_plate(d, inner))
        gold = ui.gold_fill(d, 62, 70, 76, 90)
        d.add(f'<path d="M76,98 V80 A24,24 0 0 1 124,80 V98" fill="none" stroke="{INK}" stroke-width="17" stroke-linecap="round"/>'
              f'<path d="M76,98 V80 A24,24 0 0 1 124,80 V98" fill="none" stroke="{gold}" stroke-width="10" stroke-linecap="round"/>')
        d.add(rrect(62, 94, 76, 62, 12, fill=gold, stroke=INK, stroke_width=3.5))
        d.add(rrect(68, 100, 64, 16, 8, fill="#ffffff", opacity="0.35"))
        d.add(f'<circle cx="100" cy="120" r="8" fill="{P["gold0"]}"/><path d="M96,122 L104,122 L102,140 L98,140 Z" fill="{P["gold0"]}"/>')
        return d.svg()
    return ICON_SIZE, build


# ---- panels, cards, page turners


def list_panel():
    size = (1000, 1480)

    def build():
        d = Doc(*size)
        svg, _ = fx_dialog.panel(d, *size, header=150)
        d.add(svg)
        return d.svg()
    return size, build


def profile_panel():
    size = (1000, 1560)

    def build():
        d = Doc(*size)
        svg, _ = fx_dialog.panel(d, *size, header=130, hole=(250, 160, 500, 620))
        d.add(svg)
        # the picture's window (the picture brings its own frame) and the rules round the texts
        d.add(fx_dialog.window(d, 260, 170, 480, 600, frame=8, fill=P["night1"]))
        for y in (870, 1190):
            d.add(f'<path d="M120,{y} H880" stroke="{P["gold1"]}" stroke-width="2.5" opacity="0.7"/>'
                  f'<path d="{heart_path(500, y, 8)}" fill="{P["crimson2"]}" stroke="{P["gold1"]}" stroke-width="1.5"/>')
        return d.svg()
    return size, build


CHOICES = {"Succubus": ui.CRIMSON, "Story": ui.PURPLE, "Brave": ui.PURPLE}


def choice(kind):
    """A card of the choice panel: the kit's body, a round window of pictures at its left."""
    size = (900, 300)

    def build():
        d = Doc(*size)
        d.add(ui.button(d, *size, 56, CHOICES[kind], ornament="diamond"))
        cx, cy, r = 170, 142, 112
        clip = d.clip(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>')
        if kind == "Succubus":
            inner = place(d, 1, 0.34, cx - 540 * 0.34, cy - 860 * 0.34)
            inner += "".join(story_event.chibi(d, n, x, cy + 100, 0.4) for n, x in ((3, cx - 62), (2, cx + 62), (1, cx)))
        elif kind == "Brave":
            inner = place(d, 0, 0.34, cx - 540 * 0.34, cy - 860 * 0.34)
            inner += "".join(brave.figure(d, x, cy + 104, 0.38, brave_cast.KINDS[n], "stand", "happy" if n == 1 else "proud")
                             for n, x in ((4, cx - 66), (2, cx + 66), (20, cx)))
        else:
            inner = place(d, 8, 0.34, cx - 540 * 0.34, cy - 860 * 0.34) + _open_book(d, cx, cy + 28)
        d.add(f'<circle cx="{cx}" cy="{cy + 5}" r="{r + 12}" fill="{INK}" opacity="0.4"/>'
              + ui.gold_ring(d, cx, cy, r + 10, 9) + f'<g clip-path="{clip}">{inner}</g>'
              f'<circle cx="{cx}" cy="{cy}" r="{r + 4}" fill="none" stroke="{P["gold4"]}" stroke-width="2" opacity="0.6"/>')
        return d.svg()
    return size, build


def _open_book(d, cx, cy):
    """An open storybook with a ribbon marker, light rising from its pages."""
    out = [story_event.glow(d, cx, cy - 30, 110, P["lamp2"], 0.7)]
    cover = f"M{cx - 96},{cy - 40} Q{cx},{cy - 10} {cx + 96},{cy - 40} L{cx + 100},{cy + 38} Q{cx},{cy + 62} {cx - 100},{cy + 38} Z"
    out.append(f'<path d="{cover}" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="4"/>')
    for side in (-1, 1):
        page = (f"M{cx},{cy - 22} Q{cx + side * 44},{cy - 50} {cx + side * 88},{cy - 38} "
                f"L{cx + side * 90},{cy + 28} Q{cx + side * 44},{cy + 16} {cx},{cy + 42} Z")
        out.append(f'<path d="{page}" fill="{P["cream3"] if side < 0 else P["cream2"]}" stroke="{INK}" stroke-width="3"/>')
        for k in range(4):
            y = cy - 18 + k * 13
            out.append(f'<path d="M{cx + side * 14},{y + 4} Q{cx + side * 44},{y - 12} {cx + side * 76},{y - 4}" '
                       f'fill="none" stroke="{P["cream0"]}" stroke-width="2.5"/>')
    out.append(f'<path d="M{cx + 30},{cy - 30} L{cx + 30},{cy + 70} L{cx + 40},{cy + 58} L{cx + 50},{cy + 70} L{cx + 50},{cy - 36} Z" '
               f'fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2.5"/>')
    rng = random.Random(7)
    for _ in range(8):
        x, y = cx + rng.uniform(-70, 70), cy - rng.uniform(50, 110)
        out.append(f'<path d="{sparkle_path(x, y, rng.uniform(5, 10))}" fill="{P["gold4"]}" opacity="0.9"/>')
    return "".join(out)


def page(direction):
    """A page turner: a round purple button with a gold chevron pointing +1 right, -1 left."""
    size = (150, 150)

    def build():
        d = Doc(*size)
        c = 75
        body = d.rad([(0, P["purple3"]), (0.7, P["purple2"]), (1, P["purple1"])], cx=0.4, cy=0.35, r=0.7)
        d.add(f'<circle cx="{c}" cy="{c + 6}" r="66" fill="{INK}" opacity="0.5"/>')
        d.add(ui.gold_ring(d, c, c, 66, 8) + f'<circle cx="{c}" cy="{c}" r="57" fill="{body}"/>')
        d.add(f'<circle cx="{c}" cy="{c}" r="57" fill="{ui.damask(d, P["gold4"], 0.1, 30)}"/>')
        k = direction
        chevron = f"M{c - k * 14},{c - 30} L{c + k * 20},{c} L{c - k * 14},{c + 30}"
        d.add(f'<path d="{chevron}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
              f'<path d="{chevron}" fill="none" stroke="{ui.gold_fill(d, c - 30, c - 30, 60, 60)}" stroke-width="13" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')
        d.add(f'<path d="M{c - 40},{c - 30} A50,50 0 0 1 {c + 10},{c - 50}" fill="none" stroke="#fff" stroke-width="4" opacity="0.45" stroke-linecap="round"/>')
        return d.svg()
    return size, build
