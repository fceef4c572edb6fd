#!/usr/bin/env python3
"""Writes the skeleton.json of the pets, the host character, the puppy and the egg from the rigs below.

The three pets share one body plan (hip, body, head, ears, eyes, mouth, arms, legs, tail) and one set
of motions, so that a change to "happy" reaches every pet; each rig adds its own extras (the sloth's
tuft, the cat's hair, the unicorn's mane and horn). Edit here, run, and commit the JSON it writes:

  python3 tools/art/build_rigs.py            (then tools/art/check_art.py)
"""
import json
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(REPO, "data", "art")
SHARED = "art/pets/shared/"

WATER_LOOKS = {  # bath-ball id -> the tint of the pet in that water
    14: "ffc8e0ff", 15: "c6e4ffff", 16: "c8f4deff", 17: "fff0a0ff",
    18: "e0d0ffff", 19: "ffd6b8ff", 20: "b6f0e8ff",
}


# ---- small builders -------------------------------------------------------------------------------

def bone(name, parent=None, x=0, y=0, rotation=0, sx=1, sy=1):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    for k, v, d in (("x", x, 0), ("y", y, 0), ("rotation", rotation, 0), ("scaleX", sx, 1), ("scaleY", sy, 1)):
        if v != d:
            b[k] = v
    return b


def att(image, w, h, x=0, y=0, pivot=(0.5, 0.5), rotation=0):
    a = {"image": image, "x": x, "y": y, "width": w, "height": h, "pivot": list(pivot)}
    if rotation:
        a["rotation"] = rotation
    return a


def rot(*keys, curve="smooth"):
    """rot((t, angle), ...) -> a rotate timeline; every key eases unless it says otherwise."""
    return [{"time": t, "angle": a, "curve": c[0] if c else curve} for t, a, *c in keys]


def move(*keys, curve="smooth"):
    return [{"time": t, "x": x, "y": y, "curve": c[0] if c else curve} for t, x, y, *c in keys]


def scale(*keys, curve="smooth"):
    return [{"time": t, "x": x, "y": y, "curve": c[0] if c else curve} for t, x, y, *c in keys]


def show(*keys):
    return [{"time": t, "name": n} for t, n in keys]


def tint(*keys):
    return [{"time": t, "color": c} for t, c in keys]


def anim(duration, bones=None, slots=None, events=None):
    a = {"duration": duration, "bones": bones or {}, "slots": slots or {}}
    if events:
        a["events"] = [{"time": t, "name": n} for t, n in events]
    return a


def blink(duration, at):
    return show((0, "eyes_open"), (at, "eyes_closed"), (at + 0.12, "eyes_open"))


def breathe(d, amount=0.03):
    return scale((0, 1, 1), (d / 2, 1 + amount * 0.5, 1 + amount), (d, 1, 1))


def wiggle(d, angle, times=1, phase=0.0):
    """A smooth back-and-forth of `angle` degrees, `times` full swings in d seconds."""
    keys, n = [], times * 4
    for i in range(n + 1):
        t = d * i / n
        a = [0, angle, 0, -angle][(i + int(phase * 4)) % 4]
        keys.append((round(t, 3), a))
    return rot(*keys)


def merge(*parts):
    out = {}
    for p in parts:
        for bone_name, tl in p.items():
            out.setdefault(bone_name, {}).update(tl)
    return out


# ---- the shared motions of a pet ------------------------------------------------------------------

