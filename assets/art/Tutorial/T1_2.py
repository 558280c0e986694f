import tutorial as t
from kit import P

SIZE = (t.W, t.H)

# (succubus attribute, customer attribute, kind, multiplier, word, chip colour)
ROWS = [
    (1, 2, "archer", "×1.5", "好相性", "crimson2"),
    (3, 3, "mage", "×1.0", "ふつう", "purple2"),
    (2, 1, "warrior", "×0.5", "苦手", "stone3"),
]


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.lin([(0, P["stone2"]), (1, P["stone1"])])}"/>']
    out.append(t.label(180, 232, "サキュバス", 30, P["cream2"], P["ink"], 4))
    out.append(t.label(420, 232, "お客さま", 30, P["cream2"], P["ink"], 4))
    out.append(t.label(700, 232, "お代", 30, P["cream2"], P["ink"], 4))
    for i, (s, c, kind, mult, word, col) in enumerate(ROWS):
        y = 342 + i * 178
        out.append(t.rrect(56, y - 80, 788, 162, 30, fill=P["purple0"], opacity="0.55", stroke=P["gold1"], stroke_width=2))
        out.append(t.girl_icon(d, 150, y, 60, s))
        out.append(t.attr_badge(d, 200, y + 42, 22, s))
        out.append(t.arrow((232, y), (262, y - 10), (300, y), P["gold3"], 10, dashed=False, head=24))
        # the figure stays inside its row
        box = d.clip(t.rrect(58, y - 78, 784, 158, 28))
        mood = "happy" if i == 0 else ("sad" if i == 2 else "wait")
        out.append(f'<g clip-path="{box}">{t.adventurer(d, 410, y + 76, 0.6, kind, mood)}</g>')
        out.append(t.attr_badge(d, 470, y - 36, 24, c))
        if i == 0:
            out.append(t.hearts(d, 550, y - 10, 1.0))
        elif i == 2:
            out.append(t.storm(d, 550, y - 10, 0.95))
        out.append(t.chip(d, 700, y - 10, mult, 48, P[col]))
        out.append(t.label(700, y + 56, word, 30, P["gold4"], P["ink"], 4))
    return "".join(out)


def build():
    return t.page("相性でお代が変わる", 2, [
        "相性がいいとお代が{1.5倍}、",
        "苦手だと{0.5倍}になります。",
        "同じ属性や無属性ならそのまま。",
        "「すべて」の子は誰とでも好相性！",
    ], picture)
