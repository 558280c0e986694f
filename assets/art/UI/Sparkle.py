"""A soft four-point sparkle, white-gold, for decoration."""
from kit import Doc, P, sparkle_path

SIZE = (96, 96)


def build():
    d = Doc(*SIZE)
    c = 48
    d.add(f'<circle cx="{c}" cy="{c}" r="20" fill="{P["lamp2"]}" opacity="0.55" filter="{d.blur(9, 1.5)}"/>')
    gold = d.rad([(0, P["white"]), (0.35, P["gold4"]), (1, P["gold3"])], r=0.5)
    d.add(f'<path d="{sparkle_path(c, c, 26, 0.2)}" transform="rotate(45 {c} {c})" fill="{P["gold4"]}" opacity="0.65" filter="{d.blur(1.2)}"/>')
    d.add(f'<path d="{sparkle_path(c, c, 46, 0.13)}" fill="{gold}" filter="{d.glow(3, P["gold3"], 0.8)}"/>')
    d.add(f'<circle cx="{c}" cy="{c}" r="7" fill="{P["white"]}" filter="{d.blur(2.5, 1.5)}"/>')
    return d.svg()
