"""Tutorial pages: the page frame (heading ribbon, picture window, the senior's speech box) and
the small diagram pieces the pages are drawn from (floor bits, roster, status bar, pointer hand,
arrows, attribute badges...). Every page is 900 x 1200 and drawn inside the tutorial dialog.

Coordinates are page pixels, y down. The picture window spans PIC; the speech box spans TXT.
"""
import math

from kit import Doc, P, FONT, f, rrect, rrect_path, heart_path, sparkle_path, bat_wing_path
import ui
import chibi

W, H = 900, 1200
PIC = (30, 176, 840, 660)  # x, y, w, h of the picture window
TXT = (30, 862, 840, 314)  # the speech box
INK = P["ink"]
ATTR = [P["attr_none"], P["attr_fire"], P["attr_wind"], P["attr_water"], P["attr_all"]]
ATTR_DARK = ["#7f8396", "#c2410f", "#2b8a48", "#2560b0", "#b8891c"]

# The senior waitress who explains every page (a friendly veteran of the café).
SENIOR = chibi.look(hair="ponytail", hair_color=("#e86a9a", "#b8406e"), eyes=P["crimson3"],
                    horns="curl", wings=0.9, outfit=(P["purple3"], P["purple2"]), accessory="ribbon",
                    accessory_color=P["gold3"])
# Succubi used as examples in the pictures, one per attribute (0 none .. 4 all).
GIRLS = [
    chibi.look(hair="bob", hair_color=("#3a2a4a", "#20152e"), eyes="#9aa0b8", horns="small",
               outfit=("#8a8da0", "#5e6176"), accessory="hairpin", accessory_color=P["crimson3"]),
    chibi.look(hair="long", hair_color=("#e8553a", "#a8321e"), eyes=P["attr_fire"], horns="curl",
               outfit=(P["crimson2"], P["crimson1"]), accessory="ribbon", accessory_color=P["gold3"]),
    chibi.look(hair="twintails", hair_color=("#8fd46a", "#4f9a3a"), eyes=P["attr_wind"], horns="small",
               outfit=("#3f9a5a", "#2b6e40"), accessory="flower", accessory_color=P["cream3"]),
    chibi.look(hair="long", hair_color=("#d8d4e8", "#a49cc0"), eyes=P["attr_water"], horns="straight",
               outfit=("#3a6fd0", "#2a4f98"), accessory="hairpin", accessory_color="#8fd0ff"),
    chibi.look(hair="ponytail", hair_color=("#f2c96a", "#c8963a"), eyes=P["attr_all"], horns="curl",
               outfit=(P["purple3"], P["purple2"]), accessory="flower", accessory_color=P["crimson4"]),
]


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def ems(s):
    """Width of a string in em: the font is monospaced, Japanese 1 em and Latin half an em."""
    return sum(0.5 if ord(c) < 0x80 or 0xFF61 <= ord(c) <= 0xFF9F else 1.0 for c in s)


def label(x, y, s, size, fill=P["white"], outline=INK, width=None, anchor="middle", extra=""):
    """A one-line label with a round-joined outline (width defaults to 1/8 of the size)."""
    width = size / 8 if width is None else width
    s = esc(s)
    base = f'x="{f(x)}" y="{f(y)}" font-family="{FONT}" font-size="{f(size)}" text-anchor="{anchor}" {extra}'
    out = ""
    if outline and width > 0:
        out += (f'<text {base} fill="{outline}" stroke="{outline}" stroke-width="{f(width)}" '
                f'stroke-linejoin="round">{s}</text>')
    return out + f'<text {base} fill="{fill}">{s}</text>'


def fit(s, size, room):
    """The largest size up to `size` at which s fits in `room` pixels."""
    return min(size, room / max(ems(s), 0.5))


# ---------------------------------------------------------------- the page


def _ribbon(d, title, step):
    """The heading: a crimson ribbon with gold rims, forked tails and a numbered medallion."""
    x, y, w, h = 44, 26, 812, 124
    out = []
    # tails behind the band, folded under it
    for side in (-1, 1):
        ex = x if side < 0 else x + w
        tx = ex + side * 40
        tail = (f"M{f(ex - side * 30)},{f(y + 26)} L{f(tx)},{f(y + 26)} L{f(tx - side * 22)},{f(y + 70)} "
                f"L{f(tx)},{f(y + 114)} L{f(ex - side * 30)},{f(y + 114)} Z")
        out.append(f'<path d="{tail}" fill="{P["crimson1"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M{f(ex - side * 30)},{f(y + 114)} L{f(ex)},{f(y + 124)} L{f(ex)},{f(y + 104)} Z" fill="{P["crimson0"]}"/>')
    out.append(rrect(x + 4, y + 10, w - 8, h - 12, 22, fill=INK, opacity="0.5", filter=d.blur(5)))
    out.append(rrect(x, y, w, h - 12, 22, fill=ui.gold_fill(d, x, y, w, h - 12), stroke=INK, stroke_width=3))
    ix, iy, iw, ih = x + 8, y + 8, w - 16, h - 28
    out.append(rrect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, 16, fill=P["gold0"]))
    body = d.lin([(0, P["crimson3"]), (0.5, P["crimson2"]), (1, P["crimson1"])])
    out.append(rrect(ix, iy, iw, ih, 15, fill=body))
    out.append(rrect(ix, iy, iw, ih, 15, fill=ui.damask(d, P["gold4"], 0.10)))
    gl = d.lin([(0, P["white"], 0.4), (1, P["white"], 0.0)])
    out.append(rrect(ix + 10, iy + 4, iw - 20, ih * 0.42, 12, fill=gl))
    out.append(rrect(ix + 8, iy + 8, iw - 16, ih - 16, 10, fill="none", stroke=P["gold3"], stroke_width=1.8, opacity="0.55"))
    # medallion with the step number
    mx, my, mr = x + 54, y + 56, 58
    out.append(f'<circle cx="{mx}" cy="{my + 6}" r="{mr}" fill="{INK}" opacity="0.45" filter="{d.blur(4)}"/>')
    out.append(ui.gold_ring(d, mx, my, mr, 8))
    out.append(f'<circle cx="{mx}" cy="{my}" r="{mr - 8}" fill="{d.rad([(0, P["purple3"]), (1, P["purple1"])], cy=0.35)}"/>')
    out.append(label(mx, my + 22, str(step), 64, P["gold4"], INK, 8))
    out.append(f'<path d="{sparkle_path(mx - 30, my - 36, 10)}" fill="{P["white"]}"/>')
    # the heading itself, centred in the room right of the medallion
    left, right = mx + mr + 12, x + w - 24
    size = fit(title, 62, right - left)
    out.append(label((left + right) / 2, y + 56 + size * 0.36, title, size, P["white"], INK, 9))
    return "".join(out)


