#!/usr/bin/env python3
"""Lays SVG files out on one PNG, each labelled with its name, to look at many sprites at once.

  contact_sheet.py data/art/ui/*.svg -o ui.png                 (each sprite at its own size)
  contact_sheet.py data/art/cards/*.svg --cell 120 -o cards.png  (each fitted into a 120 px cell)
"""
import argparse
import base64
import os
import subprocess
import tempfile
import xml.etree.ElementTree as ET


def size_of(path):
    root = ET.parse(path).getroot()
    vb = root.get("viewBox")
    if root.get("width") and root.get("height"):
        return float(root.get("width")), float(root.get("height"))
    x, y, w, h = (float(v) for v in vb.replace(",", " ").split())
    return w, h


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="+")
    ap.add_argument("--cell", type=float, help="fit every sprite into a square cell of this size")
    ap.add_argument("--width", type=float, default=1600, help="sheet width in pixels (default 1600)")
    ap.add_argument("-o", "--output", required=True)
    args = ap.parse_args()

    pad, label = 12, 22
    x = y = pad
    row_h = 0
    parts = []
    for path in args.files:
        w, h = size_of(path)
        if args.cell:
            s = args.cell / max(w, h)
            w, h = w * s, h * s
        if x + w + pad > args.width and x > pad:
            x, y = pad, y + row_h + label + pad
            row_h = 0
        with open(path, "rb") as f:
            uri = "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode()
        parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#e6d8c0" '
                     'stroke-dasharray="4 4"/>' % (x, y, w, h))
        parts.append('<image x="%g" y="%g" width="%g" height="%g" href="%s"/>' % (x, y, w, h, uri))
        parts.append('<text x="%g" y="%g" font-family="sans-serif" font-size="13" fill="#3b2a4a">%s</text>'
                     % (x, y + h + 16, os.path.splitext(os.path.basename(path))[0]))
        x += max(w, 90) + pad
        row_h = max(row_h, h)
    total_h = y + row_h + label + pad
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" '
           'fill="#fff8ec"/>%s</svg>' % (args.width, total_h, "".join(parts)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
        tmp = f.name
    try:
        subprocess.run(["rsvg-convert", tmp, "-o", args.output], check=True)
    finally:
        os.unlink(tmp)


if __name__ == "__main__":
    main()
