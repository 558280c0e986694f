"""Chibi succubus template: one figure from a handful of parameters.

Coordinates: feet centre at (0, 0), up is negative y, the figure about 300 units tall
(head ~ 2/5 of the height). figure(doc, x, y, scale, look) draws it in colour;
silhouette(...) draws the same outline as one flat shape with a rim of light (backlit).
"""
from kit import P, f, bat_wing_path, wing_bones, heart_path

DEFAULT = {
    "hair": "long",  # long | bob | twintails | ponytail
    "hair_color": ("#7a3fb0", "#4e2280"),  # (light, shade)
    "eyes": "#e2456f",
    "horns": "curl",  # curl | straight | small
    "horn_color": ("#3a2448", "#1f1029"),
    "wings": 1.0,  # wing scale; 0 = none
    "wing_color": ("#6a2a86", "#3e1556"),
    "tail": True,
    "outfit": ("#b01f45", "#7d1331"),  # dress (light, shade)
    "apron": True,
    "accessory": "ribbon",  # ribbon | flower | hairpin | none
    "accessory_color": "#f5d37a",
    "pose": "stand",  # stand | wave
}

HEAD = (0, -205)
HEAD_R = (64, 60)


def look(**kw):
    out = dict(DEFAULT)
    out.update(kw)
    return out


def _horns(kind):
    hx, hy = HEAD
    if kind == "straight":
        one = f"M{hx - 30},{hy - 50} L{hx - 46},{hy - 104} L{hx - 14},{hy - 56} Z"
    elif kind == "small":
        one = f"M{hx - 32},{hy - 48} Q{hx - 46},{hy - 78} {hx - 36},{hy - 84} Q{hx - 28},{hy - 64} {hx - 14},{hy - 56} Z"
    else:
        one = (f"M{hx - 34},{hy - 46} C{hx - 58},{hy - 70} {hx - 62},{hy - 98} {hx - 44},{hy - 112} "
               f"C{hx - 46},{hy - 92} {hx - 34},{hy - 74} {hx - 12},{hy - 58} Z")
    return [one, f'{one}" transform="scale(-1,1)']


def _hair_back(kind):
    hx, hy = HEAD
    if kind == "bob":
        return [f"M{hx - 70},{hy} C{hx - 76},{hy - 80} {hx + 76},{hy - 80} {hx + 70},{hy} "
                f"C{hx + 72},{hy + 40} {hx + 54},{hy + 58} {hx + 40},{hy + 56} L{hx - 40},{hy + 56} "
                f"C{hx - 54},{hy + 58} {hx - 72},{hy + 40} {hx - 70},{hy} Z"]
    if kind == "twintails":
        tail = (f"M{hx - 56},{hy - 30} C{hx - 120},{hy - 20} {hx - 116},{hy + 90} {hx - 84},{hy + 130} "
                f"C{hx - 90},{hy + 80} {hx - 70},{hy + 30} {hx - 52},{hy + 10} Z")
        return [f"M{hx - 68},{hy} C{hx - 74},{hy - 84} {hx + 74},{hy - 84} {hx + 68},{hy} L{hx + 60},{hy + 40} L{hx - 60},{hy + 40} Z",
                tail, f'{tail}" transform="scale(-1,1)']
    if kind == "ponytail":
        return [f"M{hx - 68},{hy} C{hx - 74},{hy - 84} {hx + 74},{hy - 84} {hx + 68},{hy} L{hx + 60},{hy + 40} L{hx - 60},{hy + 40} Z",
                f"M{hx + 40},{hy - 50} C{hx + 120},{hy - 60} {hx + 110},{hy + 60} {hx + 80},{hy + 110} "
                f"C{hx + 84},{hy + 50} {hx + 70},{hy} {hx + 46},{hy - 20} Z"]
    return [f"M{hx - 70},{hy} C{hx - 76},{hy - 84} {hx + 76},{hy - 84} {hx + 70},{hy} "
            f"C{hx + 78},{hy + 70} {hx + 84},{hy + 120} {hx + 70},{hy + 150} L{hx - 70},{hy + 150} "
            f"C{hx - 84},{hy + 120} {hx - 78},{hy + 70} {hx - 70},{hy} Z"]


