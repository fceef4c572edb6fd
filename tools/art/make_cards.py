#!/usr/bin/env python3
"""Writes the collection card pictures data/art/cards/card_00.svg ... card_85.svg from the table below:
a small object or animal on a coloured ground, in the house style (dark outline, soft shading).

  python3 tools/art/make_cards.py

Each motif is drawn in a 100 x 100 box; the card places it on a 200 x 260 ground. The order of the
table is the order the cards are earned in, so append new motifs at the end rather than reordering.
"""
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(REPO, "data", "art", "cards")
O = "#3b2a4a"
GROUNDS = ["#9bcbeb", "#ffd1e6", "#c8f4de", "#fff0a0", "#e0d0ff", "#ffd6b8", "#b6f0e8", "#ffc8c8"]
S = 'stroke="%s" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"' % O


def eyes(y=46, dx=10, cx=50, r=4):
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="%s"/>'
            '<circle cx="%g" cy="%g" r="1.4" fill="#fff"/><circle cx="%g" cy="%g" r="1.4" fill="#fff"/>'
            % (cx - dx, y, r, O, cx + dx, y, r, O, cx - dx - 1.2, y - 1.4, cx + dx - 1.2, y - 1.4))


def smile(y=58, w=6, cx=50):
    return '<path d="M%g %g q%g %g %g 0" fill="none" %s/>' % (cx - w, y, w, w * 0.8, w * 2, S)


def cheeks(y=56, dx=20):
    return ('<circle cx="%g" cy="%g" r="5" fill="#ff9eb5" opacity="0.7"/><circle cx="%g" cy="%g" r="5" '
            'fill="#ff9eb5" opacity="0.7"/>' % (50 - dx, y, 50 + dx, y))


# ---- animals: one face builder with ears, snout and markings ----------------------------------------

def animal(fur, ears="round", ear_fill=None, snout=None, nose=O, extra="", face_extra=""):
    ear_fill = ear_fill or fur
    e = {
        "round": '<circle cx="24" cy="26" r="12" fill="%s" %s/><circle cx="76" cy="26" r="12" fill="%s" %s/>',
        "pointed": '<path d="M18 40 L24 10 L44 28 Z" fill="%s" %s/><path d="M82 40 L76 10 L56 28 Z" fill="%s" %s/>',
        "long": '<ellipse cx="36" cy="16" rx="8" ry="22" fill="%s" %s/><ellipse cx="64" cy="16" rx="8" ry="22" fill="%s" %s/>',
        "floppy": '<ellipse cx="18" cy="48" rx="10" ry="20" fill="%s" %s/><ellipse cx="82" cy="48" rx="10" ry="20" fill="%s" %s/>',
        "small": '<circle cx="28" cy="28" r="7" fill="%s" %s/><circle cx="72" cy="28" r="7" fill="%s" %s/>',
        "big": '<ellipse cx="14" cy="46" rx="16" ry="22" fill="%s" %s/><ellipse cx="86" cy="46" rx="16" ry="22" fill="%s" %s/>',
        "none": "%s%s%s%s",
    }[ears]
    ear_svg = e % (ear_fill, S, ear_fill, S) if ears != "none" else ""
    head = '<ellipse cx="50" cy="52" rx="32" ry="30" fill="%s" %s/>' % (fur, S)
    sn = ('<ellipse cx="50" cy="62" rx="14" ry="10" fill="%s"/>' % snout) if snout else ""
    nose_svg = '<ellipse cx="50" cy="57" rx="5" ry="3.5" fill="%s"/>' % nose
    return extra + ear_svg + head + face_extra + sn + eyes() + nose_svg + smile(63, 5) + cheeks()


def bird(body, beak="#ffb347", extra="", belly=""):
    return (extra + '<ellipse cx="50" cy="54" rx="32" ry="32" fill="%s" %s/>' % (body, S) + belly
            + eyes(46, 11) + '<path d="M44 56 L56 56 L50 66 Z" fill="%s" %s/>' % (beak, S) + cheeks(58, 22))


