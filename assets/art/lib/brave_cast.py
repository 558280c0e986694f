"""The twenty adventurers (ids 1..20, as in the Brave table) and their five pictures.

Each Brave sprite file is one line: SIZE, build = brave_cast.sprite("Walk", 7).
"""
from kit import Doc, P, f, sparkle_path, heart_path
import brave
from brave import look, ATTR, mix

STEEL = ("#d2d6e2", "#8a8fa4")
LEATHER = ("#a8653a", "#774226")
DARK_LEATHER = ("#6e3b22", "#4a2617")
GOLD = ("#f5d37a", "#c8963a")
BROWN_HAIR = ("#7a4a2a", "#4f2c16")
BLACK_HAIR = ("#3a2a4a", "#20152e")
BLOND = ("#f2c96a", "#c8963a")
SILVER = ("#e6e4f0", "#aaa4c4")
RED_HAIR = ("#e0482e", "#9e2418")
TAN = ("#e8b98e", "#c48c62")
DEEP_SKIN = ("#b97a52", "#8f5534")

KINDS = {
    1: look(attribute=1, body="tunic", main=LEATHER, legs=DARK_LEATHER, hair="spiky", hair_color=BROWN_HAIR,
            eyes="#b0402a", hat="headband", weapon="sword", shield="buckler", shield_color=("#b8743f", "#8a4f2a"),
            sleeve=("#e8d1a4", "#c9a56f")),
    2: look(attribute=2, body="tunic", main=("#5e9a4e", "#3d6e34"), legs=DARK_LEATHER, hair="short", hair_color=("#c98a4a", "#94602c"),
            eyes="#2e8a4a", hat="hood", hat_color=("#3f7a3a", "#285226"), weapon="bow", weapon_color=("#93552f", "#6e3b22"),
            quiver=True, sleeve=("#a8653a", "#774226")),
    3: look(attribute=0, body="robe", main=("#fff8e8", "#d9c9b0"), trim=GOLD, hair="short", hair_color=("#b08a64", "#7e5e40"),
            eyes="#6a6aa0", hat="mitre", hat_color=("#fff8e8", "#d9c9b0"), weapon="ringstaff", cape=("#5a6aa8", "#3a4878")),
    4: look(attribute=3, body="robe", main=("#5a2590", "#3a1560"), trim=GOLD, hair="messy", hair_color=("#e87a4a", "#b0502a"),
            eyes="#3a8ff0", hat="pointed", hat_color=("#6a34a8", "#42207a"), weapon="wand", book=True),
    5: look(attribute=1, body="tunic", wide=1.22, main=("#c8362e", "#8e2220"), legs=("#5a4a3a", "#3a2e22"), hair="short",
            hair_color=("#5a3420", "#38200f"), beard="full", eyes="#5a3420", brows=1.5, hat=None,
            weapon="axe", weapon_color=STEEL, sleeve=("#c8362e", "#8e2220")),
    6: look(attribute=2, body="tunic", main=("#4a4458", "#2e2a3a"), legs=("#3a3448", "#241f30"), hair="short",
            hair_color=("#d8a04a", "#a8702a"), eyes="#45a060", hat="bandana", weapon="dagger", cape=("#5a5070", "#3a3250"),
            scarf=True),
    7: look(attribute=0, body="armour", main=("#2a5fb0", "#1c4080"), sleeve=STEEL, legs=("#4a4a5a", "#30303e"), pauldrons=True,
            hair="short", hair_color=BROWN_HAIR, eyes="#4a6ab0", hat="kettle", hat_color=STEEL, weapon="halberd",
            weapon_color=STEEL),
    8: look(attribute=3, body="coat", main=("#e8f2ff", "#a8c4e8"), trim=("#8cc4f0", "#5a9ad8"), sleeve=("#e8f2ff", "#a8c4e8"),
            legs=("#4a5a8a", "#2e3a60"), hair="long", hair_color=("#bfe0ff", "#7ea8e0"), eyes="#3a8ff0",
            hat="crystal", weapon="icestaff", cape=("#2a4a90", "#1a2e60")),
    9: look(attribute=1, body="coat", main=("#3a2a4a", "#20152e"), trim=GOLD, sleeve=("#3a2a4a", "#20152e"), legs=("#2a2030", "#18101e"),
            hair="spiky", hair_color=RED_HAIR, eyes="#ff6a2b", weapon="flamesword", scarf=True, pauldrons=False),
    10: look(attribute=2, body="coat", main=("#b04a8a", "#7e2e60"), trim=GOLD, sleeve=("#f6e8c8", "#c9a56f"), legs=("#4a3a5a", "#2e2440"),
             hair="long", hair_color=("#e8a0b8", "#b86a88"), eyes="#45c46a", hat="beret", hat_color=("#5a2590", "#3a1560"),
             weapon="lyre", cape=("#2e8a4a", "#1e5e32")),
    11: look(attribute=0, body="armour", wide=1.28, main=("#9aa0b4", "#62677c"), sleeve=("#9aa0b4", "#62677c"), legs=("#6a6e80", "#464a5a"),
             pauldrons=True, hair="none", hat="greathelm", hat_color=("#b8bccc", "#7a7f94"), eyes="#4a4a6a",
             weapon="mace", weapon_color=STEEL, shield="tower", shield_color=("#5a6a9a", "#3a4670")),
    12: look(attribute=3, body="coat", main=("#8a1c30", "#5a0f1e"), trim=GOLD, sleeve=("#8a1c30", "#5a0f1e"), legs=("#2a2030", "#18101e"),
             skin=TAN, hair="long", hair_color=BLACK_HAIR, beard="full", beard_color=BLACK_HAIR, eyes="#3a8ff0",
             eyepatch=True, hat="tricorn", hat_color=("#3a2a3a", "#1e141e"), weapon="cutlass", weapon_color=STEEL),
    13: look(attribute=2, body="armour", main=("#2e7a56", "#1c5238"), sleeve=("#2e7a56", "#1c5238"), legs=("#2a3a34", "#182420"),
             pauldrons=True, hair="short", hair_color=BLACK_HAIR, eyes="#45c46a", hat="dragonhelm", hat_color=("#3a9a6a", "#236846"),
             weapon="lance", weapon_color=STEEL, cape=("#6a3aa0", "#452270")),
    14: look(attribute=1, body="armour", main=("#fff8e8", "#d6c6a8"), trim=GOLD, sleeve=("#fff8e8", "#d6c6a8"), legs=("#d6c6a8", "#a8987a"),
             pauldrons=True, hair="short", hair_color=BLOND, eyes="#d9a441", weapon="hammer", weapon_color=GOLD,
             shield="kite", shield_color=("#fff8e8", "#d6c6a8"), cape=("#b01f45", "#7d1331"), hat=None),
    15: look(attribute=0, body="tunic", main=("#e0c48e", "#b89a62"), sleeve=("#e0c48e", "#b89a62"), legs=("#8a6a44", "#5e462a"),
             skin=DEEP_SKIN, hair="none", eyes="#b9bcc9", hat="turban", hat_color=("#f6e8c8", "#c9a56f"), veil=True,
             weapon="scimitar", weapon_color=STEEL, cape=("#a0522d", "#6e3418")),
    16: look(attribute=2, body="robe", main=("#e8f0d8", "#b4c8a0"), trim=("#45c46a", "#2e8a4a"), hair="long", hair_color=SILVER,
             eyes="#45c46a", ears="elf", hat="leaves", weapon="leafstaff", cape=("#2e6a4a", "#1c4630")),
    17: look(attribute=1, body="armour", wide=1.26, short=18, main=("#8a5a3a", "#5e3a22"), trim=GOLD, sleeve=("#a8a4b4", "#6e6a80"),
             legs=("#5e3a22", "#3a2212"), pauldrons=True, hair="short", hair_color=("#d0602a", "#9a3a16"), beard="braid",
             eyes="#7a3a1a", brows=1.6, hat="horned", hat_color=("#a8a4b4", "#6e6a80"), weapon="greataxe", weapon_color=STEEL),
    18: look(attribute=3, body="robe", main=("#2a3a8a", "#1a2460"), trim=GOLD, hair="long", hair_color=SILVER, beard="long",
             beard_color=("#f6f4fc", "#bcb6d4"), eyes="#3a8ff0", brows=1.6, hat="wizard", hat_color=("#30407e", "#1c2658"),
             weapon="orbstaff", cape=("#5a2590", "#3a1560")),
    19: look(attribute=0, body="armour", main=("#c8ccd8", "#8a8fa4"), trim=GOLD, sleeve=("#c8ccd8", "#8a8fa4"), legs=("#3a3a4a", "#24242e"),
             pauldrons=True, hair="short", hair_color=("#9a9aac", "#66667a"), beard="moustache", beard_color=("#9a9aac", "#66667a"),
             eyes="#5a5a7a", brows=1.4, weapon="greatsword", weapon_color=STEEL, cape=("#b01f45", "#7d1331")),
    20: look(attribute=4, body="armour", main=("#3a6ad0", "#244a9a"), trim=GOLD, sleeve=("#e8ecf6", "#9aa0b8"), legs=("#2a3a6a", "#1a2448"),
             pauldrons=True, hair="spiky", hair_color=("#9a5a2a", "#643414"), eyes="#3a8ff0", hat="circlet",
             weapon="holysword", weapon_color=("#f0f6ff", "#9cb0d8"), shield="kite", shield_color=("#3a6ad0", "#244a9a"),
             cape=("#f6e8c8", "#c9a56f")),
}

