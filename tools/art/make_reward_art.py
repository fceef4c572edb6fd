#!/usr/bin/env python3
"""Writes the art of the daily gift, the card album and the world collection under data/art/rewards/:
the panels, day buttons and markers, the care-item pictures the gift shows (until the care rooms'
own art replaces them) and the 90 collection items, 30 per world, each its own shape.

  python3 tools/art/make_reward_art.py
"""
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(REPO, "data", "art", "rewards")
PLUM = "#3b2a4a"
LINE = f'stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"'


def write(rel, w, h, body, view=None):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    vb = view or f"0 0 {w} {h}"
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" width="{w}" height="{h}">\n{body}\n</svg>\n')


def shine(cx, cy, r):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.6:.1f}" fill="#ffffff" opacity="0.5"/>'


# --- Motifs in a 100 x 100 box ---------------------------------------------------------------------

def soap(c):
    return (f'<rect x="14" y="30" width="72" height="46" rx="18" fill="{c}" {LINE}/>'
            f'<circle cx="74" cy="24" r="8" fill="#ffffff" {LINE}/><circle cx="86" cy="12" r="5" fill="#ffffff" {LINE}/>'
            + shine(36, 42, 10))


def shampoo(c):
    return (f'<rect x="42" y="8" width="16" height="14" rx="3" fill="#ffffff" {LINE}/>'
            f'<path d="M30 30 Q30 22 40 22 L60 22 Q70 22 70 30 L72 84 Q72 92 64 92 L36 92 Q28 92 28 84 Z" fill="{c}" {LINE}/>'
            f'<rect x="38" y="46" width="24" height="22" rx="6" fill="#ffffff" opacity="0.85"/>' + shine(40, 34, 6))


def bathball(c):
    return (f'<circle cx="50" cy="54" r="36" fill="{c}" {LINE}/>'
            f'<path d="M18 46 Q50 62 82 46" fill="none" {LINE}/>'
            f'<circle cx="40" cy="72" r="4" fill="#ffffff"/><circle cx="62" cy="70" r="3" fill="#ffffff"/>'
            + shine(38, 34, 10))


def apple(c):
    return (f'<path d="M50 30 Q20 16 16 50 Q16 84 38 90 Q50 94 62 90 Q84 84 84 50 Q80 16 50 30 Z" fill="{c}" {LINE}/>'
            f'<path d="M50 30 Q50 18 56 10" fill="none" {LINE}/><path d="M56 18 Q70 8 78 18 Q66 26 56 18 Z" fill="#7fdc5a" {LINE}/>'
            + shine(34, 44, 8))


def carrot(c):
    return (f'<path d="M30 32 Q50 22 70 32 L52 94 Q50 98 48 94 Z" fill="{c}" {LINE}/>'
            f'<path d="M50 28 Q40 8 34 12 M50 28 Q50 6 56 6 M50 28 Q62 10 68 14" fill="none" stroke="#009639" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M40 46 L50 48 M44 62 L54 64" fill="none" {LINE}/>')


def potato(c):
    return (f'<path d="M20 50 Q18 24 46 22 Q82 20 84 48 Q86 80 54 82 Q22 84 20 50 Z" fill="{c}" {LINE}/>'
            f'<circle cx="40" cy="44" r="3" fill="{PLUM}"/><circle cx="62" cy="58" r="3" fill="{PLUM}"/>'
            f'<circle cx="46" cy="66" r="2.5" fill="{PLUM}"/>' + shine(38, 34, 8))


def pizza(c):
    return (f'<path d="M14 24 Q50 8 86 24 L52 92 Q50 96 48 92 Z" fill="#ffd36b" {LINE}/>'
            f'<path d="M14 24 Q50 8 86 24 L80 34 Q50 20 20 34 Z" fill="#ed8b00" {LINE}/>'
            f'<circle cx="42" cy="44" r="7" fill="{c}" {LINE}/><circle cx="60" cy="50" r="6" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="68" r="5" fill="{c}" {LINE}/>')


def cookie(c):
    return (f'<circle cx="50" cy="52" r="36" fill="{c}" {LINE}/>'
            f'<circle cx="38" cy="40" r="5" fill="{PLUM}"/><circle cx="62" cy="44" r="4" fill="{PLUM}"/>'
            f'<circle cx="48" cy="64" r="5" fill="{PLUM}"/><circle cx="68" cy="64" r="3.5" fill="{PLUM}"/>')


def melon(c):
    return (f'<path d="M10 40 L90 40 Q90 88 50 88 Q10 88 10 40 Z" fill="#3fae4f" {LINE}/>'
            f'<path d="M18 40 L82 40 Q82 78 50 78 Q18 78 18 40 Z" fill="{c}" {LINE}/>'
            f'<circle cx="38" cy="52" r="3" fill="{PLUM}"/><circle cx="52" cy="60" r="3" fill="{PLUM}"/><circle cx="64" cy="50" r="3" fill="{PLUM}"/>')


def cheese(c):
    return (f'<path d="M12 70 L84 40 L88 74 Q88 80 82 80 L18 80 Q12 80 12 74 Z" fill="{c}" {LINE}/>'
            f'<circle cx="40" cy="66" r="6" fill="#ed8b00" opacity="0.6"/><circle cx="66" cy="62" r="5" fill="#ed8b00" opacity="0.6"/>')


def leaf(c):
    return (f'<path d="M18 82 Q14 28 78 16 Q88 76 18 82 Z" fill="{c}" {LINE}/>'
            f'<path d="M18 82 Q46 52 70 26" fill="none" {LINE}/>')


def flower(c):
    petals = "".join(f'<circle cx="{50 + 22 * dx}" cy="{48 + 22 * dy}" r="17" fill="{c}" {LINE}/>'
                     for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)))
    return petals + f'<circle cx="50" cy="50" r="14" fill="#f4da40" {LINE}/>'


def mushroom(c):
    return (f'<rect x="38" y="50" width="24" height="38" rx="10" fill="#fff3e0" {LINE}/>'
            f'<path d="M10 56 Q12 14 50 12 Q88 14 90 56 Z" fill="{c}" {LINE}/>'
            f'<circle cx="34" cy="34" r="6" fill="#ffffff"/><circle cx="60" cy="28" r="7" fill="#ffffff"/><circle cx="74" cy="44" r="4" fill="#ffffff"/>')


def butterfly(c):
    return (f'<path d="M50 50 Q20 8 10 34 Q8 56 50 50 Z" fill="{c}" {LINE}/><path d="M50 50 Q80 8 90 34 Q92 56 50 50 Z" fill="{c}" {LINE}/>'
            f'<path d="M50 52 Q24 90 20 70 Q22 56 50 52 Z" fill="{c}" {LINE}/><path d="M50 52 Q76 90 80 70 Q78 56 50 52 Z" fill="{c}" {LINE}/>'
            f'<rect x="46" y="30" width="8" height="46" rx="4" fill="{PLUM}"/>')