def _picture_frame(d):
    """The picture window: a dark stone inset framed in gold; returns (frame, clip url)."""
    x, y, w, h = PIC
    out = [rrect(x + 4, y + 10, w - 8, h, 34, fill=INK, opacity="0.5", filter=d.blur(5)),
           rrect(x, y, w, h, 34, fill=ui.gold_fill(d, x, y, w, h), stroke=INK, stroke_width=3)]
    ix, iy, iw, ih = x + 9, y + 9, w - 18, h - 18
    out.append(rrect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, 27, fill=P["gold0"]))
    out.append(rrect(ix, iy, iw, ih, 26, fill=d.lin([(0, P["stone2"]), (1, P["stone1"])])))
    clip = d.clip(f'<path d="{rrect_path(ix, iy, iw, ih, 26)}"/>')
    return "".join(out), clip


def _picture_rim(d):
    x, y, w, h = PIC
    ix, iy, iw, ih = x + 9, y + 9, w - 18, h - 18
    return (rrect(ix, iy, iw, ih, 26, fill="none", stroke=INK, stroke_width=10, opacity="0.35", filter=d.blur(5))
            + rrect(ix + 9, iy + 9, iw - 18, ih - 18, 18, fill="none", stroke=P["gold3"], stroke_width=1.8, opacity="0.45")
            + f'<path d="{sparkle_path(x + 40, y + 5, 11)}" fill="{P["white"]}"/>')


def _speech(d, lines):
    """The senior's speech box: parchment with a gold rim, her portrait at the left and her lines
    beside it. Text inside {braces} is picked out in crimson. Lines must fit at 40 px or more
    (readable on a phone), so a line that is too long fails the build instead of shrinking."""
    x, y, w, h = TXT
    out = [rrect(x + 4, y + 10, w - 8, h, 34, fill=INK, opacity="0.5", filter=d.blur(5)),
           rrect(x, y, w, h, 34, fill=ui.gold_fill(d, x, y, w, h), stroke=INK, stroke_width=3)]
    ix, iy, iw, ih = x + 9, y + 9, w - 18, h - 18
    out.append(rrect(ix - 1.5, iy - 1.5, iw + 3, ih + 3, 27, fill=P["gold0"]))
    out.append(rrect(ix, iy, iw, ih, 26, fill=d.lin([(0, P["cream3"]), (0.6, P["cream2"]), (1, P["cream1"])])))
    out.append(rrect(ix, iy, iw, ih, 26, filter=d.grain(0.7, 2, 5, 0.08)))
    out.append(rrect(ix + 10, iy + 10, iw - 20, ih - 20, 18, fill="none", stroke=P["gold1"], stroke_width=2, opacity="0.5"))
    # the senior's portrait in the left column, her lines beside it
    pr = 60
    px_, py_ = ix + 18 + pr, iy + ih / 2
    out.append(portrait(d, px_, py_, pr, SENIOR, P["purple3"]))
    left = px_ + pr + 22
    room = ix + iw - 22 - left
    plain = [ln.replace("{", "").replace("}", "") for ln in lines]
    size = min(fit(p, 42, room) for p in plain)
    if size < 40:
        raise ValueError(f"speech line too long for the box: {max(plain, key=ems)}")
    step = size * 1.5
    top = iy + ih / 2 - step * (len(lines) - 1) / 2 + size * 0.36
    for i, ln in enumerate(lines):
        spans = []
        hot = False
        for part in ln.replace("}", "{").split("{"):
            if part:
                col = P["crimson2"] if hot else INK
                spans.append(f'<tspan fill="{col}">{esc(part)}</tspan>')
            hot = not hot
        out.append(f'<text x="{f(left)}" y="{f(top + i * step)}" font-family="{FONT}" font-size="{f(size)}" '
                   f'text-anchor="start">{"".join(spans)}</text>')
    return "".join(out)


def page(title, step, lines, picture):
    """A whole page. picture(d) returns the SVG drawn inside the picture window."""
    d = Doc(W, H)
    bg = d.lin([(0, P["purple1"]), (0.55, P["purple0"]), (1, P["night0"])])
    d.add(f'<rect width="{W}" height="{H}" fill="{bg}"/>')
    d.add(f'<rect width="{W}" height="{H}" fill="{ui.damask(d, P["gold4"], 0.07, 48)}"/>')
    d.add(f'<rect width="{W}" height="{H}" fill="{d.rad([(0, P["night0"], 0), (0.75, P["night0"], 0), (1, P["night0"], 0.6)], r=0.75)}"/>')
    frame, clip = _picture_frame(d)
    d.add(frame)
    d.add(f'<g clip-path="{clip}">{picture(d)}</g>')
    d.add(_picture_rim(d))
    d.add(_ribbon(d, title, step))
    d.add(_speech(d, lines))
    return d.svg()


# ---------------------------------------------------------------- characters


def portrait(d, cx, cy, r, look, tint):
    """A round face portrait: the chibi's head and shoulders on a plate in `tint`, gold ring."""
    s = r / 100
    clip = d.clip(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 6)}"/>')
    plate = d.rad([(0, P["lamp3"]), (0.55, tint), (1, P["purple1"])], cy=0.35)
    return (f'<circle cx="{f(cx)}" cy="{f(cy + 6)}" r="{f(r)}" fill="{INK}" opacity="0.45" filter="{d.blur(4)}"/>'
            + ui.gold_ring(d, cx, cy, r, 7)
            + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 6)}" fill="{plate}"/>'
            + f'<g clip-path="{clip}">{chibi.figure(d, cx, cy + 205 * s + 24 * s, s, look)}</g>'
            + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 6)}" fill="none" stroke="{INK}" stroke-width="2"/>')


def girl(d, x, y, scale, attr, pose="stand"):
    """An example succubus standing with her feet at (x, y)."""
    lk = dict(GIRLS[attr])
    lk["pose"] = pose
    return chibi.figure(d, x, y, scale, lk)


def girl_icon(d, cx, cy, r, attr):
    """A roster icon: her face on a plate in her attribute colour."""
    return portrait(d, cx, cy, r, GIRLS[attr], ATTR[attr])


# Adventurer kinds: (armour light, armour shade, hat)
KINDS = {
    "warrior": ("#b9bcc9", "#7f8396", "helm"),
    "archer": ("#45a060", "#2e7a44", "hood"),
    "mage": ("#3a6fd0", "#2a4f98", "hat"),
    "priest": ("#f6e8c8", "#c9a56f", "mitre"),
}


