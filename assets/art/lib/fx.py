"""Customer UI and effects: round plates, coins, bubbles, hearts, arrows and glows.

The customer's icons are drawn small (64-150 px) and seen over a busy floor, so everything
here is bold: a 3 px ink outline, one clear colour per shape, a gloss on top.
"""
import math

from kit import P, f, heart_path, sparkle_path
import ui

INK = 3  # outline of every small sprite

# Colours that only effects use (metals, gem pink, the time buff, sweat). They stay here rather
# than in the shared palette because nothing else should pick them up.
X = {
    "silver0": "#4c4f63",
    "silver1": "#8a8ea3",
    "silver2": "#c9ccd9",
    "silver3": "#eef0f7",
    "copper0": "#5a2612",
    "copper1": "#9c4a22",
    "copper2": "#d07a42",
    "copper3": "#f4b07a",
    "brass0": "#5e4514",
    "brass1": "#a07c2c",
    "brass2": "#d4b45e",
    "brass3": "#f1e0a0",
    "pink0": "#7a1a52",
    "pink1": "#c43b86",
    "pink2": "#ff6fb0",
    "pink3": "#ffb3d6",
    "pink4": "#ffe6f2",
    "mint0": "#0f4a3a",
    "mint1": "#1f8a62",
    "mint2": "#3cc48a",
    "mint3": "#a6efc8",
    "sweat": "#8fd3ff",
    "sweat1": "#4aa8e8",
}

# (light, base, dark, deep) ramps for coin metals and plates
GOLD = (P["gold4"], P["gold3"], P["gold2"], P["gold1"], P["gold0"])
SILVER = (X["silver3"], X["silver2"], X["silver1"], X["silver0"], X["silver0"])
COPPER = (X["copper3"], X["copper2"], X["copper1"], X["copper0"], X["copper0"])
BRASS = (X["brass3"], X["brass2"], X["brass1"], X["brass0"], X["brass0"])
ATTR = [P["attr_none"], P["attr_fire"], P["attr_wind"], P["attr_water"], P["attr_all"]]


