"""Shared drawing kit: the palette, and an SVG document that hands out ids for its defs.

Every sprite generator builds one Doc, asks it for gradients, filters and patterns (each call
returns a url(#id) string to use as a paint or filter), adds shapes, and returns doc.svg().
"""
# The palette. Names are what STYLE.md lists; use these rather than new hex values.
P = {
    # night and stone
    "night0": "#0b0519",  # sky zenith
    "night1": "#1b0b38",
    "night2": "#3b1662",
    "dusk": "#8a2f6e",  # horizon glow
    "stone0": "#160b24",  # deepest silhouette
    "stone1": "#251338",
    "stone2": "#36204f",
    "stone3": "#4b2f68",
    "stone4": "#65478a",  # lit stone edge
    # crimson
    "crimson0": "#4a0a1f",
    "crimson1": "#7d1331",
    "crimson2": "#b01f45",
    "crimson3": "#dc3d62",
    "crimson4": "#ff7d96",
    # royal purple (UI)
    "purple0": "#1e0a33",
    "purple1": "#3a1560",
    "purple2": "#5a2590",
    "purple3": "#7f45bd",
    "purple4": "#b48ae6",
    # gold trim
    "gold0": "#5c3a0c",
    "gold1": "#9a6a1c",
    "gold2": "#d9a441",
    "gold3": "#f5d37a",
    "gold4": "#fff2c2",
    # lamp light
    "lamp0": "#ff8a3d",
    "lamp1": "#ffb551",
    "lamp2": "#ffd98a",
    "lamp3": "#fff4d6",
    # parchment
    "cream0": "#c9a56f",
    "cream1": "#e8d1a4",
    "cream2": "#f6e8c8",
    "cream3": "#fff8e8",
    # wood
    "wood0": "#2a140e",
    "wood1": "#4a2617",
    "wood2": "#6e3b22",
    "wood3": "#93552f",
    "wood4": "#b8743f",
    # ink and skin
    "ink": "#2a0f2e",  # the outline colour of everything
    "white": "#ffffff",
    "skin": "#ffe3d3",
    "skin_shade": "#f2b8a8",
    "blush": "#ff8fa8",
    # attributes
    "attr_none": "#b9bcc9",
    "attr_fire": "#ff6a2b",
    "attr_wind": "#45c46a",
    "attr_water": "#3a8ff0",
    "attr_all": "#f2c443",
}

FONT = "MotoyaLMaru"