def adventurer(d, x, y, s, kind="warrior", mood="wait", seated=True):
    """A chibi adventurer; (x, y) is the seat (or the feet when standing). About 210 units tall
    seated. mood: wait (flat mouth), sad (frown and sweat), happy (smile and blush)."""
    al, ash, hat = KINDS[kind]
    o = []
    hy = -150 if seated else -188
    by = 0 if seated else -40
    if not seated:
        for lx in (-24, 6):
            o.append(f'<rect x="{lx}" y="-46" width="18" height="44" rx="8" fill="{P["wood2"]}" stroke="{INK}" stroke-width="3.5"/>')
        o.append(f'<ellipse cx="0" cy="2" rx="50" ry="10" fill="{INK}" opacity="0.3"/>')
    # body (tunic) with its shade on the lower right
    body = f"M-44,{by} C-48,{by - 50} -40,{by - 92} 0,{by - 96} C40,{by - 92} 48,{by - 50} 44,{by} Z"
    clip = d.clip(f'<path d="{body}" transform="translate({f(x)},{f(y)}) scale({f(s)})"/>')
    o.append(f'<path d="{body}" fill="{al}"/>')
    o.append(f'</g><g clip-path="{clip}"><g transform="translate({f(x)},{f(y)}) scale({f(s)})">'
             f'<path d="M10,{by - 100} L60,{by - 100} L60,{by + 4} L-10,{by + 4} C14,{by - 30} 18,{by - 70} 10,{by - 100} Z" fill="{ash}"/></g></g>'
             f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">')
    o.append(f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    o.append(f'<path d="M-20,{by - 60} L20,{by - 60}" stroke="{P["wood1"]}" stroke-width="6"/>'
             f'<rect x="-8" y="{by - 66}" width="16" height="12" rx="3" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>')
    # arms
    for k in (-1, 1):
        o.append(f'<path d="M{k * 34},{by - 80} C{k * 52},{by - 60} {k * 50},{by - 36} {k * 40},{by - 22}" fill="none" stroke="{INK}" stroke-width="19" stroke-linecap="round"/>'
                 f'<path d="M{k * 34},{by - 80} C{k * 52},{by - 60} {k * 50},{by - 36} {k * 40},{by - 22}" fill="none" stroke="{al}" stroke-width="12" stroke-linecap="round"/>'
                 f'<circle cx="{k * 40}" cy="{by - 20}" r="9" fill="{P["skin"]}" stroke="{INK}" stroke-width="3"/>')
    # head
    o.append(f'<ellipse cx="0" cy="{hy}" rx="54" ry="50" fill="{P["skin"]}" stroke="{INK}" stroke-width="4"/>')
    o.append(f'<path d="M-54,{hy - 6} C-56,{hy - 60} 56,{hy - 60} 54,{hy - 6} C40,{hy - 24} 20,{hy - 30} 0,{hy - 20} C-20,{hy - 30} -40,{hy - 24} -54,{hy - 6} Z" fill="{P["wood3"]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    if hat == "helm":
        o.append(f'<path d="M-58,{hy - 14} C-60,{hy - 78} 60,{hy - 78} 58,{hy - 14} L40,{hy - 22} C20,{hy - 30} -20,{hy - 30} -40,{hy - 22} Z" fill="{d.lin([(0, "#e4e6ee"), (1, "#8a8ea0")])}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M0,{hy - 72} C10,{hy - 110} 40,{hy - 118} 54,{hy - 100} C36,{hy - 98} 20,{hy - 86} 8,{hy - 66} Z" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    elif hat == "hood":
        o.append(f'<path d="M-62,{hy + 10} C-70,{hy - 80} 70,{hy - 80} 62,{hy + 10} C52,{hy - 30} 30,{hy - 40} 0,{hy - 34} C-30,{hy - 40} -52,{hy - 30} -62,{hy + 10} Z" fill="{al}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    elif hat == "hat":
        o.append(f'<path d="M-76,{hy - 18} C-40,{hy - 34} 40,{hy - 34} 76,{hy - 18} C60,{hy - 8} -60,{hy - 8} -76,{hy - 18} Z" fill="{ash}" stroke="{INK}" stroke-width="4"/>'
                 f'<path d="M-40,{hy - 26} C-30,{hy - 80} -4,{hy - 120} 34,{hy - 138} C20,{hy - 100} 30,{hy - 60} 40,{hy - 26} Z" fill="{al}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="{sparkle_path(4, hy - 60, 12)}" fill="{P["gold3"]}"/>')
    else:  # mitre
        o.append(f'<path d="M-40,{hy - 24} L-30,{hy - 92} L0,{hy - 116} L30,{hy - 92} L40,{hy - 24} C20,{hy - 32} -20,{hy - 32} -40,{hy - 24} Z" fill="{al}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                 f'<path d="M0,{hy - 100} L0,{hy - 40} M-16,{hy - 72} L16,{hy - 72}" stroke="{P["gold2"]}" stroke-width="6"/>')
    # face
    ey = hy + 6
    if mood == "happy":
        o.append(f'<path d="M-30,{ey} Q-20,{ey - 12} -10,{ey} M10,{ey} Q20,{ey - 12} 30,{ey}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M-12,{ey + 20} Q0,{ey + 34} 12,{ey + 20} Z" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                 f'<ellipse cx="-34" cy="{ey + 16}" rx="10" ry="6" fill="{P["blush"]}" opacity="0.8"/>'
                 f'<ellipse cx="34" cy="{ey + 16}" rx="10" ry="6" fill="{P["blush"]}" opacity="0.8"/>')
    else:
        o.append(f'<ellipse cx="-20" cy="{ey}" rx="6" ry="9" fill="{INK}"/><ellipse cx="20" cy="{ey}" rx="6" ry="9" fill="{INK}"/>'
                 f'<circle cx="-22" cy="{ey - 3}" r="2.5" fill="{P["white"]}"/><circle cx="18" cy="{ey - 3}" r="2.5" fill="{P["white"]}"/>')
        if mood == "sad":
            o.append(f'<path d="M-10,{ey + 26} Q0,{ey + 18} 10,{ey + 26}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
                     f'<path d="M44,{hy - 30} C36,{hy - 16} 40,{hy - 6} 46,{hy - 6} C52,{hy - 6} 56,{hy - 16} 44,{hy - 30} Z" fill="#8fd0ff" stroke="{INK}" stroke-width="2.5"/>')
        else:
            o.append(f'<path d="M-8,{ey + 24} L8,{ey + 24}" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">{"".join(o)}</g>'


# ---------------------------------------------------------------- floor pieces


def table(d, cx, cy, s=1.0, service=False):
    """A round café table seen from the front-above; (cx, cy) is the centre of its top."""
    o = [f'<ellipse cx="0" cy="96" rx="70" ry="14" fill="{INK}" opacity="0.3"/>',
         f'<path d="M-12,20 L-14,84 L14,84 L12,20 Z" fill="{P["wood2"]}" stroke="{INK}" stroke-width="3.5"/>',
         f'<ellipse cx="0" cy="88" rx="44" ry="11" fill="{P["wood1"]}" stroke="{INK}" stroke-width="3.5"/>',
         f'<path d="M-104,0 C-104,30 -90,46 -80,50 L80,50 C90,46 104,30 104,0 Z" fill="{P["cream1"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M-100,22 C-60,40 60,40 100,22" fill="none" stroke="{P["crimson2"]}" stroke-width="6"/>',
         f'<ellipse cx="0" cy="0" rx="104" ry="34" fill="{P["cream3"]}" stroke="{INK}" stroke-width="4"/>',
         f'<ellipse cx="0" cy="0" rx="80" ry="22" fill="none" stroke="{P["cream0"]}" stroke-width="2"/>']
    if service:
        o.append(f'<ellipse cx="-40" cy="4" rx="22" ry="8" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5"/>'
                 f'<path d="M-54,-20 L-52,2 C-48,8 -32,8 -28,2 L-26,-20 Z" fill="{P["white"]}" stroke="{INK}" stroke-width="3"/>'
                 f'<ellipse cx="-40" cy="-20" rx="14" ry="5" fill="{P["wood3"]}" stroke="{INK}" stroke-width="2"/>'
                 f'<path d="M20,-2 L56,-2 L56,-22 L20,-22 Z" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M20,-22 L56,-22 L50,-30 L26,-30 Z" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                 f'<circle cx="38" cy="-36" r="6" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')
    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{"".join(o)}</g>'


def seated_customer(d, cx, cy, s=1.0, kind="warrior", mood="wait", service=False):
    """A customer sitting behind a table (table top centre at (cx, cy))."""
    return adventurer(d, cx, cy + 10 * s, s * 0.9, kind, mood) + table(d, cx, cy, s, service)


def hall(d, door_open=True):
    """The café hall seen from the front, simplified: back wall with the door at the top centre,
    a wooden floor below. Fills the picture window."""
    x, y, w, h = PIC
    wall_h = 200
    o = [f'<rect x="{x}" y="{y}" width="{w}" height="{wall_h + 10}" fill="{d.lin([(0, P["stone3"]), (1, P["stone2"])])}"/>']
    # stone courses on the back wall
    for i in range(5):
        yy = y + 30 + i * 40
        o.append(f'<path d="M{x},{yy} H{x + w}" stroke="{P["stone1"]}" stroke-width="3" opacity="0.6"/>')
        for j in range(12):
            xx = x + (j * 80 + (40 if i % 2 else 0))
            o.append(f'<path d="M{xx},{yy} V{yy + 40}" stroke="{P["stone1"]}" stroke-width="3" opacity="0.5"/>')
    # floor
    fy = y + wall_h
    o.append(f'<rect x="{x}" y="{fy}" width="{w}" height="{h - wall_h}" fill="{d.lin([(0, P["wood2"]), (1, P["wood1"])])}"/>')
    for i in range(9):
        yy = fy + 20 + i * i * 7 + i * 22
        o.append(f'<path d="M{x},{yy} H{x + w}" stroke="{P["wood0"]}" stroke-width="2.5" opacity="0.55"/>')
    o.append(f'<rect x="{x}" y="{fy - 6}" width="{w}" height="12" fill="{P["wood0"]}"/>')
    # the door: arched opening at the top centre
    dx, dw, dtop = W / 2, 150, y + 36
    arch = f"M{dx - dw / 2},{fy} V{dtop + 60} A{dw / 2},{60} 0 0 1 {dx + dw / 2},{dtop + 60} V{fy} Z"
    o.append(f'<path d="{arch}" fill="{P["stone0"]}" stroke="{INK}" stroke-width="10"/>')
    if door_open:
        o.append(f'<path d="{arch}" fill="{d.rad([(0, P["lamp3"]), (0.6, P["lamp1"]), (1, P["lamp0"])], cy=0.7)}"/>')
    else:
        o.append(f'<path d="{arch}" fill="{P["wood3"]}"/><path d="M{dx},{dtop} V{fy}" stroke="{INK}" stroke-width="4"/>')
    o.append(f'<path d="{arch}" fill="none" stroke="{P["gold2"]}" stroke-width="5"/>')
    # the aisle's warm light spilling on the floor
    o.append(f'<path d="M{dx - dw / 2},{fy} L{dx + dw / 2},{fy} L{dx + 130},{y + h} L{dx - 130},{y + h} Z" fill="{P["lamp2"]}" opacity="0.16"/>')
    # two wall lamps
    for lx in (x + 150, x + w - 150):
        o.append(f'<circle cx="{lx}" cy="{y + 110}" r="60" fill="{d.rad([(0, P["lamp2"], 0.7), (1, P["lamp1"], 0)])}"/>'
                 f'<path d="M{lx - 12},{y + 96} L{lx + 12},{y + 96} L{lx + 8},{y + 126} L{lx - 8},{y + 126} Z" fill="{P["lamp3"]}" stroke="{INK}" stroke-width="3"/>')
    return "".join(o)


# ---------------------------------------------------------------- UI bits


def plate(d, x, y, w, h, r=18, body=None):
    """A dark rounded plate with a gold rim (name plates, status plates)."""
    body = body or d.lin([(0, P["purple1"]), (1, P["purple0"])])
    return (rrect(x + 2, y + 6, w - 4, h, r, fill=INK, opacity="0.45", filter=d.blur(3))
            + rrect(x, y, w, h, r, fill=ui.gold_fill(d, x, y, w, h), stroke=INK, stroke_width=3)
            + rrect(x + 5, y + 5, w - 10, h - 10, max(r - 5, 3), fill=body))


def name_plate(d, cx, cy, text, size=30):
    w = ems(text) * size + 64
    return plate(d, cx - w / 2, cy - 26, w, 52, 16) + label(cx, cy + size * 0.36, text, size, P["cream3"], INK, 4)


def bar(d, x, y, w, h, frac, fill=None):
    """A rounded progress bar: dark trough, warm fill with a gloss, gold edge."""
    fill = fill or d.lin([(0, P["lamp2"]), (1, P["lamp0"])])
    r = h / 2
    o = [rrect(x, y, w, h, r, fill=P["stone0"], stroke=P["gold2"], stroke_width=3)]
    if frac > 0:
        fw = max(h, (w - 6) * frac)
        o.append(rrect(x + 3, y + 3, fw, h - 6, r - 3, fill=fill))
        o.append(rrect(x + 3 + r / 2, y + 5, fw - r, (h - 6) * 0.38, (h - 6) * 0.19, fill=P["white"], opacity="0.45"))
    o.append(rrect(x, y, w, h, r, fill="none", stroke=INK, stroke_width=2))
    return "".join(o)


def attr_glyph(d, cx, cy, r, attr):
    """The attribute's pictogram, white, filling a circle of radius r."""
    k = r / 30
    t = f'transform="translate({f(cx)},{f(cy)}) scale({f(k)})"'
    if attr == 1:  # flame
        return (f'<path {t} d="M0,-26 C14,-12 22,-2 20,10 C18,22 8,28 0,28 C-10,28 -20,20 -20,8 C-20,-4 -12,-8 -8,-16 '
                f'C-6,-8 -2,-4 2,-4 C4,-12 2,-18 0,-26 Z" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    if attr == 2:  # swirl
        return (f'<path {t} d="M-22,6 C-24,-14 -4,-26 12,-18 C24,-12 24,6 10,10 C0,13 -6,4 0,-2 M-24,18 C-8,24 14,22 24,12" '
                f'fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
                f'<path {t} d="M-22,6 C-24,-14 -4,-26 12,-18 C24,-12 24,6 10,10 C0,13 -6,4 0,-2 M-24,18 C-8,24 14,22 24,12" '
                f'fill="none" stroke="{P["white"]}" stroke-width="5.5" stroke-linecap="round"/>')
    if attr == 3:  # drop
        return (f'<path {t} d="M0,-26 C10,-10 20,2 20,12 C20,24 10,30 0,30 C-10,30 -20,24 -20,12 C-20,2 -10,-10 0,-26 Z" '
                f'fill="{P["white"]}" stroke="{INK}" stroke-width="2.5"/>'
                f'<path {t} d="M-10,10 C-10,18 -6,22 0,22" fill="none" stroke="{P["attr_water"]}" stroke-width="4" stroke-linecap="round"/>')
    if attr == 4:  # star
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 26 if i % 2 == 0 else 11
            pts.append(f"{f(rr * math.cos(a))},{f(rr * math.sin(a))}")
        return f'<path {t} d="M{" L".join(pts)} Z" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(14 * k)}" fill="none" stroke="{P["white"]}" stroke-width="{f(7 * k)}"/>'


def attr_badge(d, cx, cy, r, attr):
    """A round badge in the attribute's colour with its pictogram and a gold ring."""
    body = d.rad([(0, P["white"], 0.0), (0, ATTR[attr]), (1, ATTR_DARK[attr])], cy=0.3)
    return (f'<circle cx="{f(cx)}" cy="{f(cy + 4)}" r="{f(r)}" fill="{INK}" opacity="0.4" filter="{d.blur(3)}"/>'
            + ui.gold_ring(d, cx, cy, r, max(3, r * 0.14))
            + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.86)}" fill="{body}"/>'
            + f'<ellipse cx="{f(cx - r * 0.2)}" cy="{f(cy - r * 0.45)}" rx="{f(r * 0.45)}" ry="{f(r * 0.22)}" fill="{P["white"]}" opacity="0.35"/>'
            + attr_glyph(d, cx, cy, r * 0.7, attr))


def coin(d, cx, cy, r):
    g = d.rad([(0, P["gold4"]), (0.6, P["gold3"]), (1, P["gold1"])], cx=0.4, cy=0.35)
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.7)}" fill="none" stroke="{P["gold1"]}" stroke-width="2.5"/>'
            + label(cx, cy + r * 0.36, "G", r, P["gold1"], None, 0))


def coin_bag(d, cx, cy, s=1.0):
    """The payment icon: a bulging coin bag with a G and a bright burst behind it."""
    burst = []
    for i in range(12):
        a = i * math.pi / 6
        burst.append(f"{f(70 * math.cos(a))},{f(70 * math.sin(a))} {f(40 * math.cos(a + 0.26))},{f(40 * math.sin(a + 0.26))}")
    bag = d.lin([(0, P["wood4"]), (1, P["wood2"])])
    o = [f'<path d="M{" L".join(burst)} Z" fill="{P["lamp2"]}" opacity="0.85"/>',
         f'<path d="M-44,10 C-50,-20 -24,-34 -14,-36 L-20,-52 C-8,-46 8,-46 20,-52 L14,-36 C24,-34 50,-20 44,10 C40,44 -40,44 -44,10 Z" fill="{bag}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M-18,-36 C-6,-32 6,-32 18,-36" fill="none" stroke="{P["gold2"]}" stroke-width="6" stroke-linecap="round"/>',
         f'<circle cx="0" cy="6" r="20" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3"/>',
         label(0, 16, "G", 28, P["gold0"], None, 0),
         f'<ellipse cx="-24" cy="-10" rx="8" ry="12" fill="{P["white"]}" opacity="0.35"/>']
    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{"".join(o)}</g>'


def stamina_heart(d, cx, cy, s=1.0):
    """The stamina icon: a pink heart with a small bat wing."""
    g = d.rad([(0, P["crimson4"]), (1, P["crimson2"])], cx=0.35, cy=0.3)
    return (f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">'
            f'<path d="{bat_wing_path(0.42)}" transform="translate(14,-6) rotate(-10)" fill="{P["purple2"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="{heart_path(0, 0, 26)}" fill="{g}" stroke="{INK}" stroke-width="3.5"/>'
            f'<ellipse cx="-10" cy="-12" rx="7" ry="5" fill="{P["white"]}" opacity="0.6"/></g>')


def status_plate(d, x, y, w, h, icon, text, size=40, note=None):
    """One inset plate of the status bar: an icon at the left and a gold number."""
    o = [plate(d, x, y, w, h, 20)]
    if icon:
        o.append(icon)
    o.append(label(x + w / 2 + 24, y + h / 2 + size * 0.36 - (12 if note else 0), text, size, P["gold4"], INK, 6))
    if note:
        o.append(label(x + w / 2 + 24, y + h - 14, note, 26, P["cream2"], INK, 3))
    return "".join(o)


def status_bar(d, y, gold="12,345G", target="18000G", stamina="10/7", note="回復まで12秒"):
    """The top strip, zoomed: gold, the stage target and stamina with its countdown."""
    x, w = PIC[0] + 9, PIC[2] - 18
    o = [f'<rect x="{x}" y="{y}" width="{w}" height="124" fill="{d.lin([(0, P["purple2"]), (1, P["purple0"])])}"/>',
         f'<rect x="{x}" y="{y + 118}" width="{w}" height="8" fill="{ui.gold_fill(d, x, y + 118, w, 8)}"/>',
         f'<rect x="{x}" y="{y + 126}" width="{w}" height="3" fill="{INK}" opacity="0.6"/>']
    o.append(status_plate(d, x + 14, y + 16, 300, 92, coin(d, x + 58, y + 62, 26), gold, 38))
    o.append(status_plate(d, x + 324, y + 16, 196, 92, None, target, 34, "目標"))
    o.append(status_plate(d, x + 530, y + 16, 280, 92, stamina_heart(d, x + 576, y + 62, 1.0), stamina, 38, note))
    return "".join(o)


def roster(d, y, slots, tab=0, tabs=(0, 1, 2, 3, 4), masked=()):
    """The bottom roster panel, zoomed: a row of attribute tabs above a row of succubus slots.
    slots: attributes of the succubi shown; returns the SVG and the slot centres."""
    x, w = PIC[0] + 9, PIC[2] - 18
    o = [f'<rect x="{x}" y="{y}" width="{w}" height="{PIC[1] + PIC[3] - y}" fill="{d.lin([(0, P["wood2"]), (1, P["wood0"])])}"/>',
         f'<rect x="{x}" y="{y}" width="{w}" height="{PIC[1] + PIC[3] - y}" fill="{ui.damask(d, P["gold4"], 0.06)}"/>',
         f'<rect x="{x}" y="{y - 4}" width="{w}" height="9" fill="{ui.gold_fill(d, x, y - 4, w, 9)}"/>']
    words = ["無", "火", "風", "水", "他"]
    tw = 140
    for i, a in enumerate(tabs):
        tx = x + 30 + i * (tw + 16)
        on = a == tab
        ty = y + 14 - (6 if on else 0)
        col = ATTR[a] if a < 4 else P["purple3"]
        body = d.lin([(0, col), (1, ATTR_DARK[a] if a < 4 else P["purple1"])])
        o.append(rrect(tx, ty, tw, 62 + (6 if on else 0), 16, fill=ui.gold_fill(d, tx, ty, tw, 68) if on else P["gold1"], stroke=INK, stroke_width=3))
        o.append(rrect(tx + 5, ty + 5, tw - 10, 52 + (6 if on else 0), 12, fill=body, opacity="1" if on else "0.55"))
        o.append(label(tx + tw / 2, ty + 46, words[a], 36, P["white"], INK, 5))
    centres = []
    sy = y + 146
    for i, a in enumerate(slots):
        cx = x + 100 + i * 160
        centres.append((cx, sy))
        o.append(f'<circle cx="{cx}" cy="{sy + 4}" r="66" fill="{INK}" opacity="0.4"/>')
        o.append(rrect(cx - 66, sy - 66, 132, 132, 24, fill=P["stone1"], stroke=P["gold2"], stroke_width=4))
        o.append(girl_icon(d, cx, sy, 58, a))
        if i in masked:
            o.append(rrect(cx - 62, sy - 62, 124, 124, 22, fill=INK, opacity="0.72"))
            o.append(label(cx, sy + 12, "接客中", 32, P["cream3"], INK, 4))
    return "".join(o), centres


# ---------------------------------------------------------------- pointers and marks


def hand(d, x, y, angle=0, s=1.0):
    """A pointing hand (white glove) with its fingertip at (x, y); angle turns it (degrees,
    0 = finger straight up)."""
    glove, shade = P["white"], "#d9d2e6"
    o = [f'<path d="M-13,8 C-13,-4 13,-4 13,8 L14,78 L-14,78 Z" fill="{glove}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M-36,70 C-38,62 -26,58 -14,64 L48,62 C60,62 64,72 62,84 L60,138 C58,156 44,166 24,166 L-10,166 C-30,166 -42,150 -42,132 Z" fill="{glove}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M14,66 C26,62 34,68 34,80 M34,70 C44,64 54,70 54,82" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
         f'<path d="M-40,100 C-58,92 -66,108 -56,118 L-38,134" fill="{glove}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M30,100 C44,120 44,140 30,160 L50,160 C60,140 60,110 54,90 Z" fill="{shade}"/>',
         f'<path d="M-36,158 L52,158 L50,190 L-34,190 Z" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M-34,170 L50,170" stroke="{P["gold3"]}" stroke-width="4"/>',
         f'<ellipse cx="-4" cy="14" rx="5" ry="9" fill="{P["white"]}"/>']
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(angle)}) scale({f(s)})">'
            f'<g transform="translate(6,10)" opacity="0.35">{"".join(o).replace(glove, INK).replace(shade, INK)}</g>'
            f'{"".join(o)}</g>')


def tap(x, y, r=34, color=None):
    """Ripple rings where a finger taps."""
    c = color or P["lamp2"]
    return (f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="none" stroke="{c}" stroke-width="6" opacity="0.9"/>'
            f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 1.6)}" fill="none" stroke="{c}" stroke-width="4" opacity="0.5"/>'
            + "".join(f'<path d="M{f(x + math.cos(a) * r * 2.0)},{f(y + math.sin(a) * r * 2.0)} L{f(x + math.cos(a) * r * 2.5)},{f(y + math.sin(a) * r * 2.5)}" '
                      f'stroke="{c}" stroke-width="6" stroke-linecap="round"/>' for a in (-2.4, -1.57, -0.75)))


