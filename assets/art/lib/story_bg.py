"""The story scene's ordinary backgrounds: shared frame, painting helpers and the sprite table.

Frame (SVG y down, 1080 x 1920): the title plate covers y < 150, the speakers stand from about
y 640 to behind the text window, whose top edge is y 1310. Eye level is y 900, so rooms are seen
straight on: the back wall meets the floor at FLOOR_Y and floors recede to (540, EYE). Everything
a place is recognised by sits between y 160 and 1200; below 1240 the picture darkens and calms.

The scenes themselves live in story_bg_in.py (rooms) and story_bg_out.py (open air); big lights
are radial gradients, and blurs stay on small shapes, so each picture renders quickly.
"""
from kit import P, Doc, f, sparkle_path, bat_wing_path
import hall

W, H = 1080, 1920
EYE = 900
FLOOR_Y = 1150
VP = (540, EYE)

# Scene tints that are not palette colours (daylight sky, foliage, cave crystals), like the
# stage tints of hall.STAGES: local to these pictures, never used on UI.
T = {
    "day0": "#6fa6e0", "day1": "#a9d0f2", "day2": "#f6e6cc",
    "leaf0": "#14201e", "leaf1": "#1f3a2e", "leaf2": "#2e5a3e", "leaf3": "#4f8a56",
    "mist": "#b8d8d0",
    "cave0": "#071018", "cave1": "#0f2230", "cave2": "#1c3a4e",
    "glow0": "#3fd8e8", "glow1": "#a8f4ff", "glow2": "#c89bff",
    "ember": "#ff4a1f", "lava": "#ff9a2a",
}


# ---- basic paint


def rect(d, fill, x=0, y=0, w=W, h=H, **kw):
    extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in kw.items())
    d.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{fill}"{extra}/>')


def vgrad(d, stops, y0=0, y1=H, x=0, w=W):
    g = d.lin(stops, user=(0, y0, 0, y1))
    rect(d, g, x, y0, w, y1 - y0)


def glow(d, x, y, rx, ry=None, col=None, op=0.6, mid=0.35):
    """A soft round light (radial gradient, free to render)."""
    col = col or P["lamp1"]
    g = d.rad([(0, col, op), (mid, col, op * 0.45), (1, col, 0)])
    d.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry or rx)}" fill="{g}"/>')


def stars(d, rng, n, y0=0, y1=900, x0=0, x1=W, bright=8):
    dots = []
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = y0 + (y1 - y0) * rng.random() ** 1.5
        r = rng.choice((0.8, 1.0, 1.3, 1.6, 2.1))
        col = rng.choice((P["white"], P["white"], P["lamp3"], P["purple4"]))
        op = 0.35 + 0.6 * rng.random() * (1 - (y - y0) / (y1 - y0 + 200))
        dots.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{col}" opacity="{f(op)}"/>')
    d.add("<g>" + "".join(dots) + "</g>")
    tw = []
    for _ in range(bright):
        x, y = rng.uniform(x0 + 20, x1 - 20), rng.uniform(y0 + 20, y0 + (y1 - y0) * 0.7)
        tw.append(f'<path d="{sparkle_path(x, y, rng.uniform(7, 14), 0.16)}" fill="{P["lamp3"]}"/>')
    if tw:
        d.add(f'<g filter="{d.glow(3, P["lamp2"], 0.8)}">' + "".join(tw) + "</g>")


def moon(d, x, y, r, halo=4.0):
    h = d.rad([(0, P["lamp3"], 0.5), (0.3, P["lamp2"], 0.2), (0.6, P["purple4"], 0.07), (1, P["purple4"], 0)])
    d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * halo)}" fill="{h}"/>')
    disc = d.rad([(0, "#fffbea"), (0.7, "#fbefc8"), (1, "#ead49a")], cx=0.42, cy=0.38, r=0.62)
    d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{disc}"/>')
    for ox, oy, rr, op in ((-0.34, -0.25, 0.22, 0.18), (0.25, 0.17, 0.15, 0.16), (-0.08, 0.44, 0.12, 0.14),
                           (0.44, -0.39, 0.1, 0.14)):
        d.add(f'<circle cx="{f(x + ox * r)}" cy="{f(y + oy * r)}" r="{f(rr * r)}" fill="#c9a86a" opacity="{op}"/>')