def snail(c):
    return (f'<path d="M8 84 L86 84 Q92 84 90 76 L84 70 L20 74 Q8 76 8 84 Z" fill="#c8f4de" {LINE}/>'
            f'<circle cx="50" cy="52" r="28" fill="{c}" {LINE}/><path d="M50 52 m-14 0 a14 14 0 1 1 14 14" fill="none" {LINE}/>'
            f'<path d="M80 72 L84 50 M86 72 L94 52" fill="none" {LINE}/>')


def acorn(c):
    return (f'<path d="M28 44 L72 44 Q74 80 50 90 Q26 80 28 44 Z" fill="{c}" {LINE}/>'
            f'<path d="M20 46 Q22 24 50 22 Q78 24 80 46 Z" fill="#a0642d" {LINE}/><path d="M50 22 L54 10" fill="none" {LINE}/>')


def bow(c):
    return (f'<path d="M50 50 L12 26 Q4 50 12 74 Z" fill="{c}" {LINE}/><path d="M50 50 L88 26 Q96 50 88 74 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="50" r="11" fill="{c}" {LINE}/>')


def comb(c):
    teeth = "".join(f'<rect x="{18 + 9 * i}" y="46" width="5" height="34" rx="2.5" fill="{c}" {LINE}/>' for i in range(7))
    return teeth + f'<rect x="12" y="24" width="76" height="26" rx="12" fill="{c}" {LINE}/>'


def mirror(c):
    return (f'<rect x="44" y="62" width="12" height="32" rx="6" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="40" r="30" fill="{c}" {LINE}/><circle cx="50" cy="40" r="21" fill="#c9ecff" {LINE}/>'
            + shine(42, 32, 7))


def crown(c):
    return (f'<path d="M14 76 L20 30 L36 50 L50 20 L64 50 L80 30 L86 76 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="62" r="6" fill="#e4002b" {LINE}/><circle cx="30" cy="64" r="4" fill="#40c1ac"/><circle cx="70" cy="64" r="4" fill="#40c1ac"/>')


def brush(c):
    return (f'<rect x="42" y="52" width="16" height="42" rx="8" fill="{c}" {LINE}/>'
            f'<rect x="18" y="10" width="64" height="46" rx="22" fill="{c}" {LINE}/>'
            + "".join(f'<circle cx="{32 + 12 * (i % 4)}" cy="{26 + 14 * (i // 4)}" r="3" fill="#ffffff"/>' for i in range(8)))


def hairclip(c):
    return (f'<path d="M10 50 Q30 30 50 46 Q70 30 90 50 Q70 70 50 54 Q30 70 10 50 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="50" r="8" fill="#ffffff" {LINE}/>')


def candy(c):
    return (f'<path d="M30 50 L8 32 L12 68 Z" fill="{c}" {LINE}/><path d="M70 50 L92 32 L88 68 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="50" r="24" fill="{c}" {LINE}/><path d="M36 38 Q50 50 40 68 M56 30 Q68 48 58 72" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')


def lollipop(c):
    return (f'<rect x="46" y="54" width="8" height="42" rx="4" fill="#ffffff" {LINE}/>'
            f'<circle cx="50" cy="36" r="28" fill="{c}" {LINE}/><path d="M50 36 m-16 0 a16 16 0 1 1 16 16 a8 8 0 1 1 -8 -8" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')


def cupcake(c):
    return (f'<path d="M24 56 L76 56 L68 92 L32 92 Z" fill="#ffd1e6" {LINE}/>'
            f'<path d="M18 58 Q14 30 50 22 Q86 30 82 58 Z" fill="{c}" {LINE}/><circle cx="50" cy="18" r="7" fill="#e4002b" {LINE}/>')


def donut(c):
    return (f'<circle cx="50" cy="50" r="38" fill="#f2b766" {LINE}/><path d="M16 46 Q20 16 50 14 Q82 16 84 46 Q72 40 64 50 Q50 42 36 50 Q28 40 16 46 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="50" r="12" fill="#ffffff" {LINE}/>')


def icecream(c):
    return (f'<path d="M30 50 L70 50 L52 96 Q50 98 48 96 Z" fill="#f2b766" {LINE}/>'
            f'<circle cx="50" cy="36" r="24" fill="{c}" {LINE}/>' + shine(42, 26, 7))


def jelly(c):
    return (f'<path d="M20 84 L26 40 Q50 26 74 40 L80 84 Q50 94 20 84 Z" fill="{c}" {LINE}/>'
            f'<path d="M26 40 Q50 52 74 40" fill="none" {LINE}/>' + shine(40, 56, 6))


# --- The world collections: thirty items a world, each its own outline, so that the black shape of
# an item still to be found already says what it is.

def palm(c):
    return (f'<path d="M46 92 Q44 60 52 40 L58 42 Q52 62 56 92 Z" fill="#a0642d" {LINE}/>'
            f'<path d="M54 40 Q30 20 8 34 Q30 30 54 40 Q40 12 58 6 Q56 24 54 40 Q74 14 92 24 Q70 26 54 40 Q84 36 92 58 Q72 42 54 40 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="46" r="5" fill="#8a5a2b" {LINE}/><circle cx="60" cy="47" r="5" fill="#8a5a2b" {LINE}/>')


def banana(c):
    return (f'<path d="M22 18 Q12 62 44 84 Q68 96 90 82 Q88 76 80 78 Q54 82 38 58 Q28 40 32 18 Z" fill="{c}" {LINE}/>'
            f'<path d="M22 18 L24 8 L32 10 L32 18 Z" fill="#8a5a2b" {LINE}/><path d="M30 40 Q40 66 70 78" fill="none" stroke="#ed8b00" stroke-width="3"/>')


def pineapple(c):
    return (f'<ellipse cx="50" cy="64" rx="26" ry="30" fill="{c}" {LINE}/>'
            f'<path d="M32 46 L68 86 M68 46 L32 86 M26 66 L50 42 L74 66 M36 88 L50 74 L64 88" fill="none" stroke="#ed8b00" stroke-width="3"/>'
            f'<path d="M50 36 L34 6 L46 22 L50 2 L54 22 L66 6 Z" fill="#009639" {LINE}/>')


def cactus(c):
    return (f'<path d="M40 88 L40 22 Q40 10 50 10 Q60 10 60 22 L60 88 Z" fill="{c}" {LINE}/>'
            f'<path d="M40 58 L26 58 Q18 58 18 50 L18 32 Q18 26 24 26 Q30 26 30 32 L30 46 L40 46" fill="{c}" {LINE}/>'
            f'<path d="M60 48 L74 48 Q82 48 82 40 L82 26 Q82 20 76 20 Q70 20 70 26 L70 36 L60 36" fill="{c}" {LINE}/>'
            f'<rect x="28" y="86" width="44" height="10" rx="4" fill="#ed8b00" {LINE}/>')


def ladybug(c):
    return (f'<circle cx="50" cy="24" r="12" fill="{PLUM}" {LINE}/><path d="M44 14 L38 4 M56 14 L62 4" fill="none" {LINE}/>'
            f'<ellipse cx="50" cy="58" rx="34" ry="32" fill="{c}" {LINE}/><path d="M50 28 L50 90" fill="none" {LINE}/>'
            f'<circle cx="34" cy="50" r="6" fill="{PLUM}"/><circle cx="66" cy="50" r="6" fill="{PLUM}"/>'
            f'<circle cx="36" cy="72" r="5" fill="{PLUM}"/><circle cx="64" cy="72" r="5" fill="{PLUM}"/>')


