#!/usr/bin/env python3
"""Writes the salon's generated art: every wig style and the tail in every paint colour, the spray cans,
and the decorations. The wig shapes are the cat's own (art/pets/cat/hair_N.svg); only their colours
change here. Run from the repository root: python3 tools/art/make_salon.py"""
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "art")
OUT = os.path.join(ROOT, "..", "..", "petcare", "hairdressing", "art")
PLUM = "#3b2a4a"

# The paint colours in panel order: seven plain ones, then two-tone, rainbow and the original pink.
PLAIN = ["#ff7fb6", "#b79ce8", "#407ec9", "#40c1ac", "#7fdc5a", "#f4da40", "#ed8b00"]
BICOLOR = ["#ff7fb6", "#407ec9"]
RAINBOW = ["#e4002b", "#ed8b00", "#f4da40", "#3fae4f", "#407ec9", "#b79ce8"]
ORIGINAL = ["#ff8cc0", "#e0468e"]


def mix(hex_colour, other, t):
    a = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def light(c, t=0.3):
    return mix(c, "#ffffff", t)


def dark(c, t=0.2):
    return mix(c, "#000000", t)


def stops(index):
    """Gradient stops (offset, colour) top to bottom, a highlight colour and a shade colour."""
    if index < len(PLAIN):
        c = PLAIN[index]
        return [(0, light(c, 0.25)), (1, dark(c, 0.12))], light(c, 0.65), dark(c, 0.3)
    if index == len(PLAIN):
        return [(0, BICOLOR[0]), (0.45, BICOLOR[0]), (0.55, BICOLOR[1]), (1, BICOLOR[1])], "#ffffff", dark(BICOLOR[1], 0.3)
    if index == len(PLAIN) + 1:
        n = len(RAINBOW) - 1
        return [(i / n, c) for i, c in enumerate(RAINBOW)], "#ffffff", "#3b2a4a"
    return [(0, ORIGINAL[0]), (1, ORIGINAL[1])], "#ffd0e6", "#c23a7a"


COLOURS = len(PLAIN) + 3


def gradient(gid, index, vertical=True):
    s, _, _ = stops(index)
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in s)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{body}</linearGradient>'


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def wigs():
    for style in range(6):
        src = open(os.path.join(ROOT, "pets", "cat", f"hair_{style}.svg")).read()
        for c in range(COLOURS):
            _, hi, shade = stops(c)
            text = re.sub(r'<linearGradient id="h".*?</linearGradient>', gradient("h", c), src, flags=re.S)
            text = text.replace("#ffd0e6", hi).replace("#c23a7a", shade)
            write(f"wig_{style}_{c}.svg", text)


def tails():
    path = "M18 160 C70 150 90 120 78 90 C66 58 92 22 124 18"
    for c in range(COLOURS):
        write(f"tail_{c}.svg", f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 150 170" width="150" height="170">
  <defs>{gradient("t", c, vertical=False)}</defs>
  <path d="{path}" fill="none" stroke="{PLUM}" stroke-width="36" stroke-linecap="round"/>
  <path d="{path}" fill="none" stroke="url(#t)" stroke-width="24" stroke-linecap="round"/>
  <path d="M104 24 C112 20 118 18 124 18" fill="none" stroke="#fbfbff" stroke-width="24" stroke-linecap="round"/>
</svg>
''')


def cans():
    # A round-shouldered spray can, nozzle up left, its band in the paint colour.
    for c in range(COLOURS):
        _, hi, _ = stops(c)
        write(f"can_{c}.svg", f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 180" width="120" height="180">
  <defs>{gradient("p", c)}
    <linearGradient id="m" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#e8e8f4"/><stop offset="1" stop-color="#a9a9c4"/></linearGradient></defs>
  <rect x="40" y="10" width="34" height="26" rx="8" fill="url(#m)" stroke="{PLUM}" stroke-width="5"/>
  <rect x="18" y="20" width="26" height="12" rx="5" fill="#a9a9c4" stroke="{PLUM}" stroke-width="4"/>
  <path d="M24 62 C24 42 40 34 60 34 C80 34 96 42 96 62 L96 160 C96 168 90 174 82 174 L38 174 C30 174 24 168 24 160 Z" fill="url(#m)" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>
  <rect x="27" y="74" width="66" height="74" fill="url(#p)" stroke="{PLUM}" stroke-width="4"/>
  <path d="M38 84 L38 138" stroke="{hi}" stroke-width="8" stroke-linecap="round" opacity="0.7"/>
  <path d="M74 42 Q84 46 88 58" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>
</svg>
''')