def arrow(p0, c, p1, color=None, width=12, dashed=True, head=30):
    """A curved arrow from p0 to p1 bending towards c, with an outlined head at p1."""
    color = color or P["gold3"]
    ang = math.atan2(p1[1] - c[1], p1[0] - c[0])
    # stop the shaft inside the head
    e = (p1[0] - math.cos(ang) * head * 0.8, p1[1] - math.sin(ang) * head * 0.8)
    d_ = f"M{f(p0[0])},{f(p0[1])} Q{f(c[0])},{f(c[1])} {f(e[0])},{f(e[1])}"
    dash = f' stroke-dasharray="{f(width * 1.6)} {f(width * 1.1)}"' if dashed else ""
    hp = []
    for da in (0, 2.5, -2.5):
        rr = 0 if da == 0 else head
        hp.append((p1[0] + math.cos(ang + da) * rr, p1[1] + math.sin(ang + da) * rr))
    hd = f"M{f(hp[0][0])},{f(hp[0][1])} L{f(hp[1][0])},{f(hp[1][1])} L{f(hp[2][0])},{f(hp[2][1])} Z"
    return (f'<path d="{d_}" fill="none" stroke="{INK}" stroke-width="{f(width + 7)}" stroke-linecap="round"{dash}/>'
            f'<path d="{d_}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round"{dash}/>'
            f'<path d="{hd}" fill="{color}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


def sparkles(pts, color=None):
    color = color or P["gold4"]
    return "".join(f'<path d="{sparkle_path(x, y, r)}" fill="{color}"/>' for x, y, r in pts)


def bubble(d, cx, cy, w, h, tail=(0, 1), fill=None):
    """A rounded speech bubble centred at (cx, cy) with a tail pointing along `tail`."""
    fill = fill or P["cream3"]
    tx, ty = cx + tail[0] * (w / 2 + 22), cy + tail[1] * (h / 2 + 22)
    bx, by = cx + tail[0] * (w / 2 - 8), cy + tail[1] * (h / 2 - 8)
    px_, py_ = -tail[1] * 16, tail[0] * 16
    t = f"M{f(bx + px_)},{f(by + py_)} L{f(tx)},{f(ty)} L{f(bx - px_)},{f(by - py_)} Z"
    return (f'<path d="{t}" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            + rrect(cx - w / 2, cy - h / 2, w, h, min(h / 2, 30), fill=fill, stroke=INK, stroke_width=4)
            + f'<path d="{t}" fill="{fill}"/>')


def waiting_bubble(d, cx, cy):
    """The bubble above a waiting customer: a cup and a heart."""
    return (bubble(d, cx, cy, 100, 84, (0, 1))
            + f'<path d="M{cx - 26},{cy - 12} L{cx - 22},{cy + 18} C{cx - 18},{cy + 26} {cx + 2},{cy + 26} {cx + 6},{cy + 18} L{cx + 10},{cy - 12} Z" fill="{P["white"]}" stroke="{INK}" stroke-width="3"/>'
            + f'<path d="M{cx + 10},{cy - 4} C{cx + 22},{cy - 4} {cx + 22},{cy + 12} {cx + 8},{cy + 12}" fill="none" stroke="{INK}" stroke-width="3"/>'
            + f'<ellipse cx="{cx - 8}" cy="{cy - 12}" rx="18" ry="5" fill="{P["wood3"]}" stroke="{INK}" stroke-width="2"/>'
            + f'<path d="{heart_path(cx + 26, cy - 20, 11)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2.5"/>')


def glow(d, cx, cy, r, color=None, opacity=0.8):
    color = color or P["lamp2"]
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{d.rad([(0, color, opacity), (0.5, color, opacity * 0.5), (1, color, 0)])}"/>'


def caption(cx, cy, text, size=34, fill=None):
    """A short label in the picture (gold on dark, outlined)."""
    return label(cx, cy, text, size, fill or P["gold4"], INK, size / 7)


def chip(d, cx, cy, text, size=32, body=None):
    """A pill with a label, e.g. a multiplier or "-3"."""
    w = ems(text) * size + 40
    h = size + 26
    body = body or P["crimson2"]
    return (rrect(cx - w / 2, cy - h / 2 + 5, w, h, h / 2, fill=INK, opacity="0.4")
            + rrect(cx - w / 2, cy - h / 2, w, h, h / 2, fill=body, stroke=INK, stroke_width=3)
            + rrect(cx - w / 2 + 4, cy - h / 2 + 4, w - 8, h - 8, h / 2 - 4, fill="none", stroke=P["gold3"], stroke_width=2, opacity="0.7")
            + label(cx, cy + size * 0.36, text, size, P["white"], INK, size / 7))


def hearts(d, cx, cy, s=1.0):
    """The favourable reaction: a little burst of hearts and sparkles."""
    o = []
    for x, y, r, c in ((-26, 8, 20, "crimson3"), (22, -14, 16, "crimson4"), (6, 30, 12, "crimson2")):
        o.append(f'<path d="{heart_path(x, y, r)}" fill="{P[c]}" stroke="{INK}" stroke-width="3"/>')
    o.append(f'<path d="{sparkle_path(38, 22, 12)}" fill="{P["gold4"]}"/><path d="{sparkle_path(-40, -24, 10)}" fill="{P["gold4"]}"/>')
    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{"".join(o)}</g>'


def storm(d, cx, cy, s=1.0):
    """The unfavourable reaction: a small storm cloud with a zigzag and a sweat drop."""
    o = [f'<path d="M-40,10 C-56,10 -56,-14 -38,-14 C-38,-34 -10,-40 0,-24 C10,-40 42,-34 38,-12 C56,-12 56,10 40,10 Z" '
         f'fill="{P["stone4"]}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>',
         f'<path d="M-6,10 L-14,30 L-2,28 L-10,48 L12,22 L0,24 L6,10 Z" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
         f'<path d="M34,22 C28,32 30,40 36,40 C42,40 44,32 34,22 Z" fill="#8fd0ff" stroke="{INK}" stroke-width="2.5"/>']
    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{"".join(o)}</g>'


REGISTER = [  # body (light, shade), trim, gems
    (P["wood3"], P["wood2"], P["wood1"], None),
    (P["gold2"], P["gold1"], P["gold0"], None),
    (P["gold3"], P["gold2"], P["gold1"], P["crimson3"]),
]


def register(d, cx, cy, s=1.0, grade=0, shown="0"):
    """The cash register on its counter; (cx, cy) is the bottom centre of the counter."""
    light, shade, trim, gem = REGISTER[grade]
    body = d.lin([(0, light), (1, shade)])
    o = [f'<ellipse cx="0" cy="6" rx="170" ry="16" fill="{INK}" opacity="0.3"/>',
         # counter
         f'<path d="M-160,-60 L160,-60 L150,0 L-150,0 Z" fill="{P["wood2"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<rect x="-170" y="-76" width="340" height="20" rx="6" fill="{P["wood4"]}" stroke="{INK}" stroke-width="4"/>',
         f'<path d="M-140,-40 H140" stroke="{P["wood1"]}" stroke-width="3"/>',
         # drawer and body
         f'<rect x="-104" y="-110" width="208" height="38" rx="8" fill="{shade}" stroke="{INK}" stroke-width="4"/>',
         f'<rect x="-20" y="-96" width="40" height="10" rx="5" fill="{trim}"/>',
         f'<path d="M-96,-110 L-80,-200 L80,-200 L96,-110 Z" fill="{body}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>']
    for row in range(3):
        for col in range(4):
            x = -58 + col * 32 + (row * 4 - 4)
            y = -186 + row * 24
            o.append(f'<rect x="{x}" y="{y}" width="24" height="16" rx="4" fill="{P["cream3"]}" stroke="{INK}" stroke-width="2.5"/>')
    # top part: the number window and a bell
    o.append(f'<path d="M-70,-200 L-64,-262 L64,-262 L70,-200 Z" fill="{body}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
             f'<rect x="-50" y="-252" width="100" height="40" rx="6" fill="{P["stone0"]}" stroke="{trim}" stroke-width="3"/>')
    o.append(label(0, -220, shown, 30, P["lamp2"], None, 0))
    o.append(f'<path d="M-20,-262 C-20,-292 20,-292 20,-262 Z" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3.5"/>'
             f'<circle cx="0" cy="-294" r="6" fill="{P["gold3"]}" stroke="{INK}" stroke-width="3"/>')
    if gem:
        for x in (-80, 0, 80):
            o.append(f'<path d="M{x},-124 L{x + 10},-112 L{x},-100 L{x - 10},-112 Z" fill="{gem}" stroke="{INK}" stroke-width="2"/>')
        o.append(f'<path d="{sparkle_path(-60, -240, 14)}" fill="{P["white"]}"/>')
    o.append(f'<path d="M-76,-194 L-70,-150" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.4"/>')
    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{"".join(o)}</g>'


def clock(d, cx, cy, r):
    """A round clock face with hands at ten past."""
    return (f'<circle cx="{f(cx)}" cy="{f(cy + 5)}" r="{f(r)}" fill="{INK}" opacity="0.4"/>'
            + ui.gold_ring(d, cx, cy, r, 8)
            + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 8)}" fill="{P["cream3"]}"/>'
            + "".join(f'<circle cx="{f(cx + math.cos(a) * (r - 22))}" cy="{f(cy + math.sin(a) * (r - 22))}" r="4" fill="{INK}"/>'
                      for a in [i * math.pi / 6 for i in range(12)])
            + f'<path d="M{f(cx)},{f(cy)} L{f(cx)},{f(cy - r * 0.6)} M{f(cx)},{f(cy)} L{f(cx + r * 0.42)},{f(cy + r * 0.1)}" '
              f'stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="7" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>')