def bee(c):
    return (f'<ellipse cx="34" cy="30" rx="16" ry="20" fill="#e8f6ff" {LINE} transform="rotate(-25 34 30)"/>'
            f'<ellipse cx="62" cy="28" rx="16" ry="20" fill="#e8f6ff" {LINE} transform="rotate(25 62 28)"/>'
            f'<ellipse cx="48" cy="62" rx="34" ry="24" fill="{c}" {LINE}/>'
            f'<path d="M36 40 Q30 62 36 84 M54 38 Q48 62 54 86" fill="none" stroke="{PLUM}" stroke-width="8"/>'
            f'<path d="M82 62 L96 62" fill="none" {LINE}/><circle cx="24" cy="56" r="3.5" fill="{PLUM}"/>'
            f'<path d="M18 44 Q10 34 4 36 M24 40 Q22 28 14 26" fill="none" {LINE}/>')


def frog(c):
    return (f'<circle cx="30" cy="28" r="14" fill="{c}" {LINE}/><circle cx="70" cy="28" r="14" fill="{c}" {LINE}/>'
            f'<path d="M10 70 Q10 34 50 34 Q90 34 90 70 Q90 88 50 88 Q10 88 10 70 Z" fill="{c}" {LINE}/>'
            f'<circle cx="30" cy="26" r="6" fill="#ffffff" {LINE}/><circle cx="70" cy="26" r="6" fill="#ffffff" {LINE}/>'
            f'<path d="M32 62 Q50 74 68 62" fill="none" {LINE}/><path d="M6 90 L22 82 L30 92 M94 90 L78 82 L70 92" fill="none" {LINE}/>')


def turtle(c):
    return (f'<circle cx="86" cy="58" r="10" fill="#c8f4de" {LINE}/>'
            f'<rect x="18" y="66" width="14" height="20" rx="6" fill="#c8f4de" {LINE}/><rect x="58" y="66" width="14" height="20" rx="6" fill="#c8f4de" {LINE}/>'
            f'<path d="M8 70 Q10 22 46 22 Q80 22 80 70 Z" fill="{c}" {LINE}/>'
            f'<path d="M30 32 L46 46 L62 32 M46 46 L46 70 M22 56 L46 46 L72 56" fill="none" {LINE}/>')


def bird(c):
    return (f'<path d="M20 60 Q20 26 52 24 Q78 24 80 50 Q82 80 50 86 Q30 88 8 96 Q20 80 20 60 Z" fill="{c}" {LINE}/>'
            f'<path d="M78 36 L96 44 L78 50 Z" fill="#f4da40" {LINE}/><circle cx="64" cy="38" r="4" fill="{PLUM}"/>'
            f'<path d="M34 54 Q50 48 60 64 Q44 72 34 54 Z" fill="#ffffff" opacity="0.6" {LINE}/>'
            f'<path d="M48 24 Q44 8 56 6 Q54 16 60 24" fill="{c}" {LINE}/>')


def fish(c):
    return (f'<path d="M10 50 Q36 18 66 34 L92 18 L88 50 L92 82 L66 66 Q36 82 10 50 Z" fill="{c}" {LINE}/>'
            f'<circle cx="30" cy="46" r="5" fill="#ffffff" {LINE}/><path d="M46 36 Q54 50 46 64" fill="none" {LINE}/>')


def feather(c):
    return (f'<path d="M80 10 Q40 14 24 56 Q18 72 24 80 Q36 82 50 74 Q86 54 80 10 Z" fill="{c}" {LINE}/>'
            f'<path d="M80 12 Q50 50 12 94" fill="none" {LINE}/><path d="M44 48 L30 44 M56 38 L46 30 M38 62 L26 62" fill="none" stroke="#ffffff" stroke-width="3"/>')


def pinecone(c):
    scales = "".join(f'<path d="M{30 + 8 * (r % 2) + 16 * k} {30 + 14 * r} q8 10 16 0" fill="none" {LINE}/>'
                     for r in range(4) for k in range(3 - r % 2))
    return (f'<path d="M50 8 Q82 30 74 70 Q68 94 50 94 Q32 94 26 70 Q18 30 50 8 Z" fill="{c}" {LINE}/>' + scales)


def tulip(c):
    return (f'<path d="M50 56 L50 96" fill="none" stroke="#009639" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M50 86 Q30 80 26 62 Q44 64 50 80 Z" fill="#7fdc5a" {LINE}/>'
            f'<path d="M26 18 L38 30 L50 12 L62 30 L74 18 Q80 56 50 60 Q20 56 26 18 Z" fill="{c}" {LINE}/>')


def clover(c):
    leaves = "".join(f'<path d="M50 50 Q{50 + 34 * dx - 20 * dy} {50 + 34 * dy + 20 * dx} {50 + 34 * dx} {50 + 34 * dy} '
                     f'Q{50 + 34 * dx + 20 * dy} {50 + 34 * dy - 20 * dx} 50 50 Z" fill="{c}" {LINE}/>'
                     for dx, dy in ((0, -1), (1, 0), (-1, 0), (0, 1)))
    return (f'<path d="M54 60 Q62 80 76 94" fill="none" stroke="#009639" stroke-width="6" stroke-linecap="round"/>' + leaves)


def cherries(c):
    return (f'<path d="M32 64 Q40 30 62 10 Q64 40 72 60" fill="none" stroke="#009639" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M62 10 Q78 4 88 14 Q74 20 62 10 Z" fill="#7fdc5a" {LINE}/>'
            f'<circle cx="30" cy="72" r="18" fill="{c}" {LINE}/><circle cx="72" cy="72" r="18" fill="{c}" {LINE}/>' + shine(24, 66, 5))


def strawberry(c):
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="2" ry="3" fill="#fff3a8"/>' for x, y in ((38, 44), (54, 40), (68, 46), (44, 60), (60, 60), (50, 76)))
    return (f'<path d="M50 94 Q14 72 20 40 Q26 26 50 30 Q74 26 80 40 Q86 72 50 94 Z" fill="{c}" {LINE}/>'
            f'<path d="M26 32 L40 22 L50 32 L60 22 L74 32 L50 40 Z" fill="#3fae4f" {LINE}/><path d="M50 24 L50 8" fill="none" {LINE}/>' + seeds)


def caterpillar(c):
    body = "".join(f'<circle cx="{18 + 15 * i}" cy="{64 - 10 * (i % 2)}" r="13" fill="{c}" {LINE}/>' for i in range(5))
    return (body + f'<circle cx="84" cy="40" r="15" fill="{c}" {LINE}/><circle cx="88" cy="36" r="3.5" fill="{PLUM}"/>'
            f'<path d="M80 26 L74 10 M90 26 L94 10" fill="none" {LINE}/>')