# English names for the style guide and for reading the table above.
NAMES = {1: "warrior", 2: "archer", 3: "priest", 4: "mage", 5: "woodcutter", 6: "thief", 7: "guard", 8: "ice mage",
         9: "fire swordsman", 10: "bard", 11: "heavy knight", 12: "pirate captain", 13: "dragon knight", 14: "paladin",
         15: "desert mercenary", 16: "elf sage", 17: "dwarf chief", 18: "archmage", 19: "knight commander", 20: "hero"}

SIZES = {"Walk": (200, 280), "Sad": (220, 250), "Enjoy": (220, 250), "Picture": (480, 600), "Icon": (160, 160)}


def _walk(d, lk):
    # weapons are held on the figure's right (the viewer's left), so the body sits right of centre
    d.add(brave.figure(d, 112, 274, 0.72, lk, "stand", "neutral"))


def _seated(d, lk, pose, face):
    d.add(brave.figure(d, 116, 246, 0.68, lk, pose, face))


def _motif(attribute, rnd_seed):
    """Small attribute shapes scattered on the portrait's backdrop."""
    import random
    rnd = random.Random(rnd_seed)
    out = []
    for _ in range(14):
        x, y = rnd.uniform(20, 460), rnd.uniform(20, 580)
        s = rnd.uniform(8, 20)
        op = rnd.uniform(0.18, 0.4)
        if attribute == 1:
            # flickering flames: a tip that leans, and a round foot
            d = (f"M{f(x + s * 0.3)},{f(y - s * 1.2)} C{f(x + s * 0.2)},{f(y - s * 0.6)} {f(x + s * 0.9)},{f(y - s * 0.3)} {f(x + s * 0.7)},{f(y + s * 0.4)} "
                 f"C{f(x + s * 0.5)},{f(y + s * 0.9)} {f(x - s * 0.5)},{f(y + s * 0.9)} {f(x - s * 0.7)},{f(y + s * 0.4)} "
                 f"C{f(x - s * 0.9)},{f(y - s * 0.1)} {f(x - s * 0.3)},{f(y - s * 0.3)} {f(x - s * 0.2)},{f(y - s * 0.8)} "
                 f"C{f(x)},{f(y - s * 0.5)} {f(x + s * 0.2)},{f(y - s * 0.7)} {f(x + s * 0.3)},{f(y - s * 1.2)} Z")
        elif attribute == 2:
            d = f"M{f(x)},{f(y)} C{f(x - s)},{f(y - s * 0.6)} {f(x - s * 0.6)},{f(y - s * 1.4)} {f(x + s * 0.2)},{f(y - s * 1.5)} C{f(x + s * 0.4)},{f(y - s * 0.8)} {f(x + s * 0.2)},{f(y - s * 0.4)} {f(x)},{f(y)} Z"
        elif attribute == 3:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * 0.8)}" fill="none" stroke="#fff" stroke-width="3" opacity="{f(op + 0.1)}"/>')
            continue
        else:
            d = sparkle_path(x, y, s, 0.25)
        out.append(f'<path d="{d}" fill="#fff" opacity="{f(op)}"/>')
    return "".join(out)


