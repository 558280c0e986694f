import tutorial as t
from kit import P, rrect

SIZE = (t.W, t.H)


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.lin([(0, P["stone2"]), (1, P["stone1"])])}"/>']
    # not enough stamina for this customer
    out.append(t.plate(d, 60, 210, 300, 100, 22))
    out.append(t.stamina_heart(d, 112, 260, 1.0))
    out.append(t.label(235, 276, "10/1", 50, P["gold4"], P["ink"], 7))
    out.append(t.seated_customer(d, 210, 520, 0.8, "warrior", "sad"))
    out.append(t.name_plate(d, 210, 560, "斧使いの木こりLv.2", 26))
    out.append(t.caption(210, 668, "スタミナが足りない...", 30, P["cream2"]))
    # the bonus offer: watch a short video
    x, y, w, h = 400, 206, 440, 470
    out.append(rrect(x + 4, y + 10, w - 8, h, 30, fill=P["ink"], opacity="0.5", filter=d.blur(5)))
    out.append(rrect(x, y, w, h, 30, fill=P["cream2"], stroke=P["gold2"], stroke_width=7))
    out.append(f'<path d="M{x + 4},{y + 90} V{y + 30} Q{x + 4},{y + 4} {x + 30},{y + 4} H{x + w - 30} Q{x + w - 4},{y + 4} {x + w - 4},{y + 30} V{y + 90} Z" fill="{P["purple2"]}"/>')
    out.append(t.label(x + w / 2, y + 62, "1回目 BONUS", 38, P["white"], P["ink"], 5))
    # the video screen with its play mark
    out.append(rrect(x + 120, y + 116, 200, 124, 16, fill=P["stone0"], stroke=P["ink"], stroke_width=4))
    out.append(f'<path d="M{x + 200},{y + 146} L{x + 252},{y + 178} L{x + 200},{y + 210} Z" fill="{P["white"]}" stroke="{P["ink"]}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(t.label(x + w / 2, y + 294, "最大スタミナ全回復", 32, P["crimson2"], None, 0))
    out.append(t.label(x + w / 2, y + 340, "最大スタミナ＋1", 32, P["ink"], None, 0))
    out.append(t.ui_button(d, x + w / 2, y + 410, 300, 100, "動画を見る", size=36))
    out.append(t.tap(x + 330, y + 430, 20))
    out.append(t.hand(d, x + 336, y + 436, -16, 0.58))
    # afterwards: full again, with a higher limit
    out.append(t.arrow((620, 690), (560, 730), (470, 740), P["gold3"], 12, dashed=False, head=30))
    out.append(t.stamina_heart(d, 260, 760, 1.5))
    out.append(t.label(380, 782, "11/11", 58, P["gold4"], P["ink"], 8))
    out.append(t.sparkles([(200, 700, 14), (470, 790, 12)]))
    return "".join(out)


def build():
    return t.page("スタミナが足りないときは", 1, [
        "スタミナが足りないときは",
        "{動画}のおさそいが出ます。",
        "短い動画を見るとスタミナが",
        "{全回復}して最大値も増えます！",
    ], picture)