def dragonfly(c):
    return (f'<ellipse cx="30" cy="30" rx="24" ry="9" fill="#e8f6ff" {LINE} transform="rotate(20 30 30)"/>'
            f'<ellipse cx="70" cy="30" rx="24" ry="9" fill="#e8f6ff" {LINE} transform="rotate(-20 70 30)"/>'
            f'<ellipse cx="30" cy="50" rx="22" ry="8" fill="#e8f6ff" {LINE} transform="rotate(-15 30 50)"/>'
            f'<ellipse cx="70" cy="50" rx="22" ry="8" fill="#e8f6ff" {LINE} transform="rotate(15 70 50)"/>'
            f'<rect x="45" y="30" width="10" height="64" rx="5" fill="{c}" {LINE}/><circle cx="50" cy="26" r="9" fill="{c}" {LINE}/>')


def seashell(c):
    return (f'<path d="M50 12 Q90 20 92 64 L64 86 L36 86 L8 64 Q10 20 50 12 Z" fill="{c}" {LINE}/>'
            f'<path d="M50 14 L50 86 M50 14 L30 84 M50 14 L70 84 M50 14 L14 64 M50 14 L86 64" fill="none" {LINE}/>'
            f'<rect x="38" y="82" width="24" height="12" rx="4" fill="{c}" {LINE}/>')


def starfish(c):
    import math
    pts = []
    for k in range(10):
        r = 44 if k % 2 == 0 else 20
        a = -math.pi / 2 + k * math.pi / 5
        pts.append(f"{50 + r * math.cos(a):.1f} {54 + r * math.sin(a):.1f}")
    return (f'<path d="M{" L".join(pts)} Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="38" r="3" fill="#ffffff"/><circle cx="64" cy="52" r="3" fill="#ffffff"/><circle cx="38" cy="58" r="3" fill="#ffffff"/>')


def rainbow(c):
    bands = "".join(f'<path d="M{8 + 10 * i} 80 A{42 - 10 * i} {42 - 10 * i} 0 0 1 {92 - 10 * i} 80" fill="none" stroke="{col}" stroke-width="10"/>'
                    for i, col in enumerate((c, "#f4da40", "#7fdc5a", "#9bcbeb")))
    return (bands + f'<circle cx="16" cy="82" r="12" fill="#ffffff" {LINE}/><circle cx="84" cy="82" r="12" fill="#ffffff" {LINE}/>')


def nest(c):
    return (f'<ellipse cx="36" cy="46" rx="13" ry="17" fill="#e8f6ff" {LINE}/><ellipse cx="62" cy="44" rx="13" ry="17" fill="{c}" {LINE}/>'
            f'<path d="M8 56 Q50 48 92 56 Q88 90 50 90 Q12 90 8 56 Z" fill="#a0642d" {LINE}/>'
            f'<path d="M16 66 Q50 58 84 66 M20 78 Q50 70 80 78" fill="none" {LINE}/>')


def paw(c):
    return (f'<path d="M50 48 Q74 48 78 74 Q80 90 64 88 Q50 84 36 88 Q20 90 22 74 Q26 48 50 48 Z" fill="{c}" {LINE}/>'
            f'<ellipse cx="18" cy="46" rx="9" ry="12" fill="{c}" {LINE}/><ellipse cx="36" cy="24" rx="9" ry="12" fill="{c}" {LINE}/>'
            f'<ellipse cx="64" cy="24" rx="9" ry="12" fill="{c}" {LINE}/><ellipse cx="82" cy="46" rx="9" ry="12" fill="{c}" {LINE}/>')


def owl(c):
    return (f'<path d="M18 18 L32 30 Q50 24 68 30 L82 18 L84 60 Q84 94 50 94 Q16 94 16 60 Z" fill="{c}" {LINE}/>'
            f'<circle cx="36" cy="46" r="12" fill="#ffffff" {LINE}/><circle cx="64" cy="46" r="12" fill="#ffffff" {LINE}/>'
            f'<circle cx="36" cy="46" r="5" fill="{PLUM}"/><circle cx="64" cy="46" r="5" fill="{PLUM}"/>'
            f'<path d="M44 60 L50 70 L56 60 Z" fill="#f4da40" {LINE}/>')


def scissors(c):
    return (f'<circle cx="26" cy="76" r="14" fill="none" stroke="{c}" stroke-width="9"/><circle cx="74" cy="76" r="14" fill="none" stroke="{c}" stroke-width="9"/>'
            f'<path d="M34 64 L64 8 L70 12 L44 66 Z" fill="#c9d6e3" {LINE}/><path d="M66 64 L36 8 L30 12 L56 66 Z" fill="#c9d6e3" {LINE}/>'
            f'<circle cx="50" cy="48" r="4" fill="{PLUM}"/>')


def hairdryer(c):
    return (f'<path d="M12 26 Q12 12 30 12 L70 12 Q80 12 80 22 L80 42 Q80 52 70 52 L30 52 Q12 52 12 38 Z" fill="{c}" {LINE}/>'
            f'<rect x="80" y="18" width="12" height="28" rx="4" fill="#c9d6e3" {LINE}/>'
            f'<path d="M36 52 L30 92 L50 92 L56 52 Z" fill="{c}" {LINE}/><circle cx="34" cy="32" r="9" fill="#ffffff" {LINE}/>')


def lipstick(c):
    return (f'<path d="M38 40 L38 20 L58 8 L62 40 Z" fill="{c}" {LINE}/>'
            f'<rect x="34" y="40" width="32" height="14" rx="3" fill="#f4da40" {LINE}/>'
            f'<rect x="30" y="54" width="40" height="40" rx="6" fill="#b79ce8" {LINE}/>')


def nailpolish(c):
    return (f'<rect x="40" y="8" width="20" height="34" rx="5" fill="{PLUM}" {LINE}/>'
            f'<path d="M26 52 Q26 42 36 42 L64 42 Q74 42 74 52 L74 84 Q74 94 64 94 L36 94 Q26 94 26 84 Z" fill="{c}" {LINE}/>'
            + shine(38, 60, 6))


def perfume(c):
    return (f'<rect x="42" y="14" width="16" height="12" rx="3" fill="#f4da40" {LINE}/><path d="M58 18 Q72 10 80 20" fill="none" {LINE}/>'
            f'<circle cx="82" cy="22" r="6" fill="#ff7fb6" {LINE}/>'
            f'<path d="M50 26 L84 58 L50 94 L16 58 Z" fill="{c}" {LINE}/>' + shine(40, 52, 6))


def ring(c):
    return (f'<circle cx="50" cy="64" r="26" fill="none" stroke="{PLUM}" stroke-width="14"/>'
            f'<circle cx="50" cy="64" r="26" fill="none" stroke="#f4da40" stroke-width="7"/>'
            f'<path d="M34 30 L42 14 L58 14 L66 30 L50 44 Z" fill="{c}" {LINE}/>')


def necklace(c):
    beads = "".join(f'<circle cx="{50 + 38 * __import__("math").cos(a / 10 * 3.1416):.1f}" cy="{20 + 44 * __import__("math").sin(a / 10 * 3.1416):.1f}" r="7" fill="#ffffff" {LINE}/>'
                    for a in range(1, 10))
    return beads + f'<path d="M50 70 Q38 60 40 52 Q44 46 50 52 Q56 46 60 52 Q62 60 50 70 Z" transform="translate(0 14)" fill="{c}" {LINE}/>'


