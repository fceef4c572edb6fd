#!/usr/bin/env python3
"""Writes the manicure's art: each pet's hand and nails, the dirt, the tools, the polish jars and the
bracelets. Run from the repository root: python3 tools/art/make_manicure.py"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "petcare", "manicure", "art")
PLUM = "#3b2a4a"
# The paint colours in panel order; 6 is the rainbow "moonpuff" colour.
COLOURS = ["#ffd1e6", "#ff7fb6", "#e4002b", "#ed8b00", "#f4da40", "#7fdc5a", None, "#40c1ac", "#407ec9", "#b79ce8"]
RAINBOW = ["#e4002b", "#ed8b00", "#f4da40", "#3fae4f", "#407ec9", "#b79ce8"]
# Fur (light, deep) and natural nail colour of each pet.
PETS = {"sloth": ("#c9a27e", "#9a7254", "#f3e4c8"), "unicorn": ("#ffffff", "#e0d0ff", "#ffe6f1")}
# The three nails (outer, middle, inner): centre in hand pixels and size.
NAILS = {"E": (92, 78, 56, 68), "M": (160, 56, 62, 76), "I": (228, 78, 56, 68)}


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            f'  <defs>{defs}</defs>\n{body}\n</svg>\n')


def rainbow(gid):
    n = len(RAINBOW) - 1
    stops = "".join(f'<stop offset="{i / n:.2f}" stop-color="{c}"/>' for i, c in enumerate(RAINBOW))
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1">{stops}</linearGradient>'


def hands():
    for pet, (fur, deep, _) in PETS.items():
        fingers = "".join(
            f'<rect x="{x - 34}" y="{y - 10}" width="68" height="{170 - y}" rx="34" fill="url(#f)" stroke="{PLUM}" stroke-width="6"/>'
            for x, y, _, _ in NAILS.values())
        body = f'''  {fingers}
  <path d="M40 170 C40 120 90 110 160 110 C230 110 280 120 280 170 C280 250 230 292 160 292 C90 292 40 250 40 170 Z" fill="url(#f)" stroke="{PLUM}" stroke-width="6"/>
  <path d="M70 150 Q90 130 120 128" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.5"/>
  <ellipse cx="160" cy="210" rx="52" ry="40" fill="{deep}" opacity="0.55"/>'''
        defs = (f'<radialGradient id="f" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="{fur}"/>'
                f'<stop offset="1" stop-color="{deep}"/></radialGradient>')
        write(f"hand_{pet}.svg", svg(320, 300, body, defs))
        # The same hand small and without its fingers' nails, for the bracelet setting's paws.


def nail_path(w, h):
    # A rounded nail, wider at the tip (top).
    return (f"M{w / 2} 4 C{w - 6} 4 {w - 4} {h * 0.35} {w - 6} {h * 0.7} C{w - 8} {h - 6} {w * 0.7} {h - 4} {w / 2} {h - 4} "
            f"C{w * 0.3} {h - 4} 8 {h - 6} 6 {h * 0.7} C4 {h * 0.35} 6 4 {w / 2} 4 Z")


def nails():
    for kind, (_, _, w, h) in NAILS.items():
        d = nail_path(w, h)
        hi = f'<path d="M{w * 0.3} {h * 0.25} Q{w * 0.35} {h * 0.12} {w * 0.5} {h * 0.12}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
        # White, so the scene tints it with the paint colour.
        write(f"nail_{kind}.svg", svg(w, h, f'  <path d="{d}" fill="#ffffff" stroke="{PLUM}" stroke-width="4"/>\n  {hi}'))
        write(f"nail_{kind}_moonpuff.svg",
              svg(w, h, f'  <path d="{d}" fill="url(#r)" stroke="{PLUM}" stroke-width="4"/>\n  {hi}', rainbow("r")))
        for pet, (_, _, natural) in PETS.items():
            write(f"nail_{kind}_{pet}.svg", svg(w, h, f'  <path d="{d}" fill="{natural}" stroke="{PLUM}" stroke-width="4"/>\n  {hi}'))
        dirt = "".join(f'<circle cx="{w * x:.1f}" cy="{h * y:.1f}" r="{w * r:.1f}" fill="#7a5a3a" opacity="0.8"/>'
                       for x, y, r in [(0.35, 0.35, 0.16), (0.62, 0.5, 0.2), (0.42, 0.7, 0.14), (0.7, 0.25, 0.1)])
        write(f"dirt_{kind}.svg", svg(w, h, "  " + dirt))


def tools():
    # 0 soft brush, 1 nail file, 2 sanding block, 3 buffer; the tip of each is at the top left.
    write("tool_0.svg", svg(180, 180, f'''  <rect x="60" y="60" width="34" height="110" rx="14" transform="rotate(-45 90 110)" fill="#b79ce8" stroke="{PLUM}" stroke-width="6"/>
  <path d="M14 40 C10 20 24 8 44 12 L76 44 L44 76 L12 44 Z" fill="#fff3a8" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>
  <g stroke="{PLUM}" stroke-width="3" stroke-linecap="round"><path d="M22 30 L40 48"/><path d="M30 22 L50 42"/></g>'''))
    write("tool_1.svg", svg(180, 180, f'''  <rect x="70" y="-6" width="30" height="170" rx="14" transform="rotate(-45 85 80)" fill="#ff7fb6" stroke="{PLUM}" stroke-width="6"/>
  <g stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"><path d="M40 60 L60 40"/><path d="M55 75 L75 55"/><path d="M70 90 L90 70"/></g>'''))
    write("tool_2.svg", svg(180, 180, f'''  <rect x="30" y="40" width="90" height="60" rx="14" transform="rotate(-35 75 70)" fill="#f4da40" stroke="{PLUM}" stroke-width="6"/>
  <rect x="50" y="90" width="90" height="40" rx="12" transform="rotate(-35 95 110)" fill="#40c1ac" stroke="{PLUM}" stroke-width="6"/>
  <g fill="#ed8b00"><circle cx="50" cy="62" r="4"/><circle cx="70" cy="52" r="4"/><circle cx="66" cy="74" r="4"/><circle cx="88" cy="64" r="4"/></g>'''))
    write("tool_3.svg", svg(180, 180, f'''  <rect x="72" y="40" width="30" height="130" rx="14" transform="rotate(-45 87 105)" fill="#407ec9" stroke="{PLUM}" stroke-width="6"/>
  <ellipse cx="46" cy="46" rx="38" ry="26" transform="rotate(-45 46 46)" fill="#ffd1e6" stroke="{PLUM}" stroke-width="6"/>
  <path d="M28 40 Q36 26 52 24" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'''))
    # The polish brush: white bristles for tinting, and a rainbow one.
    for name, fill, defs in [("painter.svg", "#ffffff", ""), ("painter_moonpuff.svg", "url(#r)", rainbow("r"))]:
        write(name, svg(180, 180, f'''  <rect x="66" y="50" width="30" height="130" rx="12" transform="rotate(-45 81 115)" fill="#3b2a4a"/>
  <rect x="70" y="54" width="22" height="122" rx="9" transform="rotate(-45 81 115)" fill="#6d5a80"/>
  <path d="M12 26 C8 12 22 4 36 10 L62 40 L40 62 Z" fill="{fill}" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>''', defs))


def jars_and_icons():
    for i, c in enumerate(COLOURS):
        fill, defs = (c, "") if c else ("url(#r)", rainbow("r"))
        write(f"jar_{i}.svg", svg(120, 160, f'''  <rect x="34" y="6" width="52" height="44" rx="10" fill="#3b2a4a"/>
  <rect x="40" y="12" width="40" height="32" rx="7" fill="#6d5a80"/>
  <path d="M20 70 C20 52 36 48 60 48 C84 48 100 52 100 70 L100 138 C100 150 92 156 80 156 L40 156 C28 156 20 150 20 138 Z" fill="{fill}" stroke="{PLUM}" stroke-width="6"/>
  <path d="M34 72 L34 134" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.55"/>''', defs))
        write(f"paint_{i}.svg", svg(128, 128, f'''  <circle cx="64" cy="64" r="54" fill="{fill}" stroke="{PLUM}" stroke-width="6"/>
  <path d="M36 44 Q46 30 62 28" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>''', defs))


BRACELETS = [("#f4da40", "#e4002b"), ("#ff7fb6", "#ffffff"), ("#40c1ac", "#f4da40"), ("#b79ce8", "#ff7fb6"),
             ("#407ec9", "#fff3a8"), ("#7fdc5a", "#ff7fb6"), ("#e0d0ff", "#40c1ac"), ("#ed8b00", "#ffffff"),
             ("#ffd1e6", "#407ec9"), ("#f1c400", "#b79ce8")]


def bracelets():
    for i, (band, gem) in enumerate(BRACELETS):
        beads = ""
        if i % 2:
            beads = "".join(f'<circle cx="{x}" cy="{62 + (8 if x in (30, 150) else 0)}" r="11" fill="{gem}" stroke="{PLUM}" stroke-width="4"/>'
                            for x in (30, 60, 90, 120, 150))
        else:
            beads = f'<path d="M90 44 L104 62 L90 82 L76 62 Z" fill="{gem}" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round"/>'
        write(f"bracelet_{i}.svg", svg(180, 110, f'''  <path d="M12 50 C12 30 50 22 90 22 C130 22 168 30 168 50 L168 70 C168 90 130 98 90 98 C50 98 12 90 12 70 Z" fill="{band}" stroke="{PLUM}" stroke-width="6"/>
  <path d="M30 44 Q60 34 100 36" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>
  {beads}'''))


def furniture():
    write("table.svg", svg(1000, 300, f'''  <path d="M0 40 L1000 40 L1000 300 L0 300 Z" fill="#ffd1e6"/>
  <path d="M0 40 L1000 40" stroke="{PLUM}" stroke-width="6"/>
  <rect x="0" y="20" width="1000" height="34" fill="#ff7fb6" stroke="{PLUM}" stroke-width="6"/>
  <g fill="#ffffff" opacity="0.5"><circle cx="120" cy="150" r="16"/><circle cx="380" cy="210" r="12"/><circle cx="640" cy="140" r="16"/><circle cx="880" cy="220" r="12"/></g>'''))
    write("cushion.svg", svg(420, 160, f'''  <path d="M20 80 C20 30 80 14 210 14 C340 14 400 30 400 80 C400 130 340 146 210 146 C80 146 20 130 20 80 Z" fill="#b79ce8" stroke="{PLUM}" stroke-width="6"/>
  <path d="M60 60 Q120 36 200 34" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.5"/>'''))
    write("panel_right.svg", svg(200, 700, f'''  <rect x="6" y="6" width="188" height="688" rx="40" fill="#fff3a8" stroke="{PLUM}" stroke-width="6"/>
  <rect x="22" y="22" width="156" height="656" rx="30" fill="#ffffff" opacity="0.6"/>'''))
    write("tab_polish.svg", svg(128, 128, f'''  <circle cx="64" cy="64" r="58" fill="#c8f4de" stroke="{PLUM}" stroke-width="6"/>
  <rect x="56" y="20" width="18" height="90" rx="8" transform="rotate(35 64 64)" fill="#ff7fb6" stroke="{PLUM}" stroke-width="5"/>'''))
    write("tab_paint.svg", svg(128, 128, f'''  <circle cx="64" cy="64" r="58" fill="#ffd1e6" stroke="{PLUM}" stroke-width="6"/>
  <rect x="46" y="26" width="36" height="20" rx="6" fill="#3b2a4a"/>
  <path d="M34 60 C34 48 46 46 64 46 C82 46 94 48 94 60 L94 96 C94 104 88 108 80 108 L48 108 C40 108 34 104 34 96 Z" fill="#e4002b" stroke="{PLUM}" stroke-width="5"/>'''))
    write("tab_bracelet.svg", svg(128, 128, f'''  <circle cx="64" cy="64" r="58" fill="#fff3a8" stroke="{PLUM}" stroke-width="6"/>
  <ellipse cx="64" cy="68" rx="36" ry="22" fill="none" stroke="{PLUM}" stroke-width="16"/>
  <ellipse cx="64" cy="68" rx="36" ry="22" fill="none" stroke="#f1c400" stroke-width="9"/>
  <path d="M64 34 L74 46 L64 58 L54 46 Z" fill="#e4002b" stroke="{PLUM}" stroke-width="4"/>'''))
    write("dab.svg", svg(40, 40, '  <path d="M20 2 C32 2 38 10 38 20 C38 32 30 38 20 38 C8 38 2 30 2 20 C2 8 10 2 20 2 Z" fill="#ffffff"/>'))
    write("sparkle.svg", svg(32, 32, '  <path d="M16 0 L20 12 L32 16 L20 20 L16 32 L12 20 L0 16 L12 12 Z" fill="#ffffff"/>'))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    hands()
    nails()
    tools()
    jars_and_icons()
    bracelets()
    furniture()
