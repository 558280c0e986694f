"""The café emblem: a porcelain cup with bat wings, a devil tail and a heart of steam.

Drawn in a 320 x 320 box centred on (0, 0); emblem(doc, cx, cy, size) places it at any size.
Used by the cover logo, the app icon, the loading splash and the title logo.
"""
from kit import P, f, bat_wing_path, wing_bones, heart_path, sparkle_path

INK = 5  # outline width at the 320 px design size


def _wing(doc, flip):
    k = -1 if flip else 1
    fill = doc.lin([(0, P["crimson3"]), (0.55, P["crimson2"]), (1, P["crimson1"])])
    wing = bat_wing_path(1.2, flip)
    bones = wing_bones(1.2, flip)
    # the wing root tucks behind the cup body; raised tips read as "flying"
    t = f"translate({k * 52},-4) rotate({-10 * k})"
    return (
        f'<g transform="{t}">'
        f'<path d="{wing}" fill="{fill}" stroke="{P["ink"]}" stroke-width="{INK}" stroke-linejoin="round"/>'
        f'<path d="{bones}" fill="none" stroke="{P["crimson0"]}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
        f'<path d="{bat_wing_path(1.2, flip)}" fill="none" stroke="{P["crimson4"]}" stroke-width="2" opacity="0.5" '
        f'transform="translate(0,3) scale(0.96)"/>'
        f"</g>"
    )


def emblem(doc, cx=0, cy=0, size=320, glow=True):
    s = size / 320
    out = []
    if glow:
        halo = doc.rad([(0, P["lamp2"], 0.55), (0.6, P["lamp1"], 0.18), (1, P["lamp1"], 0)])
        out.append(f'<circle cx="0" cy="0" r="150" fill="{halo}"/>')

    # devil tail from behind the saucer, flicking out to the lower left with a heart tip
    tail = "M-60,60 C-104,66 -128,84 -140,58"
    out.append(
        f'<path d="{tail}" fill="none" stroke="{P["ink"]}" stroke-width="{INK + 7}" stroke-linecap="round"/>'
        f'<path d="{tail}" fill="none" stroke="{P["crimson2"]}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="{heart_path(0, 0, 15)}" transform="translate(-145,44) rotate(155)" fill="{P["crimson2"]}" '
        f'stroke="{P["ink"]}" stroke-width="4"/>'
    )

    out.append(_wing(doc, False))
    out.append(_wing(doc, True))

    # saucer
    saucer = doc.lin([(0, P["cream3"]), (0.6, P["cream2"]), (1, P["cream0"])])
    out.append(
        f'<ellipse cx="0" cy="96" rx="112" ry="24" fill="{P["gold1"]}" stroke="{P["ink"]}" stroke-width="{INK}"/>'
        f'<ellipse cx="0" cy="91" rx="104" ry="18" fill="{saucer}"/>'
        f'<ellipse cx="0" cy="90" rx="62" ry="9" fill="{P["cream0"]}" opacity="0.7"/>'
    )

    # handle (right)
    out.append(
        f'<path d="M66,-4 C112,-12 118,52 56,58" fill="none" stroke="{P["ink"]}" stroke-width="{22 + INK}" stroke-linecap="round"/>'
        f'<path d="M66,-4 C112,-12 118,52 56,58" fill="none" stroke="{P["cream2"]}" stroke-width="20" stroke-linecap="round"/>'
        f'<path d="M72,2 C102,0 106,40 62,50" fill="none" stroke="{P["cream0"]}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>'
    )

    # cup body: porcelain, light from the upper left, a second tone on the right
    body = "M-84,-22 C-84,40 -60,88 0,88 C60,88 84,40 84,-22 Z"
    porcelain = doc.lin([(0, P["white"]), (0.45, P["cream3"]), (0.8, P["cream2"]), (1, P["cream1"])], 0, 0, 1, 0.3)
    out.append(f'<path d="{body}" fill="{porcelain}" stroke="{P["ink"]}" stroke-width="{INK}" stroke-linejoin="round"/>')
    out.append(
        f'<path d="M40,-20 C40,36 26,74 -4,86 C52,86 82,44 82,-20 Z" fill="{P["cream0"]}" opacity="0.45"/>'
    )
    # crimson band with gold lines and a heart
    band_clip = doc.clip(f'<path d="{body}"/>')
    out.append(
        f'<g clip-path="{band_clip}">'
        f'<rect x="-90" y="14" width="180" height="30" fill="{P["crimson2"]}"/>'
        f'<rect x="-90" y="34" width="180" height="10" fill="{P["crimson1"]}"/>'
        f'<rect x="-90" y="10" width="180" height="5" fill="{P["gold2"]}"/>'
        f'<rect x="-90" y="44" width="180" height="5" fill="{P["gold2"]}"/>'
        f"</g>"
    )
    gold = doc.lin([(0, P["gold4"]), (0.5, P["gold2"]), (1, P["gold1"])])
    out.append(f'<path d="{heart_path(0, 29, 13)}" fill="{gold}" stroke="{P["gold0"]}" stroke-width="2"/>')
    # highlight streak on the porcelain
    out.append(
        f'<path d="M-66,-8 C-66,26 -54,52 -36,66" fill="none" stroke="{P["white"]}" stroke-width="7" '
        f'stroke-linecap="round" opacity="0.9"/>'
    )

    # rim and coffee
    out.append(
        f'<ellipse cx="0" cy="-22" rx="84" ry="20" fill="{gold}" stroke="{P["ink"]}" stroke-width="{INK}"/>'
        f'<ellipse cx="0" cy="-21" rx="74" ry="14" fill="{P["wood1"]}"/>'
        f'<ellipse cx="4" cy="-18" rx="64" ry="9" fill="{P["wood2"]}"/>'
        f'<path d="{heart_path(0, 0, 10)}" transform="translate(0,-19) scale(1.4,0.6)" fill="{P["cream2"]}" opacity="0.95"/>'
    )

    # steam rising into a heart
    steam = (
        "M-14,-44 C-30,-64 4,-74 -8,-96 M14,-44 C30,-62 -2,-76 10,-96"
    )
    out.append(
        f'<path d="{steam}" fill="none" stroke="{P["white"]}" stroke-width="7" stroke-linecap="round" opacity="0.85"/>'
    )
    pink = doc.lin([(0, P["crimson4"]), (0.5, P["crimson3"]), (1, P["crimson2"])])
    out.append(
        f'<path d="{heart_path(0, -124, 30)}" fill="{pink}" stroke="{P["ink"]}" stroke-width="{INK}" '
        f'filter="{doc.glow(6, P["crimson4"], 0.7)}"/>'
        f'<path d="M-18,-138 C-16,-148 -6,-150 0,-142" fill="none" stroke="{P["white"]}" stroke-width="5" '
        f'stroke-linecap="round" opacity="0.85"/>'
    )
    out.append(f'<path d="{sparkle_path(44, -150, 14)}" fill="{P["gold4"]}"/>')
    out.append(f'<path d="{sparkle_path(-52, -118, 9)}" fill="{P["gold4"]}" opacity="0.9"/>')

    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{"".join(out)}</g>'
