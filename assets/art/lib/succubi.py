"""The twelve café succubi: who looks like what, and the factories for their sprites.

One dict per succubus (keyed by her id in the master table). The first block of keys are the
chibi template's own parameters (chibi.look); the rest are the extras both of our templates read:

  attr       0 none, 1 fire, 2 wind, 3 water, 4 all; `accent` is that attribute's colour
  style      a hair detail on top of `hair`: hime (blunt side locks), drills, bun, ahoge, wavy,
             messy, braid, or None
  head       headwear: glasses, cap, tiara, headscarf, nightcap, lace, beret, snowflake, shell,
             hibiscus, bow (a big bow), or None
  eye        eye shape: bright, calm, sharp, shy, sleepy
  mouth      open (a laugh), smile, calm
  trim       the uniform's second colour (collar bow, apron edge, shoes)
  legs       stocking colour
  skirt      short or long
  sleeve     puff or long
  held       what she holds in her standing picture: tray, book, letter, fan, teapot, basket,
             pillow, ice, lollipop, cup, hands (clasped), or None
  pose       the chibi pose (chibi.look): stand or wave; the serve frames bring their own
  arms       standing-picture arms (her left on screen, her right): down, hip, wave, front (hands
             together at the chest, holding `held`), low (hands clasped at the skirt), out (hand
             held out to the side), tray (hand up under a tray)
  fringe     the standing picture's fringe: spiky (default), blunt, parted, swept
  twist      her own touch to the uniform: badge, satchel, choker, big_bow, shawl, pearls, jabot,
             cape, capelet, gingham (a checked apron), scarf, stars (a starry skirt), or None
  service    how she serves in the loop: tray (default) or pour (tea from a pot)
  flour      a smudge on her cheek (the baker)
  height     her size against the others, scaled about her feet (the little apprentice is smaller)

Sprite files call icon(n), serve(n, "A"/"B") or tachie(n); each returns (SIZE, build).
"""
from kit import P

ACCENT = {0: P["attr_none"], 1: P["attr_fire"], 2: P["attr_wind"], 3: P["attr_water"], 4: P["attr_all"]}

# Darker partners of the attribute colours, for the shade tone of accent-coloured parts.
ACCENT_SHADE = {0: "#8b8fa3", 1: "#c9461a", 2: "#2e8a4a", 3: "#2a5fb0", 4: "#c8963a"}

HORN_DARK = ("#3a2448", "#1f1029")

