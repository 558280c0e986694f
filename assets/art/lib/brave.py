"""Chibi adventurer template: the café's customers, one look per kind of adventurer.

Same frame and proportions as the succubus template (chibi.py): feet centre at (0, 0), up is
negative y, head centre (0, -205), head 128 x 120, ink outlines, two tones per part with the
shade on the lower right. A look is a class silhouette (body cut, headgear, weapon, shield)
plus colours; the attribute colour always shows as the brooch at the collar and on the
kind's own accent (scarf, plume, gem, hat band...).

figure(doc, x, y, scale, lk, pose, face) draws one figure:
  pose  "stand" (weapon in hand, shield on the arm) or "sit" (hands on the lap, props
        stowed behind the back, body 16 lower) or "sit_cup" (seated, a cup held up)
  face  "neutral", "bored" (a little frown, eyes to one side), "happy" (closed-eye smile,
        blush), "proud" (a confident smile, for portraits)
"""
from kit import P, f, heart_path, sparkle_path

INK = P["ink"]
HX, HY = 0, -205
DROP = 16  # seated figures sit this much lower

ATTR = {0: P["attr_none"], 1: P["attr_fire"], 2: P["attr_wind"], 3: P["attr_water"], 4: P["attr_all"]}


def mix(a, b, t):
    """Blend two #rrggbb colours: t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def shade_of(c):
    return mix(c, INK, 0.32)


DEFAULT = {
    "attribute": 0,
    "body": "tunic",  # tunic | robe | armour | coat
    "wide": 1.0,  # body width factor (knights, dwarves)
    "short": 0,  # units taken off the legs (dwarves)
    "main": ("#93552f", "#6e3b22"),  # the body's cloth or plate (light, shade)
    "trim": ("#f5d37a", "#d9a441"),  # belt, hems, rims
    "sleeve": None,  # arm colour; None = main
    "legs": ("#4a2617", "#2a140e"),  # trousers / boots
    "skin": ("#ffe3d3", "#f2b8a8"),
    "hair": "short",  # short | spiky | long | messy | none
    "hair_color": ("#6e3b22", "#4a2617"),
    "eyes": "#6e3b22",
    "brows": 1.0,  # brow weight
    "beard": None,  # None | stubble | full | long | braid
    "beard_color": None,  # default: hair colour
    "ears": "round",  # round | elf
    "eyepatch": False,
    "veil": False,  # cloth over mouth and nose
    "hat": None,  # see _hat()
    "hat_color": ("#5a2590", "#3a1560"),
    "weapon": None,  # see _weapon()
    "weapon_color": ("#d8dce8", "#9096ac"),
    "shield": None,  # None | buckler | kite | tower
    "shield_color": ("#b8743f", "#93552f"),
    "cape": None,  # (light, shade) or None
    "scarf": False,  # attribute-coloured scarf
    "pauldrons": False,
    "quiver": False,
    "book": False,  # a tome in the off hand
}


def look(**kw):
    out = dict(DEFAULT)
    out.update(kw)
    return out


# ---- small drawing helpers


def stroke(d, col=INK, w=4, fill="none", extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{col}" stroke-width="{f(w)}" stroke-linejoin="round" stroke-linecap="round"{extra}/>'


def part(doc, path, light, shade, box, w=4, cut=0.58):
    """A filled, outlined shape; its shade tone covers the lower right of box (x0,y0,x1,y1)."""
    x0, y0, x1, y1 = box
    cx = x0 + (x1 - x0) * cut
    sh = (f"M{f(cx)},{f(y0 - 2)} L{f(x1 + 4)},{f(y0 - 2)} L{f(x1 + 4)},{f(y1 + 4)} L{f(x0 - 4)},{f(y1 + 4)} "
          f"C{f(cx - (x1 - x0) * 0.05)},{f(y1 - (y1 - y0) * 0.2)} {f(cx + (x1 - x0) * 0.12)},{f(y0 + (y1 - y0) * 0.4)} {f(cx)},{f(y0 - 2)} Z")
    clip = doc.clip(f'<path d="{path}"/>')
    return (f'<path d="{path}" fill="{light}"/>'
            f'<g clip-path="{clip}"><path d="{sh}" fill="{shade}"/></g>'
            + stroke(path, w=w))


def flat(path, fill, w=4):
    return f'<path d="{path}" fill="{fill}" stroke="{INK}" stroke-width="{f(w)}" stroke-linejoin="round"/>'


def gem(cx, cy, r, col):
    d = f"M{f(cx)},{f(cy - r)} L{f(cx + r * 0.8)},{f(cy)} L{f(cx)},{f(cy + r)} L{f(cx - r * 0.8)},{f(cy)} Z"
    return (flat(d, col, 2.5)
            + f'<path d="M{f(cx)},{f(cy - r)} L{f(cx + r * 0.8)},{f(cy)} L{f(cx)},{f(cy + r)} Z" fill="{shade_of(col)}" opacity="0.55"/>'
            + f'<circle cx="{f(cx - r * 0.25)}" cy="{f(cy - r * 0.35)}" r="{f(r * 0.22)}" fill="#fff" opacity="0.8"/>')


# ---- props: each drawn in its own frame, grip at (0, 0), pointing up (-y)


def _weapon(doc, kind, col, accent, trim):
    wl, ws = col
    gl, gs = trim
    if kind in ("sword", "greatsword", "flamesword", "holysword"):
        ln = {"sword": 118, "greatsword": 150, "flamesword": 132, "holysword": 138}[kind]
        bw = 13 if kind != "greatsword" else 18
        blade = f"M{-bw / 2},-16 L{-bw / 2},{-ln} L0,{-ln - 18} L{bw / 2},{-ln} L{bw / 2},-16 Z"
        out = []
        if kind == "flamesword":
            fl = (f"M-10,-20 C-30,-50 -14,-80 -26,-110 C-14,-100 -12,-120 -6,-150 C4,-130 8,-160 4,-178 "
                  f"C22,-150 14,-120 26,-104 C18,-80 30,-50 10,-20 Z")
            out.append(f'<path d="{fl}" fill="{P["lamp1"]}" stroke="{P["crimson2"]}" stroke-width="3" stroke-linejoin="round" opacity="0.9"/>')
        out.append(part(doc, blade, wl, ws, (-bw / 2, -ln - 18, bw / 2, -16), 3.5, 0.5))
        out.append(f'<path d="M0,-22 L0,{-ln + 4}" stroke="#fff" stroke-width="2" opacity="0.6"/>')
        gw = 26 if kind != "greatsword" else 32
        out.append(flat(f"M{-gw},-20 Q0,-30 {gw},-20 L{gw},-12 Q0,-20 {-gw},-12 Z", gl, 3))
        out.append(flat("M-5,-14 L5,-14 L5,16 L-5,16 Z", P["wood2"], 3))
        out.append(f'<circle cx="0" cy="20" r="7" fill="{gl}" stroke="{INK}" stroke-width="3"/>')
        out.append(gem(0, -19, 6, accent))
        return "".join(out)
    if kind in ("cutlass", "scimitar"):
        blade = ("M-5,-16 C-8,-60 -2,-100 18,-128 C14,-98 12,-60 7,-16 Z" if kind == "cutlass"
                 else "M-5,-16 C-10,-70 0,-110 30,-136 C24,-110 16,-90 10,-60 C8,-40 8,-28 7,-16 Z")
        out = [part(doc, blade, wl, ws, (-10, -136, 30, -16), 3.5, 0.55)]
        out.append(flat("M-18,-22 Q0,-14 18,-22 L16,-12 Q0,-6 -16,-12 Z", trim[0], 3))
        if kind == "cutlass":
            out.append(stroke("M-16,-14 C-26,2 -14,20 4,18", trim[1], 4) + stroke("M-16,-14 C-26,2 -14,20 4,18", INK, 1.5))
        out.append(flat("M-5,-12 L5,-12 L5,16 L-5,16 Z", P["wood1"], 3))
        out.append(gem(0, -17, 5, accent))
        return "".join(out)
    if kind == "dagger":
        out = [part(doc, "M-6,-12 L-6,-56 L0,-70 L6,-56 L6,-12 Z", wl, ws, (-6, -70, 6, -12), 3, 0.5)]
        out.append(flat("M-16,-16 L16,-16 L16,-9 L-16,-9 Z", trim[0], 3))
        out.append(flat("M-4,-10 L4,-10 L4,12 L-4,12 Z", P["wood1"], 3))
        out.append(gem(0, -13, 4, accent))
        return "".join(out)
    if kind in ("staff", "orbstaff", "ringstaff", "leafstaff", "icestaff", "wand"):
        top = {"wand": -70, "staff": -170, "orbstaff": -180, "ringstaff": -175, "leafstaff": -170, "icestaff": -175}[kind]
        bottom = 24 if kind == "wand" else 80
        out = []
        shaft = f"M-5,{bottom} L-5,{top} L5,{top} L5,{bottom} Z"
        if kind == "leafstaff":
            shaft = f"M-5,{bottom} C-8,20 -2,-60 -6,{top} C-2,{top - 6} 4,{top - 6} 7,{top} C4,-60 8,20 5,{bottom} Z"
        wood = {"ringstaff": trim, "icestaff": ("#d8ecff", "#8cb4e0")}.get(kind, (P["wood3"], P["wood2"]))
        out.append(part(doc, shaft, wood[0], wood[1], (-6, top, 6, bottom), 3.5, 0.5))
        if kind == "ringstaff":
            out.append(f'<circle cx="0" cy="{top - 24}" r="24" fill="none" stroke="{INK}" stroke-width="11"/>'
                       f'<circle cx="0" cy="{top - 24}" r="24" fill="none" stroke="{gl}" stroke-width="5"/>')
            for a, b in ((-24, -10), (24, -10), (-20, 10), (20, 10)):
                out.append(f'<circle cx="{a}" cy="{top - 24 + b}" r="6" fill="{gl}" stroke="{INK}" stroke-width="2.5"/>')
            out.append(gem(0, top - 24, 11, accent))
        elif kind == "leafstaff":
            for a, b, r in ((-14, top + 6, -40), (14, top + 2, 40), (0, top - 12, 0)):
                out.append(f'<path d="M0,0 C-10,-10 -8,-26 0,-34 C8,-26 10,-10 0,0 Z" transform="translate({a},{b}) rotate({r})" '
                           f'fill="{P["attr_wind"]}" stroke="{INK}" stroke-width="2.5"/>')
            out.append(f'<circle cx="0" cy="{top - 2}" r="10" fill="{accent}" stroke="{INK}" stroke-width="3"/>'
                       f'<circle cx="-3" cy="{top - 6}" r="3" fill="#fff" opacity="0.8"/>')
        elif kind == "icestaff":
            ice = f"M0,{top - 62} L18,{top - 26} L10,{top} L-10,{top} L-18,{top - 26} Z"
            out.append(f'<path d="M-30,{top - 4} L-16,{top - 40} L-6,{top - 2} Z M30,{top - 4} L16,{top - 40} L6,{top - 2} Z" fill="#b8e0ff" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
            out.append(part(doc, ice, "#d8f0ff", "#8cc4f0", (-18, top - 62, 18, top), 3, 0.5))
            out.append(f'<path d="M-2,{top - 54} L-6,{top - 24}" stroke="#fff" stroke-width="3" stroke-linecap="round"/>'
                       f'<path d="{sparkle_path(14, top - 50, 9)}" fill="#fff"/>')
        else:
            r = {"wand": 9, "staff": 14, "orbstaff": 20}[kind]
            if kind == "orbstaff":
                out.append(stroke(f"M-5,{top} C-26,{top - 10} -26,{top - 44} -8,{top - 50} M5,{top} C26,{top - 10} 26,{top - 44} 8,{top - 50}", INK, 10))
                out.append(stroke(f"M-5,{top} C-26,{top - 10} -26,{top - 44} -8,{top - 50} M5,{top} C26,{top - 10} 26,{top - 44} 8,{top - 50}", P["wood3"], 5))
            g = doc.rad([(0, "#ffffff"), (0.35, mix(accent, "#ffffff", 0.4)), (1, accent)], cx=0.38, cy=0.35, r=0.7)
            out.append(f'<circle cx="0" cy="{top - r - 6}" r="{r}" fill="{g}" stroke="{INK}" stroke-width="3.5"/>')
            if kind != "wand":
                out.append(flat(f"M-9,{top + 6} L9,{top + 6} L7,{top - 8} L-7,{top - 8} Z", gl, 3))
        return "".join(out)
    if kind == "bow":
        out = [stroke("M6,-96 C-46,-60 -46,60 6,96", INK, 12), stroke("M6,-96 C-46,-60 -46,60 6,96", wl, 6)]
        out.append(stroke("M6,-96 C-46,-60 -46,60 6,96", "#fff", 2, extra=' opacity="0.4"'))
        out.append(f'<path d="M6,-96 L6,96" stroke="{P["cream2"]}" stroke-width="2"/>')
        out.append(flat("M-24,-12 L-16,-12 L-16,12 L-24,12 Z", P["wood1"], 2.5))
        out.append(gem(-20, 0, 5, accent))
        return "".join(out)
    if kind in ("axe", "greataxe"):
        out = [part(doc, "M-5,80 L-5,-120 L5,-120 L5,80 Z", P["wood3"], P["wood2"], (-6, -120, 6, 80), 3.5, 0.5)]
        s = 1.0 if kind == "axe" else 1.2
        head = f"M4,-110 C30,-{f(140 * s)} {f(60 * s)},-{f(130 * s)} {f(66 * s)},-{f(110 * s)} C{f(58 * s)},-92 {f(58 * s)},-70 {f(66 * s)},-{f(52 * s)} C{f(44 * s)},-60 24,-80 4,-80 Z"
        # the blade faces away from the body (the weapon is held on the figure's right)
        out.append(part(doc, head + '" transform="scale(-1,1)', wl, ws, (-66 * s, -140 * s, -4, -52 * s), 3.5, 0.4))
        out.append(flat("M-8,-116 L8,-116 L8,-76 L-8,-76 Z", trim[0], 3))
        out.append(gem(0, -96, 5, accent))
        return "".join(out)
    if kind in ("hammer", "mace"):
        top = -150 if kind == "hammer" else -96
        out = [part(doc, f"M-5,70 L-5,{top + 30} L5,{top + 30} L5,70 Z", P["wood3"], P["wood2"], (-6, top + 30, 6, 70), 3.5, 0.5)]
        if kind == "hammer":
            out.append(part(doc, f"M-32,{top} L32,{top} L36,{top + 40} L-36,{top + 40} Z", wl, ws, (-36, top, 36, top + 40), 3.5, 0.6))
            out.append(flat(f"M-36,{top + 14} L36,{top + 14} L36,{top + 26} L-36,{top + 26} Z", trim[0], 3))
            out.append(gem(0, top + 20, 9, accent))
        else:
            for a in (0, 60, 120, 180, 240, 300):
                out.append(f'<path d="M-7,0 L0,-30 L7,0 Z" transform="translate(0,{top + 4}) rotate({a})" fill="{ws}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
            out.append(part(doc, f"M-20,{top + 4} A20,20 0 1 1 20,{top + 4} A20,20 0 1 1 -20,{top + 4} Z", wl, ws, (-20, top - 16, 20, top + 24), 3.5, 0.55))
            out.append(gem(0, top + 4, 8, accent))
            out.append(flat(f"M-8,{top + 26} L8,{top + 26} L8,{top + 36} L-8,{top + 36} Z", trim[0], 3))
        return "".join(out)
    if kind in ("spear", "lance", "halberd"):
        out = [part(doc, "M-4,86 L-4,-150 L4,-150 L4,86 Z", P["wood3"], P["wood2"], (-5, -150, 5, 86), 3, 0.5)]
        if kind == "lance":
            tip = "M0,-226 L14,-150 L-14,-150 Z"
            out.append(part(doc, tip, wl, ws, (-14, -226, 14, -150), 3.5, 0.5))
            out.append(flat("M-18,-150 L18,-150 L12,-138 L-12,-138 Z", trim[0], 3))
            out.append(f'<path d="M-4,-140 L-40,-128 L-8,-112 Z" fill="{accent}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        else:
            tip = "M0,-200 L10,-168 L6,-148 L-6,-148 L-10,-168 Z"
            out.append(part(doc, tip, wl, ws, (-10, -200, 10, -148), 3.5, 0.5))
            if kind == "halberd":
                out.append(part(doc, "M-4,-164 C-30,-176 -44,-160 -44,-136 C-34,-146 -20,-146 -4,-140 Z", wl, ws, (-44, -176, -4, -136), 3.5, 0.6))
            out.append(flat("M-9,-150 L9,-150 L7,-138 L-7,-138 Z", trim[0], 3))
            out.append(f'<path d="M-6,-140 C-18,-126 -14,-110 -22,-100 C-8,-108 -4,-122 0,-132 Z" fill="{accent}" stroke="{INK}" stroke-width="2.5"/>')
        return "".join(out)
    if kind == "lyre":
        # a U of two horns over a round sound box, strings between; held by the box
        arms = "M-12,-14 C-40,-24 -44,-60 -30,-84 C-26,-92 -18,-94 -14,-88 M12,-14 C40,-24 44,-60 30,-84 C26,-92 18,-94 14,-88"
        out = [stroke(arms, INK, 13), stroke(arms, gl, 7), stroke(arms, "#fff", 2, extra=' opacity="0.5"')]
        out.append(flat("M-36,-74 L36,-74 L36,-66 L-36,-66 Z", P["wood2"], 3))
        for sx in (-15, -5, 5, 15):
            out.append(f'<path d="M{sx},-68 L{sx},-10" stroke="{P["cream3"]}" stroke-width="2"/>')
        out.append(part(doc, "M-26,-14 C-26,6 26,6 26,-14 C26,-22 -26,-22 -26,-14 Z", P["wood3"], P["wood2"], (-26, -22, 26, 6), 3.5, 0.6))
        out.append(gem(0, -80, 6, accent))
        return "".join(out)
    return ""


def _shield(doc, kind, col, accent, trim):
    sl, ss = col
    gl = trim[0]
    if kind == "buckler":
        out = [part(doc, "M-30,0 A30,30 0 1 1 30,0 A30,30 0 1 1 -30,0 Z", sl, ss, (-30, -30, 30, 30), 4, 0.55)]
        out.append(f'<circle cx="0" cy="0" r="22" fill="none" stroke="{P["gold1"]}" stroke-width="3"/>')
        out.append(f'<circle cx="0" cy="0" r="10" fill="{P["attr_none"]}" stroke="{INK}" stroke-width="3"/>')
        for a in range(4):
            x, y = ((0, -22), (22, 0), (0, 22), (-22, 0))[a]
            out.append(f'<circle cx="{x}" cy="{y}" r="3" fill="{P["gold3"]}"/>')
        out.append(gem(0, 0, 6, accent))
        return "".join(out)
    if kind == "kite":
        d = "M-34,-44 Q0,-54 34,-44 C36,-4 22,26 0,48 C-22,26 -36,-4 -34,-44 Z"
        out = [part(doc, d, sl, ss, (-36, -54, 36, 48), 4, 0.55)]
        out.append(stroke("M-27,-38 Q0,-46 27,-38 C28,-4 17,20 0,38 C-17,20 -28,-4 -27,-38 Z", gl, 3.5))
        out.append(f'<path d="M0,-36 L0,30 M-20,-14 L20,-14" stroke="{gl}" stroke-width="7" stroke-linecap="round"/>')
        out.append(gem(0, -14, 9, accent))
        return "".join(out)
    if kind == "tower":
        d = "M-40,-62 Q0,-72 40,-62 L40,34 Q20,56 0,64 Q-20,56 -40,34 Z"
        out = [part(doc, d, sl, ss, (-40, -72, 40, 64), 4, 0.55)]
        out.append(stroke("M-32,-55 Q0,-63 32,-55 L32,30 Q16,48 0,55 Q-16,48 -32,30 Z", gl, 3.5))
        for x, y in ((-24, -48), (24, -48), (-24, 26), (24, 26)):
            out.append(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{gl}" stroke="{INK}" stroke-width="1.5"/>')
        out.append(f'<path d="M-20,-10 L0,-34 L20,-10 L0,26 Z" fill="{gl}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        out.append(gem(0, -6, 9, accent))
        return "".join(out)
    return ""


def _book(doc, accent):
    out = [part(doc, "M-24,-30 L24,-30 L24,30 L-24,30 Z", P["purple2"], P["purple1"], (-24, -30, 24, 30), 3.5, 0.6)]
    out.append(f'<path d="M24,-28 L30,-24 L30,32 L-20,32 L-24,30" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<rect x="-18" y="-24" width="36" height="48" rx="4" fill="none" stroke="{P["gold2"]}" stroke-width="2.5"/>')
    out.append(gem(0, 0, 9, accent))
    return "".join(out)


# ---- head pieces


def _hair_back(lk):
    kind = lk["hair"]
    if kind == "long":
        return (f"M{HX - 68},{HY} C{HX - 74},{HY - 84} {HX + 74},{HY - 84} {HX + 68},{HY} "
                f"C{HX + 76},{HY + 60} {HX + 80},{HY + 96} {HX + 66},{HY + 120} L{HX - 66},{HY + 120} "
                f"C{HX - 80},{HY + 96} {HX - 76},{HY + 60} {HX - 68},{HY} Z")
    if kind == "none":
        return None
    return (f"M{HX - 68},{HY + 8} C{HX - 76},{HY - 84} {HX + 76},{HY - 84} {HX + 68},{HY + 8} "
            f"C{HX + 66},{HY + 30} {HX + 56},{HY + 40} {HX + 44},{HY + 40} L{HX - 44},{HY + 40} "
            f"C{HX - 56},{HY + 40} {HX - 66},{HY + 30} {HX - 68},{HY + 8} Z")


def _fringe(kind):
    if kind == "spiky":
        pts = ((-68, 8), (-74, -24), (-96, -34), (-76, -52), (-86, -80), (-52, -76), (-42, -104), (-14, -84), (8, -108),
               (24, -82), (56, -96), (56, -68), (88, -58), (72, -36), (84, -10), (68, 8),
               (54, -16), (46, -34), (34, -2), (20, -38), (6, -8), (-8, -40), (-24, -6), (-36, -34), (-50, -2), (-56, -20))
        return "M" + " L".join(f"{HX + x},{HY + y}" for x, y in pts) + " Z"
    if kind == "messy":
        return (f"M{HX - 70},{HY + 2} C{HX - 80},{HY - 50} {HX - 60},{HY - 90} {HX - 20},{HY - 96} C{HX - 8},{HY - 108} {HX + 20},{HY - 106} {HX + 30},{HY - 94} "
                f"C{HX + 70},{HY - 90} {HX + 82},{HY - 50} {HX + 70},{HY + 2} C{HX + 60},{HY - 14} {HX + 52},{HY - 28} {HX + 50},{HY - 36} "
                f"C{HX + 40},{HY - 18} {HX + 26},{HY - 12} {HX + 16},{HY - 16} C{HX + 14},{HY - 30} {HX + 8},{HY - 38} {HX + 2},{HY - 42} "
                f"C{HX - 6},{HY - 24} {HX - 20},{HY - 14} {HX - 34},{HY - 10} C{HX - 36},{HY - 22} {HX - 40},{HY - 30} {HX - 46},{HY - 34} "
                f"C{HX - 54},{HY - 18} {HX - 62},{HY - 8} {HX - 70},{HY + 2} Z")
    # short and long share the parted fringe
    return (f"M{HX - 68},{HY + 6} C{HX - 72},{HY - 92} {HX + 72},{HY - 92} {HX + 68},{HY + 6} "
            f"C{HX + 58},{HY - 16} {HX + 46},{HY - 26} {HX + 36},{HY - 22} C{HX + 32},{HY - 34} {HX + 22},{HY - 44} {HX + 10},{HY - 46} "
            f"C{HX + 4},{HY - 30} {HX - 10},{HY - 16} {HX - 30},{HY - 10} C{HX - 30},{HY - 22} {HX - 36},{HY - 30} {HX - 42},{HY - 34} "
            f"C{HX - 52},{HY - 18} {HX - 60},{HY - 8} {HX - 68},{HY + 6} Z")


def _hat_back(doc, lk):
    """Parts of the headgear behind the head (hood backs, capes of cloth, plumes)."""
    hat = lk["hat"]
    hl, hs = lk["hat_color"]
    if hat in ("hood", "robe_hood"):
        d = (f"M{HX - 80},{HY + 40} C{HX - 92},{HY - 40} {HX - 70},{HY - 86} {HX - 10},{HY - 92} "
             f"C{HX + 40},{HY - 96} {HX + 70},{HY - 80} {HX + 96},{HY - 106} C{HX + 92},{HY - 70} {HX + 94},{HY - 20} {HX + 80},{HY + 40} Z")
        return part(doc, d, hl, hs, (HX - 92, HY - 106, HX + 96, HY + 40), 4, 0.62)
    if hat == "turban":
        d = f"M{HX + 40},{HY + 10} C{HX + 80},{HY + 40} {HX + 84},{HY + 90} {HX + 66},{HY + 130} C{HX + 60},{HY + 96} {HX + 50},{HY + 60} {HX + 30},{HY + 40} Z"
        return part(doc, d, hl, hs, (HX + 30, HY + 10, HX + 84, HY + 130), 4, 0.5)
    return ""


def _hat(doc, lk, accent):
    hat = lk["hat"]
    hl, hs = lk["hat_color"]
    tl, ts = lk["trim"]
    out = []
    if hat == "headband":
        out.append(part(doc, f"M{HX - 68},{HY - 30} C{HX - 40},{HY - 46} {HX + 40},{HY - 46} {HX + 68},{HY - 30} L{HX + 67},{HY - 16} C{HX + 40},{HY - 32} {HX - 40},{HY - 32} {HX - 67},{HY - 16} Z",
                        accent, shade_of(accent), (HX - 68, HY - 46, HX + 68, HY - 16), 3.5))
        out.append(part(doc, f"M{HX + 62},{HY - 26} C{HX + 84},{HY - 30} {HX + 96},{HY - 18} {HX + 108},{HY - 2} C{HX + 90},{HY - 8} {HX + 80},{HY - 12} {HX + 64},{HY - 16} Z"
                                 f" M{HX + 62},{HY - 22} C{HX + 80},{HY - 6} {HX + 84},{HY + 8} {HX + 88},{HY + 24} C{HX + 76},{HY + 12} {HX + 68},{HY} {HX + 60},{HY - 14} Z",
                        accent, shade_of(accent), (HX + 60, HY - 30, HX + 108, HY + 24), 3))
        out.append(f'<path d="M{HX - 40},{HY - 38} L{HX + 30},{HY - 40}" stroke="#fff" stroke-width="2.5" opacity="0.5"/>')
    elif hat in ("hood", "robe_hood"):
        rim = (f"M{HX - 80},{HY + 40} C{HX - 92},{HY - 40} {HX - 70},{HY - 88} {HX},{HY - 90} C{HX + 70},{HY - 88} {HX + 92},{HY - 40} {HX + 80},{HY + 40} "
               f"L{HX + 64},{HY + 34} C{HX + 74},{HY - 20} {HX + 58},{HY - 70} {HX},{HY - 72} C{HX - 58},{HY - 70} {HX - 74},{HY - 20} {HX - 64},{HY + 34} Z")
        out.append(part(doc, rim, hl, hs, (HX - 92, HY - 90, HX + 92, HY + 40), 4, 0.6))
        out.append(stroke(f"M{HX - 70},{HY + 20} C{HX - 80},{HY - 40} {HX - 56},{HY - 80} {HX},{HY - 81} C{HX + 56},{HY - 80} {HX + 80},{HY - 40} {HX + 70},{HY + 20}", accent, 3))
    elif hat == "pointed":
        cone = (f"M{HX - 58},{HY - 44} C{HX - 40},{HY - 90} {HX - 10},{HY - 130} {HX + 10},{HY - 150} "
                f"C{HX + 40},{HY - 160} {HX + 70},{HY - 150} {HX + 92},{HY - 126} C{HX + 64},{HY - 134} {HX + 40},{HY - 128} {HX + 30},{HY - 112} "
                f"C{HX + 40},{HY - 90} {HX + 54},{HY - 64} {HX + 60},{HY - 44} Z")
        out.append(part(doc, cone, hl, hs, (HX - 58, HY - 160, HX + 92, HY - 44), 4, 0.55))
        out.append(part(doc, f"M{HX - 96},{HY - 40} C{HX - 60},{HY - 64} {HX + 60},{HY - 64} {HX + 96},{HY - 40} C{HX + 60},{HY - 24} {HX - 60},{HY - 24} {HX - 96},{HY - 40} Z",
                        hl, hs, (HX - 96, HY - 64, HX + 96, HY - 24), 4, 0.6))
        out.append(flat(f"M{HX - 55},{HY - 52} C{HX - 20},{HY - 66} {HX + 20},{HY - 66} {HX + 57},{HY - 52} L{HX + 54},{HY - 40} C{HX + 20},{HY - 52} {HX - 20},{HY - 52} {HX - 54},{HY - 40} Z", accent, 3))
        out.append(f'<path d="{sparkle_path(HX + 88, HY - 122, 12)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>')
    elif hat == "wizard":
        cone = (f"M{HX - 62},{HY - 48} C{HX - 40},{HY - 100} {HX - 22},{HY - 128} {HX - 4},{HY - 146} "
                f"C{HX + 12},{HY - 164} {HX + 40},{HY - 168} {HX + 62},{HY - 152} C{HX + 40},{HY - 150} {HX + 26},{HY - 142} {HX + 22},{HY - 124} "
                f"C{HX + 36},{HY - 100} {HX + 56},{HY - 76} {HX + 64},{HY - 48} Z")
        out.append(part(doc, cone, hl, hs, (HX - 62, HY - 168, HX + 64, HY - 48), 4, 0.55))
        out.append(part(doc, f"M{HX - 116},{HY - 42} C{HX - 70},{HY - 72} {HX + 70},{HY - 72} {HX + 116},{HY - 42} C{HX + 70},{HY - 20} {HX - 70},{HY - 20} {HX - 116},{HY - 42} Z",
                        hl, hs, (HX - 116, HY - 72, HX + 116, HY - 20), 4, 0.6))
        out.append(flat(f"M{HX - 58},{HY - 56} C{HX - 20},{HY - 70} {HX + 20},{HY - 70} {HX + 60},{HY - 56} L{HX + 58},{HY - 42} C{HX + 20},{HY - 56} {HX - 20},{HY - 56} {HX - 58},{HY - 42} Z", tl, 3))
        out.append(gem(HX, HY - 52, 10, accent))
        for sx, sy, r in ((-20, -110, 9), (14, -140, 7), (-36, -80, 6), (26, -96, 5)):
            out.append(f'<path d="{sparkle_path(HX + sx, HY + sy, r, 0.3)}" fill="{P["gold3"]}"/>')
    elif hat == "mitre":
        d = f"M{HX - 46},{HY - 50} C{HX - 52},{HY - 100} {HX - 30},{HY - 130} {HX},{HY - 150} C{HX + 30},{HY - 130} {HX + 52},{HY - 100} {HX + 46},{HY - 50} Z"
        out.append(part(doc, d, hl, hs, (HX - 52, HY - 150, HX + 52, HY - 50), 4, 0.6))
        out.append(f'<path d="M{HX},{HY - 146} L{HX},{HY - 54}" stroke="{tl}" stroke-width="9"/>'
                   f'<path d="M{HX - 46},{HY - 58} C{HX - 20},{HY - 66} {HX + 20},{HY - 66} {HX + 46},{HY - 58}" stroke="{tl}" stroke-width="9" fill="none"/>')
        out.append(stroke(d))
        out.append(gem(HX, HY - 104, 12, accent))
    elif hat == "bandana":
        cap = (f"M{HX - 70},{HY - 12} C{HX - 76},{HY - 100} {HX + 76},{HY - 100} {HX + 70},{HY - 12} "
               f"C{HX + 40},{HY - 34} {HX - 40},{HY - 34} {HX - 70},{HY - 12} Z")
        out.append(part(doc, cap, accent, shade_of(accent), (HX - 76, HY - 100, HX + 76, HY - 12), 4, 0.6))
        for x, y in ((-30, -60), (10, -74), (38, -44), (-50, -34), (-4, -44)):
            out.append(f'<circle cx="{HX + x}" cy="{HY + y}" r="4" fill="#fff" opacity="0.55"/>')
        out.append(part(doc, f"M{HX + 62},{HY - 24} C{HX + 84},{HY - 20} {HX + 98},{HY - 4} {HX + 100},{HY + 20} C{HX + 86},{HY + 8} {HX + 76},{HY} {HX + 64},{HY - 8} Z",
                        accent, shade_of(accent), (HX + 62, HY - 24, HX + 100, HY + 20), 3))
    elif hat == "kettle":
        dome = f"M{HX - 62},{HY - 38} C{HX - 64},{HY - 100} {HX + 64},{HY - 100} {HX + 62},{HY - 38} Z"
        out.append(part(doc, dome, hl, hs, (HX - 64, HY - 100, HX + 64, HY - 38), 4, 0.6))
        out.append(part(doc, f"M{HX - 96},{HY - 30} C{HX - 70},{HY - 50} {HX + 70},{HY - 50} {HX + 96},{HY - 30} C{HX + 70},{HY - 20} {HX - 70},{HY - 20} {HX - 96},{HY - 30} Z",
                        hl, hs, (HX - 96, HY - 50, HX + 96, HY - 20), 4, 0.6))
        out.append(f'<path d="M{HX},{HY - 96} L{HX},{HY - 44}" stroke="{hs}" stroke-width="4"/>')
        out.append(f'<path d="M{HX - 40},{HY - 72} Q{HX - 20},{HY - 88} {HX},{HY - 90}" stroke="#fff" stroke-width="5" fill="none" opacity="0.5" stroke-linecap="round"/>')
        out.append(gem(HX, HY - 44, 7, accent))
    elif hat in ("greathelm", "dragonhelm"):
        # helm that frames the face: the face shows through the opening
        shell = (f"M{HX - 76},{HY + 44} C{HX - 86},{HY - 30} {HX - 74},{HY - 92} {HX},{HY - 94} C{HX + 74},{HY - 92} {HX + 86},{HY - 30} {HX + 76},{HY + 44} "
                 f"L{HX + 56},{HY + 40} C{HX + 62},{HY - 4} {HX + 58},{HY - 40} {HX + 48},{HY - 48} L{HX - 48},{HY - 48} C{HX - 58},{HY - 40} {HX - 62},{HY - 4} {HX - 56},{HY + 40} Z")
        if hat == "dragonhelm":
            for k in (-1, 1):
                fin = (f"M{HX + k * 60},{HY - 56} C{HX + k * 90},{HY - 80} {HX + k * 110},{HY - 110} {HX + k * 112},{HY - 150} "
                       f"C{HX + k * 96},{HY - 120} {HX + k * 84},{HY - 110} {HX + k * 70},{HY - 104} C{HX + k * 86},{HY - 96} {HX + k * 80},{HY - 84} {HX + k * 56},{HY - 80} Z")
                out.append(part(doc, fin, accent, shade_of(accent), (HX + min(k * 56, k * 112), HY - 150, HX + max(k * 56, k * 112), HY - 56), 3.5, 0.5))
        out.append(part(doc, shell, hl, hs, (HX - 86, HY - 94, HX + 86, HY + 44), 4, 0.6))
        out.append(f'<path d="M{HX},{HY - 92} L{HX},{HY - 50}" stroke="{hs}" stroke-width="5"/>'
                   f'<path d="M{HX - 48},{HY - 48} L{HX + 48},{HY - 48}" stroke="{tl}" stroke-width="6"/>')
        out.append(f'<path d="M{HX - 50},{HY - 70} Q{HX - 30},{HY - 86} {HX - 6},{HY - 88}" stroke="#fff" stroke-width="5" fill="none" opacity="0.5" stroke-linecap="round"/>')
        if hat == "greathelm":
            plume = (f"M{HX - 6},{HY - 92} C{HX - 10},{HY - 130} {HX + 20},{HY - 150} {HX + 50},{HY - 146} "
                     f"C{HX + 72},{HY - 140} {HX + 88},{HY - 120} {HX + 94},{HY - 92} C{HX + 78},{HY - 106} {HX + 64},{HY - 112} {HX + 48},{HY - 108} "
                     f"C{HX + 30},{HY - 110} {HX + 14},{HY - 100} {HX + 10},{HY - 92} Z")
            out.insert(0, part(doc, plume, accent, shade_of(accent), (HX - 10, HY - 150, HX + 94, HY - 90), 3.5, 0.5))
            out.append(flat(f"M{HX - 10},{HY - 100} L{HX + 10},{HY - 100} L{HX + 8},{HY - 88} L{HX - 8},{HY - 88} Z", tl, 3))
        else:
            out.append(gem(HX, HY - 70, 9, accent))
    elif hat == "tricorn":
        d = (f"M{HX - 104},{HY - 56} C{HX - 80},{HY - 60} {HX - 70},{HY - 90} {HX - 56},{HY - 110} C{HX - 30},{HY - 124} {HX + 30},{HY - 124} {HX + 56},{HY - 110} "
             f"C{HX + 70},{HY - 90} {HX + 80},{HY - 60} {HX + 104},{HY - 56} C{HX + 70},{HY - 30} {HX + 30},{HY - 40} {HX},{HY - 30} C{HX - 30},{HY - 40} {HX - 70},{HY - 30} {HX - 104},{HY - 56} Z")
        out.append(part(doc, d, hl, hs, (HX - 104, HY - 124, HX + 104, HY - 30), 4, 0.6))
        out.append(stroke(f"M{HX - 98},{HY - 54} C{HX - 70},{HY - 36} {HX - 30},{HY - 46} {HX},{HY - 36} C{HX + 30},{HY - 46} {HX + 70},{HY - 36} {HX + 98},{HY - 54}", tl, 5))
        feather = f"M{HX + 30},{HY - 100} C{HX + 40},{HY - 150} {HX + 80},{HY - 170} {HX + 110},{HY - 160} C{HX + 90},{HY - 140} {HX + 70},{HY - 110} {HX + 40},{HY - 92} Z"
        out.insert(0, part(doc, feather, accent, shade_of(accent), (HX + 30, HY - 170, HX + 110, HY - 92), 3, 0.5))
        # a gold anchor badge
        out.append(f'<circle cx="{HX}" cy="{HY - 78}" r="16" fill="{tl}" stroke="{INK}" stroke-width="3"/>'
                   + stroke(f"M{HX},{HY - 88} L{HX},{HY - 68} M{HX - 8},{HY - 82} L{HX + 8},{HY - 82} M{HX - 9},{HY - 74} Q{HX},{HY - 64} {HX + 9},{HY - 74}", INK, 3))
    elif hat == "turban":
        d = (f"M{HX - 72},{HY - 20} C{HX - 84},{HY - 100} {HX - 30},{HY - 118} {HX},{HY - 116} C{HX + 30},{HY - 118} {HX + 84},{HY - 100} {HX + 72},{HY - 20} "
             f"C{HX + 40},{HY - 40} {HX - 40},{HY - 40} {HX - 72},{HY - 20} Z")
        out.append(part(doc, d, hl, hs, (HX - 84, HY - 118, HX + 84, HY - 20), 4, 0.6))
        for y in (-90, -64):
            out.append(f'<path d="M{HX - 66},{HY + y + 30} C{HX - 30},{HY + y - 10} {HX + 30},{HY + y} {HX + 72},{HY + y + 26}" stroke="{hs}" stroke-width="3" fill="none"/>')
        out.append(gem(HX, HY - 60, 11, accent))
        out.append(f'<path d="M{HX - 6},{HY - 72} C{HX - 20},{HY - 100} {HX - 4},{HY - 120} {HX + 10},{HY - 130} C{HX + 6},{HY - 110} {HX + 12},{HY - 90} {HX + 6},{HY - 72} Z" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2.5"/>')
    elif hat == "leaves":
        out.append(stroke(f"M{HX - 66},{HY - 30} C{HX - 40},{HY - 52} {HX + 40},{HY - 52} {HX + 66},{HY - 30}", INK, 8))
        out.append(stroke(f"M{HX - 66},{HY - 30} C{HX - 40},{HY - 52} {HX + 40},{HY - 52} {HX + 66},{HY - 30}", P["gold2"], 4))
        for x, y, r in ((-56, -36, -60), (-34, -46, -30), (34, -46, 30), (56, -36, 60), (-12, -50, -10), (12, -50, 10)):
            out.append(f'<path d="M0,0 C-8,-8 -7,-20 0,-26 C7,-20 8,-8 0,0 Z" transform="translate({HX + x},{HY + y}) rotate({r})" fill="{accent}" stroke="{INK}" stroke-width="2.5"/>')
        out.append(gem(HX, HY - 50, 8, P["gold4"]))
    elif hat == "horned":
        for k in (-1, 1):
            horn = f"M{HX + k * 50},{HY - 60} C{HX + k * 80},{HY - 70} {HX + k * 96},{HY - 100} {HX + k * 90},{HY - 136} C{HX + k * 80},{HY - 110} {HX + k * 70},{HY - 96} {HX + k * 46},{HY - 88} Z"
            out.append(part(doc, horn, P["cream2"], P["cream0"], (HX + min(k * 46, k * 96), HY - 136, HX + max(k * 46, k * 96), HY - 60), 3.5, 0.5))
        dome = f"M{HX - 66},{HY - 34} C{HX - 70},{HY - 110} {HX + 70},{HY - 110} {HX + 66},{HY - 34} Z"
        out.append(part(doc, dome, hl, hs, (HX - 70, HY - 110, HX + 70, HY - 34), 4, 0.6))
        out.append(flat(f"M{HX - 68},{HY - 44} L{HX + 68},{HY - 44} L{HX + 68},{HY - 30} L{HX - 68},{HY - 30} Z", tl, 3))
        out.append(f'<path d="M{HX - 44},{HY - 74} Q{HX - 24},{HY - 92} {HX},{HY - 94}" stroke="#fff" stroke-width="5" fill="none" opacity="0.45" stroke-linecap="round"/>')
        out.append(gem(HX, HY - 62, 10, accent))
    elif hat == "beret":
        feather = f"M{HX + 20},{HY - 80} C{HX + 30},{HY - 136} {HX + 70},{HY - 166} {HX + 100},{HY - 166} C{HX + 86},{HY - 136} {HX + 64},{HY - 100} {HX + 34},{HY - 76} Z"
        out.append(part(doc, feather, accent, shade_of(accent), (HX + 20, HY - 166, HX + 100, HY - 76), 3, 0.45))
        out.append(f'<path d="M{HX + 30},{HY - 80} C{HX + 50},{HY - 116} {HX + 74},{HY - 146} {HX + 96},{HY - 162}" stroke="{shade_of(accent)}" stroke-width="2" fill="none"/>')
        d = (f"M{HX - 72},{HY - 40} C{HX - 90},{HY - 80} {HX - 40},{HY - 108} {HX + 10},{HY - 106} C{HX + 60},{HY - 104} {HX + 96},{HY - 84} {HX + 76},{HY - 50} "
             f"C{HX + 40},{HY - 60} {HX - 40},{HY - 60} {HX - 72},{HY - 40} Z")
        out.append(part(doc, d, hl, hs, (HX - 90, HY - 108, HX + 96, HY - 40), 4, 0.6))
        out.append(flat(f"M{HX - 70},{HY - 48} C{HX - 30},{HY - 64} {HX + 40},{HY - 64} {HX + 76},{HY - 52} L{HX + 74},{HY - 42} C{HX + 40},{HY - 54} {HX - 30},{HY - 54} {HX - 68},{HY - 38} Z", tl, 3))
    elif hat == "crystal":
        pts = ((-44, -52, -74), (-22, -60, -96), (0, -62, -116), (22, -60, -96), (44, -52, -74))
        for x, y, top in pts:
            d = f"M{HX + x - 9},{HY + y} L{HX + x},{HY + top} L{HX + x + 9},{HY + y} Z"
            out.append(part(doc, d, "#e4f4ff", "#9ccbf0", (HX + x - 9, HY + top, HX + x + 9, HY + y), 3, 0.5))
        out.append(stroke(f"M{HX - 62},{HY - 40} C{HX - 40},{HY - 60} {HX + 40},{HY - 60} {HX + 62},{HY - 40}", INK, 9))
        out.append(stroke(f"M{HX - 62},{HY - 40} C{HX - 40},{HY - 60} {HX + 40},{HY - 60} {HX + 62},{HY - 40}", "#d8ecff", 5))
        out.append(gem(HX, HY - 58, 9, accent))
    elif hat == "circlet":
        out.append(stroke(f"M{HX - 66},{HY - 28} C{HX - 40},{HY - 50} {HX + 40},{HY - 50} {HX + 66},{HY - 28}", INK, 10))
        out.append(stroke(f"M{HX - 66},{HY - 28} C{HX - 40},{HY - 50} {HX + 40},{HY - 50} {HX + 66},{HY - 28}", P["gold3"], 5))
        wing = f"M{HX + 14},{HY - 50} C{HX + 30},{HY - 70} {HX + 50},{HY - 76} {HX + 62},{HY - 70} C{HX + 50},{HY - 62} {HX + 40},{HY - 54} {HX + 18},{HY - 44} Z"
        out.append(flat(wing, P["gold3"], 3) + flat(wing + f'" transform="translate({2 * HX},0) scale(-1,1)', P["gold3"], 3))
        out.append(gem(HX, HY - 48, 12, accent))
    return "".join(out)


# ---- face


def _eyes(doc, lk, face, dy):
    iris = lk["eyes"]
    y = HY + 10 + dy
    out = []
    if face == "happy":
        for x in (HX - 24, HX + 24):
            out.append(stroke(f"M{x - 13},{y + 4} Q{x},{y - 12} {x + 13},{y + 4}", INK, 5))
        return "".join(out)
    look_x = 5 if face == "bored" else 0
    g = doc.lin([(0, INK), (0.45, iris), (1, mix(iris, "#ffffff", 0.6))])
    for x in (HX - 24, HX + 24):
        if lk["eyepatch"] and x > HX:
            continue
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="12" ry="15" fill="#fff" stroke="{INK}" stroke-width="3"/>')
        out.append(f'<ellipse cx="{x + look_x}" cy="{y + 1}" rx="9" ry="13" fill="{g}"/>'
                   f'<ellipse cx="{x + look_x}" cy="{y + 3}" rx="4.5" ry="7" fill="{INK}" opacity="0.85"/>'
                   f'<circle cx="{x + look_x - 3}" cy="{y - 5}" r="4" fill="#fff"/>'
                   f'<circle cx="{x + look_x + 4}" cy="{y + 6}" r="2" fill="#fff"/>')
        if face == "bored":
            # heavy upper lids: bored, half-listening
            out.append(f'<path d="M{x - 14},{y - 16} L{x + 14},{y - 16} L{x + 14},{y - 4} C{x + 6},{y - 7} {x - 6},{y - 7} {x - 14},{y - 4} Z" fill="{lk["skin"][0]}"/>')
            out.append(stroke(f"M{x - 13},{y - 4} C{x - 6},{y - 7} {x + 6},{y - 7} {x + 13},{y - 4}", INK, 3.5))
        else:
            out.append(stroke(f"M{x - 13},{y - 8} Q{x},{y - 19} {x + 13},{y - 8}", INK, 4.5))
    return "".join(out)


def _brows(lk, face, dy):
    y = HY - 12 + dy
    w = 4 * lk["brows"]
    col = INK if lk["brows"] <= 1.2 else lk["hair_color"][1]
    if face == "bored":
        # one brow flat, one raised: fed up with waiting
        d = f"M{HX - 38},{y + 1} L{HX - 12},{y + 1} M{HX + 12},{y - 2} Q{HX + 26},{y - 14} {HX + 40},{y - 6}"
    elif face == "happy":
        d = f"M{HX - 38},{y - 2} Q{HX - 25},{y - 12} {HX - 12},{y - 4} M{HX + 12},{y - 4} Q{HX + 25},{y - 12} {HX + 38},{y - 2}"
    elif face == "proud":
        d = f"M{HX - 38},{y} Q{HX - 26},{y - 10} {HX - 12},{y - 6} M{HX + 12},{y - 6} Q{HX + 26},{y - 10} {HX + 38},{y}"
    else:
        d = f"M{HX - 38},{y - 2} Q{HX - 25},{y - 8} {HX - 12},{y - 4} M{HX + 12},{y - 4} Q{HX + 25},{y - 8} {HX + 38},{y - 2}"
    return stroke(d, col, max(w, 3.5))


def _mouth(lk, face, dy):
    y = HY + 34 + dy
    if face == "happy":
        d = f"M{HX - 11},{y - 3} Q{HX},{y - 1} {HX + 11},{y - 3} Q{HX + 8},{y + 12} {HX},{y + 12} Q{HX - 8},{y + 12} {HX - 11},{y - 3} Z"
        return (f'<path d="{d}" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M{HX - 5},{y + 9} Q{HX},{y + 4} {HX + 5},{y + 9} Q{HX},{y + 12} {HX - 5},{y + 9} Z" fill="{P["crimson4"]}"/>')
    if face == "bored":
        return stroke(f"M{HX - 8},{y + 4} Q{HX},{y - 2} {HX + 8},{y + 4}", INK, 3)
    if face == "proud":
        return stroke(f"M{HX - 10},{y - 1} Q{HX + 2},{y + 8} {HX + 12},{y - 3}", INK, 3)
    return stroke(f"M{HX - 7},{y} Q{HX},{y + 6} {HX + 7},{y}", INK, 3)


def _beard(doc, lk, dy):
    kind = lk["beard"]
    bl, bs = lk["beard_color"] or lk["hair_color"]
    y = HY + dy
    if kind == "stubble":
        return (f'<path d="M{HX - 50},{y + 24} C{HX - 40},{y + 60} {HX + 40},{y + 60} {HX + 50},{y + 24} C{HX + 30},{y + 50} {HX - 30},{y + 50} {HX - 50},{y + 24} Z" fill="{bs}" opacity="0.35"/>')
    if kind in ("full", "long", "braid"):
        drop = {"full": 70, "long": 120, "braid": 96}[kind]
        d = (f"M{HX - 62},{y + 4} C{HX - 66},{y + 40} {HX - 50},{y + drop - 10} {HX},{y + drop} C{HX + 50},{y + drop - 10} {HX + 66},{y + 40} {HX + 62},{y + 4} "
             f"C{HX + 50},{y + 34} {HX + 30},{y + 30} {HX + 14},{y + 30} C{HX + 6},{y + 26} {HX - 6},{y + 26} {HX - 14},{y + 30} C{HX - 30},{y + 30} {HX - 50},{y + 34} {HX - 62},{y + 4} Z")
        out = [part(doc, d, bl, bs, (HX - 66, y + 4, HX + 66, y + drop), 4, 0.6)]
        if kind == "braid":
            for k in (-1, 1):
                out.append(f'<circle cx="{HX + k * 16}" cy="{y + drop - 16}" r="7" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2.5"/>')
        out.append(stroke(f"M{HX - 20},{y + 50} Q{HX - 16},{y + 70} {HX - 8},{y + drop - 20} M{HX + 20},{y + 50} Q{HX + 16},{y + 70} {HX + 8},{y + drop - 20}", bs, 2.5))
        # moustache
        out.append(flat(f"M{HX},{y + 28} C{HX - 10},{y + 20} {HX - 34},{y + 24} {HX - 40},{y + 40} C{HX - 26},{y + 32} {HX - 10},{y + 36} {HX},{y + 32} "
                        f"C{HX + 10},{y + 36} {HX + 26},{y + 32} {HX + 40},{y + 40} C{HX + 34},{y + 24} {HX + 10},{y + 20} {HX},{y + 28} Z", bl, 3))
        return "".join(out)
    if kind == "moustache":
        return flat(f"M{HX},{y + 28} C{HX - 10},{y + 20} {HX - 30},{y + 22} {HX - 38},{y + 34} C{HX - 24},{y + 30} {HX - 10},{y + 34} {HX},{y + 32} "
                    f"C{HX + 10},{y + 34} {HX + 24},{y + 30} {HX + 38},{y + 34} C{HX + 30},{y + 22} {HX + 10},{y + 20} {HX},{y + 28} Z", bl, 3)
    return ""


def _head(doc, lk, face, accent, detail=False):
    sl, ss = lk["skin"]
    hl, hs = lk["hair_color"]
    out = []
    if lk["ears"] == "elf":
        for k in (-1, 1):
            ear = f"M{HX + k * 58},{HY - 6} C{HX + k * 86},{HY - 24} {HX + k * 104},{HY - 44} {HX + k * 112},{HY - 50} C{HX + k * 100},{HY - 20} {HX + k * 88},{HY + 12} {HX + k * 58},{HY + 22} Z"
            out.append(part(doc, ear, sl, ss, (HX + min(k * 58, k * 112), HY - 50, HX + max(k * 58, k * 112), HY + 22), 3.5, 0.6))
    face_d = f"M{HX - 64},{HY} A64,60 0 1 1 {HX + 64},{HY} A64,60 0 1 1 {HX - 64},{HY} Z"
    out.append(part(doc, face_d, sl, ss, (HX - 64, HY - 60, HX + 64, HY + 60), 4, 0.72))
    dy = 0
    blush = 0.75 if face == "happy" else 0.35
    out.append(f'<ellipse cx="{HX - 38}" cy="{HY + 24}" rx="13" ry="7" fill="{P["blush"]}" opacity="{blush}"/>'
               f'<ellipse cx="{HX + 38}" cy="{HY + 24}" rx="13" ry="7" fill="{P["blush"]}" opacity="{blush}"/>')
    if face == "happy":
        for k in (-1, 1):
            out.append(stroke(f"M{HX + k * 32},{HY + 26} L{HX + k * 36},{HY + 18} M{HX + k * 40},{HY + 27} L{HX + k * 44},{HY + 19}", P["crimson3"], 2))
    out.append(_eyes(doc, lk, face, dy))
    if lk["veil"]:
        veil = (f"M{HX - 62},{HY + 18} C{HX - 30},{HY + 14} {HX + 30},{HY + 14} {HX + 62},{HY + 18} C{HX + 62},{HY + 40} {HX + 40},{HY + 60} {HX},{HY + 62} "
                f"C{HX - 40},{HY + 60} {HX - 62},{HY + 40} {HX - 62},{HY + 18} Z")
        out.append(part(doc, veil, lk["hat_color"][0], lk["hat_color"][1], (HX - 62, HY + 14, HX + 62, HY + 62), 3.5, 0.6))
        out.append(stroke(f"M{HX - 40},{HY + 36} Q{HX},{HY + 44} {HX + 40},{HY + 36}", lk["hat_color"][1], 2.5))
        if face == "happy":
            # the smile shows in the cloth's folds
            out.append(stroke(f"M{HX - 12},{HY + 26} Q{HX},{HY + 36} {HX + 12},{HY + 26}", lk["hat_color"][1], 3))
    else:
        out.append(_beard(doc, lk, dy))
        out.append(_mouth(lk, face, dy))
    if lk["eyepatch"]:
        ex, ey = HX + 24, HY + 10
        out.append(stroke(f"M{HX - 62},{HY - 24} L{ex},{ey - 6} L{HX + 64},{HY + 6}", INK, 4))
        out.append(f'<ellipse cx="{ex}" cy="{ey}" rx="14" ry="13" fill="{INK}"/>'
                   f'<ellipse cx="{ex - 4}" cy="{ey - 4}" rx="4" ry="3" fill="{P["stone4"]}"/>')
    if lk["hair"] != "none":
        fr = _fringe(lk["hair"])
        out.append(part(doc, fr, hl, hs, (HX - 96, HY - 128, HX + 96, HY + 6), 4, 0.62))
        out.append(f'<path d="M{HX - 42},{HY - 46} Q{HX - 14},{HY - 62} {HX + 16},{HY - 56}" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.42"/>')
        if detail:
            # strands for the big picture
            out.append(stroke(f"M{HX - 30},{HY - 60} Q{HX - 40},{HY - 36} {HX - 38},{HY - 22} M{HX + 6},{HY - 66} Q{HX + 4},{HY - 50} {HX - 2},{HY - 38} "
                              f"M{HX + 40},{HY - 56} Q{HX + 46},{HY - 40} {HX + 46},{HY - 26}", hs, 2))
    out.append(_brows(lk, face, dy))
    out.append(_hat(doc, lk, accent))
    return "".join(out)


# ---- body


def _torso(lk, seated):
    w = lk["wide"]
    kind = lk["body"]
    hem = -56 if seated else -34
    if kind == "robe" and not seated:
        hem = -4
    x1, x2 = 26 * w, 46 * w
    if kind == "robe":
        x3 = (66 if not seated else 56) * w
    elif kind == "coat":
        x3 = 60 * w
    else:
        x3 = 54 * w
    return (f"M{f(-x1)},-146 C{f(-x1 - 14)},-140 {f(-x2 + 2)},-120 {f(-x2)},-100 L{f(-x3)},{hem} "
            f"C{f(-x3 * 0.5)},{hem + 6} {f(x3 * 0.5)},{hem + 6} {f(x3)},{hem} L{f(x2)},-100 C{f(x2 - 2)},-120 {f(x1 + 14)},-140 {f(x1)},-146 Z"), x3, hem


def _legs(doc, lk, seated):
    ll, ls = lk["legs"]
    w = lk["wide"]
    out = []
    short = lk["short"]
    if seated:
        # shins hang down behind the knees; the knees themselves are drawn over the lap (_knees)
        for k in (-1, 1):
            x = k * 20 * w
            out.append(part(doc, f"M{f(x - 11)},-40 L{f(x + 11)},-40 L{f(x + 10)},-8 L{f(x - 10)},-8 Z", ll, ls, (x - 11, -40, x + 11, -8), 3.5, 0.55))
            out.append(part(doc, f"M{f(x - 15)},-12 C{f(x - 14)},-22 {f(x + 14)},-22 {f(x + 15)},-12 L{f(x + 17)},1 L{f(x - 17)},1 Z",
                            P["wood2"], P["wood1"], (x - 17, -22, x + 17, 1), 3.5, 0.6))
        return "".join(out)
    for k in (-1, 1):
        x = k * 15 * w
        top = -48 + short
        out.append(part(doc, f"M{f(x - 10)},{top} L{f(x + 10)},{top} L{f(x + 10)},-10 L{f(x - 10)},-10 Z", ll, ls, (x - 10, top, x + 10, -10), 3.5, 0.55))
        out.append(part(doc, f"M{f(x - 13)},-16 C{f(x - 12)},-24 {f(x + 12)},-24 {f(x + 13)},-16 L{f(x + 15 + k * 2)},1 L{f(x - 15 + k * 2)},1 Z",
                        P["wood2"], P["wood1"], (x - 15, -24, x + 17, 1), 3.5, 0.6))
    return "".join(out)


def _knees(doc, lk):
    """Thighs seen end-on: two rounded knees in front of the lap, in figure coordinates."""
    ll, ls = lk["legs"]
    w = lk["wide"]
    out = []
    if lk["body"] == "robe":
        skirt = (f"M{f(-54 * w)},-60 L{f(-56 * w)},-30 C{f(-56 * w)},-16 {f(-8 * w)},-16 0,-26 "
                 f"C{f(8 * w)},-16 {f(56 * w)},-16 {f(56 * w)},-30 L{f(54 * w)},-60 Z")
        return part(doc, skirt, lk["main"][0], lk["main"][1], (-56 * w, -60, 56 * w, -18), 4, 0.6)
    for k in (-1, 1):
        x = k * 21 * w
        d = f"M{f(x - 18)},-44 C{f(x - 18)},-58 {f(x + 18)},-58 {f(x + 18)},-44 C{f(x + 18)},-30 {f(x - 18)},-30 {f(x - 18)},-44 Z"
        out.append(part(doc, d, ll, ls, (x - 18, -58, x + 18, -30), 3.5, 0.6))
    return "".join(out)


def _body_details(doc, lk, accent, seated, hem):
    w = lk["wide"]
    tl, ts = lk["trim"]
    ml, ms = lk["main"]
    out = []
    kind = lk["body"]
    if kind == "armour":
        # breastplate ridge and a belt of plates
        out.append(stroke(f"M0,-144 L0,{hem + 4}", ms, 3))
        out.append(f'<path d="M{f(-22 * w)},-128 Q0,-112 {f(22 * w)},-128" fill="none" stroke="#fff" stroke-width="3" opacity="0.45"/>')
    if kind == "coat":
        out.append(part(doc, f"M-16,-146 L16,-146 L12,{hem + 4} L-12,{hem + 4} Z", P["cream2"], P["cream1"], (-16, -146, 16, hem + 4), 3, 0.6))
        for y in (-120, -100, -80):
            if y < hem:
                out.append(f'<circle cx="0" cy="{y}" r="3" fill="{tl}" stroke="{INK}" stroke-width="1.5"/>')
        out.append(stroke(f"M-16,-146 L-28,-116 L-14,-110 M16,-146 L28,-116 L14,-110", ts, 3))
    if kind == "robe":
        out.append(f'<path d="M-10,-144 L-10,{hem + 2} M10,-144 L10,{hem + 2}" stroke="{tl}" stroke-width="5"/>')
        out.append(stroke(f"M-10,-144 L-10,{hem + 2} M10,-144 L10,{hem + 2}", INK, 1.5))
    # belt with the attribute buckle
    by = -82 if kind != "robe" else -92
    if by < hem - 6:
        out.append(flat(f"M{f(-47 * w)},{by - 6} L{f(47 * w)},{by - 6} L{f(48 * w)},{by + 6} L{f(-48 * w)},{by + 6} Z", P["wood1"] if kind != "robe" else tl, 3))
        out.append(flat(f"M-9,{by - 8} L9,{by - 8} L9,{by + 8} L-9,{by + 8} Z", P["gold2"], 3))
    # the attribute brooch at the collar
    out.append(f'<circle cx="0" cy="-138" r="11" fill="{P["gold2"]}" stroke="{INK}" stroke-width="3"/>')
    out.append(gem(0, -138, 8, accent))
    return "".join(out)


def _arms(doc, lk, pose):
    """Arm strokes and hands; returns (svg, hand_l, hand_r)."""
    w = lk["wide"]
    sl = (lk["sleeve"] or lk["main"])
    sx = 32 * w
    if pose == "stand":
        hl_, hr = (-60 * w, -80), (60 * w, -80)
        al = f"M{f(-sx)},-134 C{f(-sx - 24)},-118 {f(hl_[0] - 6)},-100 {f(hl_[0])},{hl_[1]}"
        ar = f"M{f(sx)},-134 C{f(sx + 24)},-118 {f(hr[0] + 6)},-100 {f(hr[0])},{hr[1]}"
    else:
        hl_ = (-20 * w, -66)
        hr = (20 * w, -66) if pose == "sit" else (16 * w, -112)
        al = f"M{f(-sx)},-134 C{f(-sx - 12)},-112 {f(-sx - 10)},-84 {f(hl_[0])},{hl_[1]}"
        if pose == "sit":
            ar = f"M{f(sx)},-134 C{f(sx + 12)},-112 {f(sx + 10)},-84 {f(hr[0])},{hr[1]}"
        else:
            ar = f"M{f(sx)},-134 C{f(sx + 26)},-110 {f(sx + 24)},-84 {f(hr[0] + 8)},{hr[1] + 4}"
    out = []
    for a in (al, ar):
        out.append(stroke(a, INK, 22) + stroke(a, sl[0], 15) + stroke(a, sl[1], 5, extra=' opacity="0.5" transform="translate(2,2)"'))
    return "".join(out), hl_, hr


def _hand(lk, x, y):
    glove = lk["sleeve"][1] if lk["body"] == "armour" and lk["sleeve"] else lk["skin"][0]
    return f'<circle cx="{f(x)}" cy="{f(y)}" r="10" fill="{glove}" stroke="{INK}" stroke-width="3"/>'


def _pauldrons(doc, lk):
    w = lk["wide"]
    ml, ms = lk["sleeve"] or lk["main"]
    out = []
    for k in (-1, 1):
        cx = k * 36 * w
        d = f"M{f(cx - 24)},-128 C{f(cx - 26)},-156 {f(cx + 26)},-156 {f(cx + 24)},-128 C{f(cx + 10)},-120 {f(cx - 10)},-120 {f(cx - 24)},-128 Z"
        out.append(part(doc, d, ml, ms, (cx - 26, -156, cx + 26, -120), 4, 0.6))
        out.append(f'<path d="M{f(cx - 16)},-144 Q{f(cx - 4)},-152 {f(cx + 8)},-150" stroke="#fff" stroke-width="3" fill="none" opacity="0.5" stroke-linecap="round"/>')
        out.append(stroke(f"M{f(cx - 22)},-131 C{f(cx - 10)},-124 {f(cx + 10)},-124 {f(cx + 22)},-131", lk["trim"][0], 3))
    return "".join(out)


def _cape(doc, lk, seated):
    cl, cs = lk["cape"]
    w = lk["wide"]
    bottom = -10 if not seated else -40
    d = (f"M{f(-30 * w)},-146 C{f(-60 * w)},-130 {f(-78 * w)},-60 {f(-82 * w)},{bottom} C{f(-40 * w)},{bottom + 8} {f(40 * w)},{bottom + 8} {f(82 * w)},{bottom} "
         f"C{f(78 * w)},-60 {f(60 * w)},-130 {f(30 * w)},-146 Z")
    return part(doc, d, cl, cs, (-82 * w, -146, 82 * w, bottom + 8), 4, 0.6)


def _scarf(doc, lk, accent):
    d = "M-34,-148 C-20,-136 20,-136 34,-148 L36,-134 C20,-122 -20,-122 -36,-134 Z"
    tail = "M18,-132 C30,-116 34,-100 30,-84 L16,-88 C20,-100 16,-114 8,-126 Z"
    return (part(doc, tail, accent, shade_of(accent), (8, -132, 34, -84), 3.5, 0.5)
            + part(doc, d, accent, shade_of(accent), (-36, -148, 36, -122), 3.5, 0.6))


def _quiver(doc, lk, accent):
    out = []
    for i, (x, r) in enumerate(((36, 14), (46, 18), (56, 22))):
        out.append(f'<g transform="translate({x},-150) rotate({r})"><path d="M0,0 L0,-46" stroke="{INK}" stroke-width="5"/>'
                   f'<path d="M0,0 L0,-46" stroke="{P["wood4"]}" stroke-width="2"/>'
                   f'<path d="M0,-46 L-7,-58 L0,-70 L7,-58 Z" fill="{accent if i == 1 else P["cream2"]}" stroke="{INK}" stroke-width="2.5"/></g>')
    out.append(part(doc, "M24,-160 L50,-168 L72,-92 L46,-84 Z", P["wood3"], P["wood2"], (24, -168, 72, -84), 3.5, 0.55))
    return "".join(out)


def figure(doc, x, y, scale, lk, pose="stand", face="neutral", props=True, detail=False):
    accent = ATTR[lk["attribute"]]
    if not props:
        lk = dict(lk, weapon=None, shield=None, book=False)
    seated = pose != "stand"
    out = []
    out.append(f'<ellipse cx="0" cy="2" rx="{f(64 * lk["wide"])}" ry="12" fill="{INK}" opacity="0.3"/>')
    upper = []  # everything above the legs, lowered when seated
    trim = lk["trim"]
    # behind the body
    if lk["cape"]:
        upper.append(_cape(doc, lk, seated))
    if lk["quiver"]:
        upper.append(_quiver(doc, lk, accent))
    if seated and lk["weapon"]:
        # props rest on the back: the weapon sticks out over a shoulder
        wk = lk["weapon"]
        long_ = wk in ("staff", "orbstaff", "ringstaff", "leafstaff", "icestaff", "spear", "lance", "halberd", "axe", "greataxe", "hammer", "mace")
        if wk == "bow":
            upper.append(f'<g transform="translate(-20,-120) rotate(-35)">{_weapon(doc, wk, lk["weapon_color"], accent, trim)}</g>')
        elif wk == "lyre":
            upper.append(f'<g transform="translate(-58,-96) rotate(-20) scale(0.9)">{_weapon(doc, wk, lk["weapon_color"], accent, trim)}</g>')
        elif long_:
            upper.append(f'<g transform="translate(-58,-60) rotate(-12)">{_weapon(doc, wk, lk["weapon_color"], accent, trim)}</g>')
        elif wk != "dagger":  # a dagger stays in its sheath
            upper.append(f'<g transform="translate(58,-176) rotate(-150)">{_weapon(doc, wk, lk["weapon_color"], accent, trim)}</g>')
    if seated and lk["shield"]:
        upper.append(f'<g transform="translate(-70,-70) rotate(-12) scale(0.9)">{_shield(doc, lk["shield"], lk["shield_color"], accent, trim)}</g>')
    upper.append(_hat_back(doc, lk))
    hb = _hair_back(lk)
    if hb:
        upper.append(part(doc, hb, lk["hair_color"][1], lk["hair_color"][1], (-80, -285, 80, -85), 4))
    legs = _legs(doc, lk, seated)
    torso, x3, hem = _torso(lk, seated)
    body = [part(doc, torso, lk["main"][0], lk["main"][1], (-x3, -146, x3, hem + 6), 4, 0.6)]
    body.append(_body_details(doc, lk, accent, seated, hem))
    if lk["scarf"]:
        body.append(_scarf(doc, lk, accent))
    if seated:
        # the knees sit DROP lower than the body's frame: undo the shift for them
        body.append(f'<g transform="translate(0,{-DROP})">{_knees(doc, lk)}</g>')
    arms, hl_, hr = _arms(doc, lk, pose)
    held = []
    if pose == "stand":
        wk = lk["weapon"]
        if wk:
            ang = {"bow": 0, "lyre": 0, "axe": 6, "greataxe": 6}.get(wk, -12)
            if wk in ("sword", "greatsword", "flamesword", "holysword", "cutlass", "scimitar", "dagger"):
                ang = -28
            if wk == "lyre":
                held.append(f'<g transform="translate({f(hl_[0] + 4)},{f(hl_[1] + 12)}) rotate(-10)">{_weapon(doc, wk, lk["weapon_color"], accent, trim)}</g>')
            else:
                held.append(f'<g transform="translate({f(hl_[0])},{f(hl_[1])}) rotate({ang})">{_weapon(doc, wk, lk["weapon_color"], accent, trim)}</g>')
        front = []
        if lk["shield"]:
            front.append(f'<g transform="translate({f(hr[0] - 2)},{f(hr[1] - 6)})">{_shield(doc, lk["shield"], lk["shield_color"], accent, trim)}</g>')
        elif lk["book"]:
            front.append(f'<g transform="translate({f(hr[0] + 4)},{f(hr[1] - 10)}) rotate(8)">{_book(doc, accent)}</g>')
    else:
        front = []  # seated: the tome and shield are put away
    hands = ""
    if pose == "stand":
        hands = _hand(lk, *hl_) + ("" if lk["shield"] or lk["book"] else _hand(lk, *hr))
    elif pose == "sit":
        hands = _hand(lk, *hl_) + _hand(lk, *hr)
    else:
        hands = _hand(lk, *hl_) + _cup(doc, hr[0] + 6, hr[1]) + _hand(lk, hr[0] + 10, hr[1] + 8)
    upper.extend(body)
    if lk["pauldrons"]:
        upper.append(arms + _pauldrons(doc, lk))
    else:
        upper.append(arms)
    upper.append(_head(doc, lk, face, accent, detail))
    upper.extend(held)
    upper.append(hands)
    upper.extend(front)
    dy = DROP if seated else lk["short"]
    # legs first (behind), then the upper body
    out.append(legs)
    out.append(f'<g transform="translate(0,{dy})">{"".join(upper)}</g>')
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{"".join(out)}</g>'


def _cup(doc, x, y):
    """A café cup held up (the enjoying customer)."""
    body = f"M{f(x - 16)},{f(y - 12)} L{f(x + 16)},{f(y - 12)} C{f(x + 16)},{f(y + 6)} {f(x + 8)},{f(y + 14)} {f(x)},{f(y + 14)} C{f(x - 8)},{f(y + 14)} {f(x - 16)},{f(y + 6)} {f(x - 16)},{f(y - 12)} Z"
    return (stroke(f"M{f(x + 15)},{f(y - 6)} C{f(x + 28)},{f(y - 8)} {f(x + 28)},{f(y + 6)} {f(x + 12)},{f(y + 6)}", INK, 8)
            + stroke(f"M{f(x + 15)},{f(y - 6)} C{f(x + 28)},{f(y - 8)} {f(x + 28)},{f(y + 6)} {f(x + 12)},{f(y + 6)}", P["cream3"], 3.5)
            + flat(body, P["cream3"], 3.5)
            + f'<ellipse cx="{f(x)}" cy="{f(y - 12)}" rx="15" ry="4" fill="{P["wood2"]}"/>'
            + f'<path d="{heart_path(x, y + 2, 5)}" fill="{P["crimson3"]}"/>'
            + stroke(f"M{f(x - 4)},{f(y - 20)} C{f(x - 10)},{f(y - 28)} {f(x + 2)},{f(y - 32)} {f(x - 4)},{f(y - 40)}", P["cream2"], 2.5, extra=' opacity="0.8"'))