def _fringe():
    hx, hy = HEAD
    return (f"M{hx - 68},{hy + 6} C{hx - 72},{hy - 92} {hx + 72},{hy - 92} {hx + 68},{hy + 6} "
            f"C{hx + 50},{hy - 18} {hx + 40},{hy - 24} {hx + 28},{hy - 8} C{hx + 20},{hy - 30} {hx + 4},{hy - 34} {hx - 6},{hy - 12} "
            f"C{hx - 18},{hy - 34} {hx - 40},{hy - 30} {hx - 44},{hy - 6} C{hx - 52},{hy - 20} {hx - 60},{hy - 10} {hx - 68},{hy + 6} Z")


def _body(lk):
    dress = "M-26,-146 C-40,-140 -44,-120 -46,-100 L-62,-36 C-40,-28 40,-28 62,-36 L46,-100 C44,-120 40,-140 26,-146 Z"
    arm_l = "M-30,-136 C-52,-120 -56,-96 -50,-80"
    if lk["pose"] == "wave":
        arm_r = "M30,-136 C52,-150 62,-176 58,-198"
    else:
        arm_r = "M30,-136 C52,-120 56,-96 50,-80"
    return dress, arm_l, arm_r


def _tail():
    return "M0,-70 C60,-60 96,-40 90,-4 C86,20 110,30 118,14"


def silhouette(doc, x, y, scale, lk, fill, rim, rim_width=4):
    """The figure's outline as one flat colour, with a soft rim of light around it."""
    parts = []
    if lk["wings"]:
        for flip in (False, True):
            k = -1 if flip else 1
            parts.append(f'<path d="{bat_wing_path(lk["wings"] * 1.1, flip)}" transform="translate({k * 18},-120) rotate({-30 * k})"/>')
    if lk["tail"]:
        parts.append(f'<path d="{_tail()}" fill="none" stroke="{fill}" stroke-width="9" stroke-linecap="round"/>')
        parts.append(f'<path d="{heart_path(0, 0, 13)}" transform="translate(122,8) rotate(-140)"/>')
    for h in _hair_back(lk["hair"]):
        parts.append(f'<path d="{h}"/>')
    for h in _horns(lk["horns"]):
        parts.append(f'<path d="{h}"/>')
    dress, arm_l, arm_r = _body(lk)
    parts.append(f'<path d="{dress}"/>')
    for a in (arm_l, arm_r):
        parts.append(f'<path d="{a}" fill="none" stroke="{fill}" stroke-width="18" stroke-linecap="round"/>')
    parts.append(f'<rect x="-22" y="-44" width="16" height="44" rx="8"/><rect x="6" y="-44" width="16" height="44" rx="8"/>')
    parts.append(f'<ellipse cx="{HEAD[0]}" cy="{HEAD[1]}" rx="{HEAD_R[0]}" ry="{HEAD_R[1]}"/>')
    if lk["accessory"] == "ribbon":
        parts.append(f'<path d="M40,-262 L70,-284 L74,-250 Z M40,-262 L16,-290 L10,-258 Z"/>')
    g = "".join(parts)
    halo = doc.glow(rim_width, rim, 0.85, 0.3)
    return (f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})" fill="{fill}" filter="{halo}">{g}</g>')


def _two_tone(doc, path, light, shade, shade_shape, ink_w=4):
    """A filled, outlined shape with its shade tone clipped inside it (lower right)."""
    clip = doc.clip(f'<path d="{path}"/>')
    return (f'<path d="{path}" fill="{light}"/>'
            f'<g clip-path="{clip}"><path d="{shade_shape}" fill="{shade}"/></g>'
            f'<path d="{path}" fill="none" stroke="{P["ink"]}" stroke-width="{ink_w}" stroke-linejoin="round"/>')


