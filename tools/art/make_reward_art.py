#!/usr/bin/env python3
"""Writes the art of the daily gift, the card album and the world collection under data/art/rewards/:
the panels, day buttons and markers, the care-item pictures the gift shows (until the care rooms'
own art replaces them) and the 90 collection items, 30 per world.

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


CARE_COLOURS = ["#ff7fb6", "#9bcbeb", "#7fdc5a", "#f4da40", "#b79ce8", "#40c1ac", "#ed8b00"]
FOODS = [(apple, ["#e4002b", "#7fdc5a", "#f4da40"]), (carrot, ["#ed8b00", "#ff9a3d", "#e4572b"]),
         (potato, ["#d9a86c", "#c98f4f", "#e8c48c"]), (pizza, ["#e4002b", "#009639", "#3b2a4a"]),
         (cookie, ["#f2b766", "#d9a86c", "#f6cf8f"]), (melon, ["#ff7fb6", "#e4002b", "#f4da40"]),
         (cheese, ["#f4da40", "#fff3a8", "#f1c400"])]
WORLDS = {"wild": [leaf, flower, mushroom, butterfly, snail, acorn],
          "hair": [bow, comb, mirror, crown, brush, hairclip],
          "sweet": [candy, lollipop, cupcake, donut, icecream, jelly]}
WORLD_COLOURS = ["#ff7fb6", "#9bcbeb", "#7fdc5a", "#f4da40", "#b79ce8"]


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
    for world, motifs in WORLDS.items():
        for i in range(30):
            item(f"collection/{world}_{i:02d}.svg", motifs[i % 6], WORLD_COLOURS[i // 6], 150)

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
