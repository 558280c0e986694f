import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    # a shining customer: the golden glow means a skill item
    out.append(t.glow(d, 250, 420, 190, P["gold3"], 0.9))
    out.append(t.seated_customer(d, 250, 470, 0.85, "mage", "happy", service=True))
    out.append(t.sparkles([(120, 300, 18), (380, 260, 14), (370, 420, 12), (130, 450, 10)]))
    out.append(t.caption(250, 606, "キラキラ！", 38))
    # at payment the item goes to the succubus who served
    out.append(t.glow(d, 560, 330, 120, P["crimson4"], 0.6))
    out.append(t.crystal(d, 560, 330, 1.1))
    out.append(t.arrow((380, 330), (440, 300), (486, 320), P["gold3"], 10, dashed=True, head=26))
    panel, slots = t.roster(d, 616, [1], tab=1)
    out.append(panel)
    sx, sy = slots[0]
    # her slot shows the points she holds (up to three)
    out.append(t.rrect(sx - 58, sy - 70, 116, 36, 18, fill=P["ink"], opacity="0.8"))
    for i in range(3):
        out.append(t.gem(d, sx - 34 + i * 34, sy - 52, 14, lit=i < 2))
    out.append(t.chip(d, 486, 762, "スキルポイント +1", 34))
    out.append(t.arrow((312, 762), (270, 764), (sx + 74, sy + 4), P["crimson4"], 10, dashed=False, head=26))
    out.append(t.arrow((600, 420), (700, 600), (580, 726), P["crimson4"], 12, dashed=True, head=30))
    return "".join(out)


def build():
    return t.page("光るお客さまに注目", 1, [
        "{キラキラ光る}お客さまは",
        "スキルアイテムを持っています。",
        "お会計で接客した子に",
        "{スキルポイント}が1つ入ります。",
    ], picture)
