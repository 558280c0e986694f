import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    out.append(t.glow(d, 300, 560, 240, P["lamp2"], 0.35))
    out.append(t.register(d, 300, 780, 1.25, 0, "14"))
    # the bar over the register fills a little with every tap
    out.append(t.bar(d, 150, 330, 300, 40, 14 / 15))
    out.append(t.caption(300, 310, "14 / 15", 36, P["cream3"]))
    out.append(t.tap(330, 560, 40))
    out.append(t.hand(d, 345, 575, -30, 0.85))
    # the fifteenth tap pays
    out.append(t.bubble(d, 660, 420, 300, 120, (-1, 0.3)))
    out.append(t.label(660, 410, "15回目で", 34, P["ink"], None, 0))
    out.append(t.label(660, 456, "ボーナス！", 38, P["crimson2"], None, 0))
    out.append(t.label(660, 600, "+ 300", 64, P["gold4"], P["ink"], 8))
    for x, y, r in ((560, 660, 24), (620, 690, 20), (700, 670, 26), (760, 700, 18)):
        out.append(t.coin(d, x, y, r))
    out.append(t.sparkles([(540, 560, 16), (790, 580, 14), (660, 740, 12)]))
    return "".join(out)


def build():
    return t.page("レジをタップ", 2, [
        "カウンターの{レジ}をタップすると",
        "バーが少しずつたまります。",
        "{15回目}のタップで",
        "ボーナスのゴールドが出ます！",
    ], picture)