def _picture(d, lk, n):
    w, h = SIZES["Picture"]
    a = ATTR[lk["attribute"]]
    light = mix(a, "#ffffff", 0.62)
    mid = mix(a, "#ffffff", 0.25)
    deep = mix(a, P["purple1"], 0.55)
    d.add(f'<rect width="{w}" height="{h}" fill="{d.rad([(0, P["cream3"]), (0.35, light), (0.75, mid), (1, deep)], cx=0.5, cy=0.4, r=0.75)}"/>')
    # light rays behind the figure
    rays = []
    for i in range(12):
        import math
        a0 = i * math.pi / 6
        a1 = a0 + math.pi / 14
        cx, cy = 240, 230
        rays.append(f"M{cx},{cy} L{f(cx + 700 * math.cos(a0))},{f(cy + 700 * math.sin(a0))} L{f(cx + 700 * math.cos(a1))},{f(cy + 700 * math.sin(a1))} Z")
    d.add(f'<path d="{" ".join(rays)}" fill="#fff" opacity="0.16"/>')
    d.add(_motif(lk["attribute"], 100 + n))
    # a soft floor glow under the figure
    d.add(f'<ellipse cx="240" cy="600" rx="260" ry="90" fill="{d.rad([(0, "#fff", 0.55), (1, "#fff", 0)])}"/>')
    # a white halo lifts the figure off the busy backdrop
    d.add(f'<g filter="{d.glow(5, "#ffffff", 0.85, 0.1)}">{brave.figure(d, 246, 740, 1.9, lk, "stand", "proud", detail=True)}</g>')
    # an inner vignette so the dialog's frame sits on a soft edge
    d.add(f'<rect width="{w}" height="{h}" fill="{d.rad([(0, deep, 0), (0.7, deep, 0), (1, deep, 0.55)], r=0.72)}"/>')
    for x, y, r in ((60, 70, 16), (420, 110, 12), (440, 420, 10), (40, 360, 9)):
        d.add(f'<path d="{sparkle_path(x, y, r)}" fill="#fff" opacity="0.85"/>')


