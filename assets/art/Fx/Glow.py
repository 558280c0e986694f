"""A soft white glow; the game tints it (yellow, red, green) per use."""
from kit import Doc, P

SIZE = (300, 300)


def build():
    d = Doc(*SIZE)
    # white only, so that a tint shows its own colour; the falloff is eased, no hard edge
    g = d.rad([(0, P["white"], 1), (0.18, P["white"], 0.85), (0.45, P["white"], 0.42),
               (0.72, P["white"], 0.14), (1, P["white"], 0)])
    d.add(f'<circle cx="150" cy="150" r="150" fill="{g}"/>')
    return d.svg()
