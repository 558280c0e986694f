"""The UI pieces of the map, sound options and team screens, in the UI kit's style: gold rims
with ink outlines, parchment bodies, crimson for what the player acts on."""
from kit import Doc, P, f, rrect, rrect_path, heart_path, sparkle_path, outlined_text
import ui

INK = P["ink"]


def _parchment(d, x, y, w, h, r, rim=11, band=0):
    """A parchment panel with the dialog's gold rim; band > 0 adds the purple header band."""
    out = [rrect(x + 4, y + 10, w - 8, h - 10, r, fill=INK, opacity="0.5", filter=d.blur(5)),
           rrect(x, y, w, h - 10, r, fill=ui.gold_fill(d, x, y, w, h), stroke=INK, stroke_width=3)]
    ix, iy, iw, ih, ir = x + rim, y + rim, w - 2 * rim, h - 10 - 2 * rim, r - rim
    out.append(rrect(ix - 2, iy - 2, iw + 4, ih + 4, ir + 2, fill=P["gold0"]))
    out.append(rrect(ix, iy, iw, ih, ir, fill=d.lin([(0, P["cream3"]), (1, P["cream1"])])))
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, ir)}"/>')
    inner = [f'<rect x="{f(ix)}" y="{f(iy)}" width="{f(iw)}" height="{f(ih)}" fill="{ui.damask(d, P["cream0"], 0.18, 56)}"/>']
    if band:
        inner.append(f'<rect x="{f(ix)}" y="{f(iy)}" width="{f(iw)}" height="{f(band)}" '
                     f'fill="{d.lin([(0, P["purple2"]), (1, P["purple1"])])}"/>')
        inner.append(f'<rect x="{f(ix)}" y="{f(iy)}" width="{f(iw)}" height="{f(band)}" fill="{ui.damask(d, P["gold4"], 0.08)}"/>')
        inner.append(f'<rect x="{f(ix)}" y="{f(iy + band)}" width="{f(iw)}" height="6" fill="{P["gold2"]}" stroke="{INK}" stroke-width="1.5"/>')
    out.append(f'<g clip-path="{clip}">{"".join(inner)}</g>')
    t = 14
    out.append(rrect(ix + t, iy + t + band, iw - 2 * t, ih - 2 * t - band, max(ir - t, 6), fill="none",
                     stroke=P["gold2"], stroke_width=2, opacity="0.7"))
    return "".join(out)


# ---- the map


def map_point():
    """A reached place: a little gold flag with a heart on a stone base, 96 x 72."""
    d = Doc(96, 72)
    d.add(f'<ellipse cx="48" cy="60" rx="30" ry="10" fill="{INK}" opacity="0.35"/>')
    d.add(f'<ellipse cx="48" cy="56" rx="22" ry="9" fill="{P["stone3"]}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<path d="M46,56 V10" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
          f'<path d="M46,56 V10" stroke="{P["gold2"]}" stroke-width="3" stroke-linecap="round"/>')
    flag = "M48,12 Q66,8 80,16 Q70,24 80,32 Q64,28 48,34 Z"
    d.add(f'<path d="{flag}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
          f'<path d="M48,26 Q62,24 76,30 Q64,28 48,34 Z" fill="{P["crimson1"]}"/>')
    d.add(f'<path d="{heart_path(62, 21, 5)}" fill="{P["gold3"]}"/>')
    d.add(f'<circle cx="46" cy="9" r="5" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>')
    return d.svg()


