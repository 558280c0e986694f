"""The tutorial frame: a title band, a page window the pages are drawn into, and a row at the
bottom where the page buttons sit (back at the left, next at the right)."""
from kit import Doc, P, heart_path
import ui
import fx_dialog

SIZE = (980, 1560)
HEADER = 122  # title band ("チュートリアル"), from the sprite's top
# the page window (900 x 1200) centred 40 px above the panel's centre
WIN = (40, 140, 900, 1200)


def build():
    W, H = SIZE
    d = Doc(W, H)
    body, (ix, iy, iw, ih) = fx_dialog.panel(d, W, H, HEADER, WIN)
    d.add(body)
    wx, wy, ww, wh = WIN
    d.add(fx_dialog.window(d, wx, wy, ww, wh, 10, 14, P["cream3"]))
    d.add(fx_dialog.inset_shadow(d, wx, wy, ww, wh, 14, 0.3))
    # one small ornament in the middle of the button row, between the two buttons
    cx, cy = W / 2, 1460
    d.add(f'<path d="M{cx - 56},{cy} L{cx},{cy - 16} L{cx + 56},{cy} L{cx},{cy + 16} Z" '
          f'fill="{ui.gold_fill(d, cx - 56, cy - 16, 112, 32)}" stroke="{P["ink"]}" stroke-width="2.5"/>')
    d.add(f'<path d="{heart_path(cx, cy, 9)}" fill="{P["crimson2"]}" stroke="{P["ink"]}" stroke-width="1.5"/>')
    for k in (-1, 1):
        d.add(f'<path d="M{cx + k * 64},{cy} H{cx + k * 90}" stroke="{P["gold1"]}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
              f'<circle cx="{cx + k * 98}" cy="{cy}" r="4" fill="{P["gold2"]}" stroke="{P["gold0"]}" stroke-width="1.5"/>')
    return d.svg()
