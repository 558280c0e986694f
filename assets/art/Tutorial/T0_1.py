import tutorial as t

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    # a customer already seated at the left table, waiting to be served; her name on its front
    out.append(t.seated_customer(d, 210, 640, 1.0, "warrior", "wait"))
    out.append(t.name_plate(d, 210, 680, "見習い戦士Lv.1", 30))
    out.append(t.waiting_bubble(d, 318, 470))
    # a newcomer walking from the door down the aisle to the free table on the right
    out.append(t.arrow((450, 400), (440, 700), (600, 640), dashed=True))
    out.append(t.adventurer(d, 450, 560, 0.82, "archer", "wait", seated=False))
    out.append(t.table(d, 690, 660, 1.0))
    out.append(t.caption(690, 790, "空いている席", 34))
    return "".join(out)


def build():
    return t.page("お客さまのご来店", 1, [
        "ようこそ、サキュバス喫茶へ！",
        "冒険者さまが{扉}から入ってきて",
        "{空いている席}に座ります。",
        "頭の{吹き出し}は接客待ちの合図！",
    ], picture)