def bow(name, colour):
    d = dark(colour, 0.2)
    write(name, f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 140 100" width="140" height="100">
  <path d="M70 50 C50 20 14 6 10 30 C6 54 20 82 70 50 Z" fill="{colour}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M70 50 C90 20 126 6 130 30 C134 54 120 82 70 50 Z" fill="{colour}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M62 56 L48 94 L62 88 L70 96 L76 58 Z" fill="{d}" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round"/>
  <circle cx="70" cy="50" r="15" fill="{d}" stroke="{PLUM}" stroke-width="5"/>
  <path d="M26 28 Q34 20 46 24" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
</svg>
''')


def crown(name, colour, gem):
    write(name, f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 100" width="160" height="100">
  <path d="M14 88 L10 30 L46 56 L80 10 L114 56 L150 30 L146 88 Z" fill="{colour}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>
  <rect x="12" y="76" width="136" height="16" rx="6" fill="{dark(colour, 0.15)}" stroke="{PLUM}" stroke-width="4"/>
  <circle cx="80" cy="54" r="11" fill="{gem}" stroke="{PLUM}" stroke-width="4"/>
  <circle cx="40" cy="72" r="6" fill="{gem}" stroke="{PLUM}" stroke-width="3"/>
  <circle cx="120" cy="72" r="6" fill="{gem}" stroke="{PLUM}" stroke-width="3"/>
  <circle cx="80" cy="10" r="6" fill="#fff3a8" stroke="{PLUM}" stroke-width="3"/>
  <path d="M30 40 L34 68" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
</svg>
''')


def flower(name, petal, heart):
    petals = "".join(
        f'<ellipse cx="60" cy="30" rx="18" ry="26" transform="rotate({a} 60 60)" fill="{petal}" stroke="{PLUM}" stroke-width="4"/>'
        for a in range(0, 360, 72))
    write(name, f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120" width="120" height="120">
  {petals}
  <circle cx="60" cy="60" r="17" fill="{heart}" stroke="{PLUM}" stroke-width="4"/>
  <circle cx="54" cy="54" r="5" fill="#ffffff" opacity="0.7"/>
</svg>
''')


def decorations():
    # Bows (the ear slot), crowns (on top of the wig), flowers (by the other ear).
    bow("deco_0.svg", "#ff7fb6")
    bow("deco_1.svg", "#407ec9")
    bow("deco_2.svg", "#3fae4f")
    crown("deco_3.svg", "#f4da40", "#e4002b")
    crown("deco_4.svg", "#e0d0ff", "#40c1ac")
    crown("deco_5.svg", "#ffd1e6", "#b79ce8")
    flower("deco_6.svg", "#ffffff", "#f4da40")
    flower("deco_7.svg", "#ff7fb6", "#fff3a8")


def salon_rig():
    # The cat's own rig without its wig, back hair and tail: the salon draws those as paint layers.
    import json
    with open(os.path.join(ROOT, "pets", "cat", "skeleton.json")) as f:
        rig = json.load(f)
    for slot in rig["slots"]:
        if slot["name"] in ("hair", "hair_back", "tail"):
            slot["attachment"] = None
    with open(os.path.join(OUT, "cat_salon.json"), "w") as f:
        json.dump(rig, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    salon_rig()
    wigs()
    tails()
    cans()
    decorations()
