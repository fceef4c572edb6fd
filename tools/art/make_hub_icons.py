#!/usr/bin/env python3
"""Writes the hub's game buttons, data/art/ui/hub/icon_<game>.svg: a round button in its world's colour
with a white picture of the game on it (128 x 128 on screen, like every round button).

  python3 tools/art/make_hub_icons.py
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "art", "ui", "hub")
LINE = 'stroke="#3b2a4a" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'

# Ground colours per world: light top, deep bottom.
GROUNDS = {"wild": ("#7fdc5a", "#009639"), "hair": ("#ffb3d4", "#ff7fb6"), "sweet": ("#8fe3d2", "#00b3a3")}

PICTURES = {
    # Bubbles over a tub.
    "bath": ("wild", '<path d="M34 84 H126 Q124 124 80 124 Q36 124 34 84 Z" fill="#fff"/>'
                     '<circle cx="62" cy="62" r="14" fill="#c8f4de"/><circle cx="88" cy="50" r="10" fill="#c8f4de"/>'
                     '<circle cx="104" cy="70" r="8" fill="#c8f4de"/>'),
    # A wave and a duck.
    "lake": ("wild", '<path d="M28 104 Q44 92 60 104 T92 104 T126 104 V122 H28 Z" fill="#9bcbeb"/>'
                     '<path d="M58 92 Q56 70 76 68 Q76 52 90 52 Q104 52 102 66 L114 68 L102 74 Q108 92 88 94 Z" fill="#f4da40"/>'
                     '<circle cx="92" cy="62" r="3" fill="#3b2a4a" stroke="none"/>'),
    # A paw print.
    "puppy": ("wild", '<ellipse cx="80" cy="96" rx="26" ry="22" fill="#fff"/><circle cx="50" cy="66" r="11" fill="#fff"/>'
                      '<circle cx="68" cy="48" r="11" fill="#fff"/><circle cx="92" cy="48" r="11" fill="#fff"/>'
                      '<circle cx="110" cy="66" r="11" fill="#fff"/>'),
    # X and O.
    "tictactoe": ("wild", '<path d="M36 50 L70 84 M70 50 L36 84" stroke-width="14" stroke="#3b2a4a"/>'
                          '<path d="M36 50 L70 84 M70 50 L36 84" stroke-width="6" stroke="#fff"/>'
                          '<circle cx="104" cy="94" r="20" fill="none" stroke-width="14" stroke="#3b2a4a"/>'
                          '<circle cx="104" cy="94" r="20" fill="none" stroke-width="6" stroke="#fff"/>'),
    # A little maze with a star at its end.
    "maze": ("wild", '<rect x="34" y="34" width="92" height="90" rx="10" fill="#fff"/>'
                     '<path d="M52 34 V90 H76 M100 124 V70 H74 V52 H126" fill="none" stroke-width="7"/>'
                     '<path d="M112 90 l4 8 9 1 -7 6 2 9 -8 -5 -8 5 2 -9 -7 -6 9 -1 z" fill="#f4da40" stroke-width="3"/>'),
    # Two notes.
    "wildsounds": ("wild", '<path d="M60 110 V48 L112 38 V100" fill="none" stroke-width="8"/>'
                           '<ellipse cx="50" cy="110" rx="14" ry="11" fill="#fff"/>'
                           '<ellipse cx="102" cy="100" rx="14" ry="11" fill="#fff"/>'),
    # A comb.
    "hairdressing": ("hair", '<rect x="34" y="52" width="92" height="24" rx="10" fill="#fff"/>'
                             '<path d="M44 76 V112 M58 76 V112 M72 76 V112 M86 76 V112 M100 76 V112 M114 76 V112" stroke-width="7"/>'),
    # A bottle of nail polish.
    "manicure": ("hair", '<rect x="68" y="32" width="24" height="34" rx="6" fill="#3b2a4a"/>'
                         '<path d="M52 70 Q52 64 60 64 H100 Q108 64 108 70 V116 Q108 124 100 124 H60 Q52 124 52 116 Z" fill="#e4002b"/>'
                         '<path d="M62 76 V110" stroke="#fff" stroke-width="6" opacity="0.6"/>'),
    # Two cards, one face up.
    "memory": ("hair", '<rect x="34" y="44" width="50" height="70" rx="8" fill="#b79ce8" transform="rotate(-10 59 79)"/>'
                       '<rect x="76" y="42" width="50" height="70" rx="8" fill="#fff" transform="rotate(8 101 77)"/>'
                       '<path d="M101 62 l6 12 13 2 -9 9 2 13 -12 -6 -12 6 2 -13 -9 -9 13 -2 z" fill="#f4da40" stroke-width="3"/>'),
    # A jigsaw piece.
    "puzzle": ("hair", '<path d="M40 56 H64 Q60 36 80 36 Q100 36 96 56 H120 V80 Q140 76 140 94 Q140 112 120 108 V124 H40 Z" '
                       'fill="#fff" transform="translate(-6 0)"/>'),
    # A pencil tracing an A.
    "tracing": ("hair", '<path d="M38 120 L62 44 L86 120 M48 92 H76" fill="none" stroke="#fff" stroke-width="12"/>'
                        '<path d="M38 120 L62 44 L86 120 M48 92 H76" fill="none" stroke-width="4" stroke-dasharray="2 9"/>'
                        '<path d="M96 118 L90 102 L120 58 L132 66 L102 110 Z" fill="#f4da40"/>'
                        '<path d="M90 102 L96 118 L102 110" fill="#ffd1e6"/>'),
    # A grid of pictures with three in a row circled.
    "crosswords": ("hair", '<rect x="34" y="34" width="92" height="90" rx="10" fill="#fff"/>'
                           '<circle cx="56" cy="56" r="8" fill="#ff7fb6"/><circle cx="80" cy="56" r="8" fill="#40c1ac"/>'
                           '<circle cx="104" cy="56" r="8" fill="#b79ce8"/><circle cx="56" cy="102" r="8" fill="#40c1ac"/>'
                           '<circle cx="104" cy="102" r="8" fill="#ff7fb6"/>'
                           '<rect x="42" y="68" width="76" height="24" rx="12" fill="#f4da40"/>'
                           '<circle cx="56" cy="80" r="7" fill="#fff"/><circle cx="80" cy="80" r="7" fill="#fff"/>'
                           '<circle cx="104" cy="80" r="7" fill="#fff"/>'),
    # An apple.
    "feeding": ("sweet", '<path d="M80 58 Q60 44 46 58 Q30 78 44 104 Q56 126 80 116 Q104 126 116 104 Q130 78 114 58 Q100 44 80 58 Z" fill="#e4002b"/>'
                         '<path d="M80 58 Q80 44 88 36" fill="none" stroke-width="6"/>'
                         '<path d="M86 46 Q104 30 114 44 Q100 56 86 46 Z" fill="#3fae4f"/>'),
    # A cupcake.
    "cooking": ("sweet", '<path d="M46 84 H114 L104 124 H56 Z" fill="#ffd1e6"/>'
                         '<path d="M40 86 Q36 62 58 60 Q62 38 80 40 Q98 38 102 60 Q124 62 120 86 Z" fill="#fff"/>'
                         '<circle cx="80" cy="36" r="9" fill="#e4002b"/>'),
    # A watermelon slice.
    "ninjafruit": ("sweet", '<path d="M32 64 A48 48 0 0 0 128 64 Z" fill="#3fae4f"/>'
                            '<path d="M42 64 A38 38 0 0 0 118 64 Z" fill="#ff7fb6"/>'
                            '<path d="M62 76 v6 M80 84 v6 M98 76 v6" stroke-width="6"/>'
                            '<path d="M28 108 L132 44" stroke="#fff" stroke-width="6" opacity="0.9"/>'),
    # 1 + 2.
    "operations": ("sweet", '<path d="M40 56 L52 48 V104 M40 104 H62" fill="none" stroke="#fff" stroke-width="10"/>'
                            '<path d="M72 78 H92 M82 68 V88" stroke="#fff" stroke-width="8"/>'
                            '<path d="M102 60 Q106 48 116 48 Q128 48 128 60 Q128 72 102 104 H130" fill="none" stroke="#fff" stroke-width="10"/>'),
    # Two dots joined by a line.
    "bonding": ("sweet", '<path d="M50 104 Q60 50 110 56" fill="none" stroke="#fff" stroke-width="8"/>'
                         '<circle cx="50" cy="104" r="15" fill="#f4da40"/><circle cx="110" cy="56" r="15" fill="#ff7fb6"/>'),
}


def icon(world, picture):
    top, bottom = GROUNDS[world]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160" width="128" height="128">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
  <circle cx="80" cy="86" r="70" fill="{bottom}" stroke="#3b2a4a" stroke-width="6"/>
  <circle cx="80" cy="78" r="70" fill="url(#g)" stroke="#3b2a4a" stroke-width="6"/>
  <ellipse cx="80" cy="30" rx="40" ry="12" fill="#fff" opacity="0.35"/>
  <g {LINE}>{picture}</g>
</svg>
'''


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (world, picture) in PICTURES.items():
        with open(os.path.join(OUT, f"icon_{name}.svg"), "w") as f:
            f.write(icon(world, picture))


if __name__ == "__main__":
    main()