def menu_glyph(cx, cy, r, kind):
    """Small white pictograms of the side menu: unit, enhance, map, book, option."""
    k = r / 30
    t = f'transform="translate({f(cx)},{f(cy)}) scale({f(k)})"'
    line = f'fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"'
    top = f'fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'
    if kind == "enhance":
        d_ = "M0,24 V-22 M-18,-4 L0,-24 L18,-4"
    elif kind == "map":
        d_ = "M-24,-16 L-8,-22 L8,-16 L24,-22 V18 L8,24 L-8,18 L-24,24 Z M-8,-22 V18 M8,-16 V24"
    elif kind == "book":
        d_ = "M0,-14 C-8,-20 -18,-20 -26,-16 V20 C-18,16 -8,16 0,22 C8,16 18,16 26,20 V-16 C18,-20 8,-20 0,-14 Z M0,-14 V22"
    elif kind == "option":
        d_ = " ".join(f"M{f(math.cos(a) * 14)},{f(math.sin(a) * 14)} L{f(math.cos(a) * 24)},{f(math.sin(a) * 24)}"
                      for a in [i * math.pi / 4 for i in range(8)]) + " M10,0 A10,10 0 1 1 -10,0 A10,10 0 1 1 10,0"
    else:  # unit: two heads and shoulders
        d_ = "M-12,-8 A8,8 0 1 1 -12.1,-8 M-28,20 C-26,4 2,4 4,20 M14,-12 A8,8 0 1 1 13.9,-12 M2,12 C6,0 28,0 30,16"
    return f'<path {t} d="{d_}" {line}/><path {t} d="{d_}" {top}/>'


