"""An unhappy reaction: a grumpy little storm cloud with a zigzag and a sweat drop.
Comic rather than mean: round shapes, a pouting face, a small spark."""
from kit import Doc, P, f
import fx

SIZE = (180, 180)
X = fx.X


def build():
    d = Doc(*SIZE)
    cx, cy = 88, 72
    cloud = fx.cloud_path(cx, cy, 138, 84)
    fill = d.lin([(0, fx.mix(P["stone4"], P["white"], 0.45)), (0.55, fx.mix(P["stone4"], P["white"], 0.15)), (1, P["stone3"])])
    body = [fx.path(cloud, fill, width=fx.INK + 0.5)]
    # shade along the bottom and a lit puff on top
    body.append(f'<path d="M{cx - 56},{cy + 38} C{cx - 30},{cy + 26} {cx + 30},{cy + 26} {cx + 58},{cy + 36} L{cx + 58},{cy + 42} L{cx - 56},{cy + 42} Z" '
                f'fill="{P["stone2"]}" opacity="0.45" clip-path="{d.clip(f"<path d={chr(34)}{cloud}{chr(34)}/>")}"/>')
    body.append(f'<path d="M{cx - 50},{cy - 6} C{cx - 48},{cy - 16} {cx - 40},{cy - 22} {cx - 30},{cy - 22}" fill="none" '
                f'stroke="{P["white"]}" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    # the face: squeezed "> <" eyes and a wobbly pout
    e = 7
    body.append(f'<path d="M{cx - 26},{cy - e} L{cx - 16},{cy} L{cx - 26},{cy + e} M{cx + 26},{cy - e} L{cx + 16},{cy} L{cx + 26},{cy + e}" '
                f'fill="none" stroke="{P["ink"]}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    body.append(f'<path d="M{cx - 10},{cy + 18} Q{cx - 5},{cy + 12} {cx},{cy + 17} Q{cx + 5},{cy + 12} {cx + 10},{cy + 18}" fill="none" '
                f'stroke="{P["ink"]}" stroke-width="3.5" stroke-linecap="round"/>')
    body.append(f'<ellipse cx="{cx - 34}" cy="{cy + 14}" rx="7" ry="4" fill="{P["blush"]}" opacity="0.55"/>'
                f'<ellipse cx="{cx + 34}" cy="{cy + 14}" rx="7" ry="4" fill="{P["blush"]}" opacity="0.55"/>')
    # the zigzag under the cloud, and two fat raindrops
    bolt = (f"M{cx + 8},{cy + 36} L{cx + 30},{cy + 36} L{cx + 20},{cy + 58} L{cx + 34},{cy + 58} "
            f"L{cx + 6},{cy + 98} L{cx + 12},{cy + 68} L{cx - 2},{cy + 68} Z")
    zap = d.lin([(0, P["lamp3"]), (0.5, P["lamp2"]), (1, P["lamp1"])])
    parts = [f'<g filter="{d.glow(3, P["lamp2"], 0.7)}">{fx.path(bolt, zap, width=fx.INK)}</g>']
    water = d.lin([(0, P["white"]), (0.5, X["sweat"]), (1, X["sweat1"])])
    for x, y, s in ((cx - 34, cy + 64, 8), (cx - 12, cy + 80, 7)):
        parts.append(fx.path(fx.drop_path(x, y, s), water, width=2.5))
    d.add(fx.drop_shadow(d, "".join(parts) + "".join(body), 4, 2.5, 0.45))
    # a big sweat drop on the cloud's side
    d.add(f'<g transform="rotate(-16 {cx + 64} {cy - 30})">' + fx.path(fx.drop_path(cx + 64, cy - 30, 15), water, width=fx.INK)
          + f'<path d="M{cx + 58},{cy - 26} C{cx + 58},{cy - 20} {cx + 60},{cy - 18} {cx + 64},{cy - 17}" fill="none" '
            f'stroke="{P["white"]}" stroke-width="3" stroke-linecap="round"/></g>')
    # puffs of annoyance
    for x, y, r in ((cx - 66, cy - 34, 6), (cx - 74, cy - 16, 4)):
        d.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    return d.svg()
