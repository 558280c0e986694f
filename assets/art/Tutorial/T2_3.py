import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.lin([(0, P["stone2"]), (1, P["stone1"])])}"/>']
    # three grades of the register and the bonus each pays at first
    cols = ((168, 0, "いま", "+300G"), (450, 1, "ステージ4", "+400G"), (722, 2, "ステージ6", "+3000G"))
    for x, grade, when, pay in cols:
        out.append(t.glow(d, x, 470, 160 + grade * 20, P["lamp2"], 0.25 + grade * 0.12))
        out.append(t.register(d, x, 600, 0.7 + grade * 0.04, grade, "G"))
        out.append(t.chip(d, x, 680, when, 30, P["purple2"]))
        out.append(t.label(x, 776, pay, 50, P["gold4"], P["ink"], 7))
    out.append(t.arrow((262, 470), (300, 440), (338, 470), P["gold3"], 12, dashed=False, head=28))
    out.append(t.arrow((546, 470), (584, 440), (622, 470), P["gold3"], 12, dashed=False, head=28))
    out.append(t.sparkles([(800, 300, 20), (660, 330, 12), (780, 420, 10)]))
    out.append(t.caption(450, 262, "お店が育つとレジも育つ！", 38))
    return "".join(out)


def build():
    return t.page("お店と育つレジ", 3, [
        "お店が育つとレジも豪華になり、",
        "{ボーナス}も増えていきます。",
        "手がすいたらタップしましょう！",
    ], picture)
