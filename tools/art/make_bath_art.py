#!/usr/bin/env python3
"""Writes the bath, lake, shelf and cabinet art (petcare/{bath,consumables,cabinet}/art) and the
bath water rig. Edit the drawings here, then run:  python3 tools/art/make_bath_art.py
"""
import json
import math
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = REPO  # each folder's art/ is petcare/<folder>/art
INK = "#3b2a4a"


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, body))


def write(folder, name, text):
    path = os.path.join(ART, "petcare", folder, "art", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def radial(gid, light, deep, cx="35%", cy="30%"):
    return ('<radialGradient id="%s" cx="%s" cy="%s" r="75%%"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, cx, cy, light, deep))


def linear(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(a, b))


def star_path(cx, cy, r, inner=0.45, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / points)
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def heart_path(cx, cy, s):
    return ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        cx, cy + s * 0.9, cx - s * 1.4, cy, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35,
        cx + s * 0.9, cy - s * 1.0, cx + s * 1.4, cy, cx, cy + s * 0.9))


# --- items -------------------------------------------------------------------------------------------
SOAPS = ["#ff7fb6", "#9bcbeb", "#7fdc5a", "#f4da40", "#b79ce8", "#40c1ac", "#ffb347"]
BALLS = ["#7fdc5a", "#ff9eb5", "#f4da40", "#9bcbeb", "#e0d0ff", "#40c1ac", "#ffb347"]
MOTIFS = ["heart", "star", "drop", "flower", "moon", "bubble", "sun"]


def motif(kind, cx, cy, s, fill="#ffffff"):
    if kind == "heart":
        return '<path d="%s" fill="%s" stroke="%s" stroke-width="3.5"/>' % (heart_path(cx, cy, s), fill, INK)
    if kind == "star":
        return '<path d="%s" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (
            star_path(cx, cy, s * 1.1), fill, INK)
    if kind == "drop":
        return ('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s" '
                'stroke="%s" stroke-width="3.5"/>' % (cx, cy - s * 1.2, cx + s * 0.2, cy - s * 0.6, cx + s * 0.7, cy + 0.1 * s,
                                                       s * 0.72, s * 0.72, cx - s * 0.7, cy + 0.1 * s, cx - s * 0.2, cy - s * 0.6,
                                                       cx, cy - s * 1.2, fill, INK))
    if kind == "flower":
        out = ""
        for i in range(5):
            a = math.radians(i * 72 - 90)
            out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>' % (
                cx + s * 0.6 * math.cos(a), cy + s * 0.6 * math.sin(a), s * 0.45, fill, INK)
        return out + '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#f4da40" stroke="%s" stroke-width="3"/>' % (cx, cy, s * 0.35, INK)
    if kind == "moon":
        return ('<path d="M%.1f %.1f A%.1f %.1f 0 1 0 %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Z" fill="%s" stroke="%s" '
                'stroke-width="3.5" stroke-linejoin="round"/>' % (cx + s * 0.3, cy - s, s, s, cx + s * 0.3, cy + s, s * 0.75,
                                                                  s * 0.75, cx + s * 0.3, cy - s, fill, INK))
    if kind == "bubble":
        return ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" fill-opacity="0.8" stroke="%s" stroke-width="3.5"/>'
                '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" fill-opacity="0.8" stroke="%s" stroke-width="3"/>' % (
                    cx - s * 0.25, cy + s * 0.1, s * 0.7, fill, INK, cx + s * 0.55, cy - s * 0.5, s * 0.38, fill, INK))
    # sun
    rays = "".join('<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
        cx + s * 0.75 * math.cos(math.radians(a)), cy + s * 0.75 * math.sin(math.radians(a)),
        cx + s * 1.15 * math.cos(math.radians(a)), cy + s * 1.15 * math.sin(math.radians(a)), INK) for a in range(0, 360, 45))
    return rays + '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3.5"/>' % (cx, cy, s * 0.6, fill, INK)