def cloud(d, x, y, s, light, mid, dark, rim=None, op=1.0):
    """A flat-bottomed cumulus; (x, y) is the middle of its base."""
    puffs = ((-150, -10, 34), (-100, -34, 48), (-36, -52, 62), (34, -40, 54), (96, -22, 42), (150, -6, 30))
    g = d.lin([(0, light), (0.45, mid), (1, dark)], user=(0, y - 110 * s, 0, y + 6 * s))
    shapes = "".join(f'<circle cx="{f(x + px * s)}" cy="{f(y + py * s)}" r="{f(r * s)}"/>' for px, py, r in puffs)
    base = f'<rect x="{f(x - 170 * s)}" y="{f(y - 30 * s)}" width="{f(340 * s)}" height="{f(36 * s)}" rx="{f(18 * s)}"/>'
    flat = d.clip(f'<rect x="{f(x - 300 * s)}" y="{f(y - 200 * s)}" width="{f(600 * s)}" height="{f(206 * s)}"/>')
    g_op = f' opacity="{f(op)}"' if op < 1 else ""
    out = ""
    if rim:
        out += f'<g fill="{rim}" opacity="0.6" transform="translate(0,{f(-4 * s)})">{shapes}</g>'
    out += f'<g fill="{g}">{shapes}{base}</g>'
    d.add(f'<g clip-path="{flat}"{g_op}>{out}</g>')


def bats(d, pts, col=None):
    col = col or P["stone0"]
    out = []
    for x, y, s, rot in pts:
        out.append(f'<g transform="translate({f(x)},{f(y)}) rotate({rot}) scale({f(s)})">'
                   f'<path d="{bat_wing_path(1)}"/><path d="{bat_wing_path(1, True)}"/>'
                   f'<ellipse cx="0" cy="4" rx="12" ry="16"/>'
                   f'<path d="M-10,-8 L-8,-22 L-2,-12 Z M10,-8 L8,-22 L2,-12 Z"/></g>')
    d.add(f'<g fill="{col}">' + "".join(out) + "</g>")