def side_icon(d, cx, cy, r, word, kind, lit=False):
    body = d.rad([(0, P["crimson3"] if lit else P["purple3"]), (1, P["crimson1"] if lit else P["purple1"])], cy=0.3)
    return (f'<circle cx="{f(cx)}" cy="{f(cy + 5)}" r="{f(r)}" fill="{INK}" opacity="0.45" filter="{d.blur(3)}"/>'
            + ui.gold_ring(d, cx, cy, r, 7)
            + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 7)}" fill="{body}"/>'
            + menu_glyph(cx, cy - r * 0.2, r * 0.42, kind)
            + label(cx, cy + r * 0.62, word, max(24, r * 0.42), P["white"], INK, 4))


def ui_button(d, cx, cy, w, h, text, ramp=None, size=38):
    """A UI-kit button centred at (cx, cy) with its label."""
    ramp = ramp or ui.CRIMSON
    return (f'<g transform="translate({f(cx - w / 2)},{f(cy - h / 2)})">{ui.button(d, w, h, min(44, h * 0.4), ramp)}</g>'
            + label(cx, cy - 3 + size * 0.36 - 6, text, size, P["white"], INK, size / 7))


def gem(d, cx, cy, r, lit=True):
    """A skill-point gem (pink-gold); unlit ones are dark empty sockets."""
    pts = f"M{f(cx)},{f(cy - r)} L{f(cx + r * 0.8)},{f(cy - r * 0.2)} L{f(cx)},{f(cy + r)} L{f(cx - r * 0.8)},{f(cy - r * 0.2)} Z"
    if not lit:
        return f'<path d="{pts}" fill="{P["stone0"]}" stroke="{P["gold1"]}" stroke-width="3" stroke-linejoin="round"/>'
    g = d.lin([(0, P["crimson4"]), (0.5, P["crimson3"]), (1, P["purple3"])])
    return (f'<path d="{pts}" fill="{g}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{f(cx - r * 0.8)},{f(cy - r * 0.2)} L{f(cx + r * 0.8)},{f(cy - r * 0.2)}" stroke="{P["gold3"]}" stroke-width="2"/>'
            f'<path d="{sparkle_path(cx - r * 0.3, cy - r * 0.45, r * 0.35)}" fill="{P["white"]}"/>')