def earring(c):
    return (f'<circle cx="50" cy="12" r="7" fill="#f4da40" {LINE}/><path d="M50 18 L50 34" fill="none" {LINE}/>'
            f'<path d="M50 34 Q80 62 70 82 Q62 96 50 96 Q38 96 30 82 Q20 62 50 34 Z" fill="{c}" {LINE}/>' + shine(42, 72, 6))


def sunglasses(c):
    return (f'<path d="M6 36 L94 36" fill="none" stroke="{PLUM}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M8 36 L44 36 Q44 68 26 68 Q8 68 8 36 Z" fill="{c}" {LINE}/><path d="M56 36 L92 36 Q92 68 74 68 Q56 68 56 36 Z" fill="{c}" {LINE}/>'
            f'<path d="M44 40 Q50 34 56 40" fill="none" {LINE}/>' + shine(20, 46, 5) + shine(68, 46, 5))


def hat(c):
    return (f'<ellipse cx="50" cy="70" rx="46" ry="14" fill="{c}" {LINE}/>'
            f'<path d="M26 68 Q24 26 50 26 Q76 26 74 68 Z" fill="{c}" {LINE}/>'
            f'<path d="M26 58 Q50 64 74 58 L74 66 Q50 72 26 66 Z" fill="#ff7fb6" {LINE}/><circle cx="66" cy="56" r="7" fill="#ffffff" {LINE}/>')


def headband(c):
    return (f'<path d="M10 80 Q10 20 50 20 Q90 20 90 80" fill="none" stroke="{PLUM}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M10 80 Q10 20 50 20 Q90 20 90 80" fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff" {LINE}/>' for x, y in ((24, 36), (50, 22), (76, 36))))


def ribbon(c):
    return (f'<path d="M50 40 Q20 10 14 30 Q10 50 50 40 Z" fill="{c}" {LINE}/><path d="M50 40 Q80 10 86 30 Q90 50 50 40 Z" fill="{c}" {LINE}/>'
            f'<path d="M46 44 L28 94 L38 88 L44 96 L50 48 Z" fill="{c}" {LINE}/><path d="M54 44 L72 94 L62 88 L56 96 L50 48 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="42" r="8" fill="{c}" {LINE}/>')


def wand(c):
    import math
    pts = " L".join(f"{32 + (22 if k % 2 == 0 else 9) * math.cos(-math.pi / 2 + k * math.pi / 5):.1f} "
                    f"{30 + (22 if k % 2 == 0 else 9) * math.sin(-math.pi / 2 + k * math.pi / 5):.1f}" for k in range(10))
    return (f'<path d="M40 40 L88 92" fill="none" stroke="{PLUM}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M40 40 L88 92" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M{pts} Z" fill="{c}" {LINE}/>')


def spray(c):
    return (f'<rect x="30" y="8" width="26" height="16" rx="4" fill="#ffffff" {LINE}/><path d="M56 14 L70 14" fill="none" {LINE}/>'
            f'<path d="M76 6 L84 2 M78 14 L90 14 M76 22 L84 26" fill="none" {LINE}/>'
            f'<rect x="36" y="24" width="14" height="12" fill="#c9d6e3" {LINE}/>'
            f'<rect x="24" y="36" width="38" height="58" rx="10" fill="{c}" {LINE}/>')


def scrunchie(c):
    puffs = "".join(f'<circle cx="{50 + 30 * __import__("math").cos(k * 0.7854):.1f}" cy="{50 + 30 * __import__("math").sin(k * 0.7854):.1f}" r="15" fill="{c}" {LINE}/>'
                    for k in range(8))
    return puffs + f'<circle cx="50" cy="50" r="17" fill="#ffffff" {LINE}/>'


def towel(c):
    return (f'<rect x="12" y="20" width="76" height="64" rx="8" fill="{c}" {LINE}/>'
            f'<path d="M12 34 L88 34 M12 70 L88 70" fill="none" stroke="#ffffff" stroke-width="5"/>'
            f'<path d="M20 84 L20 94 M32 84 L32 94 M44 84 L44 94 M56 84 L56 94 M68 84 L68 94 M80 84 L80 94" fill="none" {LINE}/>')


def locket(c):
    return (f'<path d="M20 8 Q50 46 80 8" fill="none" stroke="#f4da40" stroke-width="5"/>'
            f'<path d="M50 92 Q14 66 18 44 Q22 30 36 32 Q46 34 50 44 Q54 34 64 32 Q78 30 82 44 Q86 66 50 92 Z" fill="{c}" {LINE}/>'
            + shine(34, 46, 6))


def tiara(c):
    return (f'<path d="M8 76 Q50 56 92 76 L86 86 Q50 68 14 86 Z" fill="#f4da40" {LINE}/>'
            f'<path d="M14 72 L22 50 L32 66 L50 20 L68 66 L78 50 L86 72 Q50 56 14 72 Z" fill="#f4da40" {LINE}/>'
            f'<circle cx="50" cy="50" r="8" fill="{c}" {LINE}/><circle cx="50" cy="18" r="5" fill="{c}" {LINE}/>')


def handbag(c):
    return (f'<path d="M32 40 Q32 12 50 12 Q68 12 68 40" fill="none" stroke="{PLUM}" stroke-width="7"/>'
            f'<path d="M14 40 L86 40 L80 92 L20 92 Z" fill="{c}" {LINE}/><rect x="42" y="48" width="16" height="12" rx="3" fill="#f4da40" {LINE}/>')


def shoe(c):
    return (f'<path d="M8 52 Q22 48 34 62 Q50 76 82 70 Q94 70 94 82 L94 88 L30 88 Q24 70 16 70 L14 92 L8 92 Z" fill="{c}" {LINE}/>'
            f'<path d="M8 52 L8 92" fill="none" {LINE}/><circle cx="54" cy="70" r="6" fill="#ffffff" {LINE}/>')


def palette(c):
    return (f'<rect x="8" y="22" width="84" height="56" rx="10" fill="#ffffff" {LINE}/>'
            + "".join(f'<circle cx="{26 + 24 * (i % 3)}" cy="{38 + 24 * (i // 3)}" r="9" fill="{col}" {LINE}/>'
                      for i, col in enumerate((c, "#9bcbeb", "#f4da40", "#b79ce8", "#7fdc5a", "#ed8b00"))))


def puff(c):
    return (f'<path d="M50 14 Q66 14 70 24 Q86 22 88 38 Q98 50 88 62 Q88 80 70 80 Q60 92 44 86 Q26 90 20 74 Q4 66 12 50 Q6 32 24 28 Q32 12 50 14 Z" fill="{c}" {LINE}/>'
            f'<rect x="36" y="42" width="28" height="14" rx="7" fill="#ffffff" {LINE}/>')


def bobbypin(c):
    return (f'<path d="M30 6 L30 88 Q30 96 38 96 Q46 96 46 88 L46 20" fill="none" stroke="{PLUM}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M30 6 L30 88 Q30 96 38 96 Q46 96 46 88 L46 20" fill="none" stroke="#c9d6e3" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="64" cy="26" r="14" fill="{c}" {LINE}/><circle cx="74" cy="48" r="10" fill="{c}" {LINE}/><circle cx="58" cy="50" r="8" fill="#ffffff" {LINE}/>')


