import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    # a wind customer: a fire succubus is the one to send
    out.append(t.seated_customer(d, 300, 470, 0.85, "archer", "wait"))
    out.append(t.name_plate(d, 300, 510, "森の弓使いLv.1", 30))
    out.append(t.attr_badge(d, 470, 510, 30, 2))
    out.append(t.bubble(d, 640, 400, 330, 110, (-1, 0)))
    out.append(t.label(640, 392, "風のお客さまには", 30, P["ink"], None, 0))
    out.append(t.label(640, 434, "火の子が好相性！", 30, P["crimson2"], None, 0))
    panel, slots = t.roster(d, 616, [1, 1], tab=1)
    out.append(panel)
    # the finger presses the fire tab; only fire succubi are listed now
    tx = 39 + 30 + 1 * 156 + 70
    out.append(t.tap(tx + 42, 664, 22))
    out.append(t.hand(d, tx + 42, 668, -32, 0.72))
    out.append(t.caption(660, 760, "「他」には「すべて」属性", 28, P["cream2"]))
    out.append(t.caption(660, 798, "の子などがいます", 28, P["cream2"]))
    return "".join(out)


def build():
    return t.page("タブで探そう", 3, [
        "一覧の上の{タブ}を押すと",
        "属性ごとに切りかわります。",
        "お客さまの属性を見て",
        "相性のいい子を選びましょう。",
    ], picture)
