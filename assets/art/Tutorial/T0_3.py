import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    out.append(t.status_bar(d, 185, gold="6,500G", target="18000G", stamina="10/8", note="回復まで29秒"))
    # a service under way: the customer enjoys it, the succubus serves beside the table; the
    # countdown runs on the table, her name on its front
    out.append(t.seated_customer(d, 330, 712, 1.0, "warrior", "happy", service=True))
    out.append(t.girl(d, 560, 790, 0.62, 1, "wave"))
    out.append(t.name_plate(d, 330, 752, "斧使いの木こりLv.2", 30))
    out.append(t.caption(118, 648, "接客の", 28, P["cream2"]))
    out.append(t.caption(118, 684, "残り時間", 28, P["cream2"]))
    out.append(t.bar(d, 200, 658, 260, 34, 12 / 20))
    out.append(t.caption(330, 686, "20 / 12", 30, P["cream3"]))
    # the cost: as many stamina points as the customer's level
    out.append(t.arrow((462, 724), (452, 470), (584, 444), P["crimson4"], dashed=True))
    out.append(t.chip(d, 700, 440, "スタミナ -2", 34))
    out.append(t.sparkles([(640, 560, 16), (700, 640, 10), (250, 560, 12)]))
    return "".join(out)


def build():
    return t.page("スタミナと接客時間", 3, [
        "接客には{スタミナ}を使います。",
        "使う量はお客さまの{Lv}と同じ。",
        "バーがなくなるまで",
        "おもてなしが続きますよ。",
    ], picture)