def pet_animations(p):
    """p: the rig's options: extras (bones that bounce along), tail_swing, arm_up (degrees)."""
    up = p.get("arm_up", 140)
    extras = p.get("bouncy", [])
    tail_swing = p.get("tail_swing", 10)

    def bounce_extras(d, angle, times):
        return {b: {"rotate": wiggle(d, angle, times, phase=0.25 * i)} for i, b in enumerate(extras)}

    def idle():
        d = 2.4
        return anim(d, merge({
            "body": {"scale": breathe(d)},
            "head": {"rotate": rot((0, 0), (d / 2, 2.5), (d, 0)), "translate": move((0, 0, 0), (d / 2, 0, 4), (d, 0, 0))},
            "arm_l": {"rotate": rot((0, 0), (d / 2, -4), (d, 0))},
            "arm_r": {"rotate": rot((0, 0), (d / 2, 4), (d, 0))},
            "ear_l": {"rotate": rot((0, 0), (1.0, 6), (1.3, 0), (d, 0))},
            "ear_r": {"rotate": rot((0, 0), (1.1, -6), (1.4, 0), (d, 0))},
            "tail": {"rotate": wiggle(d, tail_swing, 1)},
        }, bounce_extras(d, 3, 1)), {"eyes": {"attachment": blink(d, 1.9)},
                                     "mouth": {"attachment": show((0, "mouth_smile"))}})

    def happy(events):
        d = 1.2
        return anim(d, merge({
            "hip": {"translate": move((0, 0, 0), (0.15, 0, -12), (0.35, 0, 70), (0.55, 0, 0), (0.68, 0, -10),
                                      (0.85, 0, 50), (1.0, 0, 0), (d, 0, 0))},
            "body": {"scale": scale((0, 1, 1), (0.15, 1.08, 0.9), (0.35, 0.95, 1.06), (0.55, 1.08, 0.92),
                                    (0.7, 1, 1), (0.85, 0.96, 1.05), (1.0, 1.06, 0.94), (d, 1, 1))},
            "head": {"rotate": rot((0, 0), (0.35, 6), (0.7, -6), (1.0, 4), (d, 0))},
            "arm_l": {"rotate": rot((0, 0), (0.2, -up), (0.45, -up + 25), (0.7, -up), (0.95, -up + 25), (d, 0))},
            "arm_r": {"rotate": rot((0, 0), (0.2, up), (0.45, up - 25), (0.7, up), (0.95, up - 25), (d, 0))},
            "leg_l": {"rotate": rot((0, 0), (0.35, -14), (0.55, 0), (0.85, -10), (1.0, 0))},
            "leg_r": {"rotate": rot((0, 0), (0.35, 14), (0.55, 0), (0.85, 10), (1.0, 0))},
            "tail": {"rotate": wiggle(d, tail_swing * 2, 3)},
            "ear_l": {"rotate": wiggle(d, 12, 2)}, "ear_r": {"rotate": wiggle(d, -12, 2)},
        }, bounce_extras(d, 10, 3)), {
            "eyes": {"attachment": show((0, "eyes_happy"), (1.1, "eyes_open"))},
            "mouth": {"attachment": show((0, "mouth_open"), (1.1, "mouth_smile"))},
        }, events)

    def ok(events):
        d = 1.0
        return anim(d, merge({
            "head": {"rotate": rot((0, 0), (0.2, -6), (0.45, 5), (0.7, -3), (d, 0)),
                     "translate": move((0, 0, 0), (0.2, 0, -8), (0.4, 0, 4), (d, 0, 0))},
            "body": {"scale": scale((0, 1, 1), (0.2, 1.04, 0.96), (0.4, 0.98, 1.03), (d, 1, 1))},
            "arm_r": {"rotate": rot((0, 0), (0.2, up), (0.35, up - 30), (0.5, up), (0.65, up - 30), (0.8, up), (d, 0))},
            "arm_l": {"rotate": rot((0, 0), (0.3, -20), (0.8, -20), (d, 0))},
            "tail": {"rotate": wiggle(d, tail_swing * 1.5, 2)},
        }, bounce_extras(d, 6, 2)), {
            "eyes": {"attachment": show((0, "eyes_happy"), (0.9, "eyes_open"))},
            "mouth": {"attachment": show((0, "mouth_open"), (0.6, "mouth_smile"))},
        }, events)

    def wrong():
        d = 1.0
        return anim(d, merge({
            "head": {"rotate": rot((0, 0), (0.12, 9), (0.27, -9), (0.42, 8), (0.57, -7), (0.75, 0), (d, 0))},
            "body": {"scale": scale((0, 1, 1), (0.2, 1.03, 0.95), (0.8, 1.03, 0.95), (d, 1, 1))},
            "arm_l": {"rotate": rot((0, 0), (0.2, 14), (0.8, 14), (d, 0))},
            "arm_r": {"rotate": rot((0, 0), (0.2, -14), (0.8, -14), (d, 0))},
            "ear_l": {"rotate": rot((0, 0), (0.2, -18), (0.8, -18), (d, 0))},
            "ear_r": {"rotate": rot((0, 0), (0.2, 18), (0.8, 18), (d, 0))},
            "tail": {"rotate": rot((0, 0), (0.2, -tail_swing), (0.8, -tail_swing), (d, 0))},
        }, bounce_extras(d, 5, 2)), {
            "eyes": {"attachment": show((0, "eyes_sad"), (0.9, "eyes_open"))},
            "mouth": {"attachment": show((0, "mouth_sad"), (0.45, "mouth_wavy"), (0.9, "mouth_smile"))},
        })

    def eat():
        d = 1.2
        chew = [(0, "mouth_open")] + [(0.2 + 0.16 * i, "mouth_chew" if i % 2 == 0 else "mouth_smile") for i in range(6)]
        return anim(d, {
            "head": {"translate": move(*[(0.2 + 0.16 * i, 0, -5 if i % 2 == 0 else 0) for i in range(6)] + [(d, 0, 0)]),
                     "rotate": rot((0, 0), (0.2, -4), (1.0, 3), (d, 0))},
            "arm_l": {"rotate": rot((0, 0), (0.2, 35), (1.0, 35), (d, 0))},
            "arm_r": {"rotate": rot((0, 0), (0.2, -35), (1.0, -35), (d, 0))},
            "body": {"scale": breathe(d, 0.02)},
            "tail": {"rotate": wiggle(d, tail_swing, 2)},
        }, {
            "eyes": {"attachment": show((0, "eyes_open"), (0.2, "eyes_happy"), (1.1, "eyes_open"))},
            "mouth": {"attachment": show(*chew, (1.15, "mouth_smile"))},
        })

    def erupt():
        d = 1.4
        return anim(d, {
            "body": {"scale": scale((0, 1, 1), (0.5, 1.08, 1.1), (0.6, 0.96, 0.98), (0.8, 1.02, 1.01), (d, 1, 1))},
            "head": {"rotate": rot((0, 0), (0.5, -3), (0.6, 10), (0.9, 8), (1.1, 0)),
                     "translate": move((0, 0, 0), (0.5, 0, -6), (0.6, 0, 14), (0.9, 0, 10), (1.1, 0, 0))},
            "mouth": {"scale": scale((0, 1, 1), (0.55, 1, 1), (0.62, 1.7, 1.7), (0.95, 1.5, 1.5), (1.1, 1, 1))},
            "arm_l": {"rotate": rot((0, 0), (0.5, 30), (0.62, -60), (1.0, -50), (d, 0))},
            "arm_r": {"rotate": rot((0, 0), (0.5, -30), (0.62, 60), (1.0, 50), (d, 0))},
        }, {
            "eyes": {"attachment": show((0, "eyes_open"), (0.3, "eyes_closed"), (0.58, "eyes_wince"),
                                        (1.0, "eyes_happy"), (1.3, "eyes_open"))},
            "mouth": {"attachment": show((0, "mouth_chew"), (0.58, "mouth_o"), (1.0, "mouth_smile"))},
        })

    def drink():
        d = 2.0
        gulps = [(0, 1, 1)] + [(0.3 + 0.35 * i + dt, 1, s) for i in range(4) for dt, s in ((0, 1), (0.12, 1.03))]
        return anim(d, {
            "head": {"rotate": rot((0, 0), (0.3, -5), (1.6, -5), (d, 0)),
                     "translate": move((0, 0, 0), (0.3, 0, 6), (1.6, 0, 6), (d, 0, 0))},
            "body": {"scale": scale(*gulps, (d, 1, 1))},
            "arm_l": {"rotate": rot((0, 0), (0.3, 40), (1.6, 40), (d, 0))},
            "arm_r": {"rotate": rot((0, 0), (0.3, -40), (1.6, -40), (d, 0))},
            "tail": {"rotate": wiggle(d, tail_swing, 2)},
        }, {
            "eyes": {"attachment": show((0, "eyes_open"), (0.3, "eyes_closed"), (1.6, "eyes_happy"), (1.95, "eyes_open"))},
            "mouth": {"attachment": show((0, "mouth_smile"), (0.3, "mouth_o"), (1.6, "mouth_open"), (1.9, "mouth_smile"))},
        })

    def wet():
        d = 1.6
        shake_body = [(0, 0), (0.2, 0)] + [(0.2 + 0.08 * i, 7 if i % 2 else -7) for i in range(1, 11)] + [(1.1, 0), (d, 0)]
        shake_head = [(t, -a * 1.3) for t, a in shake_body]
        return anim(d, merge({
            "body": {"rotate": rot(*shake_body, curve="linear"),
                     "scale": scale((0, 1, 1), (0.15, 1.06, 0.92), (0.25, 1, 1), (d, 1, 1))},
            "head": {"rotate": rot(*shake_head, curve="linear")},
            "ear_l": {"rotate": wiggle(1.2, 20, 6)}, "ear_r": {"rotate": wiggle(1.2, -20, 6)},
            "arm_l": {"rotate": wiggle(1.2, 15, 4)}, "arm_r": {"rotate": wiggle(1.2, -15, 4)},
            "tail": {"rotate": wiggle(1.2, tail_swing * 2.5, 6)},
        }, bounce_extras(1.2, 12, 6)), {
            "eyes": {"attachment": show((0, "eyes_open"), (0.15, "eyes_wince"), (1.15, "eyes_happy"), (1.5, "eyes_open"))},
            "mouth": {"attachment": show((0, "mouth_o"), (0.2, "mouth_wavy"), (1.15, "mouth_open"), (1.5, "mouth_smile"))},
        }, [(0.2, "Dry")])

    def water(colour):
        a = idle()
        a["slots"] = dict(a["slots"])
        a["slots"]["foam"] = {"attachment": show((0, "foam"))}
        a["slots"]["eyes"] = {"attachment": show((0, "eyes_happy"), (1.9, "eyes_closed"), (2.02, "eyes_happy"))}
        # Half way to white, so the tint reads as coloured water rather than a dye.
        soft = "".join("%02x" % ((int(colour[i:i + 2], 16) + 255) // 2) for i in (0, 2, 4)) + "ff"
        for s in p["fur_slots"]:
            a["slots"][s] = {"color": tint((0, soft))}
        return a

    anims = {
        "idle": idle(), "NS_idle": idle(),
        "happy": happy([(0.55, "Splash_Jump"), (1.0, "Splash_Jump")]), "NS_happy": happy(None),
        "ok": ok([(0.2, "Splash_Wings"), (0.5, "Splash_Wings")]), "NS_ok": ok(None),
        "wrong": wrong(), "NS_wrong": wrong(),
        "eat": eat(), "erupt": erupt(), "drink": drink(), "wet": wet(),
    }
    for ball, colour in WATER_LOOKS.items():
        anims["water_%d" % ball] = water(colour)
    return anims


def face_attachments(eye_w=180, eye_h=80, mouth_w=90, mouth_h=60):
    out = {}
    for n in ("eyes_open", "eyes_closed", "eyes_happy", "eyes_wince", "eyes_sad"):
        out[n] = att(SHARED + n + ".svg", eye_w, eye_h)
    for n in ("mouth_smile", "mouth_open", "mouth_sad", "mouth_o", "mouth_chew", "mouth_wavy"):
        out[n] = att(SHARED + n + ".svg", mouth_w, mouth_h)
    return out


def slot(name, bone_name, attachment):
    return {"name": name, "bone": bone_name, "attachment": attachment, "color": "ffffffff"}


# ---- the rigs -------------------------------------------------------------------------------------

def sloth():
    d = "art/pets/sloth/"
    bones = [
        bone("root"), bone("hip", "root", 0, 70), bone("body", "hip"),
        bone("head", "body", 0, 205), bone("eyes", "head", 0, 86), bone("mouth", "head", 0, 22),
        bone("ear_l", "head", -122, 160), bone("ear_r", "head", 122, 160), bone("tuft", "head", 0, 190),
        bone("foam", "head", 0, 170),
        bone("arm_l", "body", -96, 175, -14), bone("arm_r", "body", 96, 175, 14),
        bone("leg_l", "hip", -62, 4), bone("leg_r", "hip", 62, 4), bone("tail", "body", 92, 28),
    ]
    slots = [slot("tail", "tail", "tail"), slot("leg_l", "leg_l", "leg"), slot("leg_r", "leg_r", "leg"),
             slot("body", "body", "body"), slot("ear_l", "ear_l", "ear"), slot("ear_r", "ear_r", "ear"),
             slot("head", "head", "head"), slot("tuft", "tuft", "tuft"), slot("eyes", "eyes", "eyes_open"),
             slot("mouth", "mouth", "mouth_smile"), slot("arm_l", "arm_l", "arm"), slot("arm_r", "arm_r", "arm"),
             slot("foam", "foam", None)]
    atts = {
        "body": att(d + "body.svg", 250, 240, 0, -20, (0.5, 0)),
        "head": att(d + "head.svg", 290, 240, 0, 0, (0.5, 0.15)),
        "ear": att(d + "ear.svg", 50, 46), "tuft": att(d + "tuft.svg", 90, 60, 0, 0, (0.5, 0.1)),
        "arm": att(d + "arm.svg", 70, 170, 0, 0, (0.5, 0.9)),
        "leg": att(d + "leg.svg", 80, 90, 0, 0, (0.5, 0.85)),
        "tail": att(d + "tail.svg", 60, 50),
        "foam": att(SHARED + "foam.svg", 240, 110, 0, 0, (0.5, 0.2)),
        **face_attachments(),
    }
    opts = {"bouncy": ["tuft"], "tail_swing": 8, "arm_up": 140,
            "fur_slots": ["body", "head", "arm_l", "arm_r", "leg_l", "leg_r", "tail", "ear_l", "ear_r", "tuft"]}
    return {"name": "Sloth", "width": 420, "height": 520, "bones": bones, "slots": slots,
            "attachments": atts, "animations": pet_animations(opts)}


def cat():
    d = "art/pets/cat/"
    bones = [
        bone("root"), bone("hip", "root", 0, 68), bone("body", "hip"),
        bone("head", "body", 0, 190), bone("eyes", "head", 0, 86), bone("mouth", "head", 0, 24),
        bone("ear_l", "head", -92, 168, 16), bone("ear_r", "head", 92, 168, -16),
        bone("hair", "head", 0, 165), bone("hair_back", "head", 0, 120), bone("foam", "head", 0, 190),
        bone("arm_l", "body", -86, 160, -10), bone("arm_r", "body", 86, 160, 10),
        bone("leg_l", "hip", -52, 4), bone("leg_r", "hip", 52, 4), bone("tail", "body", 88, 26),
    ]
    slots = [slot("tail", "tail", "tail"), slot("hair_back", "hair_back", "hair_back"),
             slot("leg_l", "leg_l", "leg"), slot("leg_r", "leg_r", "leg"), slot("body", "body", "body"),
             slot("ear_l", "ear_l", "ear"), slot("ear_r", "ear_r", "ear"), slot("head", "head", "head"),
             slot("hair", "hair", "hair_0"), slot("eyes", "eyes", "eyes_open"), slot("mouth", "mouth", "mouth_smile"),
             slot("arm_l", "arm_l", "arm"), slot("arm_r", "arm_r", "arm"), slot("foam", "foam", None)]
    atts = {
        "body": att(d + "body.svg", 220, 220, 0, -16, (0.5, 0)),
        "head": att(d + "head.svg", 290, 240, 0, 0, (0.5, 0.15)),
        "ear": att(d + "ear.svg", 90, 100, 0, 0, (0.5, 0.1)),
        "hair_back": att(d + "hair_back.svg", 320, 280, 0, 0, (0.5, 0.55)),
        "arm": att(d + "arm.svg", 60, 120, 0, 0, (0.5, 0.9)),
        "leg": att(d + "leg.svg", 74, 84, 0, 0, (0.5, 0.85)),
        "tail": att(d + "tail.svg", 150, 170, 0, 0, (0.12, 0.06)),
        "foam": att(SHARED + "foam.svg", 240, 110, 0, 0, (0.5, 0.2)),
        **face_attachments(),
    }
    # The salon swaps the wig shown in the "hair" slot: hair_0 ... hair_5.
    for i in range(6):
        atts["hair_%d" % i] = att(d + "hair_%d.svg" % i, 300, 150, 0, 0, (0.5, 0.3))
    opts = {"bouncy": ["hair", "hair_back"], "tail_swing": 12, "arm_up": 145,
            "fur_slots": ["body", "head", "arm_l", "arm_r", "leg_l", "leg_r", "tail", "ear_l", "ear_r"]}
    return {"name": "Cat", "width": 400, "height": 540, "bones": bones, "slots": slots,
            "attachments": atts, "animations": pet_animations(opts)}


def unicorn():
    d = "art/pets/unicorn/"
    bones = [
        bone("root"), bone("hip", "root", 0, 72), bone("body", "hip"),
        bone("head", "body", 0, 192), bone("eyes", "head", 0, 94), bone("mouth", "head", 0, 10),
        bone("ear_l", "head", -88, 172, 22), bone("ear_r", "head", 88, 172, -22),
        bone("horn", "head", 0, 196), bone("mane_back", "head", 0, 118), bone("mane_front", "head", -6, 168),
        bone("foam", "head", 0, 184),
        bone("arm_l", "body", -90, 158, -10), bone("arm_r", "body", 90, 158, 10),
        bone("leg_l", "hip", -54, 4), bone("leg_r", "hip", 54, 4), bone("tail", "body", 92, 40),
    ]
    slots = [slot("tail", "tail", "tail"), slot("mane_back", "mane_back", "mane_back"),
             slot("leg_l", "leg_l", "leg"), slot("leg_r", "leg_r", "leg"), slot("body", "body", "body"),
             slot("ear_l", "ear_l", "ear"), slot("ear_r", "ear_r", "ear"), slot("horn", "horn", "horn"),
             slot("head", "head", "head"), slot("mane_front", "mane_front", "mane_front"),
             slot("eyes", "eyes", "eyes_open"), slot("mouth", "mouth", "mouth_smile"),
             slot("arm_l", "arm_l", "arm"), slot("arm_r", "arm_r", "arm"), slot("foam", "foam", None)]
    atts = {
        "body": att(d + "body.svg", 240, 220, 0, -18, (0.5, 0)),
        "head": att(d + "head.svg", 290, 240, 0, 0, (0.5, 0.15)),
        "ear": att(d + "ear.svg", 70, 90, 0, 0, (0.5, 0.1)),
        "horn": att(d + "horn.svg", 56, 110, 0, 0, (0.5, 0.08)),
        "mane_back": att(d + "mane_back.svg", 330, 290, 0, 0, (0.5, 0.5)),
        "mane_front": att(d + "mane_front.svg", 220, 130, 0, 0, (0.5, 0.35)),
        "arm": att(d + "arm.svg", 62, 130, 0, 0, (0.5, 0.9)),
        "leg": att(d + "leg.svg", 74, 90, 0, 0, (0.5, 0.85)),
        "tail": att(d + "tail.svg", 150, 170, 0, 0, (0.1, 0.07)),
        "foam": att(SHARED + "foam.svg", 240, 110, 0, 0, (0.5, 0.2)),
        **face_attachments(),
    }
    atts["eyes_open"] = att(d + "eyes_open.svg", 180, 80)
    opts = {"bouncy": ["mane_front", "mane_back"], "tail_swing": 10, "arm_up": 140,
            "fur_slots": ["body", "head", "arm_l", "arm_r", "leg_l", "leg_r", "ear_l", "ear_r"]}
    anims = pet_animations(opts)
    # The horn glints when the unicorn is pleased.
    glint = tint((0, "ffffffff"), (0.3, "fff6c0ff"), (0.6, "ffffffff"))
    for name in ("happy", "NS_happy", "ok", "NS_ok"):
        anims[name]["slots"]["horn"] = {"color": glint}
    return {"name": "Unicorn", "width": 420, "height": 560, "bones": bones, "slots": slots,
            "attachments": atts, "animations": anims}


CHARACTER_MOTIONS = ("idle", "NS_idle", "happy", "NS_happy", "ok", "NS_ok", "wrong", "NS_wrong", "eat")


def character_animations(opts):
    """The host and the puppy share the pets' motions, without the bath and feeding ones."""
    anims = pet_animations(dict(opts, fur_slots=[]))
    out = {n: anims[n] for n in CHARACTER_MOTIONS}
    for n in ("happy", "ok"):  # only the bath listens for splashes
        out[n].pop("events", None)
    return out


def puff():
    """The host of the mini-games: a little cloud with star antennae."""
    d = "art/characters/puff/"
    bones = [
        bone("root"), bone("hip", "root", 0, 44), bone("body", "hip"),
        bone("head", "body", 0, 110), bone("eyes", "head", 0, 84), bone("mouth", "head", 0, 42),
        bone("ear_l", "head", -56, 168, 22), bone("ear_r", "head", 56, 168, -22),
        bone("arm_l", "body", -74, 80, -20), bone("arm_r", "body", 74, 80, 20),
        bone("leg_l", "hip", -38, 0), bone("leg_r", "hip", 38, 0), bone("tail", "body", 74, 30),
    ]
    slots = [slot("tail", "tail", "tail"), slot("ear_l", "ear_l", "antenna"), slot("ear_r", "ear_r", "antenna"),
             slot("leg_l", "leg_l", "leg"), slot("leg_r", "leg_r", "leg"), slot("arm_l", "arm_l", "arm"),
             slot("arm_r", "arm_r", "arm"), slot("body", "body", "body"), slot("head", "head", "head"),
             slot("eyes", "eyes", "eyes_open"), slot("mouth", "mouth", "mouth_smile")]
    atts = {
        "head": att(d + "head.svg", 260, 220, 0, 0, (0.5, 0.15)),
        "body": att(d + "body.svg", 170, 130, 0, -10, (0.5, 0)),
        "antenna": att(d + "antenna.svg", 44, 80, 0, 0, (0.5, 0.02)),
        "arm": att(d + "arm.svg", 46, 70, 0, 0, (0.5, 0.85)),
        "leg": att(d + "leg.svg", 56, 50, 0, 0, (0.5, 0.8)),
        "tail": att(d + "tail.svg", 60, 50),
        **face_attachments(150, 66, 80, 54),
    }
    return {"name": "Puff", "width": 320, "height": 470, "bones": bones, "slots": slots, "attachments": atts,
            "animations": character_animations({"tail_swing": 6, "arm_up": 150})}


def puppy():
    d = "art/characters/puppy/"
    bones = [
        bone("root"), bone("hip", "root", 0, 60), bone("body", "hip"),
        bone("head", "body", 0, 176), bone("eyes", "head", 0, 88), bone("mouth", "head", 0, 14),
        bone("ear_l", "head", -104, 170, -8), bone("ear_r", "head", 104, 170, 8),
        bone("arm_l", "body", -76, 130, -8), bone("arm_r", "body", 76, 130, 8),
        bone("leg_l", "hip", -54, 2), bone("leg_r", "hip", 54, 2), bone("tail", "body", 86, 30),
    ]
    slots = [slot("tail", "tail", "tail"), slot("leg_l", "leg_l", "leg"), slot("leg_r", "leg_r", "leg"),
             slot("body", "body", "body"), slot("head", "head", "head"), slot("ear_l", "ear_l", "ear"),
             slot("ear_r", "ear_r", "ear"), slot("eyes", "eyes", "eyes_open"), slot("mouth", "mouth", "mouth_tongue"),
             slot("arm_l", "arm_l", "arm"), slot("arm_r", "arm_r", "arm")]
    atts = {
        "body": att(d + "body.svg", 220, 200, 0, -14, (0.5, 0)),
        "head": att(d + "head.svg", 270, 230, 0, 0, (0.5, 0.15)),
        "ear": att(d + "ear.svg", 80, 130, 0, 0, (0.5, 0.92)),
        "arm": att(d + "arm.svg", 56, 110, 0, 0, (0.5, 0.9)),
        "leg": att(d + "leg.svg", 74, 74, 0, 0, (0.5, 0.82)),
        "tail": att(d + "tail.svg", 70, 90, 0, 0, (0.2, 0.06)),
        "mouth_tongue": att(d + "mouth_tongue.svg", 90, 60),
        **face_attachments(),
    }
    anims = character_animations({"tail_swing": 22, "arm_up": 130})
    # A puppy pants with its tongue out when it is content.
    for n in ("idle", "NS_idle"):
        anims[n]["slots"]["mouth"] = {"attachment": show((0, "mouth_tongue"))}
    # Puppy care plays the quiet wiggle with nothing after it: it ends on the resting face.
    anims["NS_ok"]["slots"]["mouth"] = {"attachment": show((0, "mouth_open"), (0.6, "mouth_smile"), (0.9, "mouth_tongue"))}
    return {"name": "Puppy", "width": 380, "height": 470, "bones": bones, "slots": slots, "attachments": atts,
            "animations": anims}


def egg():
    d = "art/ui/egg/"
    bones = [bone("root"), bone("egg", "root"), bone("top", "egg", 0, 112), bone("burst", "egg", 0, 130)]
    slots = [slot("burst", "burst", None), slot("bottom", "egg", "bottom"), slot("top", "top", "top")]
    atts = {
        "bottom": att(d + "egg_bottom.svg", 220, 150, 0, -8, (0.5, 0)),
        "top": att(d + "egg_top.svg", 220, 150, 0, 0, (0.5, 0)),
        "burst": att(d + "burst.svg", 300, 300),
    }
    idle = anim(1.6, {"egg": {"rotate": rot((0, 0), (0.4, 4), (1.2, -4), (1.6, 0))}})
    shake = [(0, 0), (0.1, 0)] + [(0.1 + 0.07 * i, 8 if i % 2 else -8) for i in range(1, 9)] + [(0.75, 0)]
    opened = anim(1.6, {
        "egg": {"rotate": rot(*shake, curve="linear"),
                "scale": scale((0, 1, 1), (0.65, 1.06, 0.92), (0.8, 0.97, 1.04), (1.0, 1, 1))},
        "top": {"translate": move((0, 0, 0), (0.75, 0, 0), (1.1, 40, 170), (1.6, 60, 200)),
                "rotate": rot((0, 0), (0.75, 0), (1.1, -35), (1.6, -50))},
        "burst": {"scale": scale((0, 0.2, 0.2), (0.75, 0.2, 0.2), (1.1, 1.3, 1.3), (1.6, 1.5, 1.5)),
                  "rotate": rot((0, 0), (1.6, 40), curve="linear")},
    }, {
        "burst": {"attachment": show((0, None), (0.75, "burst")),
                  "color": tint((0, "ffffffff"), (1.1, "ffffffff"), (1.6, "ffffff00"))},
        "top": {"color": tint((0, "ffffffff"), (1.1, "ffffffff"), (1.6, "ffffff00"))},
    }, [(0.75, "crack")])
    return {"name": "Egg", "width": 220, "height": 262, "bones": bones, "slots": slots, "attachments": atts,
            "animations": {"idle": idle, "open": opened}}


RIGS = {"pets/sloth": sloth, "pets/cat": cat, "pets/unicorn": unicorn, "ui/egg": egg,
        "characters/puff": puff, "characters/puppy": puppy}


def main():
    for where, build in RIGS.items():
        skel = build()
        path = os.path.join(ART, where, "skeleton.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(skel, f, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, REPO), "with", len(skel["animations"]), "animations")


if __name__ == "__main__":
    main()
