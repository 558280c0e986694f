"""Round close button: crimson disc, gold rim, a white cross with an ink outline."""
from kit import Doc, P, sparkle_path
import ui

SIZE = (110, 110)


def build():
    d = Doc(*SIZE)
    cx, cy, r = 55, 52, 50
    d.add(f'<circle cx="{cx}" cy="{cy + 4}" r="{r - 2}" fill="{P["ink"]}" opacity="0.55" filter="{d.blur(2.5)}"/>')
    d.add(ui.gold_ring(d, cx, cy, r, 7))
    body = d.rad([(0, P["crimson3"]), (0.6, P["crimson2"]), (1, P["crimson0"])], cx=0.4, cy=0.3, r=0.75)
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 7}" fill="{body}"/>')
    gloss = d.lin([(0, P["white"], 0.5), (1, P["white"], 0.02)])
    d.add(f'<ellipse cx="{cx}" cy="{cy - 20}" rx="28" ry="16" fill="{gloss}"/>')
    a = 17
    cross = f"M{cx - a},{cy - a} L{cx + a},{cy + a} M{cx + a},{cy - a} L{cx - a},{cy + a}"
    d.add(f'<path d="{cross}" transform="translate(0,2)" stroke="{P["crimson0"]}" stroke-width="20" stroke-linecap="round" opacity="0.6"/>')
    d.add(f'<path d="{cross}" stroke="{P["ink"]}" stroke-width="19" stroke-linecap="round"/>')
    d.add(f'<path d="{cross}" stroke="{P["white"]}" stroke-width="11" stroke-linecap="round"/>')
    d.add(f'<path d="{sparkle_path(cx - 30, cy - 34, 7)}" fill="{P["white"]}"/>')
    return d.svg()
