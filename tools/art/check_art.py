#!/usr/bin/env python3
"""Checks the game's art: every SVG under data/art and every activity folder's art/ parses, is
self-contained and renders; every skeleton.json is well formed, its references exist, and it has the
animations the code plays.

  python3 tools/art/check_art.py              (exit status 1 and one line per problem when something is wrong)
  python3 tools/art/check_art.py --no-render  (skip the rsvg-convert pass)
  python3 tools/art/check_art.py --data build/data   (a build's assembled data tree)
"""
import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# A check leaves the source tree as it found it: no __pycache__ beside the tools.
sys.dont_write_bytecode = True
import skeleton_pose  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(REPO, "data")
ART = os.path.join(DATA, "art")
NAMES_HEADER = os.path.join(REPO, "core", "art", "AnimationNames.h")

SVG_NS = "{http://www.w3.org/2000/svg}"
MAX_SVG_BYTES = 120_000
# Filter primitives librsvg 2.54 draws; anything else silently draws nothing.
FILTERS = {"feBlend", "feColorMatrix", "feComponentTransfer", "feComposite", "feConvolveMatrix",
           "feDiffuseLighting", "feDisplacementMap", "feDistantLight", "feFlood", "feFuncA", "feFuncB",
           "feFuncG", "feFuncR", "feGaussianBlur", "feMerge", "feMergeNode", "feMorphology", "feOffset",
           "fePointLight", "feSpecularLighting", "feSpotLight", "feTile", "feTurbulence"}
FORBIDDEN = {"script", "foreignObject", "feImage", "image", "use"}
# Constants of AnimationNames each kind of figure must have (see the header).
NEEDS = {
    "pets": ["Idle", "Happy", "Ok", "Wrong", "NsIdle", "NsOk", "NsWrong", "NsHappy", "Eat", "Erupt",
             "Drink", "Wet"],
    "characters": ["Idle", "Happy", "Ok", "Wrong", "NsIdle", "NsOk", "NsWrong", "NsHappy", "Eat"],
    "ui": ["EggOpen"],
}


class Report:
    def __init__(self):
        self.problems = []

    def __call__(self, where, text):
        self.problems.append("%s: %s" % (os.path.relpath(where, os.path.dirname(DATA)), text))


def local(tag):
    return tag.split("}", 1)[-1]


def check_svg(path, report):
    if os.path.getsize(path) > MAX_SVG_BYTES:
        report(path, "larger than %d bytes; simplify it" % MAX_SVG_BYTES)
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        report(path, "does not parse: %s" % e)
        return
    if root.tag != SVG_NS + "svg":
        report(path, "root element is not an SVG <svg> in the SVG namespace")
        return
    if not root.get("viewBox"):
        report(path, "no viewBox (it cannot be scaled to its sprite size)")
    ids = {el.get("id") for el in root.iter() if el.get("id")}
    for el in root.iter():
        name = local(el.tag)
        if name in FORBIDDEN:
            report(path, "<%s> is not allowed: art must be self-contained" % name)
        if name.startswith("fe") and name not in FILTERS:
            report(path, "filter primitive <%s> is not drawn by librsvg" % name)
        for key, value in el.attrib.items():
            k = local(key)
            if k == "href" and not value.startswith("#"):
                report(path, "external reference %r" % value[:60])
            if k == "font-family" and value.strip().strip("'\"") != "sans-serif":
                report(path, "font-family %r: draw lettering as paths or use sans-serif" % value)
            for ref in re.findall(r"url\(#([^)]+)\)", value):
                if ref not in ids:
                    report(path, "%s refers to #%s, which the file does not define" % (k, ref))
            if k == "style" and "font-family" in value and "sans-serif" not in value:
                report(path, "style sets a font other than sans-serif")


def svg_size(path):
    """The art's own size, from width/height or else the viewBox; (0, 0) when it cannot tell."""
    try:
        root = ET.parse(path).getroot()
        w, h = root.get("width"), root.get("height")
        if w and h:
            return float(w.rstrip("px")), float(h.rstrip("px"))
        vb = root.get("viewBox", "").replace(",", " ").split()
        return (float(vb[2]), float(vb[3])) if len(vb) == 4 else (0.0, 0.0)
    except (ET.ParseError, ValueError, OSError):
        return 0.0, 0.0