def f(x):
    """A number as short SVG text."""
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{v}"')
    return " ".join(out)


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self._defs = []
        self._body = []
        self._n = 0

    # ---- ids and defs

    def _id(self, kind):
        self._n += 1
        return f"{kind}{self._n}"

    def defs(self, text):
        self._defs.append(text)

    def add(self, text):
        self._body.append(text)
        return self

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
            f"<defs>\n" + "\n".join(self._defs) + "\n</defs>\n" + "\n".join(self._body) + "\n</svg>\n"
        )

    # ---- paints

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append(f'<stop offset="{f(off)}" stop-color="{col}" stop-opacity="{f(op)}"/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """Linear gradient; by default top to bottom over the shape's box. user=(x1,y1,x2,y2)
        gives absolute coordinates instead."""
        i = self._id("lg")
        if user:
            a = f'gradientUnits="userSpaceOnUse" x1="{f(user[0])}" y1="{f(user[1])}" x2="{f(user[2])}" y2="{f(user[3])}"'
        else:
            a = f'x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"'
        self.defs(f'<linearGradient id="{i}" {a}>{self._stops(stops)}</linearGradient>')
        return f"url(#{i})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        """Radial gradient over the shape's box, or in user space when user=True."""
        i = self._id("rg")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        foc = ""
        if fx is not None:
            foc = f' fx="{f(fx)}" fy="{f(fy)}"'
        self.defs(
            f'<radialGradient id="{i}"{units} cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{foc}>'
            f"{self._stops(stops)}</radialGradient>"
        )
        return f"url(#{i})"

    def pattern(self, w, h, content, transform=None):
        i = self._id("pt")
        t = f' patternTransform="{transform}"' if transform else ""
        self.defs(
            f'<pattern id="{i}" patternUnits="userSpaceOnUse" width="{f(w)}" height="{f(h)}"{t}>'
            f"{content}</pattern>"
        )
        return f"url(#{i})"

    # ---- filters

    def blur(self, sd, pad=0.5):
        i = self._id("fb")
        p = f(pad * 100)
        self.defs(
            f'<filter id="{i}" x="-{p}%" y="-{p}%" width="{f(100 + 2 * pad * 100)}%" height="{f(100 + 2 * pad * 100)}%">'
            f'<feGaussianBlur stdDeviation="{f(sd)}"/></filter>'
        )
        return f"url(#{i})"

    def shadow(self, dx=0, dy=6, sd=6, color=None, opacity=0.45, pad=0.3):
        """Soft drop shadow under the shape (the shape itself is kept)."""
        color = color or P["ink"]
        i = self._id("fs")
        p = f(pad * 100)
        self.defs(
            f'<filter id="{i}" x="-{p}%" y="-{p}%" width="{f(100 + 2 * pad * 100)}%" height="{f(100 + 2 * pad * 100)}%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{f(sd)}"/>'
            f'<feOffset dx="{f(dx)}" dy="{f(dy)}" result="o"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{f(opacity)}"/>'
            f'<feComposite in2="o" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        )
        return f"url(#{i})"

    def glow(self, sd=8, color=None, opacity=0.9, pad=0.5):
        """A coloured halo around the shape (the shape is kept on top)."""
        color = color or P["lamp2"]
        i = self._id("fg")
        p = f(pad * 100)
        self.defs(
            f'<filter id="{i}" x="-{p}%" y="-{p}%" width="{f(100 + 2 * pad * 100)}%" height="{f(100 + 2 * pad * 100)}%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{f(sd)}" result="b"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{f(opacity)}"/>'
            f'<feComposite in2="b" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        )
        return f"url(#{i})"

    def grain(self, freq=0.9, octaves=2, seed=7, opacity=0.12):
        """Fine monochrome noise that darkens and lightens; apply to a full-size rect."""
        i = self._id("fn")
        self.defs(
            f'<filter id="{i}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{f(freq)}" numOctaves="{octaves}" seed="{seed}"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 0.1  0 0 0 0 0.05  0 0 0 0 0.1  0 0 0 {f(opacity * 4)} -{f(opacity * 1.6)}"/>'
            f"</filter>"
        )
        return f"url(#{i})"

    def clip(self, content):
        i = self._id("cp")
        self.defs(f'<clipPath id="{i}">{content}</clipPath>')
        return f"url(#{i})"



# ---- shapes (return SVG text)


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        f"M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} "
        f"V{f(y + h - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(y + h)} H{f(x + r)} "
        f"A{f(r)},{f(r)} 0 0 1 {f(x)},{f(y + h - r)} V{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y)} Z"
    )


def rrect(x, y, w, h, r, **kw):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" {attrs(**kw)}/>'


def heart_path(cx, cy, s):
    """A heart of width ~2s centred on (cx, cy)."""
    return (
        f"M{f(cx)},{f(cy + 0.95 * s)} "
        f"C{f(cx - 0.35 * s)},{f(cy + 0.62 * s)} {f(cx - 1.05 * s)},{f(cy + 0.2 * s)} {f(cx - 1.0 * s)},{f(cy - 0.32 * s)} "
        f"C{f(cx - 0.96 * s)},{f(cy - 0.86 * s)} {f(cx - 0.3 * s)},{f(cy - 1.02 * s)} {f(cx)},{f(cy - 0.52 * s)} "
        f"C{f(cx + 0.3 * s)},{f(cy - 1.02 * s)} {f(cx + 0.96 * s)},{f(cy - 0.86 * s)} {f(cx + 1.0 * s)},{f(cy - 0.32 * s)} "
        f"C{f(cx + 1.05 * s)},{f(cy + 0.2 * s)} {f(cx + 0.35 * s)},{f(cy + 0.62 * s)} {f(cx)},{f(cy + 0.95 * s)} Z"
    )


def sparkle_path(cx, cy, r, waist=0.18):
    """Four-point star: long points of radius r, pinched waist."""
    w = r * waist
    return (
        f"M{f(cx)},{f(cy - r)} Q{f(cx + w)},{f(cy - w)} {f(cx + r)},{f(cy)} "
        f"Q{f(cx + w)},{f(cy + w)} {f(cx)},{f(cy + r)} Q{f(cx - w)},{f(cy + w)} {f(cx - r)},{f(cy)} "
        f"Q{f(cx - w)},{f(cy - w)} {f(cx)},{f(cy - r)} Z"
    )


def bat_wing_path(s=1.0, flip=False):
    """A bat wing reaching out to the right from (0,0) (the root), span ~100*s; flip mirrors it."""
    pts = [
        ("M", (0, -6)),
        ("C", (18, -30), (48, -52), (84, -56)),
        ("C", (92, -56), (100, -50), (102, -42)),  # wing tip
        ("C", (96, -30), (98, -20), (104, -8)),
        ("C", (92, -12), (82, -8), (78, 2)),  # scallop 1
        ("C", (68, -8), (56, -8), (50, 6)),  # scallop 2
        ("C", (40, -4), (26, -2), (20, 14)),  # scallop 3
        ("C", (14, 6), (6, 4), (0, 8)),
        ("Z",),
    ]
    k = -1 if flip else 1
    out = []
    for p in pts:
        if p[0] == "Z":
            out.append("Z")
            continue
        out.append(p[0] + " ".join(f"{f(k * x * s)},{f(y * s)}" for x, y in p[1:]))
    return " ".join(out)


def wing_bones(s=1.0, flip=False):
    """Finger lines inside bat_wing_path, for a second shading tone."""
    k = -1 if flip else 1
    lines = [((6, 0), (40, -30), (102, -42)), ((6, 2), (50, -20), (78, 2)), ((4, 4), (36, -4), (50, 6))]
    return " ".join(
        f"M{f(k * a[0] * s)},{f(a[1] * s)} Q{f(k * b[0] * s)},{f(b[1] * s)} {f(k * c[0] * s)},{f(c[1] * s)}"
        for a, b, c in lines
    )


def text(x, y, s, size, fill, anchor="middle", weight=None, spacing=None, **kw):
    a = attrs(
        x=f(x),
        y=f(y),
        font_family=FONT,
        font_size=f(size),
        text_anchor=anchor,
        fill=fill,
        font_weight=weight,
        letter_spacing=spacing,
        **kw,
    )
    return f"<text {a}>{s}</text>"


def outlined_text(x, y, s, size, fill, layers, anchor="middle", spacing=None, filter_=None):
    """Text drawn over stacked outlines: layers = [(stroke colour, width), ...] outermost first."""
    out = []
    for col, wdt in layers:
        out.append(
            text(x, y, s, size, col, anchor, spacing=spacing, stroke=col, stroke_width=f(wdt),
                 stroke_linejoin="round", stroke_linecap="round")
        )
    out.append(text(x, y, s, size, fill, anchor, spacing=spacing))
    g = "".join(out)
    if filter_:
        return f'<g filter="{filter_}">{g}</g>'
    return f"<g>{g}</g>"
