#!/usr/bin/env python3
"""Writes the feeding room's art (petcare/feeding/art): the kitchen, the table and shelf, the
plates, the fridge door, the 21 foods, the treat pieces and the three treat rigs, and the grape pop
animation (data/anim/treat_grape.json). Edit the drawings here, then run:
    python3 tools/art/make_feeding_art.py
"""
import json
import math
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(REPO, "petcare", "feeding", "art")
INK = "#3b2a4a"
_gid = [0]


def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, body))


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class G:
    """Collects gradients for one drawing."""

    def __init__(self):
        self.defs = []

    def rad(self, light, deep):
        _gid[0] += 1
        gid = "g%d" % _gid[0]
        self.defs.append('<radialGradient id="%s" cx="35%%" cy="30%%" r="75%%"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, light, deep))
        return "url(#%s)" % gid


def shape(tag, g, light, deep, sw=5, **attrs):
    a = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<%s %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>' % (
        tag, a, g.rad(light, deep), INK, sw)


def hl(d, w=6, op=0.6):
    return '<path d="%s" fill="none" stroke="#fff" stroke-width="%d" stroke-linecap="round" opacity="%s"/>' % (d, w, op)


def food(name):
    """One food on a 200 x 200 canvas, centred."""
    g = G()
    b = []
    if name == "apple":
        b += [shape("path", g, "#ff7f7f", "#e4002b", d="M100 62 C60 40 28 70 34 112 C40 156 74 178 100 166 C126 178 160 156 166 112 C172 70 140 40 100 62 Z"),
              shape("path", g, "#7fdc5a", "#009639", d="M104 58 C110 30 140 26 150 36 C140 54 120 60 104 58 Z"),
              '<path d="M100 64 L96 36" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK, hl("M56 92 C58 78 66 70 76 66")]
    elif name == "banana":
        b += [shape("path", g, "#fff3a8", "#f1c400", d="M40 60 C44 130 100 166 164 140 C170 136 168 128 160 128 C110 138 70 110 62 56 C60 46 40 48 40 60 Z"),
              '<path d="M40 60 L36 48" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % INK, hl("M58 80 C66 110 90 128 120 132")]
    elif name == "chilli":
        b += [shape("path", g, "#ff7f7f", "#e4002b", d="M56 60 C40 110 70 160 150 170 C160 170 160 160 152 156 C110 140 96 110 96 66 C96 50 64 44 56 60 Z"),
              shape("path", g, "#7fdc5a", "#009639", d="M54 62 C60 44 96 44 98 64 C86 56 70 56 54 62 Z"), hl("M66 80 C66 110 84 136 110 148")]
    elif name == "fried_egg":
        b += [shape("path", g, "#ffffff", "#e0d0ff", d="M40 100 C30 60 80 30 110 46 C150 36 180 80 164 116 C170 150 120 172 90 160 C54 166 30 136 40 100 Z"),
              shape("circle", g, "#fff3a8", "#ed8b00", cx=104, cy=100, r=30), hl("M92 86 C96 80 102 78 108 78")]
    elif name == "pizza":
        b += [shape("path", g, "#fff3a8", "#f1c400", d="M30 50 L170 50 L100 176 Z"),
              shape("path", g, "#f4da40", "#ed8b00", sw=5, d="M26 40 C70 28 130 28 174 40 L170 58 C130 48 70 48 30 58 Z")]
        for (x, y) in [(80, 80), (118, 84), (100, 120)]:
            b.append(shape("circle", g, "#ff7f7f", "#e4002b", sw=4, cx=x, cy=y, r=12))
    elif name == "donut":
        b += [shape("circle", g, "#ffd9a8", "#ed8b00", cx=100, cy=100, r=66),
              shape("path", g, "#ffd1e6", "#ff7fb6", d="M44 92 C50 50 150 46 158 94 C160 118 146 112 140 124 C120 150 80 150 60 126 C52 116 42 114 44 92 Z"),
              '<circle cx="100" cy="100" r="20" fill="#fff" stroke="%s" stroke-width="5"/>' % INK]
        for i, (x, y) in enumerate([(70, 80), (130, 78), (120, 126), (76, 118), (100, 66)]):
            b.append('<rect x="%d" y="%d" width="14" height="5" rx="2.5" fill="%s" transform="rotate(%d %d %d)"/>'
                     % (x - 7, y - 2, ["#40c1ac", "#f4da40", "#9bcbeb", "#7fdc5a", "#b79ce8"][i], i * 40, x, y))
    elif name == "burger":
        b += [shape("path", g, "#ffd9a8", "#ed8b00", d="M36 96 C36 50 164 50 164 96 Z"),
              shape("rect", g, "#7fdc5a", "#009639", sw=4, x=30, y=96, width=140, height=14, rx=7),
              shape("rect", g, "#a0643c", "#6b3a1e", x=34, y=110, width=132, height=24, rx=12),
              shape("path", g, "#ffd9a8", "#ed8b00", d="M36 138 L164 138 C164 162 36 162 36 138 Z")]
        for x in (70, 100, 130):
            b.append('<ellipse cx="%d" cy="70" rx="5" ry="3" fill="#fff3a8"/>' % x)
    elif name == "cookie":
        b += [shape("circle", g, "#ffd9a8", "#c47a2c", cx=100, cy=100, r=66)]
        for (x, y) in [(76, 78), (122, 72), (128, 118), (84, 126), (104, 100)]:
            b.append('<circle cx="%d" cy="%d" r="9" fill="#5a3420"/>' % (x, y))
    elif name == "grapes":
        for (x, y) in [(76, 70), (124, 70), (100, 86), (64, 104), (136, 104), (88, 120), (112, 120), (100, 152)]:
            b.append(shape("circle", g, "#e0d0ff", "#7d55c7", sw=4, cx=x, cy=y, r=22))
        b.append(shape("path", g, "#7fdc5a", "#009639", d="M100 52 C110 30 140 28 150 40 C134 52 116 56 100 52 Z"))
    elif name == "ice_cream":
        b += [shape("path", g, "#ffd9a8", "#ed8b00", d="M62 96 L138 96 L100 182 Z"),
              shape("circle", g, "#ffd1e6", "#ff7fb6", cx=100, cy=78, r=40),
              shape("circle", g, "#ff7f7f", "#e4002b", sw=4, cx=100, cy=36, r=10), hl("M78 66 C82 54 92 48 100 46")]
    elif name == "soda":
        b += [shape("path", g, "#c9ecff", "#9bcbeb", d="M60 60 L140 60 L130 176 L70 176 Z"),
              shape("path", g, "#ff7f7f", "#e4002b", sw=4, d="M64 96 L136 96 L132 140 L68 140 Z"),
              '<path d="M112 60 L130 20" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % INK]
        for (x, y) in [(86, 116), (110, 124), (100, 106)]:
            b.append('<circle cx="%d" cy="%d" r="5" fill="#fff" opacity="0.8"/>' % (x, y))
    elif name == "ice_cream_cup":
        b += [shape("path", g, "#9bcbeb", "#407ec9", d="M44 100 L156 100 L140 172 L60 172 Z"),
              shape("path", g, "#fff3a8", "#f4da40", d="M48 100 C48 58 152 58 152 100 Z"),
              shape("circle", g, "#ff7f7f", "#e4002b", sw=4, cx=100, cy=58, r=12)]
    elif name == "watermelon":
        b += [shape("path", g, "#7fdc5a", "#009639", d="M26 70 L174 70 C174 150 26 150 26 70 Z"),
              shape("path", g, "#ff9eb5", "#e4002b", d="M40 70 L160 70 C160 136 40 136 40 70 Z")]
        for (x, y) in [(70, 88), (100, 100), (130, 88), (86, 112), (114, 112)]:
            b.append('<ellipse cx="%d" cy="%d" rx="4" ry="7" fill="%s"/>' % (x, y, INK))
    elif name == "lollipop":
        b += ['<rect x="94" y="100" width="12" height="86" rx="6" fill="#fff" stroke="%s" stroke-width="5"/>' % INK,
              shape("circle", g, "#ffd1e6", "#ff7fb6", cx=100, cy=78, r=56),
              '<path d="M100 78 m-8 0 a8 8 0 1 1 16 0 a18 18 0 1 1 -34 0 a28 28 0 1 1 54 0 a38 38 0 1 1 -74 0" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>']
    elif name == "cotton_candy":
        b += ['<rect x="94" y="110" width="12" height="78" rx="6" fill="#fff3a8" stroke="%s" stroke-width="5"/>' % INK,
              shape("path", g, "#e0d0ff", "#ff7fb6", d="M60 110 C30 100 34 60 62 58 C64 30 104 22 116 44 C146 32 172 66 150 88 C166 110 130 130 110 116 C96 130 70 126 60 110 Z"),
              hl("M64 76 C70 64 82 58 94 58")]
    elif name == "lemon":
        b += [shape("ellipse", g, "#fff3a8", "#f1c400", cx=100, cy=104, rx=70, ry=52),
              shape("path", g, "#7fdc5a", "#009639", sw=4, d="M150 70 C160 50 180 48 186 56 C176 70 164 74 150 70 Z"), hl("M54 90 C60 76 74 66 90 62")]
    elif name == "strawberry":
        b += [shape("path", g, "#ff7f7f", "#e4002b", d="M40 70 C40 40 160 40 160 70 C160 120 120 170 100 176 C80 170 40 120 40 70 Z"),
              shape("path", g, "#7fdc5a", "#009639", sw=4, d="M60 56 L80 40 L100 56 L120 40 L140 56 C120 70 80 70 60 56 Z")]
        for (x, y) in [(74, 90), (100, 84), (126, 90), (88, 118), (112, 118), (100, 146)]:
            b.append('<ellipse cx="%d" cy="%d" rx="3" ry="5" fill="#fff3a8"/>' % (x, y))
    elif name == "cupcake":
        b += [shape("path", g, "#9bcbeb", "#407ec9", d="M50 110 L150 110 L136 178 L64 178 Z"),
              shape("path", g, "#ffd1e6", "#ff7fb6", d="M42 112 C30 80 70 70 76 74 C80 40 124 40 126 74 C140 68 172 84 158 112 Z"),
              shape("circle", g, "#ff7f7f", "#e4002b", sw=4, cx=100, cy=44, r=12)]
    elif name == "carrot":
        b += [shape("path", g, "#ffd9a8", "#ed8b00", d="M70 64 C90 50 130 60 132 76 L76 178 C70 180 66 176 66 170 Z"),
              shape("path", g, "#7fdc5a", "#009639", sw=4, d="M100 60 C92 30 100 20 112 24 C110 40 120 30 130 28 C134 44 120 56 104 64 Z")]
        for y in (96, 120, 144):
            b.append('<path d="M%d %d l18 4" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (86 - (y - 96) // 6, y, INK))
    elif name == "cheese":
        b += [shape("path", g, "#fff3a8", "#f1c400", d="M30 140 L30 100 L160 54 L170 140 Z")]
        for (x, y, r) in [(70, 120, 10), (120, 110, 14), (150, 128, 7), (100, 132, 6)]:
            b.append('<circle cx="%d" cy="%d" r="%d" fill="#ed8b00" stroke="%s" stroke-width="3"/>' % (x, y, r, INK))
    elif name == "candy":
        b += [shape("path", g, "#c8f4de", "#40c1ac", sw=4, d="M56 100 L20 70 L24 130 Z"),
              shape("path", g, "#c8f4de", "#40c1ac", sw=4, d="M144 100 L180 70 L176 130 Z"),
              shape("ellipse", g, "#c8f4de", "#00b3a3", cx=100, cy=100, rx=48, ry=38), hl("M72 88 C78 76 90 70 104 70")]
    return svg(200, 200, "".join(b), "".join(g.defs))


FOODS = ["apple", "banana", "chilli", "fried_egg", "pizza", "donut", "burger", "cookie", "grapes", "ice_cream", "soda",
         "ice_cream_cup", "watermelon", "lollipop", "cotton_candy", "lemon", "strawberry", "cupcake", "carrot",
         "cheese", "candy"]


def kitchen():
    g = G()
    b = ['<rect width="1334" height="750" fill="%s"/>' % g.rad("#fff3e0", "#ffd1e6")]
    # Wall tiles, a window with a cloud and a sunny sky.
    for x in range(0, 1334, 84):
        b.append('<path d="M%d 0 L%d 520" stroke="#ffc4de" stroke-width="3"/>' % (x, x))
    for y in range(0, 520, 84):
        b.append('<path d="M0 %d L1334 %d" stroke="#ffc4de" stroke-width="3"/>' % (y, y))
    b.append(shape("rect", g, "#c9ecff", "#9bcbeb", sw=8, x=120, y=70, width=300, height=230, rx=26))
    b.append('<path d="M270 70 L270 300 M120 185 L420 185" stroke="%s" stroke-width="8"/>' % INK)
    b.append('<path d="M160 140 C160 120 190 116 198 130 C206 112 236 116 234 140 Z" fill="#fff" opacity="0.9"/>')
    b.append(shape("circle", g, "#fff3a8", "#f4da40", sw=5, cx=360, cy=120, r=30))
    # Shelves with jars on the wall at the right of the window.
    b.append(shape("rect", g, "#ffd9a8", "#c47a2c", sw=6, x=540, y=170, width=300, height=22, rx=10))
    for i, (c1, c2) in enumerate([("#ffd1e6", "#ff7fb6"), ("#c8f4de", "#40c1ac"), ("#fff3a8", "#f4da40")]):
        b.append(shape("rect", g, c1, c2, sw=5, x=570 + i * 90, y=100, width=60, height=70, rx=16))
    # The floor.
    b.append('<rect y="520" width="1334" height="230" fill="%s"/>' % g.rad("#e0d0ff", "#b79ce8"))
    b.append('<path d="M0 520 L1334 520" stroke="%s" stroke-width="6"/>' % INK)
    return svg(1334, 750, "".join(b), "".join(g.defs))


def table():
    g = G()
    b = [shape("rect", g, "#ffd9a8", "#c47a2c", sw=6, x=40, y=20, width=1254, height=60, rx=28),
         shape("path", g, "#ffd1e6", "#ff7fb6", sw=6, d="M60 80 L1274 80 L1274 150 C1200 190 1140 150 1080 190 C1000 150 940 190 880 150 C800 190 740 150 667 190 C600 150 540 190 460 150 C400 190 330 150 260 190 C200 150 130 190 60 150 Z"),
         shape("rect", g, "#ffd9a8", "#c47a2c", sw=6, x=120, y=150, width=50, height=136, rx=16),
         shape("rect", g, "#ffd9a8", "#c47a2c", sw=6, x=1164, y=150, width=50, height=136, rx=16),
         hl("M90 38 L1240 38", 8, 0.5)]
    return svg(1334, 290, "".join(b), "".join(g.defs))


def fridge_door():
    g = G()
    b = [shape("rect", g, "#ffffff", "#9bcbeb", sw=7, x=10, y=10, width=280, height=540, rx=40),
         '<path d="M14 200 L286 200" stroke="%s" stroke-width="7"/>' % INK,
         shape("rect", g, "#e0d0ff", "#b79ce8", sw=5, x=36, y=80, width=18, height=90, rx=9),
         shape("rect", g, "#e0d0ff", "#b79ce8", sw=5, x=36, y=240, width=18, height=140, rx=9),
         # Magnets: a star, a heart and a strawberry.
         shape("path", g, "#fff3a8", "#f1c400", sw=4, d="M200 60 L210 84 L236 86 L216 102 L224 128 L200 114 L176 128 L184 102 L164 86 L190 84 Z"),
         shape("path", g, "#ff9eb5", "#e4002b", sw=4, d="M200 300 C170 270 150 300 200 340 C250 300 230 270 200 300 Z"),
         shape("circle", g, "#c8f4de", "#40c1ac", sw=4, cx=160, cy=440, r=22),
         hl("M40 40 C60 24 100 20 140 22", 8, 0.6)]
    return svg(300, 560, "".join(b), "".join(g.defs))


def plate(empty=False):
    g = G()
    if empty:
        b = ['<circle cx="100" cy="100" r="46" fill="#fff" opacity="0.5" stroke="%s" stroke-width="5" stroke-dasharray="12 10"/>' % INK,
             '<path d="M100 76 L100 124 M76 100 L124 100" stroke="#40c1ac" stroke-width="14" stroke-linecap="round"/>',
             '<path d="M100 76 L100 124 M76 100 L124 100" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.4"/>' % INK]
        return svg(200, 200, "".join(b))
    b = [shape("ellipse", g, "#ffffff", "#c9ecff", sw=6, cx=100, cy=112, rx=92, ry=74),
         '<ellipse cx="100" cy="112" rx="62" ry="48" fill="none" stroke="#9bcbeb" stroke-width="5"/>',
         hl("M30 96 C40 70 70 50 100 46", 7, 0.7)]
    return svg(200, 200, "".join(b), "".join(g.defs))


def shelf():
    g = G()
    b = [shape("rect", g, "#fff3e0", "#ffd9a8", sw=6, x=6, y=20, width=608, height=140, rx=40)]
    return svg(620, 170, "".join(b), "".join(g.defs))


def pieces():
    g = G()
    write("treat_egg.svg", food("fried_egg").replace('width="200" height="200"', 'width="200" height="200"'))
    write("treat_grape.svg", svg(60, 60, shape("circle", g, "#e0d0ff", "#7d55c7", sw=4, cx=30, cy=30, r=25), "".join(g.defs)))
    g = G()
    write("treat_shine.svg", svg(60, 60, hl("M16 26 C18 18 24 14 32 13", 6, 0.9)))
    write("treat_cone.svg", svg(80, 110, shape("path", g, "#ffd9a8", "#ed8b00", d="M6 6 L74 6 L40 104 Z"), "".join(g.defs)))
    for k, (c1, c2) in enumerate([("#ffd1e6", "#ff7fb6"), ("#c8f4de", "#40c1ac"), ("#fff3e0", "#c47a2c")]):
        g = G()
        write("treat_scoop_%d.svg" % k, svg(90, 70, shape("path", g, c1, c2, d="M6 60 C0 20 30 4 45 4 C60 4 90 20 84 60 C70 66 20 66 6 60 Z")
                                           + hl("M20 30 C26 18 36 12 46 12"), "".join(g.defs)))
    write("treat_stick.svg", svg(16, 90, '<rect x="3" y="3" width="10" height="84" rx="5" fill="#fff" stroke="%s" stroke-width="4"/>' % INK))
    g = G()
    write("treat_swirl.svg", svg(70, 70, shape("circle", g, "#fff3a8", "#ff7fb6", sw=4, cx=35, cy=35, r=30)
                                 + '<path d="M35 35 m-5 0 a5 5 0 1 1 10 0 a12 12 0 1 1 -22 0 a19 19 0 1 1 36 0" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
                                 "".join(g.defs)))
    g = G()
    cloud = "M40 150 C6 140 10 90 44 86 C40 40 100 20 120 54 C150 20 210 40 200 90 C236 100 230 150 196 156 C180 190 70 190 40 150 Z"
    write("treat_cotton.svg", svg(240, 200, shape("path", g, "#ffd1e6", "#b79ce8", d=cloud) + hl("M50 100 C56 80 70 70 90 68"), "".join(g.defs)))
    g = G()
    fizz = "".join(shape("circle", g, "#ffffff", "#9bcbeb", sw=4, cx=x, cy=y, r=r) for (x, y, r) in
                   [(60, 150, 22), (120, 120, 30), (180, 150, 20), (90, 70, 18), (160, 60, 24), (120, 30, 14)])
    write("treat_fizz.svg", svg(240, 200, fizz, "".join(g.defs)))
    write("treat_mask.svg", svg(260, 20, '<rect width="260" height="20" fill="#fff"/>'))


def rig(name, image, w, h, out1=False):
    anims = {
        "idle": {"duration": 1.0, "bones": {"body": {"scale": [
            {"time": 0, "x": 1, "y": 1, "curve": "smooth"}, {"time": 0.5, "x": 1.08, "y": 0.94, "curve": "smooth"},
            {"time": 1.0, "x": 1, "y": 1, "curve": "smooth"}]}}},
        "out": {"duration": 0.6, "bones": {"body": {"scale": [
            {"time": 0, "x": 1, "y": 1, "curve": "smooth"}, {"time": 0.25, "x": 1.3, "y": 1.3, "curve": "smooth"},
            {"time": 0.6, "x": 0.05 if not out1 else 0.9, "y": 0.05 if not out1 else 0.9, "curve": "smooth"}]}}},
    }
    if out1:
        anims["out1"] = {"duration": 1.0, "slots": {"body": {"color": [
            {"time": 0, "color": "ffffffff", "curve": "linear"}, {"time": 1.0, "color": "ffffff00", "curve": "linear"}]}},
            "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "smooth"},
                                             {"time": 1.0, "x": 0, "y": 60, "curve": "smooth"}]}}}
    data = {"name": name, "width": w, "height": h,
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body", "color": "ffffffff"}],
            "attachments": {"body": {"image": "art/petcare/feeding/%s/%s" % (name, image), "x": 0, "y": 0,
                                     "width": w, "height": h, "pivot": [0.5, 0.5]}},
            "animations": anims}
    os.makedirs(os.path.join(OUT, name), exist_ok=True)
    with open(os.path.join(OUT, name, "skeleton.json"), "w") as f:
        json.dump(data, f, indent=1)


def rigs():
    g = G()
    flame = "M100 190 C40 190 20 130 50 90 C60 120 76 120 76 100 C70 60 100 30 110 10 C120 50 170 70 160 130 C156 170 130 190 100 190 Z"
    write("treat_flame/flame.svg", svg(200, 200, shape("path", g, "#fff3a8", "#e4002b", d=flame)
                                       + shape("path", g, "#ffffff", "#f4da40", sw=4, d="M100 180 C76 180 70 150 84 130 C96 150 110 130 108 110 C130 130 134 176 100 180 Z"),
                                       "".join(g.defs)))
    rig("treat_flame", "flame.svg", 200, 200)
    write("treat_pizza/slice.svg", food("pizza"))
    rig("treat_pizza", "slice.svg", 110, 110, out1=True)
    write("treat_cup/cup.svg", food("ice_cream_cup"))
    rig("treat_cup", "cup.svg", 110, 110)


def grape_anim():
    pop = {"length": 0.4, "curves": [
        {"property": "localScale.x", "interpolation": "smooth", "keys": [[0, 0], [0.25, 1.25], [0.4, 1]]},
        {"property": "localScale.y", "interpolation": "smooth", "keys": [[0, 0], [0.25, 1.25], [0.4, 1]]}]}
    shine = {"length": 0.6, "curves": [{"property": "color.a", "keys": [[0, 0], [0.3, 1], [0.6, 0.6]]}]}
    states = {"Grape%d" % k: {"clip": pop} for k in range(6)}
    states["Shine"] = {"clip": shine}
    with open(os.path.join(REPO, "data", "anim", "treat_grape.json"), "w") as f:
        json.dump({"states": states}, f, indent=1)


def main():
    for i, n in enumerate(FOODS):
        write("food_%d.svg" % i, food(n))
    write("kitchen.svg", kitchen())
    write("table.svg", table())
    write("fridge_door.svg", fridge_door())
    write("plate.svg", plate())
    write("plate_empty.svg", plate(True))
    write("shelf.svg", shelf())
    pieces()
    rigs()
    grape_anim()


if __name__ == "__main__":
    main()