def crystal(d, cx, cy, s=1.0):
    """The skill item a shining customer leaves: a pink crystal with sparkles."""
    g = d.lin([(0, P["crimson4"]), (0.6, P["crimson3"]), (1, P["purple2"])], x2=1)
    o = [f'<path d="M0,-60 L30,-16 L18,50 L-18,50 L-30,-16 Z" fill="{g}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
         f'<path d="M0,-60 L0,50 M-30,-16 L30,-16" stroke="{P["crimson4"]}" stroke-width="3"/>',
         f'<path d="M-10,-40 L-20,-14" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>',
         f'<path d="{sparkle_path(38, -46, 14)}" fill="{P["gold4"]}"/><path d="{sparkle_path(-40, 30, 10)}" fill="{P["gold4"]}"/>']
    return f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{"".join(o)}</g>'


def skill_button(d, cx, cy, r, lit=True):
    """The table's skill button: a round crimson plate with a sparkle, glowing when usable."""
    out = glow(d, cx, cy, r * 2.1, P["crimson4"], 0.7) if lit else ""
    body = d.rad([(0, P["crimson3"]), (1, P["crimson1"])], cy=0.3)
    return (out + ui.gold_ring(d, cx, cy, r, 6)
            + f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 6)}" fill="{body}"/>'
            + f'<path d="{sparkle_path(cx, cy - r * 0.16, r * 0.55)}" fill="{P["gold4"]}" stroke="{INK}" stroke-width="2"/>'
            + label(cx, cy + r * 0.6, "スキル", max(24, r * 0.36), P["white"], INK, 4))


def ring(d, cx, cy, r, width, frac, color=None):
    """A round gauge filled clockwise from the top."""
    color = color or P["crimson3"]
    o = [f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{INK}" stroke-width="{f(width + 8)}"/>',
         f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{P["stone0"]}" stroke-width="{f(width)}"/>']
    if frac > 0:
        c = 2 * math.pi * r
        o.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{color}" stroke-width="{f(width - 4)}" '
                 f'stroke-dasharray="{f(c * frac)} {f(c)}" transform="rotate(-90 {f(cx)} {f(cy)})" stroke-linecap="round"/>')
    return "".join(o)
