"""The café succubi as chibi figures: roster icons and the two-frame service loop.

Built on chibi.py's shapes (head, hair, horns, eyes) with what the café staff need on top:
hair details, headwear, the serving arms with a tray, closed and sleepy eyes. Same coordinates
as chibi.py: feet at (0, 0), up is negative y, the figure about 320 units tall.
"""
import math

import chibi
from chibi import HEAD
from kit import P, Doc, f, bat_wing_path, wing_bones, heart_path, sparkle_path

ICON_SIZE = (170, 170)
SERVE_SIZE = (240, 320)
INK = P["ink"]


def _path(d, fill, w=4, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" {extra}/>'


# ---- hair details


def _hair_back_extra(doc, ch):
    hl, hs = ch["hair_color"]
    hx, hy = HEAD
    out = []
    st = ch["style"]
    if st == "drills":
        # two ringlets hanging from the twin tails: stacked coils, each with a shaded lower half
        for k in (-1, 1):
            for i, (dy, r) in enumerate(((40, 22), (72, 20), (102, 17), (128, 13))):
                cx = hx + k * (86 - i * 2)
                cy = hy + dy
                out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{r + 4}" ry="{r}" fill="{hl}" stroke="{INK}" stroke-width="3.5"/>'
                           f'<path d="M{cx - r - 2},{cy + 2} Q{cx},{cy + r + 6} {cx + r + 2},{cy + 2} Q{cx},{cy + r * 0.5} {cx - r - 2},{cy + 2} Z" fill="{hs}"/>')
    elif st == "wavy" and ch["hair"] == "long":
        for x in (-66, -40, 40, 66):
            out.append(f'<circle cx="{hx + x}" cy="{hy + 150}" r="16" fill="{hs}" stroke="{INK}" stroke-width="4"/>')
    return out


def _hair_front_extra(doc, ch):
    """Details drawn over the face, before the fringe: side locks, a braid."""
    hl, hs = ch["hair_color"]
    hx, hy = HEAD
    out = []
    st = ch["style"]
    if st == "hime":
        for k in (-1, 1):
            lock = f"M{hx + k * 70},{hy - 10} L{hx + k * 50},{hy - 6} L{hx + k * 50},{hy + 74} L{hx + k * 72},{hy + 74} Z"
            out.append(_path(lock, hs, 3.5))
    elif st == "braid":
        for i in range(4):
            cy = hy + 40 + i * 22
            out.append(f'<ellipse cx="{hx - 58 + i * 3}" cy="{cy}" rx="13" ry="14" fill="{hl if i % 2 else hs}" stroke="{INK}" stroke-width="3"/>')
        out.append(f'<circle cx="{hx - 48}" cy="{hy + 132}" r="7" fill="{ch["accent"]}" stroke="{INK}" stroke-width="2.5"/>')
    elif st == "messy":
        for k in (-1, 1):
            tuft = f"M{hx + k * 66},{hy - 20} L{hx + k * 86},{hy - 6} L{hx + k * 68},{hy + 4} L{hx + k * 80},{hy + 22} L{hx + k * 62},{hy + 18} Z"
            out.append(_path(tuft, hs, 3))
    return out


def _hair_top_extra(doc, ch):
    """Drawn after the fringe: the bun, the stray strand."""
    hl, hs = ch["hair_color"]
    hx, hy = HEAD
    st = ch["style"]
    if st == "bun":
        return [f'<circle cx="{hx}" cy="{hy - 70}" r="26" fill="{hl}" stroke="{INK}" stroke-width="4"/>'
                f'<path d="M{hx + 6},{hy - 94} A26,26 0 0 1 {hx + 14},{hy - 48} A30,30 0 0 0 {hx + 6},{hy - 94} Z" fill="{hs}"/>']
    if st == "ahoge":
        return [f'<path d="M{hx + 4},{hy - 76} C{hx + 10},{hy - 110} {hx + 40},{hy - 112} {hx + 30},{hy - 92} C{hx + 24},{hy - 102} {hx + 14},{hy - 96} {hx + 12},{hy - 74} Z" '
                f'fill="{hl}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>']
    return []


# ---- headwear and accessories (after the horns)


