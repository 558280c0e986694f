import tutorial as t
from kit import P, rrect

SIZE = (t.W, t.H)

# (title, note, points needed, open)
ENTRIES = (("ルーレット", "レベルに応じてG", 1, True),
           ("おかわりおねだり", "次のお会計が2倍に", 2, True),
           ("レベル20で開放", "", 3, False))


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.rad([(0, P["purple2"]), (1, P["stone1"])], cx=0.25)}"/>']
    out.append(t.glow(d, 200, 470, 200, P["crimson4"], 0.45))
    out.append(t.ring(d, 200, 470, 128, 28, 0.7))
    out.append(t.girl_icon(d, 200, 470, 92, 1))
    for i in range(3):
        out.append(t.gem(d, 160 + i * 40, 650, 17, lit=i < 2))
    out.append(t.caption(200, 720, "ポイント 2", 34))
    for i, (title, note, need, ok) in enumerate(ENTRIES):
        y = 300 + i * 170
        body = P["cream2"] if ok else P["stone3"]
        out.append(rrect(380, y - 66, 450, 132, 24, fill=body, stroke=P["gold2"] if ok else P["stone4"], stroke_width=5))
        col = P["ink"] if ok else P["cream1"]
        out.append(t.label(400, y - 2 if note else y + 14, title, 38, col, None, 0, anchor="start"))
        if note:
            out.append(t.label(400, y + 44, note, 28, P["wood2"], None, 0, anchor="start"))
        for k in range(need):
            out.append(t.gem(d, 800 - k * 30, y - 36, 13, lit=ok))
    out.append(t.tap(744, 500, 22))
    out.append(t.hand(d, 750, 508, -16, 0.62))
    return "".join(out)


def build():
    return t.page("スキルを選ぼう", 3, [
        "ルーレットはポイント1つから。",
        "Lv10・Lv20で覚えるスキルは",
        "もっとポイントが必要です。",
        "ポイントは{3つまで}ためられます。",
    ], picture)
