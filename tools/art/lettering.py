#!/usr/bin/env python3
"""Bubble lettering as SVG paths, so that titles need no font: each glyph is a centre line drawn
three times (a dark outline, the colour, a soft highlight). Prints an SVG <g> for a word:

  lettering.py Moonpuffs --x 667 --y 300 --height 150      (centred on x; y is the baseline)

Glyph units: x-height 100 (y 0 to 100, y down), capitals and ascenders reach -60, descenders 160.
Only the letters the game's titles use are drawn; add more in the same style when a title needs them.
"""
import argparse

GLYPHS = {  # letter: (advance width, centre-line path, highlight path or "")
    "M": (100, "M0 100 V-60 L50 30 L100 -60 V100", "M0 -30 V-60 L20 -24"),
    "o": (90, "M45 0 A45 50 0 1 1 44.9 0 Z", "M20 18 Q30 6 44 4"),
    "n": (80, "M0 100 V0 M0 40 Q0 0 40 0 Q80 0 80 40 V100", "M20 10 Q30 4 42 4"),
    "u": (80, "M0 0 V60 Q0 100 40 100 Q80 100 80 60 M80 0 V100", "M0 10 V30"),
    "p": (90, "M0 0 V160 M45 0 A45 50 0 1 1 44.9 0 Z", "M22 16 Q32 6 46 4"),
    "b": (90, "M0 -60 V100 M45 0 A45 50 0 1 1 44.9 0 Z", "M0 -50 V-30"),
    "f": (60, "M64 -52 Q56 -60 44 -60 Q16 -60 16 -24 V100 M-4 10 H52", "M30 -54 Q40 -58 48 -58"),
    "s": (80, "M78 14 Q62 0 40 0 Q4 0 6 26 Q8 48 40 50 Q78 52 78 76 Q78 100 40 100 Q14 100 0 86", "M26 6 Q34 2 44 2"),
}
COLOURS = ["#ff7fb6", "#f4da40", "#40c1ac", "#9bcbeb", "#b79ce8", "#ffb347"]
GAP = 44


def word(text, x, y, height, colours=COLOURS, outline="#3b2a4a"):
    units = sum(GLYPHS[c][0] for c in text) + GAP * (len(text) - 1)
    s = height / 160.0  # cap height 160 units
    left = x - units * s / 2
    out = ['<g transform="translate(%.1f %.1f) scale(%.4f)" fill="none" stroke-linecap="round" '
           'stroke-linejoin="round">' % (left, y, s)]
    pen = 0
    for i, c in enumerate(text):
        w, path, shine = GLYPHS[c]
        out.append('<g transform="translate(%d 0)">' % pen)
        out.append('<path d="%s" stroke="%s" stroke-width="50"/>' % (path, outline))
        out.append('<path d="%s" stroke="%s" stroke-width="34"/>' % (path, colours[i % len(colours)]))
        if shine:
            out.append('<path d="%s" stroke="#ffffff" stroke-width="9" opacity="0.7"/>' % shine)
        out.append("</g>")
        pen += w + GAP
    out.append("</g>")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("text")
    ap.add_argument("--x", type=float, default=0)
    ap.add_argument("--y", type=float, default=0)
    ap.add_argument("--height", type=float, default=160)
    args = ap.parse_args()
    print(word(args.text, args.x, args.y, args.height))


if __name__ == "__main__":
    main()