def headwear(doc, ch):
    hx, hy = HEAD
    acc, acs = ch["accent"], ch["accent_shade"]
    kind = ch["head"]
    if kind == "bow":
        col, sh = (ch["trim"], P["crimson1"]) if ch["id"] == 1 else (acc, acs)
        return (f'<g transform="translate({hx + 36},{hy - 62}) rotate(18)">'
                f'<path d="M0,0 C-14,-22 -40,-20 -38,0 C-40,20 -14,22 0,0 Z" fill="{col}" stroke="{INK}" stroke-width="3.5"/>'
                f'<path d="M0,0 C14,-22 40,-20 38,0 C40,20 14,22 0,0 Z" fill="{col}" stroke="{INK}" stroke-width="3.5"/>'
                f'<path d="M-6,0 C-18,10 -30,12 -36,4 M6,0 C18,10 30,12 36,4" stroke="{sh}" stroke-width="3" fill="none"/>'
                f'<circle r="8" fill="{sh}" stroke="{INK}" stroke-width="3"/></g>')
    if kind == "glasses":
        y = hy + 9
        return (f'<g fill="{P["white"]}" fill-opacity="0.18" stroke="{INK}" stroke-width="3.5">'
                f'<ellipse cx="{hx - 24}" cy="{y}" rx="19" ry="17"/><ellipse cx="{hx + 24}" cy="{y}" rx="19" ry="17"/></g>'
                f'<path d="M{hx - 5},{y - 2} Q{hx},{y - 6} {hx + 5},{y - 2}" stroke="{INK}" stroke-width="3" fill="none"/>'
                f'<path d="M{hx - 34},{y - 8} L{hx - 28},{y - 12} M{hx + 14},{y - 8} L{hx + 20},{y - 12}" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round"/>')
    if kind == "cap":
        # a courier's cap with a wing-feather, tipped back
        return (f'<g transform="translate({hx - 4},{hy - 62}) rotate(-10)">'
                f'<path d="M-50,8 C-52,-30 46,-34 48,6 Z" fill="{acc}" stroke="{INK}" stroke-width="4"/>'
                f'<path d="M8,-24 C34,-22 48,-10 48,6 L22,6 C26,-6 20,-16 8,-24 Z" fill="{acs}"/>'
                f'<path d="M-50,8 C-52,-30 46,-34 48,6 Z" fill="none" stroke="{INK}" stroke-width="4"/>'
                f'<path d="M-58,8 L62,8 Q64,16 54,16 L-52,16 Q-62,16 -58,8 Z" fill="{acs}" stroke="{INK}" stroke-width="3.5"/>'
                f'<path d="M36,-10 C56,-36 78,-34 84,-30 C70,-26 58,-16 44,-4 Z" fill="{P["white"]}" stroke="{INK}" stroke-width="3"/>'
                f'<path d="{heart_path(-18, -8, 7)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/></g>')
    if kind == "tiara":
        g = doc.lin([(0, P["gold4"]), (0.5, P["gold3"]), (1, P["gold1"])])
        return (f'<path d="M{hx - 40},{hy - 52} L{hx - 36},{hy - 78} L{hx - 20},{hy - 64} L{hx},{hy - 94} L{hx + 20},{hy - 64} '
                f'L{hx + 36},{hy - 78} L{hx + 40},{hy - 52} Q{hx},{hy - 62} {hx - 40},{hy - 52} Z" fill="{g}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
                f'<path d="{heart_path(hx, hy - 66, 8)}" fill="{P["crimson3"]}" stroke="{INK}" stroke-width="2"/>'
                f'<circle cx="{hx - 36}" cy="{hy - 80}" r="4" fill="{P["crimson4"]}" stroke="{INK}" stroke-width="2"/>'
                f'<circle cx="{hx + 36}" cy="{hy - 80}" r="4" fill="{P["crimson4"]}" stroke="{INK}" stroke-width="2"/>')
    if kind == "headscarf":
        return (f'<path d="M{hx - 66},{hy - 30} C{hx - 60},{hy - 90} {hx + 60},{hy - 90} {hx + 66},{hy - 30} C{hx + 40},{hy - 52} {hx - 40},{hy - 52} {hx - 66},{hy - 30} Z" '
                f'fill="{acc}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                f'<g fill="{P["cream3"]}">' + "".join(f'<circle cx="{hx + x}" cy="{hy + y}" r="3.5"/>' for x, y in ((-40, -56), (-14, -68), (14, -68), (40, -56), (0, -56)))
                + f'</g><path d="M{hx + 56},{hy - 46} L{hx + 84},{hy - 66} L{hx + 82},{hy - 38} Z M{hx + 56},{hy - 46} L{hx + 86},{hy - 40} L{hx + 70},{hy - 22} Z" '
                f'fill="{acc}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    if kind == "nightcap":
        g = doc.lin([(0, P["purple4"]), (1, P["purple3"])])
        return (f'<path d="M{hx - 58},{hy - 44} C{hx - 50},{hy - 110} {hx + 40},{hy - 120} {hx + 92},{hy - 70} C{hx + 60},{hy - 80} {hx + 40},{hy - 70} {hx + 58},{hy - 44} Z" '
                f'fill="{g}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="{sparkle_path(hx - 10, hy - 80, 9)}" fill="{P["gold3"]}"/><path d="{sparkle_path(hx + 30, hy - 86, 6)}" fill="{P["gold3"]}"/>'
                f'<path d="M{hx - 62},{hy - 44} Q{hx},{hy - 66} {hx + 62},{hy - 44} L{hx + 60},{hy - 32} Q{hx},{hy - 54} {hx - 60},{hy - 32} Z" fill="{P["white"]}" stroke="{INK}" stroke-width="3.5"/>'
                f'<circle cx="{hx + 94}" cy="{hy - 68}" r="11" fill="{P["white"]}" stroke="{INK}" stroke-width="3.5"/>')
    if kind == "lace":
        scallops = "".join(f'<circle cx="{hx + x}" cy="{hy - 60 - (16 - abs(x) / 5)}" r="9"/>' for x in (-40, -20, 0, 20, 40))
        return (f'<g fill="{P["white"]}" stroke="{INK}" stroke-width="3">{scallops}</g>'
                f'<path d="M{hx - 48},{hy - 50} Q{hx},{hy - 80} {hx + 48},{hy - 50}" stroke="{INK}" stroke-width="10" fill="none" stroke-linecap="round"/>'
                f'<path d="M{hx - 48},{hy - 50} Q{hx},{hy - 80} {hx + 48},{hy - 50}" stroke="{P["stone1"]}" stroke-width="5" fill="none" stroke-linecap="round"/>'
                f'<circle cx="{hx}" cy="{hy - 66}" r="6" fill="{acc}" stroke="{INK}" stroke-width="2.5"/>')
    if kind == "beret":
        return (f'<g transform="translate({hx + 10},{hy - 66}) rotate(14)">'
                f'<ellipse rx="50" ry="20" fill="{P["purple3"]}" stroke="{INK}" stroke-width="4"/>'
                f'<path d="M-10,8 Q20,14 46,2 Q44,16 8,18 Z" fill="{P["purple2"]}"/>'
                f'<path d="M-2,-20 L2,-30" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="{heart_path(26, 0, 7)}" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/></g>')
    if kind == "snowflake":
        arms = "".join(f'<path d="M0,0 L0,-14 M0,-8 L-4,-12 M0,-8 L4,-12" transform="rotate({a})"/>' for a in range(0, 360, 60))
        return (f'<g transform="translate({hx + 44},{hy - 54})" stroke="{INK}" stroke-width="6" stroke-linecap="round" fill="none">{arms}</g>'
                f'<g transform="translate({hx + 44},{hy - 54})" stroke="{acc}" stroke-width="3" stroke-linecap="round" fill="none">{arms}</g>'
                f'<circle cx="{hx + 44}" cy="{hy - 54}" r="4" fill="{P["white"]}" stroke="{INK}" stroke-width="2"/>')
    if kind == "shell":
        ribs = "".join(f'<path d="M0,10 L{f(16 * math.sin(a))},{f(-14 * math.cos(a))}"/>' for a in (-1.0, -0.5, 0, 0.5, 1.0))
        return (f'<g transform="translate({hx + 46},{hy - 52}) rotate(20)">'
                f'<path d="M-18,6 C-20,-14 20,-14 18,6 L4,12 L-4,12 Z" fill="{P["crimson4"]}" stroke="{INK}" stroke-width="3"/>'
                f'<g stroke="{P["crimson3"]}" stroke-width="1.8">{ribs}</g>'
                f'<circle cx="-22" cy="12" r="5" fill="{P["white"]}" stroke="{INK}" stroke-width="2"/>'
                f'<circle cx="22" cy="12" r="4" fill="{acc}" stroke="{INK}" stroke-width="2"/></g>')
    if kind == "hibiscus":
        petals = "".join(
            f'<ellipse cx="{f(13 * math.cos(a))}" cy="{f(13 * math.sin(a))}" rx="13" ry="10" transform="rotate({f(math.degrees(a))} {f(13 * math.cos(a))} {f(13 * math.sin(a))})"/>'
            for a in (i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)))
        return (f'<g transform="translate({hx - 46},{hy - 50})"><g fill="{acc}" stroke="{INK}" stroke-width="3">{petals}</g>'
                f'<circle r="6" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/></g>')
    return ""