CAST = {
    1: dict(  # Lilim: the cheerful poster girl who started the café
        name="Lilim", attr=1, hair="twintails", hair_color=("#f2719a", "#c8467a"), horns="curl",
        horn_color=HORN_DARK, wings=1.0, wing_color=("#6a2a86", "#3e1556"), outfit=(P["crimson2"], P["crimson1"]),
        accessory="ribbon", style=None, head="bow", eye="bright", mouth="open", trim=P["attr_fire"],
        legs=P["white"], skirt="short", sleeve="puff", held="tray", pose="wave", arms=("tray", "wave"), twist="badge"),
    2: dict(  # Misty: the quiet librarian, best tea in the underworld
        name="Misty", attr=3, hair="long", hair_color=("#8e9ce8", "#5d69bb"), horns="small",
        horn_color=("#4a3a68", "#2a1f44"), wings=0.8, wing_color=("#3b4a8a", "#232d5e"), outfit=("#34508f", "#213566"),
        accessory="hairpin", style="braid", head="glasses", eye="calm", mouth="smile", trim=P["attr_water"],
        legs="#2a2d4a", skirt="long", sleeve="long", held="book", pose="stand", arms=("front", "front"), fringe="parted", twist="capelet", service="pour"),
    3: dict(  # Sylphy: the flying courier, fast and restless
        name="Sylphy", attr=2, hair="bob", hair_color=("#f5d06e", "#cc9a3e"), horns="straight",
        horn_color=("#5a3a2a", "#321c14"), wings=1.3, wing_color=("#2f5f6a", "#1a3a44"), outfit=("#bfe8c8", "#86c49a"),
        accessory="none", style="messy", head="cap", eye="bright", mouth="open", trim=P["cream3"],
        legs="#2d3a30", skirt="short", sleeve="puff", held="letter", pose="wave", arms=("hip", "wave"), twist="satchel"),
    4: dict(  # Noir: the elegant lady of the tower, strict and kind
        name="Noir", attr=0, hair="long", hair_color=("#43334f", "#231732"), horns="straight",
        horn_color=("#b9bcc9", "#7f8396"), wings=1.1, wing_color=("#2e2040", "#160b24"), outfit=("#3a3446", "#211d2c"),
        accessory="none", style="hime", head="lace", eye="sharp", mouth="calm", trim=P["attr_none"],
        legs="#1e1428", skirt="long", sleeve="long", held="cup", pose="stand", arms=("hip", "out"), fringe="blunt", twist="choker"),
    5: dict(  # Pom: the little apprentice who ran away from school
        name="Pom", attr=0, hair="bob", hair_color=("#ffb47e", "#e2844c"), horns="small",
        horn_color=("#7a4a3a", "#4a2a20"), wings=0.6, wing_color=("#b05a86", "#7a3a5e"), outfit=("#ff9cc0", "#e06c98"),
        accessory="none", style="ahoge", head="beret", eye="bright", mouth="open", trim=P["attr_none"],
        legs=P["white"], skirt="short", sleeve="puff", held="lollipop", pose="stand", arms=("front", "front"), twist="big_bow", height=0.9),
    6: dict(  # Kagura: the fire dancer from the volcano village
        name="Kagura", attr=1, hair="ponytail", hair_color=("#7a2034", "#46101e"), horns="curl",
        horn_color=("#f5d37a", "#9a6a1c"), wings=0.9, wing_color=("#7d1331", "#4a0a1f"), outfit=("#f2b53a", "#c8861c"),
        accessory="none", style=None, head="hibiscus", eye="sharp", mouth="open", trim=P["crimson2"],
        legs="#3a1420", skirt="short", sleeve="puff", held="fan", pose="stand", arms=("wave", "hip"), twist="shawl"),
    7: dict(  # Seire: the shy singer of the underground lake
        name="Seire", attr=3, hair="long", hair_color=("#62cbd2", "#2f8e9c"), horns="small",
        horn_color=("#2f5a7a", "#1a3450"), wings=0.8, wing_color=("#2a6f8a", "#174a60"), outfit=("#4fb3c8", "#2e8098"),
        accessory="none", style="wavy", head="shell", eye="shy", mouth="smile", trim=P["attr_water"],
        legs=P["white"], skirt="long", sleeve="puff", held="hands", pose="stand", arms=("low", "low"), fringe="parted", twist="pearls"),
    8: dict(  # Viola: the proud heiress of a great wind family
        name="Viola", attr=2, hair="twintails", hair_color=("#a066d6", "#6c38a4"), horns="curl",
        horn_color=("#2e4a36", "#172a1e"), wings=1.1, wing_color=("#5a2590", "#3a1560"), outfit=("#7a3fb8", "#55268a"),
        accessory="none", style="drills", head="bow", eye="sharp", mouth="smile", trim=P["attr_wind"],
        legs=P["white"], skirt="short", sleeve="puff", held="teapot", pose="stand", arms=("hip", "out"), fringe="swept", twist="jabot", service="pour"),
    9: dict(  # Lucrezia: the queen of succubi
        name="Lucrezia", attr=4, hair="long", hair_color=("#c23a8a", "#862060"), horns="curl",
        horn_color=("#3a1a30", "#1a0a16"), wings=1.3, wing_color=("#5a1040", "#320824"), outfit=("#7a0f3e", "#4e0826"),
        accessory="none", style="wavy", head="tiara", eye="sharp", mouth="smile", trim=P["attr_all"],
        legs="#2a0f2e", skirt="long", sleeve="long", held="cup", pose="stand", arms=("out", "out"), fringe="swept", twist="cape"),
    10: dict(  # Coco: the baker who keeps the oven
        name="Coco", attr=1, hair="bob", hair_color=("#c27c46", "#8e5228"), horns="small",
        horn_color=("#4a2a1a", "#2a140e"), wings=0.7, wing_color=("#8a4a2a", "#5a2e18"), outfit=("#8a5230", "#5e341c"),
        accessory="none", style="bun", head="headscarf", eye="bright", mouth="open", trim=P["attr_fire"],
        legs=P["cream2"], skirt="short", sleeve="puff", held="basket", pose="stand", arms=("front", "front"), twist="gingham", flour=True),
    11: dict(  # Yukime: the snow succubus from the northern peaks
        name="Yukime", attr=3, hair="long", hair_color=("#eef2fb", "#aebbd8"), horns="straight",
        horn_color=("#bfe4ff", "#6aa6d8"), wings=0.9, wing_color=("#8fb0d8", "#5a7aa8"), outfit=("#dfeaf8", "#a9bfe0"),
        accessory="none", style="hime", head="snowflake", eye="calm", mouth="calm", trim=P["attr_water"],
        legs="#dfeaf8", skirt="long", sleeve="long", held="ice", pose="stand", arms=("front", "front"), fringe="blunt", twist="scarf"),
    12: dict(  # Nemu: the sleepy dream walker who moved onto the sofa
        name="Nemu", attr=2, hair="long", hair_color=("#a4e6c8", "#62b394"), horns="small",
        horn_color=("#4a4a7a", "#2a2a4a"), wings=0.8, wing_color=("#5a5a9a", "#3a3a6a"), outfit=("#9a8ad8", "#6e5eb0"),
        accessory="none", style="messy", head="nightcap", eye="sleepy", mouth="calm", trim=P["attr_wind"],
        legs="#f0e8ff", skirt="long", sleeve="long", held="pillow", pose="stand", arms=("front", "front"), twist="stars"),
}

for _i, _c in CAST.items():
    _c.setdefault("flour", False)
    _c.setdefault("service", "tray")
    _c.setdefault("height", 1.0)
    _c.setdefault("fringe", "spiky")
    _c["id"] = _i
    _c["accent"] = ACCENT[_c["attr"]]
    _c["accent_shade"] = ACCENT_SHADE[_c["attr"]]
    _c.setdefault("eyes", ACCENT[_c["attr"]] if _c["attr"] != 0 else "#8f86c4")
    _c.setdefault("tail", True)
    _c.setdefault("apron", True)
    _c.setdefault("accessory_color", _c["accent"])


def character(n):
    if n not in CAST:
        raise KeyError(f"no succubus with id {n}")
    return CAST[n]


def icon(n):
    import succubus_chibi
    return succubus_chibi.ICON_SIZE, lambda: succubus_chibi.icon(character(n))


def serve(n, frame):
    import succubus_chibi
    return succubus_chibi.SERVE_SIZE, lambda: succubus_chibi.serve(character(n), frame)


def tachie(n):
    import tachie as t
    return t.SIZE, lambda: t.build(character(n))
