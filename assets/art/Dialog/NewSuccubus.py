"""The new-succubus frame: an ornate gold arch she stands in (her picture shows through the
open middle from behind) and a ribbon across its foot for her name."""
from kit import Doc, P, f, heart_path, sparkle_path, bat_wing_path, wing_bones
import ui
import fx
import fx_dialog

SIZE = (1000, 1400)
# the open middle: straight sides from the spring line down to the foot, a pointed arch above
LEFT, RIGHT, SPRING, APEX, FOOT = 120, 880, 380, 100, 1250
MOULD = 46  # width of the gold moulding round the opening
RIBBON_Y = 1300  # centre of the name ribbon (the bottom 200 px)


def arch(inset=0.0):
    """The opening's outline pushed out by inset (open at the foot), as one stroke path."""
    l, r, s, a = LEFT - inset, RIGHT + inset, SPRING, APEX - inset
    c = (l + r) / 2
    # round shoulders and a soft point: wide enough high up for her hair and horns
    return (f"M{f(l)},{f(FOOT)} V{f(s)} C{f(l)},{f(s - 190)} {f(c - 190)},{f(a + 14)} {f(c)},{f(a)} "
            f"C{f(c + 190)},{f(a + 14)} {f(r)},{f(s - 190)} {f(r)},{f(s)} V{f(FOOT)}")


def arch_points(inset, step):
    """Points every ~step px along the curved top of arch(inset), for beads."""
    l, r, sp, a = LEFT - inset, RIGHT + inset, SPRING, APEX - inset
    c = (l + r) / 2
    segs = [((l, sp), (l, sp - 190), (c - 190, a + 14), (c, a)), ((c, a), (c + 190, a + 14), (r, sp - 190), (r, sp))]
    pts = []
    for p0, p1, p2, p3 in segs:
        n = 200
        last = None
        acc = step  # start with a bead at the segment's start
        for i in range(n + 1):
            t = i / n
            u = 1 - t
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
            if last:
                acc += ((x - last[0]) ** 2 + (y - last[1]) ** 2) ** 0.5
            if acc >= step:
                pts.append((x, y))
                acc = 0
            last = (x, y)
    return pts


def stroke(d, col, w, extra=""):
    return f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" stroke-linejoin="round" {extra}/>'


def build():
    W, H = SIZE
    d = Doc(W, H)
    mid = arch(MOULD / 2)
    gold = ui.gold_fill(d, 0, APEX - MOULD, W, FOOT)
    sheen = d.lin([(0, P["gold4"]), (0.3, P["gold3"]), (0.6, P["gold2"]), (1, P["gold1"])], user=(LEFT - MOULD, 0, RIGHT + MOULD, 0))
    # soft shadow round the frame, then ink, gold, the purple inlay and its gold lines
    d.add(stroke(mid, P["ink"], MOULD + 18, f'opacity="0.45" transform="translate(0,10)" filter="{d.blur(8, 0.1)}"'))
    d.add(stroke(mid, P["ink"], MOULD + 2 * ui.OUTLINE))
    d.add(stroke(mid, sheen, MOULD))
    d.add(stroke(mid, gold, MOULD, 'opacity="0.6"'))
    d.add(stroke(mid, P["gold0"], 22))
    inlay = d.lin([(0, P["purple3"]), (1, P["purple1"])], user=(0, APEX, 0, FOOT))
    d.add(stroke(mid, inlay, 18))
    d.add(stroke(mid, ui.damask(d, P["gold4"], 0.15, 18), 18))
    d.add(stroke(arch(4), P["gold4"], 2, 'opacity="0.8"'))
    d.add(stroke(arch(MOULD - 4), P["gold1"], 2, 'opacity="0.8"'))
    # the thin ink edge of the opening, so the picture behind sits inside a clean line
    d.add(stroke(arch(-1), P["ink"], 3))
    # a row of gold beads along the outside of the curve, skipping the crest
    for x, y in arch_points(MOULD + 9, 30):
        if abs(x - (LEFT + RIGHT) / 2) < 150:
            continue
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="6" fill="{P["gold3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>'
              f'<circle cx="{f(x - 1.5)}" cy="{f(y - 1.5)}" r="2" fill="{P["gold4"]}"/>')
    # small pink gems set along the inlay
    for t in range(9):
        y = SPRING + 60 + t * 95
        if y > FOOT - 30:
            break
        for x in (LEFT - MOULD / 2, RIGHT + MOULD / 2):
            d.add(f'<path d="M{f(x)},{f(y - 8)} L{f(x + 6)},{f(y)} L{f(x)},{f(y + 8)} L{f(x - 6)},{f(y)} Z" fill="{fx.X["pink2"]}" '
                  f'stroke="{P["gold0"]}" stroke-width="1.5"/>')
    # capitals where the arch springs from the sides
    for x in (LEFT - MOULD / 2, RIGHT + MOULD / 2):
        cw, ch = MOULD + 28, 34
        d.add(f'<rect x="{f(x - cw / 2)}" y="{f(SPRING - ch / 2)}" width="{f(cw)}" height="{f(ch)}" rx="8" '
              f'fill="{ui.gold_fill(d, x - cw / 2, SPRING - ch / 2, cw, ch)}" stroke="{P["ink"]}" stroke-width="{ui.OUTLINE}"/>')
        d.add(f'<path d="{heart_path(x, SPRING, 9)}" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="2"/>')
    # bases at the foot, under the ribbon's tails
    for x in (LEFT - MOULD / 2, RIGHT + MOULD / 2):
        bw, bh = MOULD + 40, 40
        d.add(f'<rect x="{f(x - bw / 2)}" y="{FOOT - 10}" width="{f(bw)}" height="{bh}" rx="8" '
              f'fill="{ui.gold_fill(d, x - bw / 2, FOOT - 10, bw, bh)}" stroke="{P["ink"]}" stroke-width="{ui.OUTLINE}"/>')
    # the crest on the apex: a heart between two bat wings
    cx, cy = (LEFT + RIGHT) / 2, APEX - MOULD / 2 - 10
    wing = d.lin([(0, P["crimson3"]), (0.55, P["crimson2"]), (1, P["crimson1"])])
    for flip in (False, True):
        k = -1 if flip else 1
        d.add(f'<g transform="translate({f(cx + k * 34)},{f(cy + 10)}) rotate({6 * k})">'
              + fx.path(bat_wing_path(1.1, flip), wing, width=ui.OUTLINE + 1)
              + f'<path d="{wing_bones(1.1, flip)}" fill="none" stroke="{P["crimson0"]}" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/></g>')
    d.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="46" fill="{ui.gold_fill(d, cx - 46, cy - 46, 92, 92)}" stroke="{P["ink"]}" stroke-width="{ui.OUTLINE}"/>')
    d.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="36" fill="{d.rad([(0, P["purple3"]), (1, P["purple0"])], cx=0.4, cy=0.35)}" '
          f'stroke="{P["gold0"]}" stroke-width="2"/>')
    d.add(f'<g filter="{d.glow(5, P["crimson4"], 0.6)}">{fx.heart(d, cx, cy + 2, 22)}</g>')
    for x, y, r in ((cx - 96, cy - 40, 14), (cx + 104, cy - 30, 11), (cx + 60, cy - 64, 8)):
        d.add(f'<path d="{sparkle_path(x, y, r)}" fill="{P["gold4"]}"/>')
    # the name ribbon across the foot
    d.add(fx_dialog.ribbon(d, W / 2, RIBBON_Y, 820, 120, 80))
    return d.svg()