# ---- eyes


def _eyes(doc, ch, closed):
    hx, hy = HEAD
    out = []
    kind = ch["eye"]
    if closed:
        # happy closed eyes: upward arcs with a lash flick
        for k in (-1, 1):
            ex = hx + k * 24
            out.append(f'<path d="M{ex - 13},{hy + 12} Q{ex},{hy - 2} {ex + 13},{hy + 12}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
        return out
    out.append(chibi._eye(doc, hx - 24, hy + 9, ch["eyes"]) + chibi._eye(doc, hx + 24, hy + 9, ch["eyes"]))
    if kind == "sleepy":
        for k in (-1, 1):
            ex = hx + k * 24
            out.append(f'<path d="M{ex - 16},{hy - 10} L{ex + 16},{hy - 10} L{ex + 16},{hy + 8} Q{ex},{hy + 2} {ex - 16},{hy + 8} Z" fill="{P["skin"]}"/>'
                       f'<path d="M{ex - 15},{hy + 8} Q{ex},{hy + 1} {ex + 15},{hy + 8}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>')
    elif kind == "sharp":
        for k in (-1, 1):
            ex = hx + k * 24
            out.append(f'<path d="M{ex - k * 16},{hy - 4} L{ex + k * 16},{hy - 10} L{ex + k * 16},{hy - 14} L{ex - k * 16},{hy - 14} Z" fill="{P["skin"]}"/>'
                       f'<path d="M{ex - k * 15},{hy - 3} Q{ex},{hy - 10} {ex + k * 16},{hy - 8}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>')
    elif kind == "calm":
        for k in (-1, 1):
            ex = hx + k * 24
            out.append(f'<path d="M{ex - 15},{hy - 9} L{ex + 15},{hy - 9} L{ex + 15},{hy - 2} Q{ex},{hy - 8} {ex - 15},{hy - 2} Z" fill="{P["skin"]}"/>'
                       f'<path d="M{ex - 14},{hy - 2} Q{ex},{hy - 8} {ex + 14},{hy - 2}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    return out


def _mouth(ch, closed_eyes):
    hx, hy = HEAD
    kind = "open" if closed_eyes else ch["mouth"]
    if kind == "open":
        return (f'<path d="M{hx - 9},{hy + 31} Q{hx},{hy + 33} {hx + 9},{hy + 31} Q{hx + 6},{hy + 44} {hx},{hy + 44} Q{hx - 6},{hy + 44} {hx - 9},{hy + 31} Z" '
                f'fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M{hx - 4},{hy + 41} Q{hx},{hy + 37} {hx + 4},{hy + 41}" fill="{P["crimson4"]}"/>')
    if kind == "calm":
        return f'<path d="M{hx - 5},{hy + 35} Q{hx},{hy + 37} {hx + 5},{hy + 35}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    return f'<path d="M{hx - 8},{hy + 32} Q{hx},{hy + 40} {hx + 8},{hy + 32}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'


# ---- her own touches to the uniform (the ones that read at this size)


def _twist_behind(doc, ch):
    t = ch["twist"]
    if t == "cape":
        ol, os_ = ch["outfit"]
        return (_path("M-30,-142 C-60,-100 -76,-50 -84,-14 Q0,0 84,-14 C76,-50 60,-100 30,-142 Z", P["gold2"], 3.5)
                + _path("M-26,-140 C-54,-100 -68,-50 -74,-18 Q0,-6 74,-18 C68,-50 54,-100 26,-140 Z", os_, 0))
    if t == "shawl":
        d = "M-84,-84 C-84,-120 -50,-150 0,-146 C50,-150 84,-120 84,-84"
        return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="{P["crimson3"]}" stroke-width="10" stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="{P["gold3"]}" stroke-width="2.5" stroke-dasharray="8 6"/>')
    return ""


def _big_bow(doc, ch):
    if ch["twist"] != "big_bow":
        return ""
    col = ch["outfit"][1]
    return "".join(_path(f"M{k * 20},-104 C{k * 50},-130 {k * 80},-116 {k * 72},-96 C{k * 66},-80 {k * 40},-88 {k * 20},-100 Z", col, 3) for k in (-1, 1))


def _twist_over(doc, ch):
    t = ch["twist"]
    if t == "scarf":
        return (_path("M-36,-150 C-20,-160 20,-160 36,-150 C44,-140 40,-128 32,-126 C16,-136 -16,-136 -32,-126 C-40,-128 -44,-140 -36,-150 Z", P["white"], 3)
                + _path("M-26,-132 L-32,-100 L-18,-100 L-14,-130 Z", P["white"], 3)
                + f'<circle cx="-25" cy="-96" r="6" fill="{P["white"]}" stroke="{INK}" stroke-width="2.5"/>')
    if t == "capelet":
        ol = ch["outfit"][0]
        return (_path("M-44,-140 C-30,-154 30,-154 44,-140 C52,-126 50,-116 46,-110 Q0,-98 -46,-110 C-50,-116 -52,-126 -44,-140 Z", ol, 3)
                + f'<path d="M-44,-112 Q0,-100 44,-112" fill="none" stroke="{ch["accent"]}" stroke-width="3"/>')
    return ""


def teapot(doc, x, y, angle, ch):
    """A round teapot held by its handle at (x, y), the spout pointing left."""
    pot = doc.lin([(0, P["white"]), (0.6, P["cream2"]), (1, P["cream0"])])
    acc = ch["accent"]
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(angle)})">'
            f'<path d="M-44,-6 Q-60,-14 -66,-30 Q-54,-26 -40,-18" fill="{pot}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M-4,-22 Q10,-14 -4,4" fill="none" stroke="{INK}" stroke-width="7"/><path d="M-4,-22 Q10,-14 -4,4" fill="none" stroke="{P["cream2"]}" stroke-width="3"/>'
            f'<ellipse cx="-26" cy="-8" rx="24" ry="19" fill="{pot}" stroke="{INK}" stroke-width="3.5"/>'
            f'<path d="M-46,-14 Q-26,-6 -6,-14" fill="none" stroke="{acc}" stroke-width="3.5"/>'
            f'<ellipse cx="-26" cy="-27" rx="11" ry="4" fill="{pot}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="-26" cy="-33" r="4" fill="{P["gold3"]}" stroke="{INK}" stroke-width="2"/>'
            f'<ellipse cx="-34" cy="-14" rx="5" ry="3" fill="{P["white"]}" opacity="0.8"/></g>')


