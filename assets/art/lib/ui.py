"""The UI kit: buttons, gold rims, parchment panels. Every UI sprite is built from these so
that rims, radii, gloss and shadows match across screens."""
from kit import P, f, rrect, rrect_path, heart_path, sparkle_path

# Body colour ramps (light, mid, dark, deepest) for each button kind.
CRIMSON = (P["crimson3"], P["crimson2"], P["crimson1"], P["crimson0"])
PURPLE = (P["purple3"], P["purple2"], P["purple1"], P["purple0"])

RIM = 8  # gold rim thickness at the 1080-wide canvas
OUTLINE = 3  # dark ink line around every UI shape


def damask(doc, color, opacity, size=44):
    """A quiet diamond-and-dot lattice, the house texture on coloured UI bodies."""
    s = size
    h = s / 2
    content = (
        f'<g fill="{color}" fill-opacity="{f(opacity)}">'
        f'<path d="M{f(h)},{f(s * 0.18)} L{f(s * 0.82)},{f(h)} L{f(h)},{f(s * 0.82)} L{f(s * 0.18)},{f(h)} Z" '
        f'fill="none" stroke="{color}" stroke-opacity="{f(opacity)}" stroke-width="1.6"/>'
        f'<circle cx="{f(h)}" cy="{f(h)}" r="{f(s * 0.07)}"/>'
        f'<circle cx="0" cy="0" r="{f(s * 0.05)}"/><circle cx="{f(s)}" cy="0" r="{f(s * 0.05)}"/>'
        f'<circle cx="0" cy="{f(s)}" r="{f(s * 0.05)}"/><circle cx="{f(s)}" cy="{f(s)}" r="{f(s * 0.05)}"/>'
        f"</g>"
    )
    return doc.pattern(s, s, content)


def gold_fill(doc, x, y, w, h):
    """Metallic gold: bright top, a hot band, darker bottom (light comes from above)."""
    return doc.lin(
        [(0, P["gold4"]), (0.22, P["gold3"]), (0.5, P["gold2"]), (0.78, P["gold1"]), (1, P["gold3"])],
        user=(x, y, x, y + h),
    )


def button(doc, w, h, r, ramp, ornament="heart"):
    """A rounded button with gold rim filling a w x h sprite (room left for its shadow)."""
    light, mid, dark, deep = ramp
    x, y = 5, 3
    bw, bh = w - 10, h - 13  # 10 px below for the soft shadow
    out = []
    # soft shadow, straight down
    out.append(rrect(x + 4, y + 8, bw - 8, bh, r, fill=P["ink"], opacity="0.55", filter=doc.blur(4)))
    # ink outline + gold rim
    out.append(rrect(x, y, bw, bh, r, fill=gold_fill(doc, x, y, bw, bh), stroke=P["ink"], stroke_width=OUTLINE))
    # groove between rim and body
    ix, iy, iw, ih, ir = x + RIM, y + RIM, bw - 2 * RIM, bh - 2 * RIM, r - RIM
    out.append(rrect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, ir + 1.5, fill=P["gold0"]))
    # body, two tones: lit upper half, darker lower half
    body = doc.lin([(0, light), (0.5, mid), (1, dark)], user=(0, iy, 0, iy + ih))
    out.append(rrect(ix, iy, iw, ih, ir, fill=body))
    clip = doc.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    inner = []
    inner.append(f'<rect x="{f(ix)}" y="{f(iy)}" width="{f(iw)}" height="{f(ih)}" fill="{damask(doc, P["gold4"], 0.10)}"/>')
    # inner shadow hugging the edge, deeper along the bottom
    inner.append(
        rrect(ix - 2, iy + 4, iw + 4, ih, ir, fill="none", stroke=deep, stroke_width=12, opacity="0.6",
              filter=doc.blur(4))
    )
    # bounce light just above the bottom edge
    inner.append(
        rrect(ix + ir * 0.6, iy + ih - 14, iw - ir * 1.2, 6, 3, fill=light, opacity="0.45", filter=doc.blur(2))
    )
    # gloss: a bright lens over the top half, fading out downwards
    gl = doc.lin([(0, P["white"], 0.55), (0.6, P["white"], 0.18), (1, P["white"], 0.02)])
    inner.append(rrect(ix + ir * 0.3, iy + 4, iw - ir * 0.6, ih * 0.46, ih * 0.23, fill=gl))
    out.append(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    # thin inner gold line
    t = 9
    out.append(
        rrect(ix + t, iy + t, iw - 2 * t, ih - 2 * t, max(ir - t, 4), fill="none", stroke=P["gold3"],
              stroke_width=1.8, opacity="0.55")
    )
    # ornaments at both ends, leaving the middle for the label
    cy = iy + ih / 2
    for side in (-1, 1):
        cx = w / 2 + side * (iw / 2 - ih * 0.3)
        s = ih * 0.095
        if ornament == "heart":
            out.append(
                f'<path d="{heart_path(cx, cy, s)}" fill="{gold_fill(doc, cx - s, cy - s, 2 * s, 2 * s)}" '
                f'stroke="{P["gold0"]}" stroke-width="1.5"/>'
            )
        else:
            d = s * 1.1
            out.append(
                f'<path d="M{f(cx)},{f(cy - d)} L{f(cx + d * 0.7)},{f(cy)} L{f(cx)},{f(cy + d)} L{f(cx - d * 0.7)},{f(cy)} Z" '
                f'fill="{gold_fill(doc, cx - d, cy - d, 2 * d, 2 * d)}" stroke="{P["gold0"]}" stroke-width="1.5"/>'
            )
    # a glint on the rim where the light hits it
    gx, gy = x + r * 0.75, y + 5
    out.append(f'<path d="{sparkle_path(gx, gy, 9)}" fill="{P["white"]}" opacity="0.9"/>')
    return "".join(out)


def gold_ring(doc, cx, cy, r, width):
    """A round gold rim with its ink outline."""
    g = gold_fill(doc, cx - r, cy - r, 2 * r, 2 * r)
    return (
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}" stroke="{P["ink"]}" stroke-width="{OUTLINE}"/>'
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - width + 1.5)}" fill="{P["gold0"]}"/>'
    )
