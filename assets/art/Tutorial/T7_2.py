import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    # a service under way with a succubus who has points: the skill button lights up
    out.append(t.seated_customer(d, 260, 560, 1.0, "priest", "happy", service=True))
    out.append(t.girl(d, 470, 740, 0.62, 1))
    out.append(t.skill_button(d, 410, 400, 56))
    out.append(t.hand(d, 452, 384, -40, 0.74))
    # the circle it opens
    out.append(t.arrow((480, 330), (560, 270), (620, 330), P["gold3"], 12, dashed=False, head=30))
    out.append(t.glow(d, 700, 500, 190, P["crimson4"], 0.4))
    out.append(t.ring(d, 700, 500, 118, 26, 0.7))
    out.append(t.girl_icon(d, 700, 500, 84, 1))
    for i in range(3):
        out.append(t.gem(d, 660 + i * 40, 660, 16, lit=i < 2))
    out.append(t.caption(700, 730, "スキルサークル", 34))
    return "".join(out)


def build():
    return t.page("スキルボタンで発動", 2, [
        "ポイントを持つ子が接客中なら",
        "テーブルの{スキルボタン}が",
        "使えます。タップすると",
        "スキルサークルが開きますよ。",
    ], picture)