def cup_on_saucer(doc, x, y):
    cup = doc.lin([(0, P["white"]), (1, P["cream1"])])
    return (f'<ellipse cx="{x}" cy="{y}" rx="22" ry="5" fill="{cup}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{x - 13},{y - 18} L{x + 13},{y - 18} Q{x + 13},{y - 2} {x},{y - 2} Q{x - 13},{y - 2} {x - 13},{y - 18} Z" fill="{cup}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="{x}" cy="{y - 18}" rx="13" ry="3" fill="{P["wood3"]}" stroke="{INK}" stroke-width="2"/>')


# ---- props


def tray(doc, x, y, angle):
    """A silver tray with a cup of tea and a slice of cake, its rim centred at (x, y)."""
    silver = doc.lin([(0, P["white"]), (0.5, "#d8d4e8"), (1, "#8f89a8")])
    cup = doc.lin([(0, P["white"]), (1, P["cream1"])])
    return (f'<g transform="translate({f(x)},{f(y)}) rotate({f(angle)})">'
            # cake: a wedge with cream and a strawberry
            f'<path d="M-34,-2 L-34,-20 L-4,-26 L-4,-8 Z" fill="{P["cream2"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M-34,-20 L-4,-26 L-4,-20 L-34,-14 Z" fill="{P["crimson4"]}"/>'
            f'<path d="M-34,-20 L-4,-26" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{heart_path(-20, -30, 6)}" fill="{P["crimson2"]}" stroke="{INK}" stroke-width="2"/>'
            # teacup with steam
            f'<path d="M6,-24 L30,-24 Q30,-4 18,-4 Q6,-4 6,-24 Z" fill="{cup}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M30,-20 Q39,-18 30,-10" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="18" cy="-24" rx="12" ry="3" fill="{P["wood3"]}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M14,-32 Q10,-38 16,-44 M22,-32 Q18,-40 24,-46" fill="none" stroke="{P["white"]}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            f'<ellipse cx="0" cy="0" rx="48" ry="9" fill="{silver}" stroke="{INK}" stroke-width="3.5"/>'
            f'<path d="M-40,-1 Q0,5 40,-1" stroke="{P["white"]}" stroke-width="2" fill="none" opacity="0.7"/>'
            f'</g>')


