import tutorial as t
from kit import P, rrect

SIZE = (t.W, t.H)

# what grows from level 9 to 10 (the shared level table)
ROWS = (("レベル", "9", "10"), ("お代の倍率", "×1.8", "×1.9"), ("接客の時短", "2秒", "3秒"))


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.rad([(0, P["purple2"]), (1, P["stone1"])], cy=0.4)}"/>']
    out.append(t.portrait(d, 160, 300, 86, t.GIRLS[1], t.ATTR[1]))
    out.append(t.label(500, 296, "レベルアップ！", 56, P["gold4"], P["ink"], 8))
    out.append(t.sparkles([(290, 240, 18), (740, 250, 14), (760, 330, 10)]))
    for i, (name, before, after) in enumerate(ROWS):
        y = 440 + i * 96
        out.append(rrect(70, y - 40, 760, 80, 18, fill=P["cream2"], stroke=P["gold2"], stroke_width=4))
        out.append(t.label(100, y + 14, name, 36, P["ink"], None, 0, anchor="start"))
        out.append(t.label(480, y + 15, before, 42, P["wood2"], None, 0))
        out.append(t.arrow((566, y), (606, y - 4), (646, y), P["crimson3"], 8, dashed=False, head=22))
        out.append(t.label(730, y + 15, after, 46, P["crimson2"], None, 0))
    out.append(t.glow(d, 450, 756, 140, P["lamp2"], 0.6))
    out.append(t.chip(d, 450, 756, "スキルGET！！", 44))
    return "".join(out)


def build():
    return t.page("レベルが上がると", 3, [
        "レベルが上がると{お代}が増えて",
        "接客の時間も短くなります。",
        "Lv10とLv20では",
        "新しい{スキル}を覚えますよ。",
    ], picture)
