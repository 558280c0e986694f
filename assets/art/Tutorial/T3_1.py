import tutorial as t
from kit import P, rrect

SIZE = (t.W, t.H)

ITEMS = (("編成", "unit"), ("強化", "enhance"), ("マップ", "map"), ("図鑑", "book"), ("設定", "option"))


def picture(d):
    out = [t.hall(d)]
    # the side tab at the right edge and the five icons it slides out
    out.append(rrect(700, 196, 200, 622, 40, fill=P["purple0"], opacity="0.78", stroke=P["gold2"], stroke_width=4))
    out.append(rrect(836, 200, 60, 120, 18, fill=P["crimson2"], stroke=P["ink"], stroke_width=3))
    out.append(f'<path d="M842,242 H860 M842,260 H860 M842,278 H860" stroke="{P["gold4"]}" stroke-width="5" stroke-linecap="round"/>')
    for i, (word, kind) in enumerate(ITEMS):
        y = 272 + i * 122
        if kind == "enhance":
            out.append(t.glow(d, 770, y, 110, P["lamp2"], 0.7))
        out.append(t.side_icon(d, 770, y, 56, word, kind, lit=(kind == "enhance")))
    out.append(t.hand(d, 726, 372, 38, 0.72))
    # what it is for: the succubus grows
    out.append(t.girl(d, 300, 790, 0.95, 1, "wave"))
    out.append(t.bubble(d, 300, 300, 380, 110, (0, 1)))
    out.append(t.label(300, 292, "「強化」で", 34, P["ink"], None, 0))
    out.append(t.label(300, 336, "レベルアップ！", 38, P["crimson2"], None, 0))
    out.append(t.chip(d, 540, 560, "Lv.1 → Lv.2", 32))
    out.append(t.sparkles([(180, 520, 16), (440, 460, 12), (420, 700, 10)]))
    return "".join(out)


def build():
    return t.page("メニューの「強化」", 1, [
        "右はしの{タブ}を押すと",
        "メニューが開きます。",
        "{強化}ではサキュバスを",
        "レベルアップできますよ。",
    ], picture)