def soap(k):
    c = SOAPS[k]
    defs = radial("g", mix(c, "#ffffff", 0.55), c)
    body = ('<rect x="14" y="34" width="102" height="66" rx="30" fill="url(#g)" stroke="%s" stroke-width="6"/>'
            '<path d="M30 46 Q44 40 62 42" stroke="#ffffff" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.6"/>'
            % INK)
    body += motif(MOTIFS[k], 65, 68, 15)
    for (x, y, r) in [(26, 30, 9), (42, 22, 7), (100, 28, 10), (88, 18, 6)]:
        body += '<circle cx="%d" cy="%d" r="%d" fill="#ffffff" fill-opacity="0.85" stroke="%s" stroke-width="3"/>' % (x, y, r, INK)
    return svg(130, 130, body, defs)


def shampoo(k):
    c = SOAPS[k]
    defs = radial("g", mix(c, "#ffffff", 0.5), c) + linear("cap", "#ffffff", "#c8f4de")
    body = ('<rect x="50" y="8" width="30" height="24" rx="6" fill="url(#cap)" stroke="%s" stroke-width="5"/>'
            '<path d="M40 34 Q40 30 46 30 H84 Q90 30 90 34 L98 56 Q104 66 104 80 V108 Q104 122 90 122 H40 Q26 122 26 108 V80 '
            'Q26 66 32 56 Z" fill="url(#g)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
            '<rect x="38" y="66" width="54" height="40" rx="14" fill="#ffffff" stroke="%s" stroke-width="4"/>'
            '<path d="M38 46 Q44 38 56 38" stroke="#ffffff" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.55"/>'
            % (INK, INK, INK))
    body += motif(MOTIFS[k], 65, 86, 11, c)
    return svg(130, 130, body, defs)


def ball(k):
    c = BALLS[k]
    defs = radial("g", mix(c, "#ffffff", 0.6), mix(c, INK, 0.15))
    body = '<circle cx="65" cy="68" r="52" fill="url(#g)" stroke="%s" stroke-width="6"/>' % INK
    for i in range(6):
        a = math.radians(i * 60 + 20)
        body += '<circle cx="%.1f" cy="%.1f" r="6" fill="#ffffff" opacity="0.7"/>' % (65 + 34 * math.cos(a), 68 + 34 * math.sin(a))
    body += motif(MOTIFS[k], 65, 70, 17, mix(c, "#ffffff", 0.4))
    body += '<path d="M32 46 Q42 28 62 24" stroke="#ffffff" stroke-width="7" stroke-linecap="round" fill="none" opacity="0.6"/>'
    return svg(130, 130, body, defs)


# Digits as thick rounded strokes (a light fill over a dark outline), 3 wide by 4 high.
DIGITS = {
    "0": "M30 10 Q52 10 52 40 Q52 70 30 70 Q8 70 8 40 Q8 10 30 10 Z",
    "1": "M18 22 L32 10 V70 M18 70 H46",
    "2": "M10 24 Q12 10 30 10 Q50 10 50 28 Q50 42 10 70 H52",
    "3": "M10 16 Q22 8 32 10 Q50 12 48 28 Q46 38 30 40 Q50 42 50 56 Q50 72 30 70 Q16 70 8 62",
    "4": "M40 70 V10 L8 52 H54",
    "5": "M48 10 H14 L12 36 Q22 30 32 32 Q50 36 50 52 Q50 70 30 70 Q16 70 8 62",
    "6": "M46 14 Q38 8 30 10 Q8 14 8 44 Q8 70 30 70 Q50 70 50 52 Q50 36 30 36 Q16 36 9 46",
    "7": "M8 10 H52 L24 70",
    "8": "M30 40 Q10 36 12 22 Q14 10 30 10 Q46 10 48 22 Q50 36 30 40 Q8 44 8 56 Q8 70 30 70 Q52 70 52 56 Q52 44 30 40 Z",
    "9": "M51 34 Q44 44 30 44 Q10 44 10 27 Q10 10 30 10 Q52 10 52 36 Q52 66 30 70 Q20 71 14 66",
}


