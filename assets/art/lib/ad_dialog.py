"""The shop floor's ad-bonus dialog: a tall parchment panel of the dialog family, the crimson
counter ribbon that crosses its top edge, the bright box of this view's bonus, the quieter box
of the next one and the big crimson watch button with its video badge.

The game draws every text (counter, title, captions, bonus lines, button labels), so the
pictures leave room for them: the boxes carry a blank caption tab at their top, the watch
button's left end holds the badge and its label sits right of it.
"""
from kit import P, f, rrect, rrect_path, heart_path, sparkle_path
import ui
import fx
import fx_dialog

# The panel (940 x 1460): the title band reaches this far down from the sprite's top.
PANEL = (940, 1460)
PANEL_HEADER = 290
# The window of this view's bonus box where the layout lays it over the panel: the box covers
# it whole, so the paper grain (the slowest filter) is left out under it.
PANEL_COVERED = (74, 466, 792, 302)

# A dusty lavender for the box of the bonus after this one: it reads as "later", not "now".
MUTED = ("#d9cfe6", "#b8aacb", "#8c7ca3", "#5b4d72")


def panel(doc):
    w, h = PANEL
    body, (ix, iy, iw, ih) = fx_dialog.panel(doc, w, h, PANEL_HEADER, PANEL_COVERED)
    out = [body]
    # the band's lower part holds the title; a faint lamp glow behind it lifts it off the purple
    glow = doc.rad([(0, P["lamp2"], 0.35), (1, P["lamp2"], 0)], cx=0.5, cy=0.5, r=0.5)
    out.append(f'<ellipse cx="{f(w / 2)}" cy="{f(PANEL_HEADER - 90)}" rx="330" ry="70" fill="{glow}"/>')
    # a thin trim line around the parchment, and scrolls in its lower corners
    t = 18
    out.append(rrect(ix + t, PANEL_HEADER + t, iw - 2 * t, iy + ih - PANEL_HEADER - 2 * t, 14, fill="none",
                     stroke=P["gold1"], stroke_width=2, opacity="0.55"))
    by = iy + ih - t - 8
    out.append(fx_dialog.corner_flourish(ix + t + 8, by, 1, -1, P["gold1"]))
    out.append(fx_dialog.corner_flourish(ix + iw - t - 8, by, -1, -1, P["gold1"]))
    # small hearts strewn in the parchment's margins, beside the boxes (never under a text)
    for x, y, s, o in ((ix + 34, 560, 9, 0.35), (ix + iw - 34, 610, 8, 0.3), (ix + 30, 930, 7, 0.3),
                       (ix + iw - 30, 980, 9, 0.35)):
        out.append(f'<path d="{heart_path(x, y, s)}" fill="{P["crimson3"]}" opacity="{f(o)}"/>')
    return "".join(out)


def ribbon(doc, w, h):
    """The counter ribbon filling a w x h sprite: a crimson band with forked tails, gold stars
    at its ends and a few sparkles; the counter text is drawn over its middle."""
    tail = 80
    band_w, band_h = w - 2 * tail - 20, 120
    cx, cy = w / 2, 20 + band_h / 2
    out = [fx_dialog.ribbon(doc, cx, cy, band_w, band_h, tail)]
    for k in (-1, 1):
        sx = cx + k * (band_w / 2 - 34)
        star = fx.star_path(sx, cy - 4, 20)
        out.append(f'<path d="{star}" fill="{ui.gold_fill(doc, sx - 20, cy - 24, 40, 40)}" stroke="{P["ink"]}" '
                   f'stroke-width="2.5" stroke-linejoin="round"/>')
    for x, y, r, o in ((cx - band_w / 2 + 8, 16, 13, 0.95), (cx + band_w / 2 - 70, 10, 9, 0.85),
                       (cx + band_w / 2 + 30, cy + 40, 10, 0.8)):
        out.append(fx.sparkle(x, y, r, P["gold4"], o))
    return "".join(out)


def _tab(doc, cx, y, w, h, ramp):
    """The caption tab at a box's top: a small rimmed plate in the box's colour."""
    light, mid, dark, deep = ramp
    x = cx - w / 2
    r = h / 2
    body = doc.lin([(0, light), (0.55, mid), (1, dark)])
    return (rrect(x + 2, y + 5, w - 4, h, r, fill=P["ink"], opacity="0.3")
            + rrect(x, y, w, h, r, fill=ui.gold_fill(doc, x, y, w, h), stroke=P["ink"], stroke_width=ui.OUTLINE)
            + rrect(x + 5, y + 5, w - 10, h - 10, r - 5, fill=body)
            + rrect(x + 5, y + 5, w - 10, h - 10, r - 5, fill=ui.damask(doc, P["gold4"], 0.1, 30))
            + rrect(x + 16, y + 8, w - 32, (h - 10) * 0.4, (h - 10) * 0.2, fill=P["white"], opacity="0.22"))


