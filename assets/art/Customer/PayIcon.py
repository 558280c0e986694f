"""The payment icon over a finished table: a bulging coin bag with a bright "!" burst.

It must be the loudest thing on the floor: a warm halo, a crimson bag (the colour of things to
tap), gold coins spilling out and a burst in the corner.
"""
from kit import Doc, P
import fx

SIZE = (150, 150)


def build():
    d = Doc(*SIZE)
    d.add(fx.halo(d, 72, 82, 72, P["lamp2"], 0.7))
    cx = 68
    # coins peeking over the neck, behind the bag's mouth
    coins = (fx.coin(d, cx - 16, 44, 13, fx.GOLD, "none") + fx.coin(d, cx + 14, 42, 14, fx.GOLD, "none")
             + fx.coin(d, cx - 1, 36, 14, fx.GOLD, "crown"))
    # the sack: a flared mouth, a pinched neck and a round bulging body
    sack = (f"M{cx - 30},{52} C{cx - 40},{44} {cx - 30},{38} {cx - 18},{46} C{cx - 8},{50} {cx + 8},{50} {cx + 18},{46} "
            f"C{cx + 30},{38} {cx + 40},{44} {cx + 30},{52} C{cx + 24},{58} {cx + 16},{62} {cx + 14},{64} "
            f"C{cx + 48},{74} {cx + 56},{104} {cx + 46},{122} C{cx + 36},{140} {cx - 36},{140} {cx - 46},{122} "
            f"C{cx - 56},{104} {cx - 48},{74} {cx - 14},{64} C{cx - 16},{62} {cx - 24},{58} {cx - 30},{52} Z")
    cloth = d.rad([(0, P["crimson4"]), (0.45, P["crimson3"]), (1, P["crimson1"])], cx=0.38, cy=0.55, r=0.7)
    bag = [fx.path(sack, cloth, width=fx.INK + 0.5)]
    # shade on the lower right, a highlight on the upper left of the belly
    bag.append(f'<path d="M{cx + 40},{84} C{cx + 54},{104} {cx + 46},{132} {cx + 8},{136} C{cx + 30},{124} {cx + 40},{108} {cx + 40},{84} Z" '
               f'fill="{P["crimson1"]}" opacity="0.75"/>')
    bag.append(f'<path d="M{cx - 36},{96} C{cx - 36},{84} {cx - 28},{76} {cx - 18},{73}" fill="none" stroke="{P["white"]}" '
               f'stroke-width="5" stroke-linecap="round" opacity="0.6"/>')
    # gold cord round the neck, tied in a bow
    bag.append(f'<path d="M{cx - 17},{62} C{cx - 6},{67} {cx + 6},{67} {cx + 17},{62}" fill="none" stroke="{P["ink"]}" stroke-width="9" stroke-linecap="round"/>'
               f'<path d="M{cx - 17},{62} C{cx - 6},{67} {cx + 6},{67} {cx + 17},{62}" fill="none" stroke="{P["gold3"]}" stroke-width="4.5" stroke-linecap="round"/>')
    bag.append(fx.path(f"M{cx + 10},{65} C{cx + 16},{74} {cx + 12},{80} {cx + 20},{84}", "none", width=8)
               + f'<path d="M{cx + 10},{65} C{cx + 16},{74} {cx + 12},{80} {cx + 20},{84}" fill="none" stroke="{P["gold3"]}" stroke-width="3.5" stroke-linecap="round"/>')
    bag.append(f'<circle cx="{cx + 9}" cy="{65}" r="5" fill="{P["gold3"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    # the big gold "G" medallion on the belly
    mx, my = cx - 2, 104
    bag.append(f'<circle cx="{mx}" cy="{my}" r="22" fill="{fx.GOLD[4]}" stroke="{P["ink"]}" stroke-width="{fx.INK}"/>')
    bag.append(f'<circle cx="{mx}" cy="{my - 1.5}" r="19.5" fill="{d.rad([(0, P["gold4"]), (0.5, P["gold3"]), (1, P["gold2"])], cx=0.38, cy=0.3)}"/>')
    bag.append(fx.g_mark(mx, my - 1, 10, P["crimson2"], 5.5))
    bag.append(fx.sparkle(mx - 12, my - 13, 6, P["white"]))
    d.add(fx.drop_shadow(d, coins + "".join(bag), 4, 2.5, 0.5))
    # the burst: a spiky yellow star with a crimson "!"
    bx, by = 116, 36
    burst = fx.star_path(bx, by, 30, 0.68, 11, -90)
    hot = d.rad([(0, P["lamp3"]), (0.5, P["lamp2"]), (1, P["lamp1"])], cx=0.4, cy=0.35)
    d.add(f'<g filter="{d.glow(4, P["lamp3"], 0.8)}">' + fx.path(burst, hot, width=fx.INK) + "</g>")
    bar = f"M{bx - 5},{by - 17} L{bx + 6},{by - 17} L{bx + 3},{by + 5} L{bx - 2},{by + 5} Z"
    d.add(fx.path(bar, P["crimson2"], width=2.5) + f'<circle cx="{bx + 0.5}" cy="{by + 13}" r="4.6" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    d.add(f'<path d="M{bx - 2},{by - 14} L{bx + 1},{by - 14}" stroke="{P["white"]}" stroke-width="2" stroke-linecap="round" opacity="0.8"/>')
    d.add(fx.sparkle(20, 70, 8, P["gold4"]))
    d.add(fx.sparkle(132, 96, 7, P["gold4"], 0.9))
    return d.svg()
