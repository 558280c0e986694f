"""The new-adventurer dialog: parchment with a title band, a gold-framed portrait window and a
plain area below it for the name and attribute (all texts and the portrait come from the game)."""
from kit import Doc, P, rrect
import ui
import fx_dialog

SIZE = (940, 1080)
HEADER = 140  # title band, from the sprite's top
# the portrait (480 x 600) centred 70 px above the panel's centre
WIN = (230, 170, 480, 600)


def build():
    W, H = SIZE
    d = Doc(W, H)
    body, (ix, iy, iw, ih) = fx_dialog.panel(d, W, H, HEADER, WIN)
    d.add(body)
    # a soft plum backdrop shows if the portrait leaves any of the window uncovered
    wx, wy, ww, wh = WIN
    back = d.rad([(0, P["purple3"]), (0.7, P["purple1"]), (1, P["purple0"])], cx=0.5, cy=0.4, r=0.7)
    d.add(fx_dialog.window(d, wx, wy, ww, wh, 12, 16, back))
    d.add(f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="16" fill="{ui.damask(d, P["gold4"], 0.07)}"/>')
    # the name area: a faint inset strip with a thin gold line, left plain for the texts
    nx, ny, nw, nh = ix + 40, wy + wh + 28, iw - 80, 198  # name, attribute and stars, above the close button
    d.add(rrect(nx, ny, nw, nh, 16, fill=P["cream1"], opacity="0.45"))
    d.add(rrect(nx + 8, ny + 8, nw - 16, nh - 16, 12, fill="none", stroke=P["gold1"], stroke_width=2, opacity="0.55"))
    # scrolls in the parchment's corners, outside the window and the name strip
    t = 18
    d.add(fx_dialog.corner_flourish(ix + t + 8, HEADER + t + 8, 1, 1, P["gold1"]))
    d.add(fx_dialog.corner_flourish(ix + iw - t - 8, HEADER + t + 8, -1, 1, P["gold1"]))
    return d.svg()