def render_svgs(paths, report):
    exe = shutil.which("rsvg-convert")
    if not exe:
        print("rsvg-convert not found; skipping the render pass (install librsvg2-bin)")
        return
    for path in paths:
        r = subprocess.run([exe, path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if r.returncode != 0:
            report(path, "rsvg-convert failed: %s" % r.stderr.decode(errors="replace").strip()[:200])


def animation_names():
    with open(NAMES_HEADER) as f:
        text = f.read()
    strings = dict(re.findall(r'constexpr const char\* (\w+) = "([^"]*)"', text))
    ints = {k: int(v) for k, v in re.findall(r"constexpr int (\w+) = (-?\d+)", text)}
    return strings, ints


def required_animations(kind, names, ints):
    need = [names[c] for c in NEEDS.get(kind, []) if c in names]
    if kind == "pets":
        need += ["%s%d" % (names["WaterPrefix"], i) for i in range(ints["FirstWaterLook"], ints["LastWaterLook"] + 1)]
    return need


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def check_keys(path, where, keys, fields, duration, report):
    if not isinstance(keys, list) or not keys:
        report(path, "%s: a timeline needs a non-empty list of keys" % where)
        return
    last, unsorted = -1.0, False
    for k in keys:
        t = k.get("time")
        if not is_number(t):
            report(path, "%s: a key without a numeric time" % where)
            return
        if t < last and not unsorted:
            report(path, "%s: keys are not sorted by time" % where)
            unsorted = True
        if t < 0 or t > duration + 1e-6:
            report(path, "%s: key at %g s lies outside the animation's %g s" % (where, t, duration))
        last = t
        if k.get("curve", "linear") not in skeleton_pose.CURVES:
            report(path, "%s: unknown curve %r" % (where, k.get("curve")))
        for f in fields:
            if f in k and not is_number(k[f]):
                report(path, "%s: %s is not a number" % (where, f))


def check_color(path, where, text, report):
    if not isinstance(text, str) or not re.fullmatch(r"[0-9a-fA-F]{8}", text):
        report(path, "%s: colour %r is not RRGGBBAA" % (where, text))


def check_skeleton(path, names, ints, report):
    try:
        with open(path) as f:
            skel = json.load(f)
    except (OSError, ValueError) as e:
        report(path, "does not load: %s" % e)
        return
    for key in ("name", "width", "height", "bones", "slots", "attachments", "animations"):
        if key not in skel:
            report(path, "missing %r" % key)
            return
    if not (is_number(skel["width"]) and is_number(skel["height"]) and skel["width"] > 0 and skel["height"] > 0):
        report(path, "width and height must be positive numbers")
    bones = set()
    for i, b in enumerate(skel["bones"]):
        name = b.get("name")
        if not name or name in bones:
            report(path, "bone %d has no name or a duplicate one (%r)" % (i, name))
        parent = b.get("parent")
        if i == 0 and parent:
            report(path, "the first bone is the root and has no parent")
        if i > 0 and parent not in bones:
            report(path, "bone %r: parent %r is not an earlier bone" % (name, parent))
        for k in ("x", "y", "rotation", "scaleX", "scaleY"):
            if k in b and not is_number(b[k]):
                report(path, "bone %r: %s is not a number" % (name, k))
        bones.add(name)
    atts = skel["attachments"]
    for name, a in atts.items():
        image = a.get("image", "")
        if not image or not os.path.isfile(os.path.join(DATA, image)):
            report(path, "attachment %r: image %r does not exist under data/" % (name, image))
        elif not image.endswith(".svg"):
            report(path, "attachment %r: image %r is not an SVG" % (name, image))
        if ".." in image.split("/") or os.path.isabs(image):
            report(path, "attachment %r: image path must stay inside data/" % name)
        for k in ("width", "height"):
            if not is_number(a.get(k)) or a[k] <= 0:
                report(path, "attachment %r: %s must be a positive number" % (name, k))
        if os.path.isfile(os.path.join(DATA, image)) and is_number(a.get("width")) and is_number(a.get("height")):
            # The engine keeps an SVG's aspect ratio when it rasterises it, so a stretched attachment
            # would be drawn smaller than the rig expects and off its pivot.
            iw, ih = svg_size(os.path.join(DATA, image))
            if iw and ih and a["height"] > 0 and abs((a["width"] / a["height"]) / (iw / ih) - 1) > 0.03:
                report(path, "attachment %r: %gx%g does not keep the %gx%g proportions of %s"
                       % (name, a["width"], a["height"], iw, ih, image))
        pivot = a.get("pivot", [0.5, 0.5])
        if not (isinstance(pivot, list) and len(pivot) == 2 and all(is_number(v) for v in pivot)):
            report(path, "attachment %r: pivot must be two numbers" % name)
    slots = set()
    for s in skel["slots"]:
        name = s.get("name")
        if not name or name in slots:
            report(path, "a slot has no name or a duplicate one (%r)" % name)
        slots.add(name)
        if s.get("bone") not in bones:
            report(path, "slot %r: bone %r does not exist" % (name, s.get("bone")))
        if s.get("attachment") is not None and s["attachment"] not in atts:
            report(path, "slot %r: attachment %r does not exist" % (name, s["attachment"]))
        if "color" in s:
            check_color(path, "slot %r" % name, s["color"], report)
    for aname, a in skel["animations"].items():
        d = a.get("duration")
        if not is_number(d) or d <= 0:
            report(path, "animation %r: duration must be positive" % aname)
            continue
        for bname, tl in a.get("bones", {}).items():
            if bname not in bones:
                report(path, "animation %r: bone %r does not exist" % (aname, bname))
            for kind, fields in (("rotate", ("angle",)), ("translate", ("x", "y")), ("scale", ("x", "y"))):
                if kind in tl:
                    check_keys(path, "%s/%s/%s" % (aname, bname, kind), tl[kind], fields, d, report)
            for kind in tl:
                if kind not in ("rotate", "translate", "scale"):
                    report(path, "animation %r: bone %r has an unknown timeline %r" % (aname, bname, kind))
        for sname, tl in a.get("slots", {}).items():
            if sname not in slots:
                report(path, "animation %r: slot %r does not exist" % (aname, sname))
            if "attachment" in tl:
                check_keys(path, "%s/%s/attachment" % (aname, sname), tl["attachment"], (), d, report)
                for k in tl["attachment"]:
                    if k.get("name") is not None and k["name"] not in atts:
                        report(path, "animation %r: slot %r shows unknown attachment %r" % (aname, sname, k["name"]))
            if "color" in tl:
                check_keys(path, "%s/%s/color" % (aname, sname), tl["color"], (), d, report)
                for k in tl["color"]:
                    check_color(path, "%s/%s" % (aname, sname), k.get("color"), report)
        for e in a.get("events", []):
            if not isinstance(e.get("name"), str) or not is_number(e.get("time")) or not 0 <= e["time"] <= d:
                report(path, "animation %r: an event needs a name and a time within the animation" % aname)
        try:
            skeleton_pose.pose(skel, aname, d * 0.5)
        except (KeyError, TypeError, ValueError, ZeroDivisionError) as e:
            report(path, "animation %r cannot be posed: %r" % (aname, e))
    kind = os.path.relpath(path, ART).split(os.sep)[0]
    for need in required_animations(kind, names, ints):
        if need not in skel["animations"]:
            report(path, "lacks the animation %r that the game plays" % need)


def assembled_view(folder):
    """The data tree as the build assembles it (cmake/Data.cmake), as links in FOLDER: data/ with each
    activity folder's art/ at art/<group>/<name>."""
    view = os.path.join(folder, "data")
    os.makedirs(os.path.join(view, "art"))
    for entry in os.listdir(DATA):
        if entry != "art":
            os.symlink(os.path.join(DATA, entry), os.path.join(view, entry))
    for entry in os.listdir(ART):
        os.symlink(os.path.join(ART, entry), os.path.join(view, "art", entry))
    for group in ("petcare", "minigames"):
        for name in sorted(os.listdir(os.path.join(REPO, group))):
            art = os.path.join(REPO, group, name, "art")
            if os.path.isdir(art):
                os.makedirs(os.path.join(view, "art", group), exist_ok=True)
                os.symlink(art, os.path.join(view, "art", group, name))
    return view


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--no-render", action="store_true", help="skip rendering every SVG with rsvg-convert")
    ap.add_argument("--data", help="check this data folder instead of the repository's data/")
    args = ap.parse_args()
    global DATA, ART
    with tempfile.TemporaryDirectory() as folder:
        DATA = os.path.abspath(args.data) if args.data else assembled_view(folder)
        ART = os.path.join(DATA, "art")
        return check(args)


def check(args):
    report = Report()
    svgs = sorted(glob.glob(os.path.join(ART, "**", "*.svg"), recursive=True))
    skeletons = sorted(glob.glob(os.path.join(ART, "**", "skeleton.json"), recursive=True))
    for path in svgs:
        check_svg(path, report)
    if not args.no_render:
        render_svgs(svgs, report)
    names, ints = animation_names()
    for path in skeletons:
        check_skeleton(path, names, ints, report)
    for line in report.problems:
        print(line)
    print("check_art: %d SVG files, %d skeletons, %d problems" % (len(svgs), len(skeletons), len(report.problems)))
    return 1 if report.problems else 0


if __name__ == "__main__":
    sys.exit(main())