def digit(d):
    p = DIGITS[d]
    body = ('<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
            '<path d="%s" stroke="%s" stroke-width="17"/><path d="%s" stroke="#ffffff" stroke-width="8"/></g>' % (p, INK, p))
    return svg(60, 80, body)


def consumables():
    for k in range(7):
        write("consumables", "item_%d.svg" % k, soap(k))
        write("consumables", "item_%d.svg" % (k + 7), shampoo(k))
        write("consumables", "item_%d.svg" % (k + 14), ball(k))
    for d in DIGITS:
        write("consumables", "digit_%s.svg" % d, digit(d))
    write("consumables", "badge.svg", svg(36, 36, '<circle cx="18" cy="18" r="15" fill="#e4002b" stroke="%s" stroke-width="4"/>' % INK))
    write("consumables", "slot_empty.svg", svg(130, 130,
        '<circle cx="65" cy="65" r="50" fill="#ffffff" fill-opacity="0.55" stroke="%s" stroke-width="5" stroke-dasharray="14 10"/>'
        '<path d="M65 42 V88 M42 65 H88" stroke="#40c1ac" stroke-width="12" stroke-linecap="round"/>' % INK))
    defs = linear("wood", "#f6c27a", "#c9803e")
    write("consumables", "shelf.svg", svg(540, 170,
        '<rect x="6" y="10" width="528" height="150" rx="34" fill="url(#wood)" stroke="%s" stroke-width="6"/>'
        '<rect x="24" y="24" width="492" height="122" rx="24" fill="#fff3a8" fill-opacity="0.55"/>'
        '<path d="M40 132 H500" stroke="#c9803e" stroke-width="8" stroke-linecap="round"/>'
        '<path d="M40 30 Q80 22 130 24" stroke="#ffffff" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.5"/>' % INK, defs))
    write("consumables", "shelf_window.svg", svg(480, 150, '<rect x="0" y="0" width="480" height="150" rx="20" fill="#000000"/>'))