def cake_slice(c):
    return (f'<path d="M10 44 L90 26 L90 84 L10 84 Z" fill="#fff3e0" {LINE}/><path d="M10 44 L90 26 L90 40 L10 58 Z" fill="{c}" {LINE}/>'
            f'<path d="M10 70 L90 60" fill="none" stroke="{c}" stroke-width="6"/><circle cx="70" cy="20" r="8" fill="#e4002b" {LINE}/>')


def chocolate(c):
    squares = "".join(f'<rect x="{22 + 20 * (i % 3)}" y="{30 + 20 * (i // 3)}" width="16" height="16" rx="2" fill="none" stroke="#5a3a1a" stroke-width="3"/>' for i in range(9))
    return (f'<rect x="18" y="26" width="64" height="68" rx="6" fill="{c}" {LINE}/>' + squares +
            f'<path d="M14 6 L86 6 L86 44 L70 34 L56 46 L42 34 L28 46 L14 36 Z" fill="#9bcbeb" {LINE}/>')


def candycane(c):
    return (f'<path d="M40 94 L40 34 Q40 10 60 10 Q80 10 80 30" fill="none" stroke="{PLUM}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M40 94 L40 34 Q40 10 60 10 Q80 10 80 30" fill="none" stroke="#ffffff" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="M40 94 L40 34 Q40 10 60 10 Q80 10 80 30" fill="none" stroke="{c}" stroke-width="13" stroke-dasharray="9 9"/>')


def macaron(c):
    return (f'<path d="M14 44 Q14 18 50 18 Q86 18 86 44 Z" fill="{c}" {LINE}/><rect x="14" y="44" width="72" height="14" rx="7" fill="#ffffff" {LINE}/>'
            f'<path d="M14 58 L86 58 Q86 84 50 84 Q14 84 14 58 Z" fill="{c}" {LINE}/>' + shine(34, 30, 6))


def popsicle(c):
    return (f'<rect x="44" y="70" width="12" height="26" rx="6" fill="#f2b766" {LINE}/>'
            f'<path d="M24 30 Q24 8 50 8 Q76 8 76 30 L76 76 L24 76 Z" fill="{c}" {LINE}/>'
            f'<path d="M24 44 L76 34 M24 60 L76 50" fill="none" stroke="#ffffff" stroke-width="5"/>')


def cottoncandy(c):
    return (f'<path d="M46 54 L50 96 L54 54" fill="#ffffff" {LINE}/>'
            f'<path d="M50 60 Q22 64 18 44 Q8 30 24 22 Q28 6 48 10 Q62 2 74 14 Q92 18 86 36 Q94 54 74 58 Q64 66 50 60 Z" fill="{c}" {LINE}/>')


def gingerbread(c):
    return (f'<path d="M50 6 Q64 6 64 20 Q64 30 58 34 L86 40 Q94 44 88 52 L64 52 L72 86 Q74 94 64 94 L50 74 L36 94 Q26 94 28 86 L36 52 L12 52 Q6 44 14 40 L42 34 Q36 30 36 20 Q36 6 50 6 Z" fill="{c}" {LINE}/>'
            f'<circle cx="44" cy="18" r="3" fill="{PLUM}"/><circle cx="56" cy="18" r="3" fill="{PLUM}"/>'
            f'<circle cx="50" cy="46" r="3.5" fill="#ffffff"/><circle cx="50" cy="60" r="3.5" fill="#ffffff"/>')


def marshmallow(c):
    return (f'<path d="M22 30 L22 78 Q22 90 50 90 Q78 90 78 78 L78 30 Z" fill="{c}" {LINE}/>'
            f'<ellipse cx="50" cy="30" rx="28" ry="12" fill="#ffffff" {LINE}/>'
            f'<ellipse cx="30" cy="22" rx="14" ry="7" fill="#ffffff" {LINE} transform="rotate(-20 30 22)"/>')


def gumball(c):
    balls = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{col}"/>' for x, y, col in
                    ((40, 28, "#e4002b"), (56, 24, "#f4da40"), (48, 40, "#9bcbeb"), (62, 38, "#7fdc5a"), (34, 42, "#ff7fb6")))
    return (f'<circle cx="50" cy="34" r="28" fill="#e8f6ff" {LINE}/>' + balls +
            f'<path d="M30 58 L70 58 L78 94 L22 94 Z" fill="{c}" {LINE}/><rect x="42" y="68" width="16" height="12" rx="3" fill="#f4da40" {LINE}/>'
            f'<rect x="44" y="2" width="12" height="8" rx="3" fill="{c}" {LINE}/>')


def milkshake(c):
    return (f'<path d="M62 30 L76 2" fill="none" stroke="#e4002b" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M24 30 L76 30 L68 94 L32 94 Z" fill="{c}" {LINE}/>'
            f'<path d="M20 32 Q22 14 40 18 Q50 6 62 16 Q80 14 80 32 Z" fill="#ffffff" {LINE}/><circle cx="48" cy="10" r="6" fill="#e4002b" {LINE}/>')


def pie(c):
    return (f'<path d="M6 56 L94 56 L84 86 L16 86 Z" fill="#f2b766" {LINE}/>'
            f'<path d="M8 56 Q10 26 50 26 Q90 26 92 56 Z" fill="{c}" {LINE}/>'
            f'<path d="M26 38 L74 38 M20 48 L80 48 M38 28 L30 56 M62 28 L70 56 M50 26 L50 56" fill="none" stroke="#f2b766" stroke-width="5"/>')


def pudding(c):
    return (f'<ellipse cx="50" cy="86" rx="44" ry="9" fill="#ffffff" {LINE}/>'
            f'<path d="M22 84 L30 30 Q50 22 70 30 L78 84 Z" fill="#f4da40" {LINE}/>'
            f'<path d="M30 30 Q50 22 70 30 L72 44 Q62 52 58 42 Q50 56 44 44 Q36 54 28 44 Z" fill="{c}" {LINE}/>'
            f'<circle cx="50" cy="18" r="7" fill="#e4002b" {LINE}/>')


def waffle(c):
    grid = "".join(f'<path d="M{26 + 16 * i} 16 L{26 + 16 * i} 84 M16 {26 + 16 * i} L84 {26 + 16 * i}" fill="none" stroke="#c98f4f" stroke-width="4"/>' for i in range(4))
    return (f'<rect x="12" y="12" width="76" height="76" rx="14" fill="{c}" {LINE}/>' + grid +
            f'<path d="M60 12 Q66 30 76 24 Q80 36 88 34 L88 26 Q88 12 74 12 Z" fill="#ff7fb6" {LINE}/>')


def pancakes(c):
    stack = "".join(f'<rect x="10" y="{70 - 14 * i}" width="80" height="16" rx="8" fill="{c}" {LINE}/>' for i in range(4))
    return (stack + f'<path d="M20 30 Q50 20 80 30 Q76 44 70 40 Q66 54 60 42 Q50 50 44 42 Q34 52 30 40 Q22 44 20 30 Z" fill="#ed8b00" {LINE}/>'
            f'<rect x="42" y="14" width="16" height="12" rx="2" fill="#fff3a8" {LINE}/>')


