"""Title logo: サキュバス喫茶 large, Succubus Café small, with the winged-cup emblem."""
from kit import Doc, P, FONT, f, heart_path, sparkle_path, bat_wing_path, wing_bones
from emblem import emblem

SIZE = (960, 480)
TITLE = "サキュバス喫茶"


def build():
    W, H = SIZE
    d = Doc(W, H)
    cx, base, size = W / 2, 292, 112

    # a soft dark cushion behind the letters keeps them readable on any background
    d.add(f'<ellipse cx="{cx}" cy="{base - 40}" rx="430" ry="110" fill="{P["night0"]}" opacity="0.45" filter="{d.blur(26, 0.4)}"/>')

    # small bat wings at both ends of the title
    for flip, x in ((True, cx - 384), (False, cx + 384)):
        k = -1 if flip else 1
        fill = d.lin([(0, P["purple3"]), (1, P["purple1"])])
        d.add(
            f'<g transform="translate({x},{base - 62}) rotate({-20 * k}) scale(0.82)">'
            f'<path d="{bat_wing_path(1, flip)}" fill="{fill}" stroke="{P["ink"]}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="{wing_bones(1, flip)}" fill="none" stroke="{P["purple0"]}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            f"</g>"
        )

    gold = d.lin([(0, P["gold4"]), (0.45, P["gold3"]), (0.6, P["gold2"]), (1, P["gold1"])], user=(0, base - size, 0, base + 10))
    fill = d.lin([(0, P["white"]), (0.35, P["cream3"]), (0.6, P["crimson4"]), (1, P["crimson3"])], user=(0, base - size * 0.9, 0, base + 6))
    gloss = d.lin([(0, P["white"], 0.8), (0.5, P["white"], 0.0)], user=(0, base - size * 0.9, 0, base))
    kw = dict(font_family=FONT, font_size=f(size), text_anchor="middle", stroke_linejoin="round", letter_spacing="-2")

    def t(fill_, stroke=None, width=0, extra=""):
        s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
        a = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())
        return f'<text x="{cx}" y="{base}" {a} fill="{fill_}"{s} {extra}>{TITLE}</text>'

    d.add(f'<g filter="{d.shadow(0, 10, 6, P["ink"], 0.6, 0.2)}">'
          + t(P["ink"], P["ink"], 34)
          + t(gold, gold, 22)
          + t(P["crimson0"], P["crimson0"], 9)
          + t(fill)
          + t(gloss)
          + "</g>")

    # subtitle on a crimson ribbon with folded tails
    sub_y = 390
    rx0, rx1, ry, rh = cx - 250, cx + 250, sub_y - 52, 70
    sag = 12  # the ribbon dips a little in the middle
    for side in (-1, 1):
        xe = cx + side * 250
        xt = cx + side * 318
        tail = (f"M{xe},{ry + 14} L{xt},{ry + 14} L{xt - side * 22},{ry + rh / 2 + 14} L{xt},{ry + rh + 14} "
                f"L{xe},{ry + rh + 14} Z")
        d.add(f'<path d="{tail}" fill="{P["crimson1"]}" stroke="{P["ink"]}" stroke-width="5" stroke-linejoin="round"/>')
        d.add(f'<path d="M{xe},{ry + rh} L{xe - side * 2},{ry + rh + 14} L{xe + side * 26},{ry + rh + 14} Z" fill="{P["crimson0"]}"/>')
    band = (f"M{rx0},{ry} Q{cx},{ry + sag} {rx1},{ry} L{rx1},{ry + rh} Q{cx},{ry + rh + sag} {rx0},{ry + rh} Z")
    rib = d.lin([(0, P["crimson3"]), (0.5, P["crimson2"]), (1, P["crimson1"])])
    d.add(f'<path d="{band}" fill="{rib}" stroke="{P["ink"]}" stroke-width="5" stroke-linejoin="round" '
          f'filter="{d.shadow(0, 6, 4, P["ink"], 0.5, 0.2)}"/>')
    d.add(f'<path d="M{rx0 + 8},{ry + 8} Q{cx},{ry + sag + 8} {rx1 - 8},{ry + 8} M{rx0 + 8},{ry + rh - 8} Q{cx},{ry + rh + sag - 8} {rx1 - 8},{ry + rh - 8}" '
          f'fill="none" stroke="{P["gold3"]}" stroke-width="3" stroke-linecap="round"/>')
    ty = ry + rh / 2 + sag / 2 + 16
    d.add(f'<text x="{cx}" y="{ty}" font-family="{FONT}" font-size="44" text-anchor="middle" letter-spacing="2" '
          f'fill="{P["ink"]}" stroke="{P["ink"]}" stroke-width="9" stroke-linejoin="round">Succubus Café</text>')
    sub = d.lin([(0, P["white"]), (0.6, P["gold4"]), (1, P["gold3"])], user=(0, ty - 34, 0, ty))
    d.add(f'<text x="{cx}" y="{ty}" font-family="{FONT}" font-size="44" text-anchor="middle" letter-spacing="2" fill="{sub}">Succubus Café</text>')
    for side in (-1, 1):
        hx = cx + side * 222
        d.add(f'<path d="{heart_path(hx, ry + rh / 2 + sag / 2, 10)}" fill="{P["gold3"]}" stroke="{P["ink"]}" stroke-width="3"/>')

    # the emblem crowns the title
    d.add(emblem(d, cx, 112, 190, glow=True))
    d.add(f'<path d="{sparkle_path(cx + 340, 150, 20)}" fill="{P["gold4"]}" filter="{d.glow(4, P["gold3"], 0.8)}"/>')
    d.add(f'<path d="{sparkle_path(cx - 380, 300, 14)}" fill="{P["gold4"]}" filter="{d.glow(3, P["gold3"], 0.8)}"/>')
    return d.svg()
