"""The summoning circle under a succubus who answers a call: pink-violet rings, runes and
hearts. Drawn round: the floor spins it in its own plane, and an ellipse would wobble."""
import math
import random

from kit import Doc, P, f, heart_path
import fx

SIZE = (360, 360)
X = fx.X


def runes(cx, cy, r, n, size, rng):
    """n small angular glyphs set on a ring, each upright towards the centre."""
    out = []
    for i in range(n):
        a = 360 * i / n
        s = size
        strokes = []
        kind = rng.randrange(6)
        # a vertical stem and one or two hooks: reads as writing without being any real script
        strokes.append(f"M0,{-s} V{s}")
        if kind in (0, 3):
            strokes.append(f"M0,{-s * 0.3} L{s * 0.7},{-s}")
        if kind in (1, 3, 5):
            strokes.append(f"M0,{s * 0.2} L{-s * 0.7},{-s * 0.4}")
        if kind in (2, 5):
            strokes.append(f"M{-s * 0.6},{s} L0,{s * 0.4} L{s * 0.6},{s}")
        if kind == 4:
            strokes.append(f"M{-s * 0.6},{-s * 0.2} H{s * 0.6} M{-s * 0.4},{s * 0.5} H{s * 0.4}")
        x = cx + r * math.sin(math.radians(a))
        y = cy - r * math.cos(math.radians(a))
        out.append(f'<path d="{" ".join(strokes)}" transform="translate({f(x)},{f(y)}) rotate({f(a)})"/>')
    return "".join(out)


def build():
    d = Doc(*SIZE)
    c = 180
    rng = random.Random(4242)
    lines = []
    ring = lambda r, w: f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke-width="{w}"/>'
    lines.append(ring(166, 6) + ring(154, 2.5) + ring(122, 3) + ring(112, 1.8) + ring(58, 3) + ring(50, 1.8))
    # a six-point star of two triangles between the rings
    for turn in (-90, 90):
        pts = [(c + 112 * math.cos(math.radians(turn + k * 120)), c + 112 * math.sin(math.radians(turn + k * 120))) for k in range(3)]
        lines.append(f'<path d="M{" L".join(f"{f(x)},{f(y)}" for x, y in pts)} Z" fill="none" stroke-width="3" stroke-linejoin="round"/>')
    # little node circles where the points touch the ring
    for k in range(6):
        a = math.radians(-90 + k * 60)
        lines.append(f'<circle cx="{f(c + 138 * math.cos(a))}" cy="{f(c + 138 * math.sin(a))}" r="9" fill="none" stroke-width="2.5"/>')
    rune_g = f'<g fill="none" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round">{runes(c, c, 138, 30, 6, rng)}</g>'
    art = "".join(lines)

    glow = d.rad([(0, X["pink2"], 0.0), (0.55, P["purple3"], 0.22), (0.82, X["pink2"], 0.42), (0.93, X["pink3"], 0.55),
                  (1, X["pink2"], 0)], r=0.5)
    out = [f'<circle cx="{c}" cy="{c}" r="178" fill="{glow}"/>',
           f'<circle cx="{c}" cy="{c}" r="56" fill="{d.rad([(0, X["pink4"], 0.7), (1, X["pink2"], 0.15)])}"/>']
    # dark under-line so the light reads on a bright floor, a blurred copy as the glow, then the bright line
    out.append(f'<g stroke="{P["purple1"]}" opacity="0.55" transform="translate(0,2)">{art}{rune_g}</g>')
    out.append(f'<g stroke="{X["pink2"]}" filter="{d.blur(4, 0.1)}">{art}{rune_g}</g>')
    out.append(f'<g stroke="{X["pink4"]}">{art}</g>')
    out.append(f'<g stroke="{X["pink3"]}">{rune_g}</g>')
    for k in range(6):
        a = math.radians(-90 + k * 60)
        x, y = c + 138 * math.cos(a), c + 138 * math.sin(a)
        out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="7.5" fill="{P["purple2"]}"/>'
                   f'<path d="{heart_path(x, y, 4.5)}" fill="{X["pink4"]}"/>')
    # the heart in the middle
    out.append(f'<path d="{heart_path(c, c + 2, 30)}" fill="{X["pink2"]}" opacity="0.5" filter="{d.blur(5)}"/>')
    out.append(f'<path d="{heart_path(c, c + 2, 26)}" fill="{d.lin([(0, X["pink4"]), (1, X["pink2"])])}" stroke="{P["purple1"]}" stroke-width="3"/>')
    out.append(f'<path d="{heart_path(c, c + 2, 18)}" fill="none" stroke="{P["white"]}" stroke-width="2" opacity="0.8"/>')
    d.add("".join(out))
    # motes of light between the rings, spread evenly so the spin shows
    for k in range(6):
        a = math.radians(-60 + k * 60)
        d.add(fx.sparkle(c + 86 * math.cos(a), c + 86 * math.sin(a), 6, X["pink4"], 0.9))
    return d.svg()