ANIMALS = [
    ("cat", animal("#f6a04d", "pointed", snout="#fff1dc", nose="#ff7fa6",
                   face_extra='<path d="M22 60 L8 58 M22 66 L8 68 M78 60 L92 58 M78 66 L92 68" %s/>' % S)),
    ("dog", animal("#e3a04f", "floppy", "#a8643a", snout="#fff1dc")),
    ("bunny", animal("#ffffff", "long", "#ffd1e6", nose="#ff7fa6")),
    ("bear", animal("#a8714a", "round", snout="#e8c9a6")),
    ("panda", animal("#ffffff", "round", O, face_extra='<ellipse cx="39" cy="46" rx="9" ry="11" fill="%s"/><ellipse cx="61" cy="46" rx="9" ry="11" fill="%s"/>' % (O, O))),
    ("fox", animal("#ed8b00", "pointed", snout="#ffffff", face_extra='<path d="M20 56 Q50 90 80 56 Q50 70 20 56 Z" fill="#fff"/>')),
    ("tiger", animal("#f4a340", "small", snout="#fff1dc", face_extra='<path d="M50 24 v10 M34 28 l4 8 M66 28 l-4 8 M20 50 h8 M72 50 h8" %s/>' % S)),
    ("lion", animal("#f4da40", "small", snout="#fff1dc", extra='<circle cx="50" cy="52" r="44" fill="#d98c3a" %s/>' % S)),
    ("mouse", animal("#c9cde8", "big", "#ffd1e6", nose="#ff7fa6")),
    ("pig", animal("#ffb3cf", "pointed", snout="#ff8cb8", nose="#d8507e")),
    ("cow", animal("#ffffff", "floppy", "#ffffff", snout="#ffc9e0", face_extra='<ellipse cx="36" cy="36" rx="9" ry="7" fill="%s"/>' % O,
                   extra='<path d="M30 26 Q24 10 32 8 M70 26 Q76 10 68 8" fill="none" %s/>' % S)),
    ("frog", animal("#7fdc5a", "none", extra='<circle cx="34" cy="28" r="12" fill="#7fdc5a" %s/><circle cx="66" cy="28" r="12" fill="#7fdc5a" %s/>' % (S, S))),
    ("monkey", animal("#a8714a", "big", "#f3d3b0", snout="#f3d3b0")),
    ("raccoon", animal("#9aa0b4", "pointed", face_extra='<path d="M24 46 Q50 34 76 46 Q70 56 50 50 Q30 56 24 46 Z" fill="%s"/>' % O)),
    ("sheep", animal("#fff7ea", "floppy", "#3b2a4a", extra=''.join('<circle cx="%d" cy="%d" r="12" fill="#ffffff" %s/>' % (x, y, S) for x, y in ((30, 26), (50, 20), (70, 26), (24, 44), (76, 44))))),
    ("deer", animal("#c08a66", "pointed", snout="#f3d3b0", extra='<path d="M34 22 L26 4 M30 14 L20 12 M66 22 L74 4 M70 14 L80 12" fill="none" %s/>' % S)),
    ("elephant", animal("#b8c4dc", "big", "#ffd1e6", nose="#b8c4dc", face_extra='<path d="M50 58 Q50 86 62 86" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/><path d="M50 58 Q50 86 62 86" fill="none" stroke="#b8c4dc" stroke-width="6" stroke-linecap="round"/>' % O)),
    ("owl", bird("#b08463", extra='<path d="M22 30 L30 14 L40 26 M78 30 L70 14 L60 26" fill="#b08463" %s/>' % S)),
    ("chick", bird("#f4da40")),
    ("penguin", bird("#3b4a6a", belly='<ellipse cx="50" cy="58" rx="22" ry="24" fill="#ffffff"/>')),
    ("parrot", bird("#40c1ac", beak="#f4da40", extra='<path d="M50 20 Q40 4 54 6 Q60 14 50 20" fill="#e4002b" %s/>' % S)),
    ("zebra", animal("#ffffff", "pointed", snout="#c9cde8", face_extra='<path d="M40 24 l4 10 M50 22 v12 M60 24 l-4 10 M20 48 h8 M72 48 h8" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % O)),
]


def obj(name, body):
    return (name, body)


OBJECTS = [
    obj("apple", '<path d="M50 30 Q30 18 18 38 Q10 70 34 86 Q44 92 50 86 Q56 92 66 86 Q90 70 82 38 Q70 18 50 30 Z" fill="#e4002b" %s/><path d="M50 30 Q50 16 56 8" fill="none" %s/><path d="M56 18 Q70 8 76 18 Q64 26 56 18 Z" fill="#7fdc5a" %s/><path d="M30 44 Q32 36 38 34" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' % (S, S, S)),
    obj("pear", '<path d="M50 18 Q38 18 38 40 Q18 56 26 78 Q34 94 50 92 Q66 94 74 78 Q82 56 62 40 Q62 18 50 18 Z" fill="#b5e05a" %s/><path d="M50 18 V8" %s/>' % (S, S)),
    obj("cherries", '<path d="M34 70 Q40 30 62 14 M66 66 Q60 36 62 14" fill="none" %s/><circle cx="32" cy="72" r="14" fill="#e4002b" %s/><circle cx="68" cy="68" r="14" fill="#e4002b" %s/><path d="M62 14 Q78 10 82 22 Q68 26 62 14 Z" fill="#7fdc5a" %s/>' % (S, S, S, S)),
    obj("strawberry", '<path d="M50 90 Q20 70 22 42 Q34 30 50 34 Q66 30 78 42 Q80 70 50 90 Z" fill="#ff4d6d" %s/><path d="M30 36 L40 24 L50 32 L60 24 L70 36 Q50 44 30 36 Z" fill="#7fdc5a" %s/>' % (S, S) + "".join('<ellipse cx="%d" cy="%d" rx="1.6" ry="2.6" fill="#fff3a8"/>' % p for p in ((40, 50), (56, 48), (48, 62), (36, 64), (62, 62), (50, 76)))),
    obj("orange", '<circle cx="50" cy="54" r="34" fill="#ed8b00" %s/><path d="M50 20 Q60 8 72 14 Q62 24 50 20 Z" fill="#7fdc5a" %s/><circle cx="38" cy="42" r="5" fill="#ffc15a"/>' % (S, S)),
    obj("lemon", '<path d="M14 54 Q20 24 50 22 Q80 24 86 54 Q80 84 50 86 Q20 84 14 54 Z" fill="#f4da40" %s/><path d="M30 40 Q36 32 46 30" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' % S),
    obj("watermelon", '<path d="M10 40 Q50 110 90 40 Z" fill="#7fdc5a" %s/><path d="M18 42 Q50 96 82 42 Z" fill="#ff4d6d"/>' % S + "".join('<ellipse cx="%d" cy="%d" rx="2" ry="3.5" fill="%s"/>' % (x, y, O) for x, y in ((36, 52), (50, 60), (64, 52), (44, 70), (58, 70)))),
    obj("grapes", "".join('<circle cx="%d" cy="%d" r="11" fill="#b79ce8" %s/>' % (x, y, S) for x, y in ((36, 36), (58, 36), (26, 54), (48, 54), (70, 54), (38, 72), (60, 72), (49, 88))) + '<path d="M48 26 Q50 12 60 8" fill="none" %s/>' % S),
    obj("carrot", '<path d="M40 30 L62 30 Q60 60 52 92 Q48 96 46 92 Q38 60 40 30 Z" fill="#ed8b00" %s/><path d="M44 30 Q36 10 44 8 Q50 16 50 30 Q54 10 62 12 Q60 24 56 30" fill="#7fdc5a" %s/>' % (S, S)),
    obj("mushroom", '<path d="M38 56 H62 L64 88 Q50 94 36 88 Z" fill="#fff1dc" %s/><path d="M10 58 Q14 14 50 14 Q86 14 90 58 Z" fill="#e4002b" %s/><circle cx="32" cy="40" r="6" fill="#fff"/><circle cx="56" cy="28" r="7" fill="#fff"/><circle cx="72" cy="46" r="5" fill="#fff"/>' % (S, S)),
    obj("flower", "".join('<circle cx="%g" cy="%g" r="14" fill="#ff7fb6" %s/>' % (50 + 20 * c, 44 + 20 * s, S) for c, s in ((1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95))) + '<circle cx="50" cy="44" r="11" fill="#f4da40" %s/><path d="M50 66 V94" %s/>' % (S, S)),
    obj("tulip", '<path d="M50 58 V94 M50 80 Q34 70 30 80 Q40 90 50 86" fill="#7fdc5a" %s/><path d="M30 24 L40 34 L50 20 L60 34 L70 24 Q74 58 50 60 Q26 58 30 24 Z" fill="#b79ce8" %s/>' % (S, S)),
    obj("sun", '<g %s>' % S + "".join('<path d="M50 50 L%g %g" />' % (50 + 44 * c, 50 + 44 * s) for c, s in ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71))) + '</g><circle cx="50" cy="50" r="26" fill="#f4da40" %s/>' % S + eyes(46, 9, r=3) + smile(56, 5)),
    obj("moon", '<path d="M44 10 A42 42 0 1 0 90 62 A32 32 0 1 1 44 10 Z" fill="#fff3a8" %s/><path d="M34 56 q5 4 10 0" fill="none" %s/>' % (S, S)),
    obj("star", '<path d="M50 8 L61 36 L92 38 L68 56 L76 88 L50 70 L24 88 L32 56 L8 38 L39 36 Z" fill="#f4da40" %s/>' % S + eyes(52, 8, r=3) + smile(60, 4)),
    obj("cloud", '<path d="M24 74 Q6 74 8 58 Q10 44 26 44 Q28 24 50 24 Q68 24 72 40 Q92 40 92 58 Q92 74 74 74 Z" fill="#ffffff" %s/>' % S + eyes(54, 10, r=3) + smile(62, 4)),
    obj("rainbow", '<g fill="none" stroke-width="9" stroke-linecap="round"><path d="M12 76 A38 38 0 0 1 88 76" stroke="#ff7fb6"/><path d="M21 76 A29 29 0 0 1 79 76" stroke="#f4da40"/><path d="M30 76 A20 20 0 0 1 70 76" stroke="#40c1ac"/></g><path d="M4 80 Q4 68 16 70 Q22 62 30 70 Q36 80 26 84 H10 Q4 84 4 80 Z M96 80 Q96 68 84 70 Q78 62 70 70 Q64 80 74 84 H90 Q96 84 96 80 Z" fill="#fff" %s/>' % S),
    obj("heart", '<path d="M50 88 Q10 62 12 36 Q14 16 32 16 Q44 16 50 28 Q56 16 68 16 Q86 16 88 36 Q90 62 50 88 Z" fill="#ff4d6d" %s/><path d="M24 34 Q26 26 32 24" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' % S),
    obj("balloon", '<path d="M50 70 Q46 84 54 96" fill="none" %s/><path d="M50 70 Q22 60 24 36 Q26 12 50 12 Q74 12 76 36 Q78 60 50 70 Z" fill="#407ec9" %s/><path d="M46 70 L54 70 L50 76 Z" fill="#407ec9" %s/><path d="M36 28 Q40 20 48 20" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' % (S, S, S)),
    obj("kite", '<path d="M50 8 L78 40 L50 76 L22 40 Z" fill="#ff7fb6" %s/><path d="M50 8 V76 M22 40 H78" %s/><path d="M50 76 Q40 84 50 88 Q60 92 50 98" fill="none" %s/>' % (S, S, S)),
    obj("umbrella", '<path d="M50 50 V84 Q50 92 42 92 Q36 92 36 86" fill="none" %s/><path d="M8 52 Q10 14 50 12 Q90 14 92 52 Q82 44 71 52 Q60 44 50 52 Q40 44 29 52 Q18 44 8 52 Z" fill="#40c1ac" %s/>' % (S, S)),
    obj("house", '<rect x="22" y="44" width="56" height="46" fill="#fff1dc" %s/><path d="M12 48 L50 14 L88 48 Z" fill="#e4002b" %s/><rect x="42" y="62" width="16" height="28" fill="#a8714a" %s/><rect x="28" y="54" width="10" height="10" fill="#9bcbeb" %s/><rect x="62" y="54" width="10" height="10" fill="#9bcbeb" %s/>' % (S, S, S, S, S)),
    obj("tree", '<rect x="44" y="58" width="12" height="34" fill="#a8714a" %s/><circle cx="50" cy="40" r="30" fill="#3fae4f" %s/><circle cx="40" cy="34" r="4" fill="#e4002b"/><circle cx="60" cy="46" r="4" fill="#e4002b"/><circle cx="56" cy="26" r="4" fill="#e4002b"/>' % (S, S)),
    obj("pine", '<rect x="44" y="78" width="12" height="16" fill="#a8714a" %s/><path d="M50 6 L80 50 H66 L86 80 H14 L34 50 H20 Z" fill="#2f9e5f" %s/><path d="M50 2 l3 6 l6 1 l-4.5 4 l1 6 l-5.5 -3 l-5.5 3 l1 -6 l-4.5 -4 l6 -1 z" fill="#f4da40" %s/>' % (S, S, S)),
    obj("cactus", '<path d="M40 92 V24 Q40 14 50 14 Q60 14 60 24 V92 Z M40 60 H28 Q22 60 22 52 V38 Q22 32 28 32 Q32 32 32 38 V50 H40 M60 52 H70 V34 Q70 28 74 28 Q80 28 80 34 V54 Q80 62 72 62 H60" fill="#7fdc5a" %s/><path d="M30 92 H70" %s/><circle cx="50" cy="12" r="5" fill="#ff7fb6" %s/>' % (S, S, S)),
    obj("boat", '<path d="M12 62 H88 Q80 86 60 86 H40 Q20 86 12 62 Z" fill="#e4002b" %s/><path d="M50 62 V12 L80 54 H50" fill="#ffffff" %s/><path d="M6 90 Q20 84 32 90 Q44 96 56 90 Q68 84 80 90 Q90 96 96 90" fill="none" stroke="#407ec9" stroke-width="4" stroke-linecap="round"/>' % (S, S)),
    obj("rocket", '<path d="M50 6 Q74 24 70 66 H30 Q26 24 50 6 Z" fill="#ffffff" %s/><circle cx="50" cy="36" r="9" fill="#9bcbeb" %s/><path d="M30 50 L16 72 L30 68 Z M70 50 L84 72 L70 68 Z" fill="#e4002b" %s/><path d="M38 66 Q50 96 62 66 Z" fill="#ed8b00" %s/>' % (S, S, S, S)),
    obj("ball", '<circle cx="50" cy="50" r="38" fill="#ffffff" %s/><path d="M14 40 Q50 56 86 40 M18 66 Q50 80 82 66" fill="none" stroke="#e4002b" stroke-width="7"/><circle cx="50" cy="50" r="38" fill="none" %s/>' % (S, S)),
    obj("cupcake", '<path d="M24 54 L76 54 L68 90 H32 Z" fill="#9bcbeb" %s/><path d="M20 56 Q16 36 34 34 Q38 16 50 16 Q62 16 66 34 Q84 36 80 56 Z" fill="#ffd1e6" %s/><circle cx="50" cy="14" r="7" fill="#e4002b" %s/>' % (S, S, S)),
    obj("icecream", '<path d="M30 50 L50 94 L70 50 Z" fill="#f8cf86" %s/><circle cx="40" cy="40" r="16" fill="#ffd1e6" %s/><circle cx="60" cy="40" r="16" fill="#c8f4de" %s/><circle cx="50" cy="24" r="15" fill="#fff0a0" %s/>' % (S, S, S, S)),
    obj("lollipop", '<rect x="47" y="50" width="6" height="44" fill="#ffffff" %s/><circle cx="50" cy="36" r="28" fill="#ff7fb6" %s/><path d="M50 36 m-16 0 a16 16 0 0 1 16 -16 a11 11 0 0 1 11 11 a7 7 0 0 1 -7 7 a4 4 0 0 1 -4 -4" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' % (S, S)),
    obj("donut", '<circle cx="50" cy="50" r="38" fill="#f8cf86" %s/><path d="M18 46 Q20 16 50 14 Q80 16 82 46 Q76 60 66 52 Q58 64 50 56 Q40 64 32 54 Q24 62 18 46 Z" fill="#ff7fb6"/><circle cx="50" cy="46" r="12" fill="#fff8ec" %s/>' % (S, S) + "".join('<path d="M%d %d l4 2" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (x, y, c) for x, y, c in ((30, 34, "#f4da40"), (64, 28, "#40c1ac"), (70, 42, "#fff"), (38, 24, "#fff")))),
    obj("candy", '<path d="M28 50 L8 34 V66 Z M72 50 L92 34 V66 Z" fill="#f4da40" %s/><ellipse cx="50" cy="50" rx="26" ry="20" fill="#f4da40" %s/><path d="M40 34 Q46 50 40 66 M58 32 Q64 50 58 68" fill="none" stroke="#fff" stroke-width="4"/>' % (S, S)),
    obj("cookie", '<circle cx="50" cy="50" r="38" fill="#d9a066" %s/>' % S + "".join('<circle cx="%d" cy="%d" r="5" fill="#6e4b3a"/>' % p for p in ((36, 36), (60, 30), (66, 56), (42, 62), (54, 46), (30, 54)))),
    obj("gift", '<rect x="16" y="40" width="68" height="50" fill="#40c1ac" %s/><rect x="12" y="28" width="76" height="16" fill="#40c1ac" %s/><path d="M50 28 V90" stroke="#e4002b" stroke-width="10"/><path d="M50 28 Q30 6 24 20 Q24 30 50 28 Q70 6 76 20 Q76 30 50 28" fill="#e4002b" %s/>' % (S, S, S)),
    obj("crown", '<path d="M14 78 L10 30 L32 50 L50 20 L68 50 L90 30 L86 78 Z" fill="#f4da40" %s/><circle cx="50" cy="60" r="7" fill="#e4002b" %s/><circle cx="28" cy="64" r="5" fill="#40c1ac" %s/><circle cx="72" cy="64" r="5" fill="#407ec9" %s/>' % (S, S, S, S)),
    obj("key", '<circle cx="30" cy="50" r="18" fill="#f4da40" %s/><circle cx="30" cy="50" r="7" fill="#fff8ec" %s/><path d="M48 44 H90 V56 H82 V66 H72 V56 H48 Z" fill="#f4da40" %s/>' % (S, S, S)),
    obj("bell", '<path d="M20 76 Q26 68 26 46 Q26 18 50 18 Q74 18 74 46 Q74 68 80 76 Z" fill="#f4da40" %s/><circle cx="50" cy="82" r="8" fill="#ed8b00" %s/><path d="M44 18 Q50 8 56 18" fill="none" %s/>' % (S, S, S)),
    obj("drum", '<path d="M16 36 V72 Q50 90 84 72 V36" fill="#e4002b" %s/><ellipse cx="50" cy="36" rx="34" ry="12" fill="#fff1dc" %s/><path d="M20 44 L36 76 L52 46 L68 78 L82 44" fill="none" stroke="#f4da40" stroke-width="4"/><path d="M60 6 L44 30 M86 10 L60 30" %s/>' % (S, S, S)),
    obj("leaf", '<path d="M16 84 Q10 20 84 14 Q90 80 16 84 Z" fill="#7fdc5a" %s/><path d="M16 84 Q40 50 72 26 M40 60 L36 44 M54 46 L64 50" fill="none" %s/>' % (S, S)),
    obj("snowflake", '<g %s stroke-width="6">' % S.replace('stroke-width="3.5" ', '') + "".join('<path d="M50 50 L%g %g"/>' % (50 + 40 * c, 50 + 40 * s) for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87))) + '</g><g stroke="#9bcbeb" stroke-width="3" stroke-linecap="round">' + "".join('<path d="M50 50 L%g %g"/>' % (50 + 38 * c, 50 + 38 * s) for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87))) + '</g><circle cx="50" cy="50" r="8" fill="#ffffff" %s/>' % S),
    obj("fish", '<path d="M70 50 L92 30 V70 Z" fill="#ed8b00" %s/><ellipse cx="44" cy="50" rx="34" ry="24" fill="#ffb347" %s/><circle cx="28" cy="46" r="4" fill="%s"/><path d="M44 30 Q52 50 44 70" fill="none" %s/>' % (S, S, O, S)),
    obj("butterfly", '<path d="M50 50 Q20 6 10 30 Q6 50 50 50 Q14 60 22 82 Q34 92 50 56 Q66 92 78 82 Q86 60 50 50 Q94 50 90 30 Q80 6 50 50 Z" fill="#b79ce8" %s/><ellipse cx="50" cy="54" rx="5" ry="20" fill="%s"/><path d="M48 34 Q42 20 36 18 M52 34 Q58 20 64 18" fill="none" %s/>' % (S, O, S)),
    obj("ladybug", '<circle cx="50" cy="26" r="12" fill="%s"/><ellipse cx="50" cy="58" rx="32" ry="32" fill="#e4002b" %s/><path d="M50 26 V90" %s/>' % (O, S, S) + "".join('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, O) for x, y in ((34, 48), (66, 48), (30, 70), (70, 70), (42, 82), (58, 82)))),
    obj("snail", '<path d="M8 84 Q8 72 22 72 H60 Q78 72 82 52 L90 48 Q92 84 70 84 Z" fill="#f8cf86" %s/><circle cx="46" cy="50" r="26" fill="#ff9ccb" %s/><path d="M46 50 m-14 0 a14 14 0 0 1 14 -14 a9 9 0 0 1 9 9 a5 5 0 0 1 -5 5" fill="none" %s/><path d="M84 50 L80 34 M90 48 L94 32" %s/>' % (S, S, S, S)),
    obj("bee", '<ellipse cx="38" cy="28" rx="14" ry="10" fill="#ffffff" opacity="0.9" %s/><ellipse cx="62" cy="28" rx="14" ry="10" fill="#ffffff" opacity="0.9" %s/><ellipse cx="50" cy="56" rx="32" ry="24" fill="#f4da40" %s/><path d="M40 34 V78 M58 34 V78" stroke="%s" stroke-width="7"/><ellipse cx="50" cy="56" rx="32" ry="24" fill="none" %s/>' % (S, S, S, O, S)),
    obj("whale", '<path d="M10 56 Q10 26 46 26 Q80 26 82 56 L96 40 L94 70 L80 66 Q70 84 40 84 Q10 84 10 56 Z" fill="#407ec9" %s/><path d="M16 64 Q40 76 70 66" fill="none" stroke="#9bcbeb" stroke-width="5"/><circle cx="30" cy="48" r="4" fill="%s"/><path d="M44 20 Q40 8 34 10 M44 20 Q48 8 56 8" fill="none" stroke="#9bcbeb" stroke-width="4" stroke-linecap="round"/>' % (S, O)),
    obj("octopus", "".join('<path d="M%d 60 Q%d 84 %d 92" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/><path d="M%d 60 Q%d 84 %d 92" fill="none" stroke="#b79ce8" stroke-width="6" stroke-linecap="round"/>' % (x, x + d, x + 2 * d, O, x, x + d, x + 2 * d) for x, d in ((26, -6), (42, -3), (58, 3), (74, 6))) + '<path d="M16 62 Q14 14 50 14 Q86 14 84 62 Z" fill="#b79ce8" %s/>' % S + eyes(42, 11) + smile(52, 5)),
    obj("duck", '<ellipse cx="52" cy="66" rx="36" ry="22" fill="#f4da40" %s/><circle cx="36" cy="36" r="18" fill="#f4da40" %s/><path d="M14 38 L26 34 L26 44 Z" fill="#ed8b00" %s/><circle cx="36" cy="32" r="3.5" fill="%s"/><path d="M56 58 Q70 54 78 62" fill="none" %s/>' % (S, S, S, O, S)),
    obj("turtle", '<ellipse cx="82" cy="62" rx="10" ry="9" fill="#7fdc5a" %s/><path d="M24 78 V86 M70 78 V86" stroke="%s" stroke-width="10" stroke-linecap="round"/><path d="M14 74 Q14 30 50 30 Q84 30 84 74 Z" fill="#2f9e5f" %s/><path d="M30 74 L38 50 L62 50 L70 74 M38 50 L50 32 L62 50" fill="none" stroke="#7fdc5a" stroke-width="4"/>' % (S, O, S)),
    obj("dino", '<path d="M10 84 Q20 60 36 58 Q40 30 60 22 Q80 18 84 34 Q86 44 70 46 Q66 70 60 84 Z" fill="#7fdc5a" %s/><circle cx="72" cy="32" r="3.5" fill="%s"/><path d="M40 56 L36 46 L46 48 L46 38 L54 42" fill="#40c1ac" %s/>' % (S, O, S)),
    obj("car", '<path d="M8 70 V56 Q8 50 16 48 L28 30 Q32 26 40 26 H62 Q70 26 74 32 L84 48 Q92 50 92 58 V70 Z" fill="#e4002b" %s/><path d="M32 34 H48 V48 H24 Z M54 34 H68 L76 48 H54 Z" fill="#9bcbeb" %s/><circle cx="28" cy="72" r="11" fill="%s"/><circle cx="72" cy="72" r="11" fill="%s"/><circle cx="28" cy="72" r="4" fill="#c9cde8"/><circle cx="72" cy="72" r="4" fill="#c9cde8"/>' % (S, S, O, O)),
    obj("train", '<rect x="14" y="36" width="50" height="38" fill="#407ec9" %s/><rect x="56" y="22" width="30" height="52" fill="#e4002b" %s/><rect x="62" y="28" width="18" height="14" fill="#9bcbeb" %s/><rect x="22" y="22" width="12" height="14" fill="%s"/><circle cx="26" cy="78" r="9" fill="%s"/><circle cx="50" cy="78" r="9" fill="%s"/><circle cx="74" cy="78" r="9" fill="%s"/>' % (S, S, S, O, O, O, O)),
    obj("plane", '<path d="M10 52 Q10 44 20 44 H78 Q92 44 92 52 Q92 60 78 60 H20 Q10 60 10 52 Z" fill="#ffffff" %s/><path d="M44 46 L32 18 H42 L62 46 Z M44 58 L32 84 H42 L62 58 Z" fill="#407ec9" %s/><path d="M14 46 L8 30 H16 L26 46 Z" fill="#e4002b" %s/>' % (S, S, S)),
    obj("guitar", '<path d="M56 46 L86 12" stroke="%s" stroke-width="10" stroke-linecap="round"/><path d="M56 46 L86 12" stroke="#a8714a" stroke-width="5" stroke-linecap="round"/><path d="M40 36 Q56 34 58 48 Q64 60 56 74 Q44 94 24 84 Q10 74 18 58 Q14 44 26 40 Q32 34 40 36 Z" fill="#ed8b00" %s/><circle cx="38" cy="62" r="7" fill="%s"/>' % (O, S, O)),
    obj("teddy", animal("#c99b76", "round", "#e8c9a6", snout="#f3d3b0", extra='<circle cx="50" cy="88" r="14" fill="#c99b76" %s/>' % S)),
    obj("shell", '<path d="M50 86 Q12 80 12 46 Q14 18 50 14 Q86 18 88 46 Q88 80 50 86 Z" fill="#ffc8c8" %s/><path d="M50 86 L50 16 M50 86 L28 22 M50 86 L72 22 M50 86 L16 40 M50 86 L84 40" fill="none" %s/>' % (S, S)),
    obj("gem", '<path d="M26 20 H74 L92 42 L50 90 L8 42 Z" fill="#40c1ac" %s/><path d="M8 42 H92 M26 20 L38 42 L50 20 L62 42 L74 20 M38 42 L50 90 L62 42" fill="none" %s/>' % (S, S)),
    obj("cup", '<path d="M20 36 H72 L66 86 H26 Z" fill="#ffffff" %s/><path d="M72 46 Q90 46 88 60 Q86 72 68 72" fill="none" %s/><path d="M20 36 H72" %s/><path d="M36 26 Q32 18 38 10 M52 26 Q48 18 54 10" fill="none" stroke="#c9cde8" stroke-width="4" stroke-linecap="round"/><path d="M38 58 Q46 50 54 58" fill="none" stroke="#ff7fb6" stroke-width="5" stroke-linecap="round"/>' % (S, S, S)),
    obj("book", '<path d="M50 24 Q30 14 10 20 V82 Q30 76 50 86 Q70 76 90 82 V20 Q70 14 50 24 Z" fill="#ffffff" %s/><path d="M50 24 V86" %s/><path d="M20 34 Q30 32 40 36 M20 46 Q30 44 40 48 M60 36 Q70 32 80 34 M60 48 Q70 44 80 46" fill="none" stroke="#9bcbeb" stroke-width="4" stroke-linecap="round"/>' % (S, S)),
    obj("pencil", '<path d="M18 82 L24 62 L70 16 Q76 10 82 16 L84 18 Q90 24 84 30 L38 76 Z" fill="#f4da40" %s/><path d="M18 82 L24 62 L38 76 Z" fill="#fff1dc" %s/><path d="M66 20 L80 34" %s/>' % (S, S, S)),
    obj("clock", '<circle cx="50" cy="50" r="38" fill="#ffffff" %s/><path d="M50 50 V28 M50 50 L66 58" %s/><circle cx="50" cy="50" r="4" fill="%s"/><circle cx="50" cy="50" r="38" fill="none" stroke="#ff7fb6" stroke-width="6" opacity="0.5"/>' % (S, S, O)),
    obj("planet", '<circle cx="50" cy="50" r="28" fill="#ffb347" %s/><ellipse cx="50" cy="52" rx="46" ry="12" fill="none" stroke="%s" stroke-width="9" transform="rotate(-16 50 50)"/><ellipse cx="50" cy="52" rx="46" ry="12" fill="none" stroke="#b79ce8" stroke-width="4" transform="rotate(-16 50 50)"/>' % (S, O)),
    obj("acorn", '<path d="M26 44 Q24 80 50 90 Q76 80 74 44 Z" fill="#d9a066" %s/><path d="M20 46 Q20 22 50 22 Q80 22 80 46 Z" fill="#8a5a3a" %s/><path d="M50 22 Q52 12 58 10" fill="none" %s/>' % (S, S, S)),
]



def interleave(things, animals):
    """Mixes the animals in evenly, so that every few cards won is an animal."""
    out, step = [], (len(things) + len(animals)) / len(animals)
    a = t = 0
    for i in range(len(things) + len(animals)):
        if a < len(animals) and i >= round(a * step + step / 2):
            out.append(animals[a])
            a += 1
        else:
            out.append(things[t])
            t += 1
    return out


CARDS = interleave(OBJECTS, ANIMALS)
CARD_COUNT = 86  # as many as a child can collect


def card(index, name, body):
    ground = GROUNDS[index % len(GROUNDS)]
    dots = "".join('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" opacity="0.45"/>' % (x, y, r)
                   for x, y, r in ((28, 30, 6), (172, 44, 5), (36, 226, 5), (170, 214, 7), (100, 22, 3), (16, 130, 3), (186, 140, 4)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 260" width="200" height="260">\n'
            '  <!-- %s -->\n'
            '  <rect x="4" y="4" width="192" height="252" rx="24" fill="%s"/>\n  %s\n'
            '  <ellipse cx="100" cy="206" rx="62" ry="12" fill="%s" opacity="0.15"/>\n'
            '  <g transform="translate(20 50) scale(1.6)">%s</g>\n</svg>\n' % (name, ground, dots, O, body))


def main():
    os.makedirs(OUT, exist_ok=True)
    names = [n for n, _ in CARDS]
    assert len(set(names)) == len(names), "two cards share a motif"
    assert len(CARDS) == CARD_COUNT, "the album holds %d cards, the table has %d" % (CARD_COUNT, len(CARDS))
    for i, (name, body) in enumerate(CARDS):
        with open(os.path.join(OUT, "card_%02d.svg" % i), "w") as f:
            f.write(card(i, name, body))
    print("wrote %d cards to %s" % (len(CARDS), os.path.relpath(OUT, REPO)))


if __name__ == "__main__":
    main()