def _icon(d, lk, n):
    a = ATTR[lk["attribute"]]
    c = 80
    d.add(f'<circle cx="{c}" cy="{c + 3}" r="76" fill="{P["ink"]}" opacity="0.45"/>')
    d.add(f'<circle cx="{c}" cy="{c}" r="76" fill="{P["gold2"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    d.add(f'<circle cx="{c}" cy="{c}" r="69" fill="{P["gold0"]}"/>')
    inner = f'<circle cx="{c}" cy="{c}" r="67"/>'
    clip = d.clip(inner)
    plate = d.rad([(0, mix(a, "#ffffff", 0.65)), (0.6, mix(a, "#ffffff", 0.2)), (1, mix(a, P["purple1"], 0.5))], cx=0.45, cy=0.35, r=0.7)
    d.add(f'<g clip-path="{clip}"><circle cx="{c}" cy="{c}" r="67" fill="{plate}"/>'
          + brave.figure(d, c, c + 205 * 0.64 + 6, 0.64, lk, "stand", "neutral", props=False) + "</g>")
    d.add(f'<circle cx="{c}" cy="{c}" r="73" fill="none" stroke="{P["gold3"]}" stroke-width="2" opacity="0.7"/>')
    d.add(f'<path d="M{c - 52},{c - 44} A68,68 0 0 1 {c + 10},{c - 70}" fill="none" stroke="#fff" stroke-width="4" opacity="0.5" stroke-linecap="round"/>')


def sprite(kind, n):
    """(SIZE, build) for Sprites/Brave/<kind><nn>."""
    size = SIZES[kind]
    lk = KINDS[n]

    def build():
        d = Doc(*size)
        if kind == "Walk":
            _walk(d, lk)
        elif kind == "Sad":
            _seated(d, lk, "sit", "bored")
        elif kind == "Enjoy":
            _seated(d, lk, "sit_cup", "happy")
        elif kind == "Picture":
            _picture(d, lk, n)
        else:
            _icon(d, lk, n)
        return d.svg()

    return size, build