def honeypot(c):
    return (f'<path d="M20 40 Q10 90 50 92 Q90 90 80 40 Z" fill="{c}" {LINE}/><rect x="18" y="28" width="64" height="14" rx="6" fill="#ed8b00" {LINE}/>'
            f'<path d="M30 42 Q32 56 38 50 Q44 64 50 50 Q58 62 62 48" fill="none" stroke="#ffffff" stroke-width="4"/>'
            f'<path d="M70 6 L58 32" fill="none" stroke="#a0642d" stroke-width="6" stroke-linecap="round"/><ellipse cx="72" cy="8" rx="9" ry="6" fill="#a0642d" {LINE}/>')


def birthday(c):
    return (f'<rect x="12" y="52" width="76" height="40" rx="8" fill="{c}" {LINE}/><rect x="22" y="30" width="56" height="24" rx="6" fill="#fff3e0" {LINE}/>'
            f'<path d="M12 62 Q24 72 36 62 Q50 72 64 62 Q76 72 88 62" fill="none" stroke="#ffffff" stroke-width="5"/>'
            + "".join(f'<rect x="{x}" y="12" width="6" height="18" rx="2" fill="#9bcbeb" {LINE}/><path d="M{x + 3} 2 Q{x + 8} 8 {x + 3} 11 Q{x - 2} 8 {x + 3} 2 Z" fill="#f4da40"/>'
                      for x in (32, 47, 62)))


def choc_heart(c):
    return (f'<path d="M50 92 Q8 64 10 38 Q12 16 32 16 Q44 16 50 30 Q56 16 68 16 Q88 16 90 38 Q92 64 50 92 Z" fill="{c}" {LINE}/>'
            f'<path d="M24 40 Q30 26 40 30" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
            f'<path d="M34 56 Q42 64 50 56 Q58 64 66 56" fill="none" stroke="#ff7fb6" stroke-width="4"/>')


def croissant(c):
    return (f'<path d="M6 70 Q4 50 22 52 L30 62 Z" fill="{c}" {LINE}/><path d="M94 70 Q96 50 78 52 L70 62 Z" fill="{c}" {LINE}/>'
            f'<path d="M18 54 Q24 26 40 26 L46 62 Z" fill="{c}" {LINE}/><path d="M82 54 Q76 26 60 26 L54 62 Z" fill="{c}" {LINE}/>'
            f'<path d="M38 26 Q50 14 62 26 L58 64 L42 64 Z" fill="{c}" {LINE}/>')


def pretzel(c):
    return (f'<path d="M50 56 Q20 90 12 60 Q6 28 36 26 Q56 26 50 56 Q44 26 64 26 Q94 28 88 60 Q80 90 50 56 Z" fill="none" stroke="{PLUM}" stroke-width="16" stroke-linejoin="round"/>'
            f'<path d="M50 56 Q20 90 12 60 Q6 28 36 26 Q56 26 50 56 Q44 26 64 26 Q94 28 88 60 Q80 90 50 56 Z" fill="none" stroke="{c}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="M30 84 L50 56 L70 84" fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>')


def sundae(c):
    return (f'<path d="M12 50 L88 50 Q86 80 54 82 L54 92 L70 94 L30 94 L46 92 L46 82 Q14 80 12 50 Z" fill="#e8f6ff" {LINE}/>'
            f'<circle cx="34" cy="40" r="16" fill="{c}" {LINE}/><circle cx="66" cy="40" r="16" fill="#fff3e0" {LINE}/>'
            f'<circle cx="50" cy="26" r="16" fill="#8a5a2b" {LINE}/><circle cx="50" cy="8" r="6" fill="#e4002b" {LINE}/>')


def candy_apple(c):
    return (f'<rect x="46" y="4" width="8" height="40" rx="4" fill="#f2b766" {LINE}/>'
            f'<path d="M50 40 Q20 26 16 58 Q16 92 40 94 Q50 96 60 94 Q84 92 84 58 Q80 26 50 40 Z" fill="{c}" {LINE}/>'
            f'<path d="M18 74 Q50 86 82 74 L84 82 Q50 96 16 82 Z" fill="#8a5a2b" {LINE}/>' + shine(32, 56, 7))


CARE_COLOURS = ["#ff7fb6", "#9bcbeb", "#7fdc5a", "#f4da40", "#b79ce8", "#40c1ac", "#ed8b00"]
FOODS = [(apple, ["#e4002b", "#7fdc5a", "#f4da40"]), (carrot, ["#ed8b00", "#ff9a3d", "#e4572b"]),
         (potato, ["#d9a86c", "#c98f4f", "#e8c48c"]), (pizza, ["#e4002b", "#009639", "#3b2a4a"]),
         (cookie, ["#f2b766", "#d9a86c", "#f6cf8f"]), (melon, ["#ff7fb6", "#e4002b", "#f4da40"]),
         (cheese, ["#f4da40", "#fff3a8", "#f1c400"])]
# Each world's thirty items in order, with the colour each shows once found.
WORLDS = {
    "wild": [(leaf, "#7fdc5a"), (flower, "#ff7fb6"), (mushroom, "#e4002b"), (butterfly, "#b79ce8"), (snail, "#f2b766"),
             (acorn, "#d9a86c"), (palm, "#3fae4f"), (banana, "#f4da40"), (pineapple, "#f1c400"), (cactus, "#3fae4f"),
             (ladybug, "#e4002b"), (bee, "#f4da40"), (frog, "#7fdc5a"), (turtle, "#40c1ac"), (bird, "#40c1ac"),
             (fish, "#ed8b00"), (feather, "#9bcbeb"), (pinecone, "#a0642d"), (tulip, "#ff7fb6"), (clover, "#3fae4f"),
             (cherries, "#e4002b"), (strawberry, "#e4002b"), (caterpillar, "#7fdc5a"), (dragonfly, "#407ec9"),
             (seashell, "#ffd1e6"), (starfish, "#ed8b00"), (rainbow, "#e4002b"), (nest, "#9bcbeb"), (paw, "#d9a86c"),
             (owl, "#a0642d")],
    "hair": [(bow, "#ff7fb6"), (comb, "#9bcbeb"), (mirror, "#f4da40"), (crown, "#f4da40"), (brush, "#b79ce8"),
             (hairclip, "#40c1ac"), (scissors, "#e4002b"), (hairdryer, "#ff7fb6"), (lipstick, "#e4002b"),
             (nailpolish, "#b79ce8"), (perfume, "#9bcbeb"), (ring, "#40c1ac"), (necklace, "#ff7fb6"), (earring, "#b79ce8"),
             (sunglasses, "#407ec9"), (hat, "#f4da40"), (headband, "#ff7fb6"), (ribbon, "#e4002b"), (wand, "#f4da40"),
             (spray, "#40c1ac"), (scrunchie, "#b79ce8"), (shampoo, "#ff7fb6"), (towel, "#9bcbeb"), (locket, "#e4002b"),
             (tiara, "#40c1ac"), (handbag, "#b79ce8"), (shoe, "#ff7fb6"), (palette, "#e4002b"), (puff, "#ffd1e6"),
             (bobbypin, "#ff7fb6")],
    "sweet": [(candy, "#ff7fb6"), (lollipop, "#b79ce8"), (cupcake, "#ff7fb6"), (donut, "#ff7fb6"), (icecream, "#9bcbeb"),
              (jelly, "#7fdc5a"), (cake_slice, "#ff7fb6"), (cookie, "#f2b766"), (chocolate, "#8a5a2b"), (candycane, "#e4002b"),
              (macaron, "#b79ce8"), (popsicle, "#ed8b00"), (cottoncandy, "#ffb3d0"), (gingerbread, "#c98f4f"),
              (marshmallow, "#ffd1e6"), (gumball, "#e4002b"), (milkshake, "#ff7fb6"), (pie, "#e4002b"), (melon, "#ff7fb6"),
              (pudding, "#8a5a2b"), (waffle, "#f2b766"), (pancakes, "#f2b766"), (honeypot, "#f4da40"), (birthday, "#ff7fb6"),
              (choc_heart, "#8a5a2b"), (croissant, "#f2b766"), (pretzel, "#a0642d"), (sundae, "#ff7fb6"),
              (candy_apple, "#e4002b"), (cherries, "#e4002b")],
}