def mix(a, b, t):
    """Blend two #rrggbb colours; t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def ramp(base):
    """Four tones of one colour (light, base, shade, deep) for plates in that colour."""
    return (mix(base, P["white"], 0.45), base, mix(base, P["ink"], 0.35), mix(base, P["ink"], 0.65))


def path(d, fill, stroke=P["ink"], width=INK, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{f(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def drop_shadow(doc, content, dy=4, sd=2.5, opacity=0.5):
    """The content with its own soft ink shadow straight below (small sprites only)."""
    return f'<g filter="{doc.shadow(0, dy, sd, opacity=opacity)}">{content}</g>'


def gloss(doc, cx, cy, rx, ry, opacity=0.5):
    g = doc.lin([(0, P["white"], opacity), (1, P["white"], 0.02)])
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{g}"/>'


def sparkle(cx, cy, r, color=None, opacity=1.0):
    return f'<path d="{sparkle_path(cx, cy, r)}" fill="{color or P["gold4"]}" opacity="{f(opacity)}"/>'


# ---- round plates (attribute icons, buff badges)


def plate(doc, cx, cy, r, tones, ring=5):
    """A round gold-rimmed plate in one colour, lit from the upper left."""
    light, base, dark, deep = tones
    body = doc.rad([(0, light), (0.45, base), (1, dark)], cx=0.36, cy=0.3, r=0.8)
    return (
        ui.gold_ring(doc, cx, cy, r, ring)
        + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - ring)}" fill="{body}"/>'
        + f'<path d="M{f(cx + (r - ring) * 0.94)},{f(cy)} A{f(r - ring)},{f(r - ring)} 0 0 1 {f(cx - (r - ring) * 0.94)},{f(cy)} '
          f'A{f((r - ring) * 0.94)},{f((r - ring) * 0.62)} 0 0 0 {f(cx + (r - ring) * 0.94)},{f(cy)} Z" '
          f'fill="{deep}" opacity="0.35"/>'
    )


def plate_gloss(doc, cx, cy, r):
    return gloss(doc, cx - r * 0.12, cy - r * 0.5, r * 0.55, r * 0.28, 0.55)


# ---- small shapes (centred on cx, cy; s = half size)


def star_path(cx, cy, r, inner=0.48, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy + rr * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def flame_path(cx, cy, s):
    """A flame of height ~2s standing on (cx, cy + s), its tip curling to the right."""
    return (
        f"M{f(cx)},{f(cy + s)} "
        f"C{f(cx - 0.75 * s)},{f(cy + s)} {f(cx - 0.85 * s)},{f(cy + 0.25 * s)} {f(cx - 0.45 * s)},{f(cy - 0.25 * s)} "
        f"C{f(cx - 0.35 * s)},{f(cy + 0.05 * s)} {f(cx - 0.2 * s)},{f(cy + 0.1 * s)} {f(cx - 0.15 * s)},{f(cy - 0.05 * s)} "
        f"C{f(cx - 0.3 * s)},{f(cy - 0.5 * s)} {f(cx)},{f(cy - 0.75 * s)} {f(cx + 0.15 * s)},{f(cy - s)} "
        f"C{f(cx + 0.2 * s)},{f(cy - 0.6 * s)} {f(cx + 0.85 * s)},{f(cy - 0.3 * s)} {f(cx + 0.75 * s)},{f(cy + 0.35 * s)} "
        f"C{f(cx + 0.7 * s)},{f(cy + 0.8 * s)} {f(cx + 0.4 * s)},{f(cy + s)} {f(cx)},{f(cy + s)} Z"
    )


def drop_path(cx, cy, s):
    """A water drop of height ~2s, point up."""
    return (
        f"M{f(cx)},{f(cy - s)} "
        f"C{f(cx + 0.25 * s)},{f(cy - 0.55 * s)} {f(cx + 0.72 * s)},{f(cy - 0.1 * s)} {f(cx + 0.72 * s)},{f(cy + 0.35 * s)} "
        f"C{f(cx + 0.72 * s)},{f(cy + 0.78 * s)} {f(cx + 0.38 * s)},{f(cy + s)} {f(cx)},{f(cy + s)} "
        f"C{f(cx - 0.38 * s)},{f(cy + s)} {f(cx - 0.72 * s)},{f(cy + 0.78 * s)} {f(cx - 0.72 * s)},{f(cy + 0.35 * s)} "
        f"C{f(cx - 0.72 * s)},{f(cy - 0.1 * s)} {f(cx - 0.25 * s)},{f(cy - 0.55 * s)} {f(cx)},{f(cy - s)} Z"
    )


def arrow_path(cx, cy, s, up=True):
    """A fat arrow of height ~2s: a wide head and a short shaft."""
    k = -1 if up else 1
    pts = [(0, 1.0), (0.95, 0.02), (0.42, 0.02), (0.42, -1.0), (-0.42, -1.0), (-0.42, 0.02), (-0.95, 0.02)]
    return "M" + " L".join(f"{f(cx + x * s)},{f(cy + k * y * s)}" for x, y in pts) + " Z"


def arrow_badge(doc, cx, cy, s, up, tones):
    """The buff arrow: white-edged and ink-outlined so it reads on any plate."""
    light, base, dark, _ = tones
    a = arrow_path(cx, cy, s, up)
    fill = doc.lin([(0, light), (0.5, base), (1, dark)])
    return (
        f'<path d="{a}" fill="none" stroke="{P["ink"]}" stroke-width="{f(INK + 5)}" stroke-linejoin="round"/>'
        f'<path d="{a}" fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="{a}" fill="{fill}"/>'
    )


def triangle_path(cx, cy, s, direction):
    """A play triangle of size ~2s pointing 'right' or 'left', with softened corners drawn by the stroke."""
    k = 1 if direction == "right" else -1
    return (f"M{f(cx - k * 0.7 * s)},{f(cy - s)} L{f(cx + k * 0.9 * s)},{f(cy)} "
            f"L{f(cx - k * 0.7 * s)},{f(cy + s)} Z")


def check_path(cx, cy, s):
    return f"M{f(cx - s)},{f(cy)} L{f(cx - 0.3 * s)},{f(cy + 0.7 * s)} L{f(cx + s)},{f(cy - 0.75 * s)}"


def cloud_path(cx, cy, w, h):
    """A puffy cloud w wide and h tall, centred on (cx, cy), flat-ish bottom."""
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    return (
        f"M{f(x0 + 0.14 * w)},{f(y1)} "
        f"C{f(x0 - 0.02 * w)},{f(y1)} {f(x0 - 0.04 * w)},{f(cy + 0.02 * h)} {f(x0 + 0.12 * w)},{f(cy)} "
        f"C{f(x0 + 0.08 * w)},{f(y0 + 0.12 * h)} {f(x0 + 0.3 * w)},{f(y0 + 0.02 * h)} {f(x0 + 0.38 * w)},{f(y0 + 0.18 * h)} "
        f"C{f(x0 + 0.44 * w)},{f(y0 - 0.08 * h)} {f(x0 + 0.74 * w)},{f(y0 - 0.06 * h)} {f(x0 + 0.76 * w)},{f(y0 + 0.26 * h)} "
        f"C{f(x1 + 0.02 * w)},{f(y0 + 0.22 * h)} {f(x1 + 0.06 * w)},{f(cy + 0.2 * h)} {f(x1 - 0.08 * w)},{f(cy + 0.3 * h)} "
        f"C{f(x1)},{f(y1)} {f(x1 - 0.1 * w)},{f(y1)} {f(x1 - 0.16 * w)},{f(y1)} Z"
    )


def bubble_path(x, y, w, h, r, tail_x, tail_w, tail_h):
    """A rounded speech bubble with a tail under it whose tip is at (tail_x, y + h + tail_h)."""
    b = y + h
    tx = tail_x
    return (
        f"M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} "
        f"V{f(b - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(b)} "
        f"H{f(tx + tail_w / 2)} Q{f(tx + tail_w * 0.15)},{f(b + tail_h * 0.5)} {f(tx - tail_w * 0.2)},{f(b + tail_h)} "
        f"Q{f(tx - tail_w * 0.25)},{f(b + tail_h * 0.4)} {f(tx - tail_w / 2)},{f(b)} "
        f"H{f(x + r)} A{f(r)},{f(r)} 0 0 1 {f(x)},{f(b - r)} V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y)} Z"
    )


def heart(doc, cx, cy, s, tones=None, width=INK, rotate=0):
    """A glossy heart (crimson by default) with its ink outline and a white lens."""
    light, base, dark = tones or (P["crimson4"], P["crimson3"], P["crimson2"])
    fill = doc.lin([(0, light), (0.55, base), (1, dark)])
    h = heart_path(cx, cy, s)
    shade = (f'M{f(cx + 0.98 * s)},{f(cy - 0.2 * s)} C{f(cx + 0.96 * s)},{f(cy + 0.2 * s)} {f(cx + 0.35 * s)},{f(cy + 0.62 * s)} '
             f'{f(cx)},{f(cy + 0.95 * s)} C{f(cx + 0.4 * s)},{f(cy + 0.45 * s)} {f(cx + 0.72 * s)},{f(cy + 0.15 * s)} '
             f'{f(cx + 0.98 * s)},{f(cy - 0.2 * s)} Z')
    lens = (f'M{f(cx - 0.72 * s)},{f(cy - 0.3 * s)} C{f(cx - 0.72 * s)},{f(cy - 0.62 * s)} {f(cx - 0.42 * s)},{f(cy - 0.72 * s)} '
            f'{f(cx - 0.24 * s)},{f(cy - 0.6 * s)}')
    g = (path(h, fill, width=width)
         + f'<path d="{shade}" fill="{dark}" opacity="0.7"/>'
         + f'<path d="{lens}" fill="none" stroke="{P["white"]}" stroke-width="{f(max(2, s * 0.16))}" '
           f'stroke-linecap="round" opacity="0.85"/>')
    if rotate:
        return f'<g transform="rotate({f(rotate)} {f(cx)} {f(cy)})">{g}</g>'
    return g


def halo(doc, cx, cy, r, color, opacity=0.7):
    """A big soft light as a radial gradient (free to render, unlike a blur)."""
    g = doc.rad([(0, color, opacity), (0.45, color, opacity * 0.45), (1, color, 0)])
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}"/>'


def rays(doc, cx, cy, r, n, color, opacity, width_deg=8, inner=0.0, seed_turn=0):
    """n light wedges fanning out from the centre, fading to nothing at radius r."""
    g = doc.rad([(0, color, opacity), (0.55, color, opacity * 0.5), (1, color, 0)], cx=cx, cy=cy, r=r, user=True)
    out = []
    for i in range(n):
        a = math.radians(seed_turn + i * 360 / n)
        wd = math.radians(width_deg * (1.0 if i % 2 == 0 else 0.6))
        ri = r * inner
        p0 = (cx + ri * math.cos(a), cy + ri * math.sin(a))
        p1 = (cx + r * math.cos(a - wd / 2), cy + r * math.sin(a - wd / 2))
        p2 = (cx + r * math.cos(a + wd / 2), cy + r * math.sin(a + wd / 2))
        out.append(f"M{f(p0[0])},{f(p0[1])} L{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])} Z")
    return f'<path d="{" ".join(out)}" fill="{g}"/>'


def g_mark(cx, cy, r, color, width):
    """The money mark "G" as a stroke (the font's G reads as a 6 when small)."""
    a0, a1 = math.radians(-38), math.radians(30)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    d = (f"M{f(p0[0])},{f(p0[1])} A{f(r)},{f(r)} 0 1 0 {f(p1[0])},{f(p1[1])} "
         f"L{f(p1[0])},{f(cy + r * 0.08)} H{f(cx + r * 0.05)}")
    return (f'<path d="{d}" fill="none" stroke="{P["ink"]}" stroke-width="{f(width + 5)}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round" stroke-linejoin="round"/>')


# ---- coins


def coin(doc, cx, cy, r, metal, mark="none"):
    """A coin seen face-on with its edge showing below right; mark: crown, star, heart, G or none."""
    light, base, dark, deep, _ = metal
    edge = 0.14 * r
    face = doc.rad([(0, light), (0.5, base), (1, dark)], cx=0.35, cy=0.3, r=0.8)
    out = [
        # the edge (coin thickness), then the face
        f'<circle cx="{f(cx + edge * 0.4)}" cy="{f(cy + edge)}" r="{f(r)}" fill="{deep}" stroke="{P["ink"]}" stroke-width="{INK}"/>',
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{face}" stroke="{P["ink"]}" stroke-width="{INK}"/>',
        # raised rim with its groove
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.76)}" fill="none" stroke="{deep}" stroke-width="{f(max(1.5, r * 0.06))}" opacity="0.75"/>',
        f'<circle cx="{f(cx + r * 0.02)}" cy="{f(cy + r * 0.03)}" r="{f(r * 0.7)}" fill="none" stroke="{light}" stroke-width="{f(max(1, r * 0.04))}" opacity="0.8"/>',
    ]
    mk = r * 0.42
    dark = mix(dark, deep, 0.35)  # the stamped mark, darker than the face so it reads when small
    if mark == "crown":
        c = (f"M{f(cx - mk)},{f(cy + mk * 0.55)} L{f(cx - mk * 1.05)},{f(cy - mk * 0.55)} L{f(cx - mk * 0.45)},{f(cy - mk * 0.05)} "
             f"L{f(cx)},{f(cy - mk * 0.8)} L{f(cx + mk * 0.45)},{f(cy - mk * 0.05)} L{f(cx + mk * 1.05)},{f(cy - mk * 0.55)} "
             f"L{f(cx + mk)},{f(cy + mk * 0.55)} Z")
        out.append(path(c, dark, stroke=deep, width=max(1.5, r * 0.06)))
        for px, py in ((-1.05, -0.55), (0, -0.8), (1.05, -0.55)):
            out.append(f'<circle cx="{f(cx + px * mk)}" cy="{f(cy + py * mk - mk * 0.12)}" r="{f(mk * 0.16)}" fill="{light}" stroke="{deep}" stroke-width="1.2"/>')
        out.append(f'<rect x="{f(cx - mk)}" y="{f(cy + mk * 0.3)}" width="{f(2 * mk)}" height="{f(mk * 0.28)}" fill="{light}" opacity="0.7"/>')
    elif mark == "star":
        out.append(path(star_path(cx, cy + mk * 0.05, mk * 1.05), dark, stroke=deep, width=max(1.5, r * 0.05)))
    elif mark == "heart":
        out.append(path(heart_path(cx, cy + mk * 0.05, mk * 0.95), dark, stroke=deep, width=max(1.5, r * 0.05)))
    elif mark == "G":
        out.append(g_mark(cx, cy, r * 0.4, mix(dark, deep, 0.4), r * 0.16).replace(P["ink"], deep))
    # shine: a lens on the upper left, a glint
    out.append(gloss(doc, cx - r * 0.2, cy - r * 0.48, r * 0.5, r * 0.24, 0.55))
    out.append(sparkle(cx - r * 0.5, cy - r * 0.5, r * 0.32, P["white"]))
    return "".join(out)