def bonus_box(doc, w, h, tab_w=360, tab_h=64):
    """This view's bonus: a gold-framed window of warm cream with sparkles in its corners and a
    crimson caption tab over its top edge. Returns the SVG text."""
    top = tab_h / 2 + 4
    frame = 12
    x, y, ww, wh = frame + 2, top, w - 2 * frame - 4, h - top - frame - 10
    fill = doc.lin([(0, P["cream3"]), (0.55, P["lamp3"]), (1, "#ffe4d6")])
    out = [fx_dialog.window(doc, x, y, ww, wh, frame, 22, fill),
           rrect(x, y, ww, wh, 22, fill=ui.damask(doc, P["crimson3"], 0.06)),
           fx_dialog.inset_shadow(doc, x, y, ww, wh, 22, 0.22, 18),
           rrect(x + 12, y + 12, ww - 24, wh - 24, 14, fill="none", stroke=P["gold2"], stroke_width=2, opacity="0.6")]
    for sx, sy, r in ((x + 34, y + 44, 16), (x + ww - 34, y + wh - 40, 16), (x + 62, y + 26 + 54, 8),
                      (x + ww - 60, y + wh - 80, 8)):
        out.append(f'<path d="{sparkle_path(sx, sy, r)}" fill="{P["gold2"]}" stroke="{P["gold0"]}" stroke-width="1" opacity="0.85"/>')
    for sx, sy in ((x + ww - 40, y + 46), (x + 40, y + wh - 42)):
        out.append(f'<path d="{heart_path(sx, sy, 11)}" fill="{P["crimson3"]}" stroke="{P["crimson1"]}" stroke-width="1.5" opacity="0.75"/>')
    out.append(_tab(doc, w / 2, 2, tab_w, tab_h, ui.CRIMSON))
    for k in (-1, 1):
        hx = w / 2 + k * (tab_w / 2 - 26)
        out.append(f'<path d="{heart_path(hx, 2 + tab_h / 2, 8)}" fill="{ui.gold_fill(doc, hx - 8, 26, 16, 16)}" '
                   f'stroke="{P["gold0"]}" stroke-width="1.2"/>')
    return "".join(out)


def next_box(doc, w, h, tab_w=320, tab_h=54):
    """The bonus after this one: the same form, smaller and muted (a thin lavender frame, a
    pale page, a dusky caption tab)."""
    top = tab_h / 2 + 4
    frame = 8
    x, y, ww, wh = frame + 2, top, w - 2 * frame - 4, h - top - frame - 8
    light, mid, dark, deep = MUTED
    ox, oy, ow, oh, r = x - frame, y - frame, ww + 2 * frame, wh + 2 * frame, 18
    out = [rrect(ox + 2, oy + 5, ow - 4, oh, r + frame, fill=P["ink"], opacity="0.2"),
           rrect(ox, oy, ow, oh, r + frame, fill=doc.lin([(0, light), (0.5, mid), (1, dark)], 0, 0, 1, 1),
                 stroke=P["ink"], stroke_width=ui.OUTLINE),
           rrect(x - 2, y - 2, ww + 4, wh + 4, r + 2, fill=deep, opacity="0.8"),
           rrect(x, y, ww, wh, r, fill=doc.lin([(0, "#f6f1fa"), (1, "#e6dcef")])),
           rrect(x, y, ww, wh, r, fill=ui.damask(doc, P["purple3"], 0.05)),
           fx_dialog.inset_shadow(doc, x, y, ww, wh, r, 0.18, 14),
           rrect(x + 10, y + 10, ww - 20, wh - 20, 12, fill="none", stroke=mid, stroke_width=1.8, opacity="0.7")]
    for sx, sy in ((x + 30, y + 36), (x + ww - 30, y + wh - 30)):
        out.append(f'<path d="{sparkle_path(sx, sy, 11)}" fill="{light}" stroke="{dark}" stroke-width="1" opacity="0.9"/>')
    out.append(_tab(doc, w / 2, 2, tab_w, tab_h, (P["purple4"], P["purple3"], P["purple2"], P["purple1"])))
    return "".join(out)


def watch_button(doc, w, h):
    """The watch button: the kit's big crimson button with a gold-ringed video badge (a play
    triangle on a dark screen) at its left end; the label sits right of the badge."""
    out = [ui.button(doc, w, h, 56, ui.CRIMSON, ornament="heart")]
    ih = h - 13 - 2 * ui.RIM
    cy = 3 + ui.RIM + ih / 2
    r = ih * 0.42
    cx = 5 + ui.RIM + 10 + r
    # the badge: gold ring, a deep plum well lit from the upper left, the white triangle
    out.append(f'<circle cx="{f(cx + 2)}" cy="{f(cy + 4)}" r="{f(r)}" fill="{P["ink"]}" opacity="0.4"/>')
    out.append(ui.gold_ring(doc, cx, cy, r, 7))
    well = doc.rad([(0, P["purple3"]), (0.6, P["purple1"]), (1, P["purple0"])], cx=0.4, cy=0.35, r=0.7)
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 7)}" fill="{well}"/>')
    s = r * 0.46
    tri = fx.triangle_path(cx + s * 0.18, cy, s, "right")
    out.append(f'<path d="{tri}" fill="{P["white"]}" stroke="{P["ink"]}" stroke-width="6" stroke-linejoin="round" paint-order="stroke"/>')
    out.append(f'<path d="{tri}" fill="none" stroke="{P["gold4"]}" stroke-width="2.5" stroke-linejoin="round"/>')
    out.append(fx.gloss(doc, cx - r * 0.1, cy - r * 0.5, r * 0.55, r * 0.25, 0.45))
    out.append(fx.sparkle(cx + r * 0.78, cy - r * 0.78, r * 0.28, P["white"], 0.95))
    return "".join(out)
