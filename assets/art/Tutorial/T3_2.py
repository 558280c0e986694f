import tutorial as t
from kit import P, rrect

SIZE = (t.W, t.H)


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.lin([(0, P["stone2"]), (1, P["stone1"])])}"/>']
    # the grid of succubi, the first one chosen
    for i, a in enumerate((1, 3, 2, 0, 4)):
        x = 130 + i * 160
        if i == 0:
            out.append(t.glow(d, x, 262, 90, P["lamp2"], 0.8))
        out.append(t.girl_icon(d, x, 262, 56, a))
    out.append(f'<circle cx="130" cy="262" r="64" fill="none" stroke="{P["lamp2"]}" stroke-width="6"/>')
    # the detail panel: her picture, the cost and the button
    out.append(rrect(56, 340, 788, 470, 30, fill=P["cream2"], stroke=P["gold2"], stroke_width=6))
    out.append(t.glow(d, 220, 600, 170, P["crimson4"], 0.35))
    out.append(t.girl(d, 220, 790, 1.15, 1))
    out.append(t.label(590, 420, "Lv1 → Lv2", 48, P["crimson2"], None, 0))
    out.append(t.label(590, 486, "次のレベルまで...", 32, P["wood1"], None, 0))
    out.append(t.coin(d, 480, 538, 22))
    out.append(t.label(610, 556, "1,800G", 52, P["gold4"], P["ink"], 7))
    out.append(t.ui_button(d, 590, 690, 340, 120, "レベルアップ", size=40))
    out.append(t.tap(716, 700, 30))
    out.append(t.hand(d, 728, 714, -24, 0.74))
    return "".join(out)


def build():
    return t.page("ゴールドでレベルアップ", 2, [
        "サキュバスを選んでボタンを押すと",
        "{ゴールド}でレベルが上がります。",
        "Gが足りないときは押せません。",
    ], picture)
