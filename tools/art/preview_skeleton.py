#!/usr/bin/env python3
"""Draws a skeleton's setup pose, or one animation at chosen times, into a PNG (through rsvg-convert).

  preview_skeleton.py data/art/pets/sloth/skeleton.json -o sloth.png
  preview_skeleton.py data/art/pets/sloth/skeleton.json -a happy -t 0 0.3 0.6 0.9 -o happy.png
  preview_skeleton.py data/art/pets/cat/skeleton.json --all -o cat_sheet.png     (every animation)

Several times (or --all) give a strip of frames side by side, each labelled. --bones marks the bones.
"""
import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skeleton_pose  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(REPO, "data")


def image_uri(path, cache={}):
    if path not in cache:
        with open(os.path.join(DATA, path), "rb") as f:
            cache[path] = "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode()
    return cache[path]


def fmt(m):
    return "matrix(%s)" % " ".join("%.4f" % v for v in m)


def draw_frame(skel, animation, t, show_bones):
    """SVG markup of one pose in skeleton space (y up, root at the origin)."""
    world, slots = skeleton_pose.pose(skel, animation, t)
    out = []
    for slot, name, (r, g, b, a) in slots:
        att = skel["attachments"].get(name)
        if att is None:
            continue
        w, h = att["width"], att["height"]
        px, py = att.get("pivot", [0.5, 0.5])
        m = skeleton_pose.mat_mul(world[slot["bone"]], skeleton_pose.local_matrix(
            att.get("x", 0), att.get("y", 0), att.get("rotation", 0), 1, 1))
        # The image's pivot goes to the attachment point; images are y-down, the skeleton y-up.
        m = skeleton_pose.mat_mul(m, (1, 0, 0, -1, -px * w, (1 - py) * h))
        tint = ""
        if (r, g, b) != (1.0, 1.0, 1.0):
            fid = "t%d" % (abs(hash((r, g, b))) % 10**8)
            out.append('<filter id="%s"><feColorMatrix type="matrix" values="%.3f 0 0 0 0 0 %.3f 0 0 0 '
                       '0 0 %.3f 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
            tint = ' filter="url(#%s)"' % fid
        out.append('<g transform="%s" opacity="%.3f"%s><image width="%g" height="%g" '
                   'preserveAspectRatio="none" href="%s"/></g>'
                   % (fmt(m), a, tint, w, h, image_uri(att["image"])))
    if show_bones:
        for bone in skel["bones"]:
            m = world[bone["name"]]
            out.append('<circle cx="%.1f" cy="%.1f" r="5" fill="#e4002b" opacity="0.8"/>' % (m[4], m[5]))
            parent = bone.get("parent")
            if parent:
                p = world[parent]
                out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#e4002b" '
                           'stroke-width="2" opacity="0.6"/>' % (p[4], p[5], m[4], m[5]))
    return "\n".join(out)


def render(skel, frames, show_bones, out_png, scale, columns):
    w, h = skel["width"], skel["height"]
    margin = 0.25
    cell_w, cell_h = w * (1 + 2 * margin), h * (1 + margin) + 40
    parts = []
    for i, (animation, t) in enumerate(frames):
        col, row = i % columns, i // columns
        ox, oy = col * cell_w + cell_w / 2, row * cell_h + h * (1 + margin)
        label = "%s t=%.2f" % (animation or "setup", t)
        parts.append('<g transform="translate(%.1f,%.1f) scale(1,-1)">' % (ox, oy))
        parts.append('<rect x="%g" y="0" width="%g" height="%g" fill="none" stroke="#9bcbeb" '
                     'stroke-dasharray="8 6" stroke-width="2"/>' % (-w / 2, w, h))
        parts.append(draw_frame(skel, animation, t, show_bones))
        parts.append("</g>")
        parts.append('<text x="%.1f" y="%.1f" font-family="sans-serif" font-size="24" fill="#3b2a4a" '
                     'text-anchor="middle">%s</text>' % (ox, oy + 32, label))
    total_w = cell_w * min(columns, len(frames))
    total_h = cell_h * ((len(frames) + columns - 1) // columns)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %g %g">'
           '<rect width="100%%" height="100%%" fill="#fff8ec"/>%s</svg>'
           % (total_w * scale, total_h * scale, total_w, total_h, "\n".join(parts)))
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
        tmp = f.name
    try:
        subprocess.run(["rsvg-convert", tmp, "-o", out_png], check=True)
    finally:
        os.unlink(tmp)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("skeleton")
    ap.add_argument("-a", "--animation", help="animation name (default: the setup pose)")
    ap.add_argument("-t", "--time", type=float, nargs="+", default=[0.0], help="time(s) in seconds")
    ap.add_argument("--frames", type=int, help="this many evenly spaced frames of the animation")
    ap.add_argument("--all", action="store_true", help="every animation, at a third of its length")
    ap.add_argument("--bones", action="store_true", help="mark the bones")
    ap.add_argument("--scale", type=float, default=0.5, help="output scale (default 0.5)")
    ap.add_argument("--columns", type=int, default=7, help="frames per row (default 7)")
    ap.add_argument("-o", "--output", required=True)
    args = ap.parse_args()

    with open(args.skeleton) as f:
        skel = json.load(f)
    anims = skel.get("animations", {})
    if args.all:
        frames = [(None, 0.0)] + [(n, a["duration"] * 0.35) for n, a in anims.items()]
    else:
        if args.animation and args.animation not in anims:
            sys.exit("no animation %r; it has: %s" % (args.animation, ", ".join(anims)))
        times = args.time
        if args.frames and args.animation:
            d = anims[args.animation]["duration"]
            times = [d * i / max(1, args.frames - 1) for i in range(args.frames)]
        frames = [(args.animation, t) for t in times]
    render(skel, frames, args.bones, args.output, args.scale, args.columns)


if __name__ == "__main__":
    main()
