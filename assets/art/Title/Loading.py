"""Loading cover: deep purple, the emblem in a gold ring, "Now Loading..."."""
import math
import random

from kit import P, Doc, f, FONT, sparkle_path, heart_path
from emblem import emblem
import ui

SIZE = (1080, 1920)


def build():
    W, H = SIZE
    rng = random.Random(7)
    d = Doc(W, H)
    cx, cy = W / 2, 860
    bg = d.rad([(0, P["purple2"]), (0.45, P["purple1"]), (1, P["night0"])], cx=0.5, cy=0.45, r=0.8)
    d.add(f'<rect width="{W}" height="{H}" fill="{bg}"/>')
    d.add(f'<rect width="{W}" height="{H}" fill="{ui.damask(d, P["gold4"], 0.05, 72)}"/>')
    # soft rays behind the emblem
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 3)
        a1 = math.radians(i * 22.5 + 3)
        R = 900
        rays.append(f"M{cx},{cy} L{f(cx + R * math.cos(a0))},{f(cy + R * math.sin(a0))} "
                    f"L{f(cx + R * math.cos(a1))},{f(cy + R * math.sin(a1))} Z")
    rg = d.rad([(0, P["gold3"], 0.22), (1, P["gold3"], 0)], cx=cx, cy=cy, r=800, user=True)
    d.add(f'<path d="{" ".join(rays)}" fill="{rg}"/>')
    halo = d.rad([(0, P["lamp2"], 0.35), (0.5, P["crimson3"], 0.12), (1, P["crimson3"], 0)])
    d.add(f'<circle cx="{cx}" cy="{cy}" r="420" fill="{halo}"/>')
    # the gold ring: a solid band, a dotted inner track and four heart studs
    d.add(f'<circle cx="{cx}" cy="{cy}" r="290" fill="none" stroke="{P["ink"]}" stroke-width="16" opacity="0.6"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="290" fill="none" stroke="{ui.gold_fill(d, cx - 290, cy - 290, 580, 580)}" stroke-width="9"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="262" fill="none" stroke="{P["gold3"]}" stroke-width="4" stroke-dasharray="2 16" stroke-linecap="round" opacity="0.8"/>')
    for deg in (0, 90, 180, 270):
        x = cx + 290 * math.cos(math.radians(deg))
        y = cy + 290 * math.sin(math.radians(deg))
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="22" fill="{ui.gold_fill(d, x - 22, y - 22, 44, 44)}" stroke="{P["ink"]}" stroke-width="3"/>'
              f'<path d="{heart_path(x, y, 11)}" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="2"/>')
    d.add(emblem(d, cx, cy + 20, 440, glow=False))
    # name and loading line
    name = d.lin([(0, P["white"]), (0.5, P["cream2"]), (1, P["crimson4"])], user=(0, 1250, 0, 1320))
    d.add(f'<text x="{cx}" y="1320" font-family="{FONT}" font-size="84" text-anchor="middle" fill="{P["ink"]}" '
          f'stroke="{P["ink"]}" stroke-width="22" stroke-linejoin="round">サキュバス喫茶</text>')
    d.add(f'<text x="{cx}" y="1320" font-family="{FONT}" font-size="84" text-anchor="middle" fill="{P["gold2"]}" '
          f'stroke="{P["gold2"]}" stroke-width="12" stroke-linejoin="round">サキュバス喫茶</text>')
    d.add(f'<text x="{cx}" y="1320" font-family="{FONT}" font-size="84" text-anchor="middle" fill="{name}">サキュバス喫茶</text>')
    d.add(f'<text x="{cx}" y="1640" font-family="{FONT}" font-size="54" text-anchor="middle" letter-spacing="3" fill="{P["ink"]}" '
          f'stroke="{P["ink"]}" stroke-width="12" stroke-linejoin="round">Now Loading...</text>')
    d.add(f'<text x="{cx}" y="1640" font-family="{FONT}" font-size="54" text-anchor="middle" letter-spacing="3" fill="{P["cream3"]}" '
          f'filter="{d.glow(5, P["gold3"], 0.5)}">Now Loading...</text>')
    for i, x in enumerate((cx - 60, cx, cx + 60)):
        d.add(f'<path d="{heart_path(x, 1720, 14)}" fill="{(P["crimson3"], P["crimson4"], P["crimson3"])[i]}" stroke="{P["ink"]}" stroke-width="3" opacity="{(0.6, 1, 0.6)[i]}"/>')
    # scattered sparkles
    sp = []
    for _ in range(26):
        x, y = rng.uniform(60, W - 60), rng.uniform(80, H - 80)
        # keep clear of the ring and of both lines of text
        if math.hypot(x - cx, y - cy) < 340 or (abs(y - 1290) < 90 and abs(x - cx) < 420) or (
                abs(y - 1660) < 120 and abs(x - cx) < 320):
            continue
        r = rng.uniform(5, 14)
        sp.append(f'<path d="{sparkle_path(x, y, r)}" opacity="{f(rng.uniform(0.4, 0.95))}"/>')
    d.add(f'<g fill="{P["gold4"]}" filter="{d.glow(3, P["gold3"], 0.7)}">{"".join(sp)}</g>')
    # thin gold frame with rounded corners
    d.add(f'<rect x="36" y="36" width="{W - 72}" height="{H - 72}" rx="40" fill="none" stroke="{P["gold2"]}" stroke-width="4" opacity="0.7"/>')
    d.add(f'<rect x="52" y="52" width="{W - 104}" height="{H - 104}" rx="30" fill="none" stroke="{P["gold2"]}" stroke-width="1.5" opacity="0.5"/>')
    v = d.rad([(0, P["night0"], 0), (0.7, P["night0"], 0), (1, P["night0"], 0.55)], r=0.75)
    d.add(f'<rect width="{W}" height="{H}" fill="{v}"/>')
    return d.svg()
