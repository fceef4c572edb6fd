#!/usr/bin/env python3
"""A mock-up of one hub page at 1334 x 750: a world, its pet at natural size and the UI kit at its
on-screen size, to judge scale and contrast together (the real layout is the hub scene's).

  mock_hub.py sloth -o hub_sloth.png        (sloth | cat | unicorn; -a happy -t 0.4 for a pose)
"""
import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import preview_skeleton  # noqa: E402

DATA = preview_skeleton.DATA
WORLDS = {"sloth": "jungle", "cat": "salon", "unicorn": "sweets"}


def sprite(path, x, y, w=None, h=None):
    """An SVG sprite at (x, y), at its own on-screen size unless told otherwise."""
    full = os.path.join(DATA, path)
    if w is None or h is None:
        root = ET.parse(full).getroot()
        w, h = float(root.get("width")), float(root.get("height"))
    with open(full, "rb") as f:
        uri = "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode()
    return '<image x="%g" y="%g" width="%g" height="%g" href="%s"/>' % (x, y, w, h, uri)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("pet", choices=sorted(WORLDS))
    ap.add_argument("-a", "--animation")
    ap.add_argument("-t", "--time", type=float, default=0.0)
    ap.add_argument("-o", "--output", required=True)
    args = ap.parse_args()
    with open(os.path.join(DATA, "art", "pets", args.pet, "skeleton.json")) as f:
        skel = json.load(f)
    parts = [sprite("art/worlds/%s.svg" % WORLDS[args.pet], 0, 0, 1334, 750)]
    # The pet stands on the ground line, a little below the middle of the page.
    parts.append('<g transform="translate(667 712) scale(1 -1)">%s</g>'
                 % preview_skeleton.draw_frame(skel, args.animation, args.time, False))
    parts.append(sprite("art/ui/star_counter.svg", 24, 18))
    parts.append('<text x="200" y="96" font-family="sans-serif" font-weight="bold" font-size="44" '
                 'fill="#3b2a4a" text-anchor="middle">125</text>')
    parts.append(sprite("art/ui/btn_options.svg", 1334 - 24 - 128, 18))
    parts.append(sprite("art/ui/btn_arrow_left.svg", 24, 311))
    parts.append(sprite("art/ui/btn_arrow_right.svg", 1334 - 24 - 128, 311))
    parts.append(sprite("art/ui/btn_play.svg", 300, 560))
    parts.append(sprite("art/ui/btn_shop.svg", 1334 - 300 - 128, 560))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="1334" height="750">%s</svg>' % "".join(parts))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
        tmp = f.name
    try:
        subprocess.run(["rsvg-convert", tmp, "-o", args.output], check=True)
    finally:
        os.unlink(tmp)


if __name__ == "__main__":
    main()
