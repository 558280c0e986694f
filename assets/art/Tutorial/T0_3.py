import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    out.append(t.status_bar(d, 185, gold="6,500G", target="18000G", stamina="10/8", note="回復まで29秒"))
    # a service under way: the customer enjoys it, the succubus serves beside the table
    out.append(t.seated_customer(d, 330, 712, 1.0, "warrior", "happy", service=True))
    out.append(t.girl(d, 560, 790, 0.62, 1, "wave"))
    out.append(t.name_plate(d, 330, 372, "斧使いの木こりLv.2", 30))
    out.append(t.caption(330, 436, "20 / 12", 34, P["cream3"]))
    out.append(t.bar(d, 200, 450, 260, 34, 12 / 20))
    out.append(t.caption(330, 520, "接客の残り時間", 30, P["cream2"]))
    # the cost: as many stamina points as the customer's level
    out.append(t.arrow((500, 372), (700, 380), (730, 318), P["crimson4"], dashed=True))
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