def _eye(doc, x, y, iris):
    g = doc.lin([(0, P["ink"]), (0.45, iris), (1, P["white"])])
    return (f'<ellipse cx="{x}" cy="{y}" rx="13" ry="17" fill="{g}" stroke="{P["ink"]}" stroke-width="3"/>'
            f'<ellipse cx="{x}" cy="{y + 2}" rx="6" ry="9" fill="{P["ink"]}" opacity="0.8"/>'
            f'<circle cx="{x - 4}" cy="{y - 7}" r="5" fill="{P["white"]}"/>'
            f'<circle cx="{x + 5}" cy="{y + 7}" r="2.5" fill="{P["white"]}"/>')


def figure(doc, x, y, scale, lk):
    """The succubus in colour: outlines in ink, two tones per part, one highlight."""
    ink = P["ink"]
    hl, hs = lk["hair_color"]
    ol, os_ = lk["outfit"]
    out = [f'<ellipse cx="0" cy="2" rx="62" ry="13" fill="{ink}" opacity="0.3"/>']
    hx, hy = HEAD
    # wings and tail behind everything
    if lk["wings"]:
        wl, ws = lk["wing_color"]
        for flip in (False, True):
            k = -1 if flip else 1
            g = doc.lin([(0, wl), (1, ws)])
            out.append(f'<g transform="translate({k * 18},-120) rotate({-30 * k})">'
                       f'<path d="{bat_wing_path(lk["wings"] * 1.1, flip)}" fill="{g}" stroke="{ink}" stroke-width="4" stroke-linejoin="round"/>'
                       f'<path d="{wing_bones(lk["wings"] * 1.1, flip)}" fill="none" stroke="{ws}" stroke-width="2.5" stroke-linecap="round"/></g>')
    if lk["tail"]:
        wl, ws = lk["wing_color"]
        out.append(f'<path d="{_tail()}" fill="none" stroke="{ink}" stroke-width="13" stroke-linecap="round"/>'
                   f'<path d="{_tail()}" fill="none" stroke="{ws}" stroke-width="6" stroke-linecap="round"/>'
                   f'<path d="{heart_path(0, 0, 13)}" transform="translate(122,8) rotate(-140)" fill="{ws}" stroke="{ink}" stroke-width="3.5"/>')
    for h in _hair_back(lk["hair"]):
        out.append(f'<path d="{h}" fill="{hs}" stroke="{ink}" stroke-width="4" stroke-linejoin="round"/>')
    # legs and shoes
    for lx in (-22, 6):
        out.append(f'<rect x="{lx}" y="-44" width="16" height="40" rx="7" fill="{P["skin"]}" stroke="{ink}" stroke-width="3"/>'
                   f'<path d="M{lx - 3},-6 Q{lx + 8},-16 {lx + 19},-6 L{lx + 19},2 L{lx - 3},2 Z" fill="{os_}" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>')
    dress, arm_l, arm_r = _body(lk)
    out.append(_two_tone(doc, dress, ol, os_, "M10,-150 L80,-150 L80,-20 L-20,-20 C10,-60 14,-110 10,-150 Z"))
    if lk["apron"]:
        apron = "M-30,-104 L30,-104 L42,-44 C20,-36 -20,-36 -42,-44 Z"
        out.append(f'<path d="{apron}" fill="{P["cream3"]}" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<path d="M-38,-48 C-20,-40 20,-40 38,-48" fill="none" stroke="{P["cream0"]}" stroke-width="3"/>'
                   f'<path d="M-16,-140 L16,-140 L18,-104 L-18,-104 Z" fill="{P["cream3"]}" stroke="{ink}" stroke-width="3"/>'
                   f'<path d="{heart_path(0, -122, 7)}" fill="{ol}"/>')
    # arms: sleeves then skin
    for a in (arm_l, arm_r):
        out.append(f'<path d="{a}" fill="none" stroke="{ink}" stroke-width="20" stroke-linecap="round"/>'
                   f'<path d="{a}" fill="none" stroke="{P["skin"]}" stroke-width="13" stroke-linecap="round"/>')
    for sx in (-30, 30):
        out.append(f'<circle cx="{sx}" cy="-136" r="15" fill="{ol}" stroke="{ink}" stroke-width="3"/>')
    # face
    face = f"M{hx - 64},{hy} A64,60 0 1 1 {hx + 64},{hy} A64,60 0 1 1 {hx - 64},{hy} Z"
    out.append(_two_tone(doc, face, P["skin"], P["skin_shade"], f"M{hx + 30},{hy - 70} C{hx + 60},{hy - 10} {hx + 40},{hy + 50} {hx - 30},{hy + 70} L{hx + 90},{hy + 90} L{hx + 90},{hy - 70} Z"))
    out.append(f'<ellipse cx="{hx - 38}" cy="{hy + 22}" rx="12" ry="7" fill="{P["blush"]}" opacity="0.6"/>'
               f'<ellipse cx="{hx + 38}" cy="{hy + 22}" rx="12" ry="7" fill="{P["blush"]}" opacity="0.6"/>')
    out.append(_eye(doc, hx - 24, hy + 9, lk["eyes"]) + _eye(doc, hx + 24, hy + 9, lk["eyes"]))
    out.append(f'<path d="M{hx - 38},{hy - 8} Q{hx - 24},{hy - 16} {hx - 10},{hy - 8} M{hx + 10},{hy - 8} Q{hx + 24},{hy - 16} {hx + 38},{hy - 8}" '
               f'fill="none" stroke="{ink}" stroke-width="4.5" stroke-linecap="round"/>')
    out.append(f'<path d="M{hx - 7},{hy + 33} Q{hx},{hy + 40} {hx + 7},{hy + 33}" fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>')
    # fringe with its shine
    out.append(_two_tone(doc, _fringe(), hl, hs, f"M{hx + 20},{hy - 80} L{hx + 90},{hy - 80} L{hx + 90},{hy + 20} L{hx + 30},{hy + 20} C{hx + 40},{hy - 20} {hx + 36},{hy - 50} {hx + 20},{hy - 80} Z"))
    out.append(f'<path d="M{hx - 40},{hy - 42} Q{hx - 10},{hy - 58} {hx + 20},{hy - 50}" fill="none" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.45"/>')
    cl, cs = lk["horn_color"]
    for h in _horns(lk["horns"]):
        g = doc.lin([(0, cl), (1, cs)])
        out.append(f'<path d="{h}" fill="{g}" stroke="{ink}" stroke-width="3.5" stroke-linejoin="round"/>')
    acc = lk["accessory"]
    ac = lk["accessory_color"]
    if acc == "ribbon":
        out.append(f'<path d="M40,-262 L70,-284 L74,-250 Z M40,-262 L16,-290 L10,-258 Z" fill="{ac}" stroke="{ink}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<circle cx="40" cy="-264" r="7" fill="{ac}" stroke="{ink}" stroke-width="3"/>')
    elif acc == "flower":
        petals = "".join(f'<circle cx="{f(44 + 9 * c)}" cy="{f(-256 + 9 * s)}" r="7"/>' for c, s in ((1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95)))
        out.append(f'<g fill="{ac}" stroke="{ink}" stroke-width="2.5">{petals}</g><circle cx="44" cy="-256" r="5" fill="{P["gold3"]}" stroke="{ink}" stroke-width="2"/>')
    elif acc == "hairpin":
        out.append(f'<path d="{heart_path(46, -250, 10)}" fill="{ac}" stroke="{ink}" stroke-width="3"/>')
    if lk["pose"] == "wave":
        out.append(f'<circle cx="58" cy="-202" r="10" fill="{P["skin"]}" stroke="{ink}" stroke-width="3"/>')
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{"".join(out)}</g>'
