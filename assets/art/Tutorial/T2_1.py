import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.rad([(0, P["purple2"]), (1, P["stone1"])], cy=0.4)}"/>']
    # the stamina plate of the status bar, zoomed in
    out.append(t.plate(d, 110, 236, 680, 210, 34))
    out.append(t.stamina_heart(d, 220, 340, 2.0))
    out.append(t.label(430, 376, "10/7", 110, P["gold4"], P["ink"], 11))
    out.append(f'<path d="M590,270 V412" stroke="{P["gold1"]}" stroke-width="3" opacity="0.7"/>')
    out.append(t.label(690, 326, "回復まで", 34, P["cream2"], P["ink"], 4))
    out.append(t.label(690, 386, "12秒", 50, P["cream3"], P["ink"], 6))
    # what the two numbers mean: the limit first, then what is left
    out.append(t.chip(d, 300, 520, "最大", 32, P["purple2"]))
    out.append(t.chip(d, 530, 520, "いま", 32, P["crimson2"]))
    out.append(t.arrow((318, 484), (336, 450), (352, 402), P["cream3"], 6, dashed=False, head=18))
    out.append(t.arrow((514, 484), (496, 450), (486, 402), P["cream3"], 6, dashed=False, head=18))
    # the clock: one point back about every half minute
    out.append(t.clock(d, 240, 690, 92))
    out.append(t.arrow((360, 690), (450, 640), (540, 690), P["gold3"], 14, dashed=False, head=34))
    out.append(t.caption(450, 612, "約30秒", 40))
    out.append(t.stamina_heart(d, 640, 690, 1.8))
    out.append(t.label(740, 712, "+1", 64, P["gold4"], P["ink"], 8))
    out.append(t.sparkles([(600, 620, 16), (700, 770, 12)]))
    return "".join(out)


def build():
    return t.page("スタミナの回復", 1, [
        "スタミナは{約30秒}ごとに",
        "1ずつ回復します。",
        "「10/7」は最大10のうち残り7。",
        "回復までの秒数も出ていますよ。",
    ], picture)