# ---- the coffee cup of the waiting bubble


def cup(doc, cx, cy, s):
    """A small porcelain cup on a saucer, about 2s wide, centred on the cup body."""
    porcelain = doc.lin([(0, P["white"]), (0.6, P["cream3"]), (1, P["cream1"])], 0, 0, 1, 0.3)
    body = (f"M{f(cx - 0.72 * s)},{f(cy - 0.42 * s)} C{f(cx - 0.72 * s)},{f(cy + 0.3 * s)} {f(cx - 0.45 * s)},{f(cy + 0.62 * s)} "
            f"{f(cx)},{f(cy + 0.62 * s)} C{f(cx + 0.45 * s)},{f(cy + 0.62 * s)} {f(cx + 0.72 * s)},{f(cy + 0.3 * s)} "
            f"{f(cx + 0.72 * s)},{f(cy - 0.42 * s)} Z")
    handle = f"M{f(cx + 0.62 * s)},{f(cy - 0.2 * s)} C{f(cx + 1.12 * s)},{f(cy - 0.3 * s)} {f(cx + 1.1 * s)},{f(cy + 0.35 * s)} {f(cx + 0.5 * s)},{f(cy + 0.38 * s)}"
    band_clip = doc.clip(f'<path d="{body}"/>')
    return (
        f'<ellipse cx="{f(cx)}" cy="{f(cy + 0.68 * s)}" rx="{f(1.02 * s)}" ry="{f(0.22 * s)}" fill="{P["cream1"]}" stroke="{P["ink"]}" stroke-width="{INK}"/>'
        f'<path d="{handle}" fill="none" stroke="{P["ink"]}" stroke-width="{f(0.2 * s + INK * 2)}" stroke-linecap="round"/>'
        f'<path d="{handle}" fill="none" stroke="{P["cream2"]}" stroke-width="{f(0.2 * s)}" stroke-linecap="round"/>'
        + path(body, porcelain)
        + f'<g clip-path="{band_clip}"><rect x="{f(cx - s)}" y="{f(cy - 0.05 * s)}" width="{f(2 * s)}" height="{f(0.24 * s)}" fill="{P["crimson2"]}"/>'
          f'<rect x="{f(cx - s)}" y="{f(cy - 0.1 * s)}" width="{f(2 * s)}" height="{f(0.06 * s)}" fill="{P["gold2"]}"/>'
          f'<rect x="{f(cx - s)}" y="{f(cy + 0.19 * s)}" width="{f(2 * s)}" height="{f(0.06 * s)}" fill="{P["gold2"]}"/>'
          f'<path d="M{f(cx + 0.35 * s)},{f(cy - 0.4 * s)} C{f(cx + 0.35 * s)},{f(cy + 0.2 * s)} {f(cx + 0.2 * s)},{f(cy + 0.5 * s)} {f(cx - 0.05 * s)},{f(cy + 0.62 * s)} '
          f'L{f(cx + 0.8 * s)},{f(cy + 0.62 * s)} L{f(cx + 0.8 * s)},{f(cy - 0.4 * s)} Z" fill="{P["cream0"]}" opacity="0.45"/></g>'
        + f'<ellipse cx="{f(cx)}" cy="{f(cy - 0.42 * s)}" rx="{f(0.72 * s)}" ry="{f(0.17 * s)}" fill="{P["cream2"]}" stroke="{P["ink"]}" stroke-width="{INK}"/>'
          f'<ellipse cx="{f(cx)}" cy="{f(cy - 0.4 * s)}" rx="{f(0.58 * s)}" ry="{f(0.1 * s)}" fill="{P["wood2"]}"/>'
          f'<path d="M{f(cx - 0.5 * s)},{f(cy - 0.22 * s)} C{f(cx - 0.5 * s)},{f(cy + 0.1 * s)} {f(cx - 0.38 * s)},{f(cy + 0.35 * s)} {f(cx - 0.22 * s)},{f(cy + 0.45 * s)}" '
          f'fill="none" stroke="{P["white"]}" stroke-width="{f(0.09 * s)}" stroke-linecap="round"/>'
    )


