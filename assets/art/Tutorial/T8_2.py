import tutorial as t
import ui
from kit import P

SIZE = (t.W, t.H)


def picture(d):
    out = [f'<rect x="0" y="0" width="{t.W}" height="{t.H}" fill="{d.lin([(0, P["night1"]), (0.7, P["night2"]), (1, P["dusk"])])}"/>']
    rng = [(120, 250, 2), (300, 220, 1.5), (560, 260, 2), (760, 230, 1.5), (660, 330, 1)]
    out.append(t.sparkles([(x, y, r * 6) for x, y, r in rng], P["gold4"]))
    # the castle's top floor at the end of the road
    out.append(f'<path d="M600,420 V300 L630,260 L660,300 V340 H700 V250 L740,190 L780,250 V420 Z" fill="{P["stone0"]}" stroke="{P["stone4"]}" stroke-width="3"/>')
    out.append(f'<path d="M736,220 V160 L770,172 L736,184" fill="{P["crimson3"]}" stroke="{P["ink"]}" stroke-width="3"/>')
    out.append(f'<rect x="728" y="250" width="24" height="34" rx="12" fill="{P["lamp2"]}"/><rect x="620" y="310" width="20" height="28" rx="10" fill="{P["lamp2"]}"/>')
    out.append(f'<path d="M39,700 C200,640 300,760 480,700 C640,650 700,560 861,520 V827 H39 Z" fill="{P["stone1"]}"/>')
    # the road of the nine stages, the last one glowing
    pts = [(100, 770), (205, 745), (300, 700), (380, 640), (460, 590), (555, 570), (650, 540), (740, 480),
           (690, 398)]
    road = " ".join(f"{'M' if i == 0 else 'L'}{x:.0f},{y:.0f}" for i, (x, y) in enumerate(pts))
    out.append(f'<path d="{road}" fill="none" stroke="{P["ink"]}" stroke-width="22" stroke-linejoin="round" stroke-linecap="round"/>')
    out.append(f'<path d="{road}" fill="none" stroke="{P["gold2"]}" stroke-width="10" stroke-dasharray="18 12" stroke-linejoin="round" stroke-linecap="round"/>')
    for i, (x, y) in enumerate(pts):
        last = i == 8
        if last:
            out.append(t.glow(d, x, y, 110, P["crimson4"], 0.8))
        out.append(ui.gold_ring(d, x, y, 40 if last else 30, 6))
        body = P["crimson2"] if last else P["purple2"]
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{34 if last else 24}" fill="{body}"/>')
        out.append(t.label(x, y + (14 if last else 11), str(i + 1), 40 if last else 30, P["white"], P["ink"], 5))
    lx, ly = pts[8]
    out.append(t.chip(d, lx - 40, ly - 76, "最後のステージ", 32))
    # a new friend may come with a bonus
    out.append(t.girl_icon(d, 150, 330, 66, 4))
    out.append(t.bubble(d, 330, 330, 250, 96, (-1, 0)))
    out.append(t.label(330, 322, "新しい仲間が", 30, P["ink"], None, 0))
    out.append(t.label(330, 360, "来ることも！", 30, P["crimson2"], None, 0))
    return "".join(out)


def build():
    return t.page("最後のステージへ", 2, [
        "ボーナスでは{新しい仲間}が",
        "来てくれることもありますよ。",
        "いよいよ{最後のステージ}です。",
        "最高のお店にしましょうね！",
    ], picture)