# ---- the figure


def figure(doc, x, y, scale, ch, frame=None, with_shadow=True):
    """The succubus in her café uniform. frame None stands; "A"/"B" are the two service frames
    (B: tray tilted and lifted, wings up, eyes closed in a smile). Frame B keeps the same feet,
    body and head so the loop does not jump."""
    hl, hs = ch["hair_color"]
    ol, os_ = ch["outfit"]
    hx, hy = HEAD
    serving = frame is not None
    b = frame == "B"
    out = []
    if with_shadow:
        out.append(f'<ellipse cx="0" cy="2" rx="62" ry="13" fill="{INK}" opacity="0.3"/>')
    if ch["wings"]:
        wl, ws = ch["wing_color"]
        tilt = 40 if b else 30
        for flip in (False, True):
            k = -1 if flip else 1
            g = doc.lin([(0, wl), (1, ws)])
            s = min(ch["wings"], 1.2) * 1.1  # the biggest wings would leave the 240 px frame
            out.append(f'<g transform="translate({k * 18},-120) rotate({-tilt * k})">'
                       f'<path d="{bat_wing_path(s, flip)}" fill="{g}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                       f'<path d="{wing_bones(s, flip)}" fill="none" stroke="{ws}" stroke-width="2.5" stroke-linecap="round"/></g>')
    out.append(_twist_behind(doc, ch))
    if ch["tail"]:
        wl, ws = ch["wing_color"]
        # the tail swings to the left side: the tray arm is on the right
        tail = "M-6,-72 C-56,-74 -84,-56 -80,-26 C-78,-4 -92,4 -100,-8"
        out.append(f'<path d="{tail}" fill="none" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
                   f'<path d="{tail}" fill="none" stroke="{ws}" stroke-width="6" stroke-linecap="round"/>'
                   f'<path d="{heart_path(0, 0, 13)}" transform="translate(-104,-12) rotate(150)" fill="{ch["accent"]}" stroke="{INK}" stroke-width="3.5"/>')
    for h in chibi._hair_back(ch["hair"]):
        out.append(f'<path d="{h}" fill="{hs}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    out += _hair_back_extra(doc, ch)
    # legs in stockings, shoes in the trim colour
    for lx in (-22, 6):
        out.append(f'<rect x="{lx}" y="-44" width="16" height="40" rx="7" fill="{ch["legs"]}" stroke="{INK}" stroke-width="3"/>'
                   f'<path d="M{lx - 3},-6 Q{lx + 8},-16 {lx + 19},-6 L{lx + 19},2 L{lx - 3},2 Z" fill="{os_}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    long_skirt = ch["skirt"] == "long"
    hem = -24 if long_skirt else -36
    dress = f"M-26,-146 C-40,-140 -44,-120 -46,-100 L-64,{hem} C-40,{hem + 8} 40,{hem + 8} 64,{hem} L46,-100 C44,-120 40,-140 26,-146 Z"
    out.append(_big_bow(doc, ch))
    out.append(chibi._two_tone(doc, dress, ol, os_, "M10,-150 L80,-150 L80,-10 L-20,-10 C10,-60 14,-110 10,-150 Z"))
    if ch["twist"] == "stars":
        clip = doc.clip(f'<path d="{dress}"/>')
        out.append(f'<g clip-path="{clip}" fill="{P["gold3"]}">' + "".join(f'<path d="{sparkle_path(x, y, 6)}"/>' for x, y in ((-50, -50), (52, -44), (-36, -90), (44, -86), (0, -30))) + "</g>")
    # petticoat frill peeking under the hem
    out.append(f'<path d="M-62,{hem} Q-52,{hem + 12} -40,{hem + 4} Q-28,{hem + 14} -14,{hem + 6} Q0,{hem + 15} 14,{hem + 6} Q28,{hem + 14} 40,{hem + 4} Q52,{hem + 12} 62,{hem}" '
               f'fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linecap="round"/>')
    if ch["apron"]:
        ah = hem - 6
        apron = f"M-30,-104 L30,-104 L42,{ah} C20,{ah + 8} -20,{ah + 8} -42,{ah} Z"
        cloth = P["cream3"]
        if ch["twist"] == "gingham":
            cloth = doc.pattern(14, 14, f'<rect width="14" height="14" fill="{P["cream3"]}"/><rect width="7" height="14" fill="{ch["accent"]}" opacity="0.3"/>'
                                f'<rect width="14" height="7" fill="{ch["accent"]}" opacity="0.3"/>')
        out.append(_path(apron, cloth, 3) +
                   f'<path d="M-38,{ah - 4} C-20,{ah + 4} 20,{ah + 4} 38,{ah - 4}" fill="none" stroke="{ch["trim"]}" stroke-width="3.5"/>'
                   f'<path d="M-16,-140 L16,-140 L18,-104 L-18,-104 Z" fill="{P["cream3"]}" stroke="{INK}" stroke-width="3"/>'
                   f'<path d="{heart_path(0, -122, 7)}" fill="{ch["accent"]}" stroke="{INK}" stroke-width="1.5"/>'
                   f'<path d="M-32,-104 L32,-104" stroke="{ch["trim"]}" stroke-width="5" stroke-linecap="round"/>')
    if ch["twist"] == "satchel":
        out.append(f'<path d="M28,-140 L-36,-70" stroke="{INK}" stroke-width="9" stroke-linecap="round"/><path d="M28,-140 L-36,-70" stroke="{P["wood3"]}" stroke-width="5" stroke-linecap="round"/>'
                   + _path("M-62,-78 L-24,-78 L-22,-48 Q-42,-42 -64,-48 Z", P["wood3"], 3)
                   + _path("M-62,-78 L-24,-78 L-25,-64 Q-43,-58 -61,-64 Z", ch["accent"], 2.5))
    # arms
    pour = serving and ch["service"] == "pour"
    if pour:
        # the pot in her right hand, the cup held out in her left
        arm_r = "M30,-136 C50,-126 60,-112 64,-96"
        arm_l = "M-30,-136 C-50,-120 -48,-88 -24,-74"
    elif serving:
        arm_r = "M30,-136 C50,-124 62,-112 66,-104 C74,-116 78,-128 78,-138" if not b else "M30,-136 C50,-124 62,-114 66,-108 C76,-120 80,-134 80,-144"
        arm_l = "M-30,-136 C-48,-120 -48,-104 -30,-98"
    else:
        arm_r = "M30,-136 C52,-120 56,-96 50,-80"
        arm_l = "M-30,-136 C-52,-120 -56,-96 -50,-80"
    for a in (arm_l, arm_r):
        out.append(f'<path d="{a}" fill="none" stroke="{INK}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{a}" fill="none" stroke="{P["skin"]}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>')
    for sx in (-30, 30):
        out.append(f'<circle cx="{sx}" cy="-136" r="15" fill="{ol}" stroke="{INK}" stroke-width="3"/>')
        if ch["sleeve"] == "long":
            out.append(f'<circle cx="{sx}" cy="-136" r="8" fill="{os_}"/>')
    out.append(_twist_over(doc, ch))
    # face
    face = f"M{hx - 64},{hy} A64,60 0 1 1 {hx + 64},{hy} A64,60 0 1 1 {hx - 64},{hy} Z"
    out.append(chibi._two_tone(doc, face, P["skin"], P["skin_shade"],
                               f"M{hx + 30},{hy - 70} C{hx + 60},{hy - 10} {hx + 40},{hy + 50} {hx - 30},{hy + 70} L{hx + 90},{hy + 90} L{hx + 90},{hy - 70} Z"))
    blush_op = 0.85 if ch["eye"] == "shy" or b else 0.6
    out.append(f'<ellipse cx="{hx - 38}" cy="{hy + 22}" rx="12" ry="7" fill="{P["blush"]}" opacity="{blush_op}"/>'
               f'<ellipse cx="{hx + 38}" cy="{hy + 22}" rx="12" ry="7" fill="{P["blush"]}" opacity="{blush_op}"/>')
    if ch["flour"]:
        out.append(f'<ellipse cx="{hx + 40}" cy="{hy + 30}" rx="8" ry="5" fill="{P["white"]}" opacity="0.9"/>')
    out += _eyes(doc, ch, b)
    if not b:
        out.append(f'<path d="M{hx - 38},{hy - 8} Q{hx - 24},{hy - 16} {hx - 10},{hy - 8} M{hx + 10},{hy - 8} Q{hx + 24},{hy - 16} {hx + 38},{hy - 8}" '
                   f'fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>' if ch["eye"] not in ("sleepy", "calm", "sharp") else "")
    out.append(_mouth(ch, b))
    out += _hair_front_extra(doc, ch)
    out.append(chibi._two_tone(doc, chibi._fringe(), hl, hs,
                               f"M{hx + 20},{hy - 80} L{hx + 90},{hy - 80} L{hx + 90},{hy + 20} L{hx + 30},{hy + 20} C{hx + 40},{hy - 20} {hx + 36},{hy - 50} {hx + 20},{hy - 80} Z"))
    out.append(f'<path d="M{hx - 40},{hy - 42} Q{hx - 10},{hy - 58} {hx + 20},{hy - 50}" fill="none" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.45"/>')
    out += _hair_top_extra(doc, ch)
    cl, cs = ch["horn_color"]
    for h in chibi._horns(ch["horns"]):
        g = doc.lin([(0, cl), (1, cs)])
        out.append(f'<path d="{h}" fill="{g}" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    out.append(headwear(doc, ch))
    if ch["accessory"] == "hairpin":
        out.append(f'<path d="{heart_path(hx + 48, hy - 44, 9)}" fill="{ch["accessory_color"]}" stroke="{INK}" stroke-width="3"/>')
    if ch["id"] == 1:
        # the twin tails tied with flame-orange ribbons
        for k in (-1, 1):
            out.append(f'<path d="M{hx + k * 58},{hy - 30} l{k * 16},-14 l2,22 Z M{hx + k * 58},{hy - 30} l{k * -2},-20 l{k * 18},4 Z" '
                       f'fill="{ch["trim"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    if pour:
        out.append(cup_on_saucer(doc, -20, -70))
        out.append(f'<circle cx="-24" cy="-72" r="8" fill="{P["skin"]}" stroke="{INK}" stroke-width="3"/>')
        hand = (64, -96)
        out.append(teapot(doc, hand[0], hand[1], -25 if b else 0, ch))
        if b:
            # the tea stream from the tipped spout into the cup
            out.append(f'<path d="M-8,-96 Q-14,-94 -18,-86" fill="none" stroke="{P["wood3"]}" stroke-width="4" stroke-linecap="round"/>'
                       f'<path d="M-8,-96 Q-14,-94 -18,-86" fill="none" stroke="{P["lamp2"]}" stroke-width="1.5" stroke-linecap="round" opacity="0.8"/>'
                       f'<path d="{sparkle_path(-70, -250, 10)}" fill="{P["gold4"]}" stroke="{INK}" stroke-width="1.5"/>'
                       f'<path d="{heart_path(-84, -214, 8)}" fill="{P["crimson4"]}" stroke="{INK}" stroke-width="2"/>')
        out.append(f'<circle cx="{hand[0]}" cy="{hand[1]}" r="9" fill="{P["skin"]}" stroke="{INK}" stroke-width="3"/>')
    elif serving:
        out.append(f'<circle cx="-30" cy="-98" r="9" fill="{P["skin"]}" stroke="{INK}" stroke-width="3"/>')
        hand_y = -146 if b else -140
        out.append(tray(doc, 96 if not b else 95, hand_y - 4, -8 if b else 0))
        out.append(f'<circle cx="{80 if b else 78}" cy="{hand_y + 2}" r="9" fill="{P["skin"]}" stroke="{INK}" stroke-width="3"/>')
        if b:
            out.append(f'<path d="{sparkle_path(-70, -250, 10)}" fill="{P["gold4"]}" stroke="{INK}" stroke-width="1.5"/>'
                       f'<path d="{heart_path(-84, -214, 8)}" fill="{P["crimson4"]}" stroke="{INK}" stroke-width="2"/>')
    return f'<g transform="translate({f(x)},{f(y)}) scale({f(scale)})">{"".join(out)}</g>'


# ---- sprites


def serve(ch, frame):
    d = Doc(*SERVE_SIZE)
    w, h = SERVE_SIZE
    # feet at (114, 306): the tray reaches further right than the tail does left; the shadow fits
    d.add(figure(d, w / 2 - 6, h - 14, 0.8 * ch["height"], ch, frame))
    return d.svg()


def icon(ch):
    d = Doc(*ICON_SIZE)
    w, h = ICON_SIZE
    cx, cy, r = w / 2, h / 2 - 1, w / 2 - 5  # room for the drop shadow inside the sprite
    acc, acs = ch["accent"], ch["accent_shade"]
    plate = d.rad([(0, P["white"], 0.9), (0.35, acc), (1, acs)], cx=0.42, cy=0.35, r=0.75)
    d.add(f'<circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="{INK}" opacity="0.45"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{INK}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 9}" fill="{plate}"/>')
    sparkles = "".join(f'<path d="{sparkle_path(cx + dx, cy + dy, s)}" fill="{P["white"]}" opacity="0.55"/>'
                       for dx, dy, s in ((-52, -30, 7), (50, -44, 5), (54, 8, 4)))
    d.add(sparkles)
    clip = d.clip(f'<circle cx="{cx}" cy="{cy}" r="{r - 9}"/>')
    scale = 0.62
    # head centre at the plate's centre, a little high, shoulders at the bottom of the window
    fx, fy = cx, cy + 10 - HEAD[1] * scale
    d.add(f'<g clip-path="{clip}">{figure(d, fx, fy, scale, ch, None, with_shadow=False)}</g>')
    gold = d.lin([(0, P["gold4"]), (0.45, P["gold3"]), (0.55, P["gold2"]), (1, P["gold1"])])
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 5}" fill="none" stroke="{gold}" stroke-width="8"/>'
          f'<circle cx="{cx}" cy="{cy}" r="{r - 9}" fill="none" stroke="{P["gold0"]}" stroke-width="1.8"/>'
          f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-width="3"/>')
    d.add(f'<circle cx="{cx}" cy="{h - 15}" r="10" fill="{acc}" stroke="{INK}" stroke-width="3"/>'
          f'<path d="{heart_path(cx, h - 15, 5)}" fill="{P["white"]}" opacity="0.9"/>')
    return d.svg()