# ---- attribute icons (64 x 64)


def _swirl(cx, cy, s):
    """Wind: a spiral gust and two trailing lines."""
    return (f"M{f(cx - 0.95 * s)},{f(cy - 0.05 * s)} H{f(cx + 0.25 * s)} "
            f"C{f(cx + 0.85 * s)},{f(cy - 0.05 * s)} {f(cx + 0.85 * s)},{f(cy - 0.85 * s)} {f(cx + 0.3 * s)},{f(cy - 0.85 * s)} "
            f"C{f(cx)},{f(cy - 0.85 * s)} {f(cx - 0.1 * s)},{f(cy - 0.5 * s)} {f(cx + 0.12 * s)},{f(cy - 0.38 * s)} "
            f"M{f(cx - 0.75 * s)},{f(cy + 0.38 * s)} H{f(cx + 0.45 * s)} "
            f"C{f(cx + 0.95 * s)},{f(cy + 0.38 * s)} {f(cx + 0.95 * s)},{f(cy + 0.95 * s)} {f(cx + 0.48 * s)},{f(cy + 0.95 * s)} "
            f"M{f(cx - 0.55 * s)},{f(cy - 0.5 * s)} H{f(cx - 0.2 * s)}")


def attr_icon(doc, kind):
    """Attribute badge: 0 none, 1 fire, 2 wind, 3 water, 4 all."""
    cx, cy, r = 32, 32, 28
    out = [f'<circle cx="{cx}" cy="{cy + 2}" r="{r}" fill="{P["ink"]}" opacity="0.5" filter="{doc.blur(1.8)}"/>']
    if kind == 4:
        # the "all" plate: a ring of the four other attribute colours around a gold star
        out.append(ui.gold_ring(doc, cx, cy, r, 4))
        segs = [P["attr_fire"], P["attr_wind"], P["attr_water"], P["attr_none"]]
        rr = r - 7
        for i, col in enumerate(segs):
            a0, a1 = math.radians(-135 + i * 90), math.radians(-45 + i * 90)
            out.append(f'<path d="M{f(cx + rr * math.cos(a0))},{f(cy + rr * math.sin(a0))} A{rr},{rr} 0 0 1 '
                       f'{f(cx + rr * math.cos(a1))},{f(cy + rr * math.sin(a1))}" fill="none" stroke="{col}" stroke-width="6"/>')
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{rr - 3}" fill="{doc.rad([(0, P["purple3"]), (1, P["purple1"])], cx=0.4, cy=0.3)}" '
                   f'stroke="{P["gold0"]}" stroke-width="1.5"/>')
        gold = doc.lin([(0, P["gold4"]), (0.45, P["gold3"]), (1, P["gold1"])])
        out.append(path(star_path(cx, cy + 1, 17, 0.46), gold, width=2.5))
        out.append(f'<path d="M{cx},{cy - 15} L{cx + 3},{cy - 3} L{cx - 7},{cy - 2} Z" fill="{P["white"]}" opacity="0.6"/>')
        out.append(plate_gloss(doc, cx, cy, r - 4))
        out.append(sparkle(cx + 16, cy - 17, 6, P["white"]))
        return "".join(out)
    tones = ramp(ATTR[kind])
    out.append(plate(doc, cx, cy, r, tones, 4))
    s = 17
    if kind == 0:
        # none: an empty silver ring, the plainest mark
        out.append(f'<circle cx="{cx}" cy="{cy}" r="12" fill="none" stroke="{P["ink"]}" stroke-width="10"/>'
                   f'<circle cx="{cx}" cy="{cy}" r="12" fill="none" stroke="{P["white"]}" stroke-width="5"/>')
    elif kind == 1:
        core = doc.lin([(0, P["lamp3"]), (0.5, P["lamp2"]), (1, P["lamp1"])])
        out.append(path(flame_path(cx, cy - 1, s), core, width=INK))
        out.append(f'<path d="{flame_path(cx + 1, cy + 6, s * 0.5)}" fill="{P["white"]}" opacity="0.8"/>')
    elif kind == 2:
        sw = _swirl(cx, cy + 1, s)
        out.append(f'<path d="{sw}" fill="none" stroke="{P["ink"]}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{sw}" fill="none" stroke="{P["white"]}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>')
    elif kind == 3:
        water = doc.lin([(0, P["white"]), (0.6, "#cfe6ff"), (1, "#9cc8ff")])
        out.append(path(drop_path(cx, cy, s * 1.02), water, width=INK))
        out.append(f'<path d="M{cx - 7},{cy + 3} C{cx - 7},{cy + 9} {cx - 3},{cy + 12} {cx + 1},{cy + 12}" fill="none" '
                   f'stroke="{ATTR[3]}" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>')
    out.append(plate_gloss(doc, cx, cy, r - 4))
    return "".join(out)
