import tutorial as t
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [t.hall(d)]
    out.append(t.status_bar(d, 185, gold="18,000G", target="18000G", stamina="10/8", note="回復まで15秒"))
    # the coin bag over the customer, tapped; coins fly up to the gold
    out.append(t.seated_customer(d, 240, 690, 0.9, "warrior", "happy", service=True))
    out.append(t.coin_bag(d, 240, 470, 1.25))
    out.append(t.tap(270, 485, 40))
    out.append(t.hand(d, 285, 500, -40, 0.8))
    out.append(t.arrow((320, 420), (330, 330), (150, 318), P["gold3"], dashed=True))
    for x, y, r in ((330, 380, 20), (300, 340, 17), (250, 330, 15)):
        out.append(t.coin(d, x, y, r))
    out.append(t.caption(400, 470, "+2000", 48, P["gold4"]))
    # the target reached: the clear board
    out.append(t.glow(d, 640, 640, 220, P["lamp2"], 0.5))
    out.append(t.plate(d, 470, 540, 340, 200, 30, d.lin([(0, P["crimson2"]), (1, P["crimson0"])])))
    out.append(t.label(640, 625, "目標金額達成", 44, P["gold4"], P["ink"], 6))
    out.append(t.label(640, 690, "STAGE CLEAR", 40, P["white"], P["ink"], 6))
    for i, (x, y, c) in enumerate(((500, 520, "crimson4"), (790, 530, "gold3"), (780, 760, "purple4"),
                                   (500, 770, "lamp1"), (640, 510, "cream3"), (830, 650, "crimson3"))):
        out.append(f'<rect x="{x}" y="{y}" width="16" height="10" fill="{P[c]}" transform="rotate({i * 37} {x} {y})"/>')
    out.append(t.sparkles([(480, 560, 18), (800, 740, 14), (820, 560, 12)]))
    return "".join(out)


def build():
    return t.page("お会計で目標達成", 4, [
        "接客が終わると{コイン袋}が出ます。",
        "タップでお代をいただきましょう。",
        "ゴールドが{目標金額}に届けば",
        "ステージクリアです！",
    ], picture)
