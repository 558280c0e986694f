"""Buff icon: shorter service time (a green clock with a down arrow)."""
from kit import Doc, P
import fx

SIZE = (72, 72)
X = fx.X


def build():
    d = Doc(*SIZE)
    cx, cy, r = 31, 33, 27
    body = [fx.plate(d, cx, cy, r, (X["mint3"], X["mint2"], X["mint1"], X["mint0"]), 4)]
    face = d.rad([(0, P["white"]), (1, P["cream2"])], cx=0.4, cy=0.35)
    body.append(f'<circle cx="{cx}" cy="{cy}" r="16" fill="{face}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    for i in range(12):
        tick = 2.6 if i % 3 == 0 else 1.4
        body.append(f'<circle cx="{cx}" cy="{cy - 12.5}" r="{tick * 0.55}" fill="{P["ink"]}" transform="rotate({i * 30} {cx} {cy})"/>')
    body.append(f'<path d="M{cx},{cy} V{cy - 10} M{cx},{cy} L{cx + 7},{cy + 4}" stroke="{P["ink"]}" stroke-width="3" stroke-linecap="round"/>')
    body.append(f'<circle cx="{cx}" cy="{cy}" r="2.4" fill="{X["mint1"]}"/>')
    body.append(fx.plate_gloss(d, cx, cy, r - 4))
    d.add(fx.drop_shadow(d, "".join(body), 3, 2, 0.45))
    d.add(fx.arrow_badge(d, 53, 49, 13, False, (P["gold4"], P["gold3"], P["gold1"], P["gold0"])))
    return d.svg()