# --- bath room ---------------------------------------------------------------------------------------
def tiles(w, h, size, a, b):
    out = ""
    for y in range(0, h, size):
        for x in range(0, w, size):
            c = a if (x // size + y // size) % 2 == 0 else b
            out += '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y, size, size, c)
    return out


def bath_room():
    defs = linear("floor", "#9bcbeb", "#407ec9") + radial("lamp", "#fff3a8", "#f4da40")
    body = tiles(1334, 560, 92, "#c8f4de", "#b5ecd6")
    body += '<rect x="0" y="540" width="1334" height="24" fill="#40c1ac" stroke="%s" stroke-width="6"/>' % INK
    body += '<rect x="0" y="564" width="1334" height="186" fill="url(#floor)"/>'
    # A round window with clouds, a towel rail and a little plant.
    body += ('<circle cx="930" cy="190" r="118" fill="#9bcbeb" stroke="%s" stroke-width="8"/>'
             '<path d="M860 214 Q870 180 904 188 Q916 160 948 172 Q980 168 982 200 Q1004 206 998 226 Z" fill="#ffffff" '
             'stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
             '<path d="M812 190 H1048 M930 72 V308" stroke="%s" stroke-width="8"/>' % (INK, INK, INK))
    body += ('<path d="M120 250 H420" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
             '<path d="M160 250 Q150 360 170 420 H300 Q320 360 310 250 Z" fill="#ff7fb6" stroke="%s" stroke-width="6" '
             'stroke-linejoin="round"/><path d="M176 380 H296" stroke="#ffffff" stroke-width="10" opacity="0.7"/>' % (INK, INK))
    body += ('<rect x="1180" y="430" width="90" height="110" rx="18" fill="#ed8b00" stroke="%s" stroke-width="6"/>'
             '<path d="M1225 430 Q1180 360 1200 320 Q1230 370 1225 430 Q1250 350 1280 340 Q1270 400 1225 430" '
             'fill="#3fae4f" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (INK, INK))
    for (x, y, r) in [(560, 120, 22), (610, 80, 14), (660, 130, 18), (720, 70, 12), (500, 60, 10)]:
        body += '<circle cx="%d" cy="%d" r="%d" fill="#ffffff" fill-opacity="0.6" stroke="%s" stroke-width="3"/>' % (x, y, r, INK)
    return svg(1334, 750, body, defs)


def tub():
    defs = linear("t", "#ffffff", "#c8d8f0")
    body = ('<path d="M10 40 H650 Q640 200 560 232 H100 Q20 200 10 40 Z" fill="url(#t)" stroke="%s" stroke-width="6" '
            'stroke-linejoin="round"/><rect x="0" y="22" width="660" height="40" rx="20" fill="#ffffff" stroke="%s" '
            'stroke-width="6"/><path d="M120 232 L100 256 M540 232 L560 256" stroke="%s" stroke-width="14" '
            'stroke-linecap="round"/><path d="M60 90 Q70 150 120 180" stroke="#ffffff" stroke-width="10" fill="none" '
            'stroke-linecap="round" opacity="0.8"/>' % (INK, INK, INK))
    for (x, y, r) in [(80, 14, 16), (110, 6, 11), (560, 12, 15), (590, 4, 10), (330, 10, 12)]:
        body += '<circle cx="%d" cy="%d" r="%d" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (x, y + 8, r, INK)
    return svg(660, 260, body, defs)


def lake():
    defs = linear("sky", "#9bcbeb", "#e0f4ff") + linear("grass", "#7fdc5a", "#3fae4f")
    body = '<rect width="1334" height="750" fill="url(#sky)"/>'
    # The sun is a sprite of its own (sun.svg), placed by the scene where the star counter never covers it.
    body += ('<path d="M0 380 Q200 260 420 340 Q640 240 880 330 Q1100 250 1334 320 V750 H0 Z" fill="#009639" stroke="%s" '
             'stroke-width="6"/>' % INK)
    body += '<path d="M0 430 Q300 380 667 420 Q1000 380 1334 430 V750 H0 Z" fill="url(#grass)" stroke="%s" stroke-width="6"/>' % INK
    body += ('<ellipse cx="520" cy="620" rx="560" ry="150" fill="#9bcbeb" stroke="%s" stroke-width="6"/>'
             '<path d="M140 600 Q200 590 240 600 M700 650 Q760 640 800 650 M420 700 Q480 690 520 700" stroke="#ffffff" '
             'stroke-width="6" stroke-linecap="round" fill="none"/>' % INK)
    for x in (1040, 1160, 1260):
        body += ('<path d="M%d 520 V430" stroke="%s" stroke-width="6"/><ellipse cx="%d" cy="420" rx="14" ry="30" '
                 'fill="#ed8b00" stroke="%s" stroke-width="5"/>' % (x, INK, x, INK))
    body += ('<path d="M60 200 Q80 170 110 180 Q130 150 160 170 Q190 170 190 195 Z" fill="#ffffff" stroke="%s" '
             'stroke-width="5" stroke-linejoin="round"/>' % INK)
    return svg(1334, 750, body, defs)


def sun():
    # A smiling sun with short rays, 132 px across; the scene puts it in the sky left of the middle.
    body = ''
    for k in range(10):
        a = k * math.pi / 5
        x1, y1 = 66 + 50 * math.cos(a), 66 + 50 * math.sin(a)
        x2, y2 = 66 + 62 * math.cos(a), 66 + 62 * math.sin(a)
        body += ('<path d="M%.1f %.1f L%.1f %.1f" stroke="#f1c400" stroke-width="7" stroke-linecap="round"/>'
                 % (x1, y1, x2, y2))
    body += '<circle cx="66" cy="66" r="42" fill="#f4da40" stroke="%s" stroke-width="6"/>' % INK
    body += ('<circle cx="52" cy="60" r="4.5" fill="%s"/><circle cx="80" cy="60" r="4.5" fill="%s"/>'
             '<path d="M50 76 Q66 90 82 76" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
             '<circle cx="44" cy="74" r="6" fill="#ff9eb5" opacity="0.7"/><circle cx="88" cy="74" r="6" fill="#ff9eb5" '
             'opacity="0.7"/>' % (INK, INK, INK))
    return svg(132, 132, body)


def lake_water():
    # Pale, so that the bath balls' tints show on it.
    body = ('<ellipse cx="450" cy="140" rx="440" ry="100" fill="#f4fbff" fill-opacity="0.85" stroke="%s" stroke-width="6"/>'
            '<path d="M120 120 Q170 108 220 120 M560 160 Q610 148 660 160 M330 190 Q380 178 430 190" stroke="#9bcbeb" '
            'stroke-width="8" stroke-linecap="round" fill="none"/>' % INK)
    return svg(900, 250, body)


def water():
    defs = linear("w", "#c9ecff", "#9bcbeb")
    body = ('<path d="M10 40 Q90 10 170 40 T330 40 T490 40 T630 40 V200 H10 Z" fill="url(#w)" fill-opacity="0.9" '
            'stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK)
    for (x, y, r) in [(80, 34, 18), (200, 26, 14), (320, 34, 20), (450, 26, 15), (560, 34, 17)]:
        body += '<circle cx="%d" cy="%d" r="%d" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (x, y, r, INK)
    return svg(640, 200, body, defs)


def water_rig():
    def key(t, y):
        return {"time": t, "x": 0, "y": y, "curve": "smooth"}
    return {
        "name": "Water", "width": 640, "height": 200,
        "bones": [{"name": "root"}, {"name": "surface", "parent": "root"}],
        "slots": [{"name": "water", "bone": "surface", "attachment": "water", "color": "ffffffff"}],
        "attachments": {"water": {"image": "art/petcare/bath/water/water.svg", "x": 0, "y": 0, "width": 640,
                                  "height": 200, "pivot": [0.5, 0]}},
        "animations": {
            "idle": {"duration": 2.0, "bones": {"surface": {"translate": [key(0, 0), key(1.0, 4), key(2.0, 0)]}}},
            "up": {"duration": 1.5, "bones": {"surface": {"translate": [key(0, 0), key(1.5, 95)]}}},
            "down": {"duration": 1.5, "bones": {"surface": {"translate": [key(0, 95), key(1.5, 0)]}}},
        },
    }


def shower_head(k):
    colours = ["#9bcbeb", "#ff7fb6", "#b79ce8"]
    c = colours[k]
    defs = radial("g", mix(c, "#ffffff", 0.55), c)
    body = ('<path d="M150 20 Q170 20 170 40 V70" stroke="%s" stroke-width="22" stroke-linecap="round" fill="none"/>'
            '<path d="M150 20 Q170 20 170 40 V70" stroke="#c8d8f0" stroke-width="12" stroke-linecap="round" fill="none"/>'
            '<path d="M170 70 L118 118" stroke="%s" stroke-width="28" stroke-linecap="round"/>'
            '<path d="M170 70 L118 118" stroke="#e0e8f4" stroke-width="16" stroke-linecap="round"/>'
            '<ellipse cx="92" cy="128" rx="62" ry="38" transform="rotate(-40 92 128)" fill="url(#g)" stroke="%s" '
            'stroke-width="6"/>' % (INK, INK, INK))
    for i in range(5):
        body += '<circle cx="%.1f" cy="%.1f" r="5" fill="%s"/>' % (62 + i * 11, 156 - i * 12, INK)
    if k == 1:
        body += '<path d="%s" fill="#e4002b" stroke="%s" stroke-width="3"/>' % (heart_path(96, 118, 14), INK)
    if k == 2:
        body += '<path d="%s" fill="#40c1ac" stroke="%s" stroke-width="3"/>' % (heart_path(96, 118, 14), INK)
    return svg(190, 190, body, defs)


def shower_icon(k):
    ground = ["#9bcbeb", "#ffd1e6", "#e0d0ff"][k]
    body = '<circle cx="60" cy="60" r="54" fill="%s" stroke="%s" stroke-width="5"/>' % (ground, INK)
    if k == 0:
        for (x, y) in [(40, 44), (62, 36), (80, 54), (48, 72), (72, 80)]:
            body += motif("drop", x, y, 11, "#407ec9")
    else:
        fills = ["#e4002b", "#ff7fb6", "#e4002b"] if k == 1 else ["#40c1ac", "#b79ce8", "#f4da40"]
        for (x, y, s), f in zip([(40, 50, 13), (78, 46, 13), (60, 80, 15)], fills):
            body += '<path d="%s" fill="%s" stroke="%s" stroke-width="3.5"/>' % (heart_path(x, y, s), f, INK)
    return svg(120, 120, body)


def heart_sprite(fill, light):
    defs = radial("g", light, fill)
    return svg(100, 90, '<path d="%s" fill="url(#g)" stroke="%s" stroke-width="5"/>'
               '<path d="M26 30 Q30 20 40 20" stroke="#ffffff" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.6"/>'
               % (heart_path(50, 44, 30), INK), defs)


def ball_bg(k):
    """A frame of the ball's motif round the screen edge, the middle left clear for the pet."""
    c = BALLS[k]
    kinds = ["drop", "flower", "star", "star", "moon", "bubble", "sun"]
    body = ""
    if k == 0:  # slime drips from the top
        body += ('<path d="M0 0 H1334 V60 Q1290 140 1260 60 Q1200 100 1150 60 Q1100 170 1040 60 Q960 90 900 60 Q840 150 780 60 '
                 'Q700 100 640 60 Q580 160 520 60 Q440 90 380 60 Q320 140 260 60 Q200 110 140 60 Q80 150 40 60 Q20 80 0 60 Z" '
                 'fill="#7fdc5a" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % INK)
    import random
    rnd = random.Random(k + 14)
    spots = []
    for i in range(26):
        edge = i % 4
        if edge == 0:
            x, y = rnd.uniform(40, 1294), rnd.uniform(100, 170)
        elif edge == 1:
            x, y = rnd.uniform(40, 1294), rnd.uniform(660, 720)
        elif edge == 2:
            x, y = rnd.uniform(30, 120), rnd.uniform(120, 680)
        else:
            x, y = rnd.uniform(1214, 1300), rnd.uniform(120, 680)
        spots.append((x, y, rnd.uniform(14, 26)))
    fills = [c, mix(c, "#ffffff", 0.45), "#ffffff"]
    if k == 3:
        fills = ["#ffffff", "#c9ecff", "#9bcbeb"]
    for i, (x, y, s) in enumerate(spots):
        body += motif(kinds[k], x, y, s, fills[i % 3])
    return svg(1334, 750, body)


def carousel_frame():
    return svg(200, 150, '<rect x="8" y="8" width="184" height="134" rx="34" fill="#ffffff" fill-opacity="0.8" stroke="%s" '
               'stroke-width="6"/>' % INK)


def bath():
    write("bath", "bath_room.svg", bath_room())
    write("bath", "lake.svg", lake())
    write("bath", "sun.svg", sun())
    write("bath", "tub.svg", tub())
    write("bath", "lake_water.svg", lake_water())
    write("bath", "water/water.svg", water())
    write("bath", "water/skeleton.json", json.dumps(water_rig(), indent=1) + "\n")
    for k in range(3):
        write("bath", "shower_%d.svg" % k, shower_head(k))
        write("bath", "shower_icon_%d.svg" % k, shower_icon(k))
    write("bath", "heart_red.svg", heart_sprite("#e4002b", "#ff9eb5"))
    write("bath", "heart_colour.svg", heart_sprite("#b79ce8", "#c8f4de"))
    names = ["slime", "donut", "glitter", "freeze", "moonpuff", "bubbles", "cool"]
    for k, n in enumerate(names):
        write("bath", "ball_bg_%s.svg" % n, ball_bg(k))
    write("bath", "carousel_frame.svg", carousel_frame())
    write("bath", "carousel_window.svg", svg(150, 130, '<rect width="150" height="130" rx="26" fill="#000000"/>'))


# --- cabinets ----------------------------------------------------------------------------------------
def cupboard(top, deep, trim):
    defs = linear("c", top, deep)
    body = ('<rect x="10" y="40" width="980" height="590" rx="46" fill="url(#c)" stroke="%s" stroke-width="8"/>'
            '<path d="M60 40 Q500 -20 940 40" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
            '<rect x="50" y="80" width="900" height="520" rx="30" fill="%s" stroke="%s" stroke-width="6"/>'
            '<path d="M70 70 Q140 56 220 58" stroke="#ffffff" stroke-width="8" stroke-linecap="round" fill="none" opacity="0.5"/>'
            % (INK, trim, INK, mix(deep, "#ffffff", 0.7), INK))
    for x in (140, 860):
        body += '<circle cx="%d" cy="24" r="16" fill="%s" stroke="%s" stroke-width="5"/>' % (x, trim, INK)
    return svg(1000, 640, body, defs)


def cabinets():
    write("cabinet", "cupboard_bath.svg", cupboard("#9bcbeb", "#407ec9", "#ffd1e6"))
    write("cabinet", "cupboard_lake.svg", cupboard("#7fdc5a", "#009639", "#f4da40"))
    # The feeding room's refrigerator uses the same cabinet.
    write("cabinet", "cupboard_fridge.svg", cupboard("#ffffff", "#9bcbeb", "#40c1ac"))
    write("cabinet", "dim.svg", svg(1334, 750, '<rect width="1334" height="750" fill="#041e42"/>'))
    write("cabinet", "page_window.svg", svg(880, 540, '<rect width="880" height="540" rx="26" fill="#000000"/>'))
    defs = linear("w", "#f6c27a", "#c9803e")
    write("cabinet", "page_shelves.svg", svg(880, 540,
        '<rect x="30" y="236" width="820" height="26" rx="13" fill="url(#w)" stroke="%s" stroke-width="5"/>'
        '<rect x="30" y="496" width="820" height="26" rx="13" fill="url(#w)" stroke="%s" stroke-width="5"/>' % (INK, INK), defs))
    write("cabinet", "price_tag.svg", svg(150, 56,
        '<rect x="4" y="4" width="142" height="48" rx="24" fill="#fff3a8" stroke="%s" stroke-width="5"/>'
        '<path d="%s" fill="#f1c400" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (INK, star_path(30, 29, 18), INK)))
    write("cabinet", "ad_badge.svg", svg(56, 56,
        '<circle cx="28" cy="28" r="24" fill="#407ec9" stroke="%s" stroke-width="4"/><path d="M22 17 L40 28 L22 39 Z" '
        'fill="#ffffff" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (INK, INK)))
    defs = linear("b", "#f6c27a", "#ed8b00")
    body = ('<path d="M40 60 Q110 -10 180 60" stroke="%s" stroke-width="16" fill="none" stroke-linecap="round"/>'
            '<path d="M40 60 Q110 -10 180 60" stroke="#f6c27a" stroke-width="8" fill="none" stroke-linecap="round"/>'
            '<path d="M10 64 H210 L186 160 H34 Z" fill="url(#b)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
            % (INK, INK))
    for x in (60, 100, 140):
        body += '<path d="M%d 70 L%d 152" stroke="%s" stroke-width="4" opacity="0.6"/>' % (x, x - 4, INK)
    body += '<path d="M22 100 H198 M28 130 H192" stroke="%s" stroke-width="4" opacity="0.6"/>' % INK
    write("cabinet", "basket.svg", svg(220, 170, body, defs))


if __name__ == "__main__":
    consumables()
    bath()
    cabinets()