def blocks(d, x, y, w, h, tones, rng, bw=92, bh=46, mortar=None, lit=0.25, rx=5):
    """A wall of offset stone blocks filling the box; tones = (block, lit block)."""
    if mortar:
        rect(d, mortar, x, y, w, h)
    out = []
    for r in range(int(h // bh) + 1):
        yy = y + r * bh
        xx = x - (bw / 2 if r % 2 else 0)
        while xx < x + w:
            tone = tones[1] if rng.random() < lit else tones[0]
            out.append(f'<rect x="{f(xx + 2)}" y="{f(yy + 2)}" width="{f(bw - 4)}" height="{f(bh - 4)}" rx="{rx}" fill="{tone}"/>')
            xx += bw
    clip = d.clip(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"/>')
    d.add(f'<g clip-path="{clip}">' + "".join(out) + "</g>")


# ---- rooms seen at eye level


def floor_x(u, y):
    """Screen x of a floor line that meets the bottom edge at 540 + u, at row y."""
    return VP[0] + u * (y - EYE) / (H - EYE)


def floor_rows(y0, k=0.22, n=14):
    """Rows of evenly spaced floor depth lines, from the back wall (y0) down to the bottom edge."""
    out, z = [], 1.0
    a = y0 - EYE
    while True:
        y = EYE + a / z
        if y > H:
            break
        out.append(y)
        z -= k / (1 + len(out) * 0.5)
        if z <= 0.05 or len(out) > n:
            break
    return out


def floor(d, y0, cols, kind="planks", pitch=110, seam=None, rng=None):
    """The floor from the back wall row y0 down; cols = (light, mid, dark)."""
    light, mid, dark = cols
    vgrad(d, [(0, dark), (0.35, mid), (1, dark)], y0, H)
    seam = seam or P["wood0"]
    rs = floor_rows(y0)
    if kind == "planks":
        lines = " ".join(f"M{f(floor_x(u, y0))},{f(y0)} L{f(540 + u)},{H}" for u in range(-pitch * 16, pitch * 17, pitch))
        d.add(f'<path d="{lines}" stroke="{seam}" stroke-width="3" opacity="0.6"/>')
        ends = []
        for k, y in enumerate(rs[1:], 1):
            for i in range(-16, 16):
                if (i + k) % 3 == 0:
                    ends.append(f"M{f(floor_x(i * pitch, y))},{f(y)} L{f(floor_x((i + 1) * pitch, y))},{f(y)}")
        d.add(f'<path d="{" ".join(ends)}" stroke="{seam}" stroke-width="2.5" opacity="0.5"/>')
        if rng:
            cells = []
            for i in range(-16, 16):
                col = rng.choice((light, light, mid))
                cells.append(f'<path d="M{f(floor_x(i * pitch, y0))},{f(y0)} L{f(floor_x((i + 1) * pitch, y0))},{f(y0)} '
                             f'L{f(540 + (i + 1) * pitch)},{H} L{f(540 + i * pitch)},{H} Z" fill="{col}" opacity="{f(rng.uniform(0.05, 0.22))}"/>')
            d.add("<g>" + "".join(cells) + "</g>")
    else:  # checker or flags
        cells = []
        for k in range(len(rs) - 1):
            ya, yb = rs[k], rs[k + 1]
            off = pitch / 2 if (kind == "flags" and k % 2) else 0
            for i in range(-14, 14):
                u0, u1 = i * pitch + off, (i + 1) * pitch + off
                if kind == "checker":
                    if (i + k) % 2:
                        continue
                    col, op = light, 0.55
                else:
                    col, op = (light if (i * 7 + k * 3) % 5 < 2 else mid), 0.35 + 0.1 * ((i + k) % 3)
                g = 3 if kind == "flags" else 0
                cells.append(f'<path d="M{f(floor_x(u0 + g, ya + g))},{f(ya + g)} L{f(floor_x(u1 - g, ya + g))},{f(ya + g)} '
                             f'L{f(floor_x(u1 - g, yb - g))},{f(yb - g)} L{f(floor_x(u0 + g, yb - g))},{f(yb - g)} Z" '
                             f'fill="{col}" opacity="{f(op)}"/>')
        d.add("<g>" + "".join(cells) + "</g>")
    # contact shadow where the floor meets the wall
    vgrad(d, [(0, P["ink"], 0.55), (1, P["ink"], 0)], y0, y0 + 40)


def table(d, x, y, s, top, shade, cloth=None, chairs_up=False):
    """A round café table seen from the side at eye level; (x, y) the centre of its foot."""
    out = [f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(70 * s)}" ry="{f(12 * s)}" fill="{P["ink"]}" opacity="0.35"/>',
           f'<path d="M{f(x - 40 * s)},{f(y)} Q{f(x)},{f(y - 22 * s)} {f(x + 40 * s)},{f(y)} Z" fill="{shade}" stroke="{P["ink"]}" stroke-width="3"/>',
           f'<rect x="{f(x - 8 * s)}" y="{f(y - 150 * s)}" width="{f(16 * s)}" height="{f(140 * s)}" fill="{shade}" stroke="{P["ink"]}" stroke-width="3"/>']
    ty = y - 150 * s
    if cloth:
        out.append(f'<path d="M{f(x - 118 * s)},{f(ty)} L{f(x - 126 * s)},{f(ty + 62 * s)} Q{f(x)},{f(ty + 80 * s)} {f(x + 126 * s)},{f(ty + 62 * s)} '
                   f'L{f(x + 118 * s)},{f(ty)} Z" fill="{cloth[0]}" stroke="{P["ink"]}" stroke-width="3"/>')
        out.append(f'<path d="M{f(x + 20 * s)},{f(ty + 8 * s)} L{f(x + 126 * s)},{f(ty + 62 * s)} Q{f(x + 60 * s)},{f(ty + 74 * s)} {f(x + 20 * s)},{f(ty + 76 * s)} Z" '
                   f'fill="{cloth[1]}" opacity="0.6"/>')
    out.append(f'<ellipse cx="{f(x)}" cy="{f(ty)}" rx="{f(120 * s)}" ry="{f(18 * s)}" fill="{top}" stroke="{P["ink"]}" stroke-width="3"/>')
    out.append(f'<ellipse cx="{f(x - 20 * s)}" cy="{f(ty - 4 * s)}" rx="{f(70 * s)}" ry="{f(6 * s)}" fill="{P["white"]}" opacity="0.25"/>')
    d.add("".join(out))


def chair(d, x, y, s, col, shade, flip=False, upside=False):
    """A café chair in profile, its feet on row y (or upside down on a table top at y)."""
    k = -1 if flip else 1
    if upside:
        # put up for the night: seat flat on the table top, legs in the air, a rung between them
        legs = (f"M{f(x - 30 * s)},{f(y - 14 * s)} L{f(x - 38 * s)},{f(y - 96 * s)} "
                f"M{f(x + 30 * s)},{f(y - 14 * s)} L{f(x + 38 * s)},{f(y - 96 * s)}")
        rung = f"M{f(x - 34 * s)},{f(y - 58 * s)} H{f(x + 34 * s)}"
        d.add(f'<path d="{legs} {rung}" stroke="{P["ink"]}" stroke-width="{f(12 * s)}" stroke-linecap="round"/>'
              f'<path d="{legs} {rung}" stroke="{shade}" stroke-width="{f(7 * s)}" stroke-linecap="round"/>'
              f'<rect x="{f(x - 44 * s)}" y="{f(y - 16 * s)}" width="{f(88 * s)}" height="{f(16 * s)}" rx="{f(4 * s)}" fill="{col}" stroke="{P["ink"]}" stroke-width="3"/>')
        return
    sy = y - 60 * s
    legs = (f"M{f(x - 30 * s)},{f(sy)} L{f(x - 34 * s)},{f(y)} M{f(x + 30 * s)},{f(sy)} L{f(x + 34 * s)},{f(y)}")
    bx = x - k * 30 * s
    back = (f'<path d="M{f(bx)},{f(sy)} L{f(bx - k * 6 * s)},{f(sy - 80 * s)} Q{f(bx + k * 10 * s)},{f(sy - 96 * s)} {f(bx + k * 26 * s)},{f(sy - 82 * s)} '
            f'L{f(bx + k * 14 * s)},{f(sy)} Z" fill="{col}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<path d="{legs}" stroke="{P["ink"]}" stroke-width="{f(9 * s)}" stroke-linecap="round"/>'
          f'<path d="{legs}" stroke="{shade}" stroke-width="{f(5 * s)}" stroke-linecap="round"/>' + back
          + f'<rect x="{f(x - 40 * s)}" y="{f(sy - 10 * s)}" width="{f(80 * s)}" height="{f(12 * s)}" rx="{f(4 * s)}" fill="{col}" stroke="{P["ink"]}" stroke-width="3"/>')


def window_arch(d, x, y, w, h, sky_stops, frame, sill=True, inner=None, mullions=True):
    """A pointed window with a stone frame; inner(d, clip) may paint the view before the bars."""
    d.add(f'<path d="{hall.pointed_path(x - 16, y - 16, w + 32, h + 32)}" fill="{frame[0]}" stroke="{P["stone0"]}" stroke-width="5"/>')
    sky = d.lin(sky_stops)
    d.add(f'<path d="{hall.pointed_path(x, y, w, h)}" fill="{sky}" stroke="{P["stone0"]}" stroke-width="4"/>')
    if inner:
        clip = d.clip(f'<path d="{hall.pointed_path(x, y, w, h)}"/>')
        inner(d, clip)
    if mullions:
        d.add(f'<path d="M{f(x + w / 2)},{f(y + 16)} V{f(y + h)} M{f(x)},{f(y + h * 0.55)} H{f(x + w)}" stroke="{frame[1]}" stroke-width="6"/>')
    if sill:
        d.add(f'<rect x="{f(x - 28)}" y="{f(y + h)}" width="{f(w + 56)}" height="18" rx="5" fill="{frame[0]}" stroke="{P["stone0"]}" stroke-width="3"/>')


def light_shaft(d, pts, col, op=0.25):
    """A beam of light through a window: pts = polygon, fading from its first point's row."""
    ys = [p[1] for p in pts]
    g = d.lin([(0, col, op), (1, col, 0)], user=(0, min(ys), 0, max(ys)))
    d.add(f'<path d="M{" L".join(f"{f(x)},{f(y)}" for x, y in pts)} Z" fill="{g}"/>')


def calm(d, top=0.75, bottom=0.6, tint=None):
    """Darken the title-plate strip and the text-window third so text reads over any place."""
    tint = tint or P["night0"]
    vgrad(d, [(0, tint, top), (1, tint, 0)], 0, 190)
    vgrad(d, [(0, tint, 0), (0.45, tint, bottom * 0.6), (1, tint, bottom)], 1200, H)
    v = d.rad([(0, P["night0"], 0), (0.7, P["night0"], 0), (1, P["night0"], 0.45)], r=0.8)
    rect(d, v)


def sprite(n):
    """(SIZE, build) for background n (0..12)."""
    import story_bg_in
    import story_bg_out
    names = ("gate", "cafe_day", "cafe_night", "kitchen", "bedroom", "throne", "forest", "balcony",
             "library", "garden", "lake", "festival", "castle")
    scene = getattr(story_bg_in, names[n], None) or getattr(story_bg_out, names[n])

    def build():
        d = Doc(W, H)
        rect(d, P["night0"])  # full screens are opaque whatever a scene leaves bare
        scene(d)
        return d.svg()

    return (W, H), build