def map_pointer():
    """Where the café's name has got to now: a crimson pin with the winged cup, 150 x 190;
    its tip (75, 175) stands on the place."""
    d = Doc(150, 190)
    cx, cy, r = 75, 66, 52
    d.add(f'<ellipse cx="{cx}" cy="178" rx="26" ry="8" fill="{INK}" opacity="0.4"/>')
    pin = f"M{cx},176 C{cx - 20},140 {cx - r},{cy + 36} {cx - r},{cy} A{r},{r} 0 1 1 {cx + r},{cy} C{cx + r},{cy + 36} {cx + 20},140 {cx},176 Z"
    d.add(f'<path d="{pin}" fill="{d.lin([(0, P["crimson3"]), (1, P["crimson1"])])}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    d.add(f'<path d="M{cx + 12},170 C{cx + 30},130 {cx + r - 4},{cy + 30} {cx + r - 4},{cy} A{r - 4},{r - 4} 0 0 0 {cx + 30},{cy - 44} '
          f'A{r - 10},{r - 10} 0 0 1 {cx + 20},{cy + 40} Z" fill="{P["crimson0"]}" opacity="0.35"/>')
    d.add(ui.gold_ring(d, cx, cy, 36, 7))
    d.add(f'<circle cx="{cx}" cy="{cy}" r="29" fill="{d.rad([(0, P["purple3"]), (1, P["purple1"])])}"/>')
    # the café's cup with a heart, and a small bat wing each side
    from kit import bat_wing_path
    d.add(f'<g transform="translate({cx + 12},{cy - 2})"><path d="{bat_wing_path(0.16)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="1.2"/></g>'
          f'<g transform="translate({cx - 12},{cy - 2})"><path d="{bat_wing_path(0.16, True)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="1.2"/></g>')
    d.add(f'<path d="M{cx - 14},{cy - 8} h28 v8 q0,14 -14,14 q-14,0 -14,-14 Z" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2.5"/>'
          f'<path d="M{cx + 14},{cy - 4} q8,0 8,6 q0,6 -8,6" fill="none" stroke="{INK}" stroke-width="2.5"/>'
          f'<path d="{heart_path(cx, cy, 4.5)}" fill="{P["crimson3"]}"/>')
    d.add(f'<path d="M{cx - 30},{cy - 34} q10,-12 26,-14" fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    d.add(f'<path d="{sparkle_path(cx + 40, cy - 40, 10)}" fill="{P["gold4"]}"/>')
    return d.svg()


def map_arrow(left):
    """A scroll hint: a gold chevron on a purple half-disc at the screen's edge, 110 x 150."""
    d = Doc(110, 150)
    k = -1 if left else 1
    cx = 55
    d.add(f'<ellipse cx="{cx}" cy="79" rx="46" ry="62" fill="{INK}" opacity="0.45" filter="{d.blur(4)}"/>')
    d.add(f'<ellipse cx="{cx}" cy="73" rx="44" ry="62" fill="{ui.gold_fill(d, 11, 11, 88, 124)}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<ellipse cx="{cx}" cy="73" rx="36" ry="54" fill="{d.lin([(0, P["purple3"]), (1, P["purple1"])])}"/>')
    for dx in (-12, 10):
        x0 = cx + k * dx - k * 12
        arrow = f"M{f(x0)},{48} L{f(x0 + k * 22)},{73} L{f(x0)},{98}"
        d.add(f'<path d="{arrow}" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
              f'<path d="{arrow}" fill="none" stroke="{P["gold3"]}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    d.add(f'<path d="M{cx - 24},{34} q14,-14 32,-14" fill="none" stroke="{P["white"]}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>')
    return d.svg()


# ---- the sound options


def option_panel():
    d = Doc(960, 1120)
    d.add(_parchment(d, 0, 0, 960, 1120, 40))
    # hearts in the corners
    for x, y in ((50, 50), (910, 50), (50, 1060), (910, 1060)):
        d.add(f'<path d="{heart_path(x, y, 10)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2" opacity="0.8"/>')
    return d.svg()


def row_strip():
    """The band each volume row sits on: a cream strip with a fine bottom line, 880 x 260."""
    d = Doc(880, 260)
    d.add(rrect(4, 6, 872, 244, 20, fill=P["cream2"], stroke=P["cream0"], stroke_width=2))
    d.add(f'<rect x="24" y="242" width="832" height="2" fill="{P["cream0"]}"/>')
    d.add(rrect(12, 12, 856, 100, 14, fill=P["white"], opacity="0.35"))
    return d.svg()


def _icon_plate(d, cx, cy, r):
    return ui.gold_ring(d, cx, cy, r, 7) + f'<circle cx="{cx}" cy="{cy}" r="{r - 7}" fill="{d.rad([(0, P["purple3"]), (1, P["purple1"])], fx=0.35, fy=0.3)}"/>'


def option_icon(kind):
    """A round purple plate with a white glyph: music (a note), effect (a bell), voice (lips)."""
    d = Doc(96, 96)
    cx, cy = 48, 46
    d.add(f'<circle cx="{cx}" cy="{cy + 5}" r="42" fill="{INK}" opacity="0.45" filter="{d.blur(3)}"/>')
    d.add(_icon_plate(d, cx, cy, 42))
    w = P["white"]
    if kind == "music":
        g = (f'<path d="M40,60 V28 L62,22 V54" fill="none" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
             f'<path d="M40,60 V28 L62,22 V54" fill="none" stroke="{w}" stroke-width="5" stroke-linejoin="round"/>'
             f'<ellipse cx="34" cy="61" rx="9" ry="7" fill="{w}" stroke="{INK}" stroke-width="2.5"/>'
             f'<ellipse cx="56" cy="55" rx="9" ry="7" fill="{w}" stroke="{INK}" stroke-width="2.5"/>')
    elif kind == "effect":
        g = (f'<path d="M30,58 Q32,30 48,28 Q64,30 66,58 Z" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
             f'<rect x="26" y="56" width="44" height="8" rx="4" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2.5"/>'
             f'<circle cx="48" cy="68" r="5" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2"/>'
             f'<path d="M20,34 q-6,10 0,20 M76,34 q6,10 0,20" fill="none" stroke="{w}" stroke-width="4" stroke-linecap="round"/>')
    else:
        g = (f'<path d="M28,46 Q38,34 48,40 Q58,34 68,46 Q58,62 48,62 Q38,62 28,46 Z" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="3"/>'
             f'<path d="M30,46 Q48,52 66,46" fill="none" stroke="{P["crimson0"]}" stroke-width="2.5"/>'
             f'<path d="M36,41 q6,-3 10,1" fill="none" stroke="{w}" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>')
    d.add(g)
    return d.svg()


def slider_track():
    d = Doc(600, 40)
    d.add(rrect(2, 4, 596, 32, 16, fill=P["stone0"], stroke=INK, stroke_width=3))
    d.add(rrect(10, 10, 580, 10, 5, fill=INK, opacity="0.6"))
    for i in range(1, 8):
        x = 2 + 596 * i / 8
        d.add(f'<rect x="{f(x - 1)}" y="26" width="2" height="6" fill="{P["stone3"]}"/>')
    return d.svg()


def slider_fill():
    d = Doc(600, 40)
    d.add(rrect(6, 8, 588, 24, 12, fill=d.lin([(0, P["crimson4"]), (0.5, P["crimson3"]), (1, P["crimson1"])]), stroke=INK, stroke_width=2))
    d.add(rrect(14, 10, 572, 8, 4, fill=P["white"], opacity="0.45"))
    return d.svg()


def slider_handle():
    """The knob: a gold-ringed crimson heart, 88 x 88."""
    d = Doc(88, 88)
    cx, cy = 44, 42
    d.add(f'<circle cx="{cx}" cy="{cy + 5}" r="36" fill="{INK}" opacity="0.45" filter="{d.blur(3)}"/>')
    d.add(ui.gold_ring(d, cx, cy, 36, 7))
    d.add(f'<circle cx="{cx}" cy="{cy}" r="29" fill="{d.rad([(0, P["cream3"]), (1, P["cream1"])], fx=0.35, fy=0.3)}"/>')
    d.add(f'<path d="{heart_path(cx, cy + 1, 17)}" fill="{d.lin([(0, P["crimson3"]), (1, P["crimson1"])])}" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<path d="M{cx - 11},{cy - 7} q3,-6 9,-5" fill="none" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>')
    return d.svg()


def value_plate():
    """The plate the game writes a slider's value on, 150 x 96."""
    d = Doc(150, 96)
    d.add(rrect(6, 12, 138, 78, 20, fill=INK, opacity="0.45", filter=d.blur(3)))
    d.add(rrect(4, 4, 142, 80, 22, fill=ui.gold_fill(d, 4, 4, 142, 80), stroke=INK, stroke_width=3))
    d.add(rrect(11, 11, 128, 66, 16, fill=d.lin([(0, P["purple2"]), (1, P["purple0"])])))
    d.add(rrect(11, 11, 128, 66, 16, fill=ui.damask(d, P["gold4"], 0.08, 32)))
    d.add(rrect(18, 14, 114, 20, 10, fill=P["white"], opacity="0.16"))
    return d.svg()


def credit_panel():
    d = Doc(960, 1560)
    d.add(_parchment(d, 0, 0, 960, 1560, 40, band=120))
    from emblem import emblem
    d.add(f'<g opacity="0.12">{emblem(d, 480, 860, 520)}</g>')
    return d.svg()


# ---- the team screen


def team_card():
    """A succubus's card, 960 x 320: parchment with a gold rim, her picture's place at the left."""
    d = Doc(960, 320)
    d.add(rrect(8, 14, 944, 300, 30, fill=INK, opacity="0.45", filter=d.blur(4)))
    d.add(rrect(4, 4, 952, 302, 30, fill=ui.gold_fill(d, 4, 4, 952, 302), stroke=INK, stroke_width=3))
    d.add(rrect(12, 12, 936, 286, 23, fill=d.lin([(0, P["cream3"]), (1, P["cream1"])])))
    clip = d.clip(f'<path d="{rrect_path(12, 12, 936, 286, 23)}"/>')
    d.add(f'<g clip-path="{clip}"><rect x="12" y="12" width="936" height="286" fill="{ui.damask(d, P["cream0"], 0.16, 48)}"/>'
          f'<rect x="300" y="142" width="640" height="2" fill="{P["cream0"]}"/></g>')
    d.add(rrect(22, 22, 916, 266, 16, fill="none", stroke=P["gold2"], stroke_width=1.8, opacity="0.6"))
    d.add(f'<path d="{heart_path(930, 280, 7)}" fill="{P["crimson3"]}" opacity="0.7"/>')
    return d.svg()


def team_stripe():
    """The band down a card's left edge; white, tinted by the game in her attribute's colour."""
    d = Doc(28, 280)
    d.add(rrect(3, 3, 22, 274, 11, fill=P["white"], stroke=INK, stroke_width=2.5))
    d.add(rrect(15, 8, 6, 264, 3, fill=INK, opacity="0.18"))
    return d.svg()


def team_icon_frame():
    """The round frame her picture sits in, 200 x 200."""
    d = Doc(200, 200)
    d.add(f'<circle cx="100" cy="106" r="92" fill="{INK}" opacity="0.45" filter="{d.blur(4)}"/>')
    d.add(ui.gold_ring(d, 100, 100, 92, 9))
    d.add(f'<circle cx="100" cy="100" r="83" fill="{d.rad([(0, P["purple3"]), (1, P["purple0"])], fx=0.35, fy=0.3)}"/>')
    for a in range(8):
        import math
        x, y = 100 + math.cos(a * math.pi / 4) * 88, 100 + math.sin(a * math.pi / 4) * 88
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3" fill="{P["gold4"]}"/>')
    return d.svg()


def skill_bullet():
    d = Doc(40, 40)
    d.add(f'<path d="{sparkle_path(20, 20, 17, 0.28)}" fill="{d.lin([(0, P["gold4"]), (1, P["gold2"])])}" stroke="{INK}" stroke-width="2"/>')
    return d.svg()


def team_lock():
    """The badge of a skill not open yet: a stone pill with a padlock, 190 x 56."""
    d = Doc(190, 56)
    d.add(rrect(3, 4, 184, 48, 24, fill=P["stone2"], stroke=INK, stroke_width=3))
    d.add(rrect(9, 8, 172, 14, 7, fill=P["white"], opacity="0.14"))
    cx, cy = 30, 30
    d.add(f'<path d="M{cx - 8},{cy - 4} v-6 a8,8 0 0 1 16,0 v6" fill="none" stroke="{P["gold3"]}" stroke-width="4"/>'
          f'<rect x="{cx - 12}" y="{cy - 5}" width="24" height="18" rx="4" fill="{P["gold2"]}" stroke="{INK}" stroke-width="2"/>'
          f'<circle cx="{cx}" cy="{cy + 3}" r="3" fill="{INK}"/>')
    return d.svg()


def level_badge():
    d = Doc(170, 70)
    d.add(rrect(5, 8, 160, 58, 28, fill=INK, opacity="0.45", filter=d.blur(3)))
    d.add(rrect(3, 3, 164, 60, 29, fill=ui.gold_fill(d, 3, 3, 164, 60), stroke=INK, stroke_width=3))
    d.add(rrect(10, 10, 150, 46, 22, fill=d.lin([(0, P["crimson3"]), (1, P["crimson1"])])))
    d.add(rrect(16, 12, 138, 16, 8, fill=P["white"], opacity="0.25"))
    return d.svg()
