"""Window icon: the emblem on a round purple plate with a gold rim."""
from kit import Doc, P
from emblem import emblem
import ui

SIZE = (256, 256)


def build():
    d = Doc(*SIZE)
    cx, cy, r = 128, 126, 120
    d.add(f'<circle cx="{cx}" cy="{cy + 4}" r="{r}" fill="{P["ink"]}" opacity="0.5" filter="{d.blur(3)}"/>')
    d.add(ui.gold_ring(d, cx, cy, r, 9))
    plate = d.rad([(0, P["purple3"]), (0.55, P["purple2"]), (1, P["purple0"])], cx=0.4, cy=0.32, r=0.75)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 9}" fill="{plate}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 9}" fill="{ui.damask(d, P["gold4"], 0.09, 30)}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 17}" fill="none" stroke="{P["gold3"]}" stroke-width="1.5" opacity="0.5"/>')
    clip = d.clip(f'<circle cx="{cx}" cy="{cy}" r="{r - 9}"/>')
    d.add(f'<g clip-path="{clip}">{emblem(d, cx + 2, cy + 14, 226)}</g>')
    gloss = d.lin([(0, P["white"], 0.35), (1, P["white"], 0)])
    d.add(f'<ellipse cx="{cx}" cy="{cy - 62}" rx="78" ry="40" fill="{gloss}"/>')
    return d.svg()