def item(rel, motif, colour, size=160):
    write(rel, size, size, f'<g transform="translate(4 4) scale(0.92)">{motif(colour)}</g>', "0 0 100 100")


def main():
    for i in range(7):
        item(f"items/soap_{i}.svg", soap, CARE_COLOURS[i])
        item(f"items/shampoo_{i}.svg", shampoo, CARE_COLOURS[i])
        item(f"items/bathball_{i}.svg", bathball, CARE_COLOURS[i])
    for i in range(21):
        motif, colours = FOODS[i % 7]
        item(f"items/food_{i:02d}.svg", motif, colours[i // 7])
    for world, items in WORLDS.items():
        assert len(items) == 30 and len({m for m, _ in items}) == 30, world
        for i, (motif, colour) in enumerate(items):
            item(f"collection/{world}_{i:02d}.svg", motif, colour, 150)

    # The gift panel: a wide cream board with a stitched border.
    write("daily_panel.svg", 1180, 560,
          '<defs><linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffdf6"/>'
          '<stop offset="1" stop-color="#ffe6f1"/></linearGradient></defs>'
          f'<rect x="8" y="20" width="1164" height="534" rx="56" fill="#ff7fb6" stroke="{PLUM}" stroke-width="6"/>'
          f'<rect x="8" y="8" width="1164" height="530" rx="56" fill="url(#p)" stroke="{PLUM}" stroke-width="6"/>'
          '<rect x="32" y="32" width="1116" height="482" rx="40" fill="none" stroke="#ffd1e6" stroke-width="6" stroke-dasharray="16 12"/>')
    write("day_button.svg", 190, 260,
          '<defs><linearGradient id="d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
          '<stop offset="1" stop-color="#e0d0ff"/></linearGradient></defs>'
          f'<rect x="6" y="14" width="178" height="240" rx="30" fill="#b79ce8" stroke="{PLUM}" stroke-width="6"/>'
          f'<rect x="6" y="6" width="178" height="238" rx="30" fill="url(#d)" stroke="{PLUM}" stroke-width="6"/>'
          f'<rect x="22" y="18" width="146" height="44" rx="22" fill="#fff3a8" stroke="{PLUM}" stroke-width="5"/>')
    box = (f'<rect x="14" y="44" width="92" height="66" rx="10" fill="#40c1ac" {LINE}/>'
           f'<rect x="8" y="30" width="104" height="24" rx="8" fill="#00b3a3" {LINE}/>'
           f'<rect x="52" y="30" width="16" height="80" fill="#ff7fb6" {LINE}/>'
           f'<path d="M60 30 Q40 4 30 18 Q30 30 60 30 Q80 4 90 18 Q90 30 60 30 Z" fill="#ff7fb6" {LINE}/>')
    write("gift_box.svg", 120, 120, box)
    write("gift_big.svg", 96, 126,
          f'<g transform="translate(-12 8) scale(1)">'
          f'<rect x="20" y="34" width="80" height="78" rx="10" fill="#b79ce8" {LINE}/>'
          f'<rect x="14" y="20" width="92" height="24" rx="8" fill="#e0d0ff" {LINE}/>'
          f'<rect x="52" y="20" width="16" height="92" fill="#f4da40" {LINE}/>'
          f'<path d="M60 20 Q40 -6 30 8 Q30 20 60 20 Q80 -6 90 8 Q90 20 60 20 Z" fill="#f4da40" {LINE}/></g>',
          "0 0 96 126")
    write("claimed.svg", 96, 96,
          f'<circle cx="48" cy="48" r="40" fill="#3fae4f" stroke="{PLUM}" stroke-width="5"/>'
          '<path d="M28 50 L42 64 L70 32" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')
    # The album: a page board and an empty card spot.
    write("album_page.svg", 1060, 600,
          '<defs><linearGradient id="a" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffdf6"/>'
          '<stop offset="1" stop-color="#ffeccc"/></linearGradient></defs>'
          f'<rect x="8" y="18" width="1044" height="574" rx="44" fill="#f2b766" stroke="{PLUM}" stroke-width="6"/>'
          f'<rect x="8" y="8" width="1044" height="572" rx="44" fill="url(#a)" stroke="{PLUM}" stroke-width="6"/>')
    write("album_spot.svg", 200, 260,
          '<rect x="6" y="6" width="188" height="248" rx="22" fill="#f6e3c4" stroke="#d8b27a" stroke-width="6" stroke-dasharray="16 10"/>'
          '<path d="M100 92 l12 26 28 3 -21 19 6 28 -25 -14 -25 14 6 -28 -21 -19 28 -3 Z" fill="#ead0a4"/>')
    # The hub's button to a world's collection: a round teal button with a treasure chest.
    write("btn_collection.svg", 128, 128,
          '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fe3d2"/>'
          '<stop offset="1" stop-color="#00b3a3"/></linearGradient></defs>'
          f'<circle cx="80" cy="86" r="70" fill="#00897d" stroke="{PLUM}" stroke-width="6"/>'
          f'<circle cx="80" cy="78" r="70" fill="url(#g)" stroke="{PLUM}" stroke-width="6"/>'
          '<ellipse cx="80" cy="38" rx="44" ry="16" fill="#fff" opacity="0.35"/>'
          f'<rect x="40" y="74" width="80" height="44" rx="8" fill="#ed8b00" stroke="{PLUM}" stroke-width="5"/>'
          f'<path d="M40 78 Q40 50 80 50 Q120 50 120 78 Z" fill="#f4da40" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>'
          f'<rect x="72" y="70" width="16" height="20" rx="4" fill="#fff3a8" stroke="{PLUM}" stroke-width="4"/>',
          "0 0 160 160")


if __name__ == "__main__":
    main()
