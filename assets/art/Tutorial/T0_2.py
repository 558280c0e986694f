import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    # the target: a waiting customer, its table glowing as the icon comes near
    out.append(t.glow(d, 560, 480, 170, P["crimson4"], 0.55))
    out.append(t.seated_customer(d, 560, 470, 0.9, "warrior", "wait"))
    out.append(t.waiting_bubble(d, 660, 300))
    panel, slots = t.roster(d, 616, [1, 3, 0, 2], tab=0)
    out.append(panel)
    sx, sy = slots[0]
    # the dragged copy of the icon rides under the finger; the slot left behind is dimmed
    out.append(f'<rect x="{sx - 62}" y="{sy - 62}" width="124" height="124" rx="22" fill="{P["ink"]}" opacity="0.45"/>')
    out.append(t.arrow((sx + 20, sy - 80), (250, 420), (470, 470), P["gold3"]))
    out.append(t.girl_icon(d, 470, 470, 62, 1))
    out.append(t.hand(d, 500, 500, -28, 0.85))
    out.append(t.caption(300, 590, "ドラッグ！", 40, P["gold4"]))
    return "".join(out)


def build():
    return t.page("サキュバスで接客", 2, [
        "下の一覧からサキュバスを",
        "お客さまのテーブルまで",
        "{ドラッグ}して指を離すと",
        "接客がはじまります！",
    ], picture)
