"""Poses a skeleton (data/art/.../skeleton.json) at a time of one of its animations.

Shared by preview_skeleton.py and check_art.py. It follows the format the engine's skeletal runtime
reads: bones relative to their parents, y up, degrees counter-clockwise; timelines relative to the
setup pose (rotate adds, translate adds, scale multiplies); curves "linear", "stepped", "smooth".
"""
import math

CURVES = ("linear", "stepped", "smooth")


def bone_defaults(bone):
    return (bone.get("x", 0.0), bone.get("y", 0.0), bone.get("rotation", 0.0),
            bone.get("scaleX", 1.0), bone.get("scaleY", 1.0))


def _ease(key, f):
    curve = key.get("curve", "linear")
    if curve == "stepped":
        return 0.0
    if curve == "smooth":
        return f * f * (3.0 - 2.0 * f)
    return f


def sample(keys, t, fields, default):
    """Value of a numeric timeline at time t: a tuple of the key fields."""
    if not keys:
        return default
    def val(k):
        return tuple(float(k.get(name, d)) for name, d in zip(fields, default))
    if t <= keys[0]["time"]:
        return val(keys[0])
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            span = b["time"] - a["time"]
            f = _ease(a, (t - a["time"]) / span) if span > 0 else 1.0
            va, vb = val(a), val(b)
            return tuple(x + (y - x) * f for x, y in zip(va, vb))
    return val(keys[-1])


def parse_color(text):
    text = text or "ffffffff"
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4, 6))


def sample_color(keys, t, default):
    if not keys:
        return default
    cols = [dict(time=k["time"], curve=k.get("curve", "linear"),
                 **dict(zip("rgba", parse_color(k["color"])))) for k in keys]
    return sample(cols, t, "rgba", default)


def sample_attachment(keys, t, default):
    shown = default
    for k in keys:
        if k["time"] <= t:
            shown = k.get("name")
    return shown


def mat_mul(a, b):
    # 2x3 affine matrices (a, b, c, d, e, f) as in SVG: x' = a x + c y + e, y' = b x + d y + f
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def local_matrix(x, y, rot, sx, sy):
    r = math.radians(rot)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def pose(skel, animation=None, t=0.0):
    """World matrices of the bones and the visible slots [(slot, attachment name, rgba)] at time t."""
    anim = skel.get("animations", {}).get(animation) if animation else None
    bone_tl = anim.get("bones", {}) if anim else {}
    slot_tl = anim.get("slots", {}) if anim else {}
    world = {}
    for bone in skel["bones"]:
        x, y, rot, sx, sy = bone_defaults(bone)
        tl = bone_tl.get(bone["name"], {})
        rot += sample(tl.get("rotate", []), t, ("angle",), (0.0,))[0]
        dx, dy = sample(tl.get("translate", []), t, ("x", "y"), (0.0, 0.0))
        ksx, ksy = sample(tl.get("scale", []), t, ("x", "y"), (1.0, 1.0))
        m = local_matrix(x + dx, y + dy, rot, sx * ksx, sy * ksy)
        parent = bone.get("parent")
        world[bone["name"]] = mat_mul(world[parent], m) if parent else m
    slots = []
    for slot in skel.get("slots", []):
        tl = slot_tl.get(slot["name"], {})
        name = sample_attachment(tl.get("attachment", []), t, slot.get("attachment"))
        rgba = sample_color(tl.get("color", []), t, parse_color(slot.get("color")))
        if name:
            slots.append((slot, name, rgba))
    return world, slots


def events_between(skel, animation, t0, t1):
    anim = skel["animations"][animation]
    return [e["name"] for e in anim.get("events", []) if t0 < e["time"] <= t1]
