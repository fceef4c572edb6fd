#!/usr/bin/env python3
"""Writes the kitchen's art, petcare/cooking/art/*.svg: the kitchen, fifteen bases (five donuts,
five macarons, five ice creams, the last two with three and five scoops), coatings, decoration pieces,
toppings, tab and chooser icons, markers and the 21-frame sparkle sheet.

  python3 tools/art/make_cooking.py

Bases and coatings share one 360 x 360 box centred on the sweet. A coating is placed by the scene at an
offset and scale of its own (donut (0, 15 px) x 0.95, macaron (0, 40 px) x 1.2, ice cream (0, 25 px)
x 0.9), so each coating is drawn in the base's coordinates and wrapped in the inverse placement.
"""
import math
import os
import random

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(REPO, "petcare", "cooking", "art")
O = "#3b2a4a"


def S(w=6):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (O, w)


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            '  <defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


def radial(gid, light, dark, cx=0.38, cy=0.32):
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="0.8"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, cx, cy, light, dark))


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (f - 1)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def placed(dy, scale, body):
    """A coating drawn in base coordinates, wrapped so that the scene's placement puts it back."""
    k = 1.0 / scale
    return '<g transform="translate(180 180) scale(%g) translate(-180 %g)">%s</g>' % (k, -180 + dy, body)


# --- bases -------------------------------------------------------------------------------------------

DOUGH = ["#f0b562", "#8a5a3c", "#f6a3b5", "#a8d08d", "#f7d9a0"]
RING = ("M20 195 A160 120 0 1 0 340 195 A160 120 0 1 0 20 195 Z "
        "M130 185 A50 32 0 1 1 230 185 A50 32 0 1 1 130 185 Z")


def donut(i):
    c = DOUGH[i]
    defs = radial("d", shade(c, 1.35), shade(c, 0.8))
    body = ('<ellipse cx="180" cy="215" rx="160" ry="112" fill="%s" %s/>'
            '<path d="%s" fill="url(#d)" fill-rule="evenodd" %s/>'
            '<path d="M70 150 Q110 110 170 104" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.5"/>'
            % (shade(c, 0.7), S(), RING, S()))
    # A few baked freckles, different on each donut.
    rnd = random.Random(i)
    for _ in range(7):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(0.55, 0.85)
        body += '<ellipse cx="%.0f" cy="%.0f" rx="5" ry="3" fill="%s" opacity="0.5"/>' % (
            180 + 160 * r * math.cos(a), 192 + 118 * r * math.sin(a), shade(c, 0.7))
    write("donut_%d" % i, svg(360, 360, body, defs))


SHELL = [("#ff9ec4", "#fff3f8"), ("#b8e08a", "#fffbe0"), ("#c9b3f2", "#ffffff"), ("#fbe27a", "#fff8d8"),
         ("#a7745a", "#f4e1c8")]


def macaron(i):
    shell, cream = SHELL[i]
    defs = radial("m", shade(shell, 1.4), shade(shell, 0.82)) + radial("c", "#ffffff", cream)
    body = ('<ellipse cx="180" cy="250" rx="140" ry="58" fill="url(#m)" %s/>'
            '<path d="M50 240 Q60 262 75 250 Q90 266 105 252 Q120 268 135 254 Q150 270 165 256 Q180 272 195 256 '
            'Q210 270 225 254 Q240 268 255 252 Q270 266 285 250 Q300 262 310 240" fill="%s" %s/>'
            '<ellipse cx="180" cy="205" rx="132" ry="30" fill="url(#c)" %s/>'
            '<path d="M42 190 Q46 210 66 200 Q80 214 96 202 Q112 216 130 204 Q150 218 170 206 Q190 218 210 206 '
            'Q230 218 250 204 Q268 216 284 202 Q300 214 314 200 Q334 210 318 190 Z" fill="%s" %s/>'
            '<ellipse cx="180" cy="138" rx="140" ry="78" fill="url(#m)" %s/>'
            '<path d="M85 105 Q120 78 170 74" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity="0.55"/>'
            % (S(), shade(shell, 0.85), S(4), S(4), shade(shell, 0.85), S(4), S()))
    write("macaron_%d" % i, svg(360, 360, body, defs))


SCOOP = ["#ff9ec4", "#fff3c4", "#9fe3b8", "#c9b3f2", "#f4da40", "#9bcbeb", "#a7745a"]
CONE = ('<path d="M112 205 L180 348 L248 205 Z" fill="url(#w)" %s/>'
        '<path d="M135 225 L205 300 M165 215 L225 270 M225 225 L155 300 M195 215 L138 265" fill="none" '
        'stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
# Scoops of the two tall ice creams, in base coordinates: (x, y, r, colour index).
SCOOPS = {
    3: [(125, 178, 70, 0), (235, 178, 70, 2), (180, 98, 70, 1)],
    4: [(115, 192, 55, 0), (245, 192, 55, 2), (180, 182, 56, 1), (148, 118, 55, 3), (212, 118, 55, 4)],
}


def scoop(x, y, r, c, gid):
    # A round scoop whose lower edge curls into waves where it meets the cone.
    return ('<path d="M%.0f %.0f A%.0f %.0f 0 1 1 %.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Q%.0f %.0f %.0f %.0f Z" '
            'fill="url(#%s)" %s/>'
            '<path d="M%.0f %.0f Q%.0f %.0f %.0f %.0f" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.55"/>'
            % (x - r, y + r * 0.5, r, r, x + r, y + r * 0.5,
               x + r * 0.66, y + r * 0.85, x + r * 0.33, y + r * 0.55,
               x, y + r * 0.9, x - r * 0.33, y + r * 0.55,
               x - r * 0.66, y + r * 0.85, x - r, y + r * 0.5,
               gid, S(), x - r * 0.62, y - r * 0.3, x - r * 0.4, y - r * 0.72, x - r * 0.02, y - r * 0.78))


def icecream(i):
    defs = radial("w", "#f7d08a", "#d9953e", 0.5, 0.2)
    body = CONE % (S(), "#a8662a")
    scoops = SCOOPS.get(i, [(180, 150, 100, i)])
    for n, (x, y, r, c) in enumerate(scoops):
        gid = "s%d" % n
        defs += radial(gid, shade(SCOOP[c], 1.45), shade(SCOOP[c], 0.85))
        body += scoop(x, y, r, c, gid)
    write("icecream_%d" % i, svg(360, 360, body, defs))


# --- coatings ----------------------------------------------------------------------------------------

GLAZE = ["#ff7fb6", "#6b3e26", "#fff8f0", "#9bcbeb", "#7fdc5a", "#f4da40", "#b79ce8", "#e4002b"]


def icing_ring(c):
    # Wavy icing over the donut's top, with drips, and its own hole.
    pts = []
    for k in range(24):
        a = 2 * math.pi * k / 24
        rr = 1.0 + (0.12 if k % 3 == 0 else 0.0)
        pts.append((180 + 142 * rr * math.cos(a), 186 + 98 * (rr if math.sin(a) > 0 else 1.0) * math.sin(a)))
    d = "M%.0f %.0f " % pts[0] + " ".join(
        "Q%.0f %.0f %.0f %.0f" % (
            (pts[k][0] + pts[(k + 1) % 24][0]) / 2 + (pts[k][0] - 180) * 0.04,
            (pts[k][1] + pts[(k + 1) % 24][1]) / 2 + (pts[k][1] - 186) * 0.04,
            pts[(k + 1) % 24][0], pts[(k + 1) % 24][1]) for k in range(24)) + " Z"
    d += " M128 180 A52 34 0 1 1 232 180 A52 34 0 1 1 128 180 Z"
    return ('<path d="%s" fill="url(#g)" fill-rule="evenodd" %s/>'
            '<path d="M82 140 Q118 110 165 104" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>'
            % (d, S(5)))


def glaze_cap(c):
    # A dome of glaze with three drips, centred in its own box (shared by macarons and ice creams).
    return ('<path d="M70 190 Q72 102 180 98 Q288 102 290 190 Q288 214 272 206 Q262 240 246 206 Q230 218 214 208 '
            'Q200 250 180 210 Q160 222 144 208 Q128 236 112 206 Q96 214 88 204 Q72 214 70 190 Z" fill="url(#g)" %s/>'
            '<path d="M108 138 Q130 116 168 112" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>'
            % S(5))


def coatings():
    for i, c in enumerate(GLAZE):
        defs = radial("g", shade(c, 1.45), shade(c, 0.85))
        write("candy_donut_%d" % i, svg(360, 360, placed(15, 0.95, icing_ring(c)), defs))
        write("candy_%d" % i, svg(360, 360, glaze_cap(c), defs))


# --- decorations and toppings ------------------------------------------------------------------------

BRIGHT = ["#e4002b", "#407ec9", "#f4da40", "#3fae4f", "#ff7fb6", "#b79ce8", "#ffffff", "#ed8b00"]


def red_ball():
    write("deco_red_ball", svg(48, 48, '<circle cx="24" cy="24" r="19" fill="url(#r)" %s/>'
                                       '<circle cx="17" cy="17" r="5" fill="#fff" opacity="0.7"/>' % S(4),
                               radial("r", "#ff6b6b", "#b0001f")))


def piece(kind, c, size=48):
    h = size / 2
    if kind == "stick":
        body = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (
            h - 20, h - 6, 40, 12, 6, c, S(3.5))
    elif kind == "ball":
        body = '<circle cx="%g" cy="%g" r="11" fill="%s" %s/><circle cx="%g" cy="%g" r="3" fill="#fff" opacity="0.7"/>' % (
            h, h, c, S(3.5), h - 4, h - 4)
    elif kind == "heart":
        body = ('<path d="M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" fill="%s" %s/>'
                % (h, h + 15, h - 24, h - 2, h - 10, h - 22, h, h - 9, h + 10, h - 22, h + 24, h - 2, h, h + 15, c, S(3.5)))
    else:
        pts = []
        for k in range(10):
            r = 19 if k % 2 == 0 else 8.5
            a = -math.pi / 2 + k * math.pi / 5
            pts.append("%.1f %.1f" % (h + r * math.cos(a), h + 1 + r * math.sin(a)))
        body = '<path d="M%s Z" fill="%s" %s/>' % (" L".join(pts), c, S(3.5))
    return svg(size, size, body)


DECO_KINDS = ["stick", "ball", "heart", "star"]
DECO_COLOURS = [["#e4002b", "#407ec9", "#f4da40"], ["#ff7fb6", "#3fae4f", "#ffffff"],
                ["#e4002b", "#ff7fb6", "#b79ce8"], ["#f4da40", "#ffffff", "#ed8b00"]]


def decorations():
    red_ball()
    for kind, colours in zip(DECO_KINDS, DECO_COLOURS):
        for j, c in enumerate(colours):
            write("deco_%s_%d" % (kind, j), piece(kind, c))
    # Button pictures: a little heap of each kind on a plate.
    plate = '<ellipse cx="60" cy="78" rx="50" ry="22" fill="#ffffff" %s/>' % S(4)
    spots = [(38, 62), (60, 52), (82, 62), (48, 76), (72, 76)]
    for i in range(5):
        body = plate
        for n, (x, y) in enumerate(spots):
            if i == 0:
                body += '<circle cx="%d" cy="%d" r="12" fill="url(#r)" %s/><circle cx="%d" cy="%d" r="3" fill="#fff" opacity="0.7"/>' % (
                    x, y, S(3.5), x - 4, y - 4)
            else:
                inner = piece(DECO_KINDS[i - 1], DECO_COLOURS[i - 1][n % 3], 48)
                inner = inner.split("<defs></defs>\n", 1)[1].rsplit("</svg>", 1)[0]
                body += '<g transform="translate(%d %d) rotate(%d 24 24) scale(0.8)">%s</g>' % (
                    x - 19, y - 19, (n * 47) % 90 - 45, inner)
        write("decoration_%d" % i, svg(120, 120, body, radial("r", "#ff6b6b", "#b0001f")))


def toppings():
    t = []
    # cherry
    t.append(('<path d="M45 40 Q50 18 66 10" fill="none" stroke="#3fae4f" stroke-width="6" stroke-linecap="round"/>'
              '<path d="M45 40 Q50 18 66 10" fill="none" %s opacity="0"/>'
              '<circle cx="45" cy="58" r="24" fill="url(#a)" %s/><circle cx="36" cy="50" r="6" fill="#fff" opacity="0.7"/>'
              % (S(4), S(5)), radial("a", "#ff6b6b", "#b0001f")))
    # strawberry
    t.append((('<path d="M45 84 Q16 60 20 38 Q24 24 45 26 Q66 24 70 38 Q74 60 45 84 Z" fill="url(#a)" %s/>'
              '<path d="M28 28 L36 14 L45 24 L54 14 L62 28 Z" fill="#3fae4f" %s/>'
              + "".join('<ellipse cx="%d" cy="%d" rx="2.5" ry="3.5" fill="#fff3a8"/>' % p for p in
                        [(34, 42), (50, 40), (42, 54), (58, 54), (36, 64), (50, 68)]))
              % (S(5), S(4)), radial("a", "#ff8a8a", "#d0102e")))
    # chocolate square
    t.append(('<rect x="14" y="18" width="62" height="54" rx="8" fill="url(#a)" %s/>'
              '<path d="M45 22 L45 68 M18 45 L72 45" stroke="#4a2616" stroke-width="4"/>'
              '<path d="M22 28 Q30 22 40 23" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.5"/>'
              % S(5), radial("a", "#a0694a", "#5a321e")))
    # wafer stick
    t.append(('<rect x="18" y="34" width="58" height="22" rx="9" transform="rotate(-35 45 45)" fill="url(#a)" %s/>'
              '<path d="M28 56 L58 30" stroke="#c98a3a" stroke-width="3" opacity="0.7"/>' % S(5),
              radial("a", "#fbe2a8", "#e0a95a")))
    # gummy bear
    t.append(('<circle cx="31" cy="22" r="9" fill="url(#a)" %s/><circle cx="59" cy="22" r="9" fill="url(#a)" %s/>'
              '<path d="M45 14 Q66 14 64 36 Q78 50 66 62 Q72 82 45 82 Q18 82 24 62 Q12 50 26 36 Q24 14 45 14 Z" fill="url(#a)" %s/>'
              '<circle cx="38" cy="32" r="3.5" fill="%s"/><circle cx="52" cy="32" r="3.5" fill="%s"/>'
              % (S(4), S(4), S(5), O, O), radial("a", "#b8f07f", "#3fae4f")))
    # lollipop swirl
    t.append(('<path d="M45 50 L45 88" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
              '<path d="M45 50 L45 88" fill="none" %s opacity="0"/>'
              '<circle cx="45" cy="36" r="28" fill="#ff7fb6" %s/>'
              '<path d="M45 36 m0 -4 a4 4 0 1 1 -4 4 a8 8 0 1 1 8 8 a12 12 0 1 1 -12 -12 a16 16 0 1 1 16 16 a20 20 0 1 1 -20 -20" '
              'fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>' % (S(4), S(5)), ""))
    # marshmallow
    t.append(('<rect x="18" y="22" width="54" height="48" rx="18" fill="url(#a)" %s/>'
              '<ellipse cx="45" cy="30" rx="20" ry="6" fill="#fff" opacity="0.6"/>' % S(5),
              radial("a", "#ffffff", "#ffc6de")))
    # star cookie
    pts = []
    for k in range(10):
        r = 36 if k % 2 == 0 else 17
        a = -math.pi / 2 + k * math.pi / 5
        pts.append("%.1f %.1f" % (45 + r * math.cos(a), 48 + r * math.sin(a)))
    t.append(('<path d="M%s Z" fill="url(#a)" %s/><circle cx="45" cy="48" r="6" fill="#f4da40" %s/>'
              % (" L".join(pts), S(5), S(3)), radial("a", "#fbe2a8", "#e0a95a")))
    for i, (body, defs) in enumerate(t):
        write("topping_%d" % i, svg(90, 90, body, defs))


# --- the room ----------------------------------------------------------------------------------------

def kitchen():
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe4ef"/>'
            '<stop offset="1" stop-color="#ffd1e6"/></linearGradient>'
            '<linearGradient id="top" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c8f4de"/>'
            '<stop offset="1" stop-color="#40c1ac"/></linearGradient>'
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9bcbeb"/>'
            '<stop offset="1" stop-color="#e0f2ff"/></linearGradient>')
    body = '<rect width="1334" height="750" fill="url(#wall)"/>'
    # Soft wall tiles, see-through on their fill: opacity on a shape would composite each through a
    # layer the size of the whole kitchen.
    for y in range(0, 560, 70):
        for x in range(0 if (y // 70) % 2 == 0 else -35, 1334, 70):
            body += '<rect x="%d" y="%d" width="62" height="62" rx="14" fill="#ffffff" fill-opacity="0.35"/>' % (x + 4, y + 4)
    # A window with clouds, and a shelf with jars.
    body += ('<rect x="300" y="60" width="300" height="220" rx="30" fill="url(#sky)" %s/>'
             '<path d="M450 60 L450 280 M300 170 L600 170" stroke="%s" stroke-width="8"/>'
             '<path d="M330 130 q10 -26 36 -16 q16 -22 40 -4 q24 -2 22 20 z" fill="#fff"/>'
             '<path d="M480 235 q10 -22 32 -14 q14 -18 34 -4 q22 0 18 18 z" fill="#fff"/>' % (S(8), O))
    body += '<rect x="640" y="220" width="250" height="18" rx="9" fill="#f4b8d2" %s/>' % S(5)
    for k, (x, c, h) in enumerate([(660, "#ff7fb6", 70), (730, "#f4da40", 90), (810, "#9bcbeb", 60)]):
        body += ('<rect x="%d" y="%d" width="56" height="%d" rx="14" fill="%s" %s/>'
                 '<rect x="%d" y="%d" width="44" height="14" rx="6" fill="#ffffff" %s/>'
                 % (x, 220 - h, h, c, S(5), x + 6, 220 - h - 12, S(4)))
    # Bunting.
    for k in range(9):
        x = 250 + k * 72
        c = ["#ff7fb6", "#f4da40", "#9bcbeb", "#b79ce8"][k % 4]
        body += '<path d="M%d 18 L%d 18 L%d 62 Z" fill="%s" %s/>' % (x, x + 56, x + 28, c, S(4))
    body += '<path d="M230 16 Q560 40 900 16" fill="none" stroke="%s" stroke-width="5"/>' % O
    # The counter the sweet stands on.
    body += ('<rect x="-10" y="560" width="1354" height="60" rx="20" fill="url(#top)" %s/>'
             '<rect x="-10" y="610" width="1354" height="150" fill="#ffffff" %s/>' % (S(6), S(6)))
    for x in range(40, 1334, 190):
        body += '<rect x="%d" y="640" width="150" height="90" rx="18" fill="#fff3f8" %s/>' % (x, S(5))
        body += '<circle cx="%d" cy="660" r="8" fill="#f4da40" %s/>' % (x + 75, S(4))
    write("kitchen", svg(1334, 750, body, defs))


def stand():
    body = ('<ellipse cx="230" cy="70" rx="214" ry="40" fill="url(#p)" %s/>'
            '<ellipse cx="230" cy="62" rx="170" ry="24" fill="#ffffff" opacity="0.6"/>'
            % S(6))
    write("plate", svg(460, 130, body, radial("p", "#ffffff", "#c8e6ff", 0.5, 0.3)))


def panels():
    write("panel_items", svg(420, 580, '<rect x="5" y="5" width="410" height="570" rx="48" fill="#ff9ec4" %s/>'
                                       '<path d="M60 24 Q210 12 360 24" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>'
                                       % S(6)))
    write("panel_white", svg(380, 520, '<rect x="4" y="4" width="372" height="512" rx="36" fill="#ffffff" %s/>' % S(4)))
    write("connector", svg(170, 140, '<path d="M70 6 L150 6 Q166 6 166 22 L166 118 Q166 134 150 134 L70 134 '
                                     'Q6 134 6 70 Q6 6 70 6 Z" fill="#ff9ec4" %s/>' % S(6)))
    write("selected", svg(130, 130, '<rect x="6" y="6" width="118" height="118" rx="30" fill="none" stroke="#f1c400" '
                                    'stroke-width="10"/><rect x="6" y="6" width="118" height="118" rx="30" fill="none" '
                                    'stroke="%s" stroke-width="3"/>' % O))
    write("kind_card", svg(180, 180, '<rect x="6" y="6" width="168" height="168" rx="44" fill="url(#k)" %s/>'
                                     '<path d="M40 26 Q90 14 140 26" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>'
                                     % S(6), radial("k", "#fff8fc", "#ffd1e6")))


def tabs():
    circle = ('<circle cx="60" cy="60" r="54" fill="url(#t)" %s/>'
              '<path d="M28 36 Q44 16 70 14" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.6"/>' % S(6))
    defs = radial("t", "#ffffff", "#fff3a8")
    icons = {
        "food": '<g transform="translate(12 16) scale(0.27)">' + open(os.path.join(OUT, "donut_2.svg")).read().split("</defs>\n", 1)[1].rsplit("</svg>", 1)[0].replace("url(#d)", "url(#d2)") + "</g>",
        "candy": ('<path d="M42 30 L78 30 L74 58 Q90 62 88 80 Q86 100 60 100 Q34 100 32 80 Q30 62 46 58 Z" fill="#ff7fb6" %s/>'
                  '<rect x="48" y="18" width="24" height="16" rx="6" fill="#ffffff" %s/>'
                  '<path d="M40 76 Q50 70 60 78 Q70 86 80 76" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>' % (S(5), S(4))),
        "decoration": "".join('<rect x="%d" y="%d" width="30" height="10" rx="5" transform="rotate(%d %d %d)" fill="%s" %s/>'
                              % (x - 15, y - 5, r, x, y, c, S(3.5)) for x, y, r, c in
                              [(40, 42, 30, "#e4002b"), (78, 40, -20, "#407ec9"), (58, 62, 70, "#f4da40"),
                               (36, 80, -40, "#3fae4f"), (82, 78, 15, "#b79ce8")]),
        "topping": ('<path d="M60 44 Q64 22 82 14" fill="none" stroke="#3fae4f" stroke-width="6" stroke-linecap="round"/>'
                    '<circle cx="58" cy="70" r="26" fill="url(#c)" %s/><circle cx="48" cy="60" r="7" fill="#fff" opacity="0.7"/>' % S(5)),
    }
    extra = {"food": radial("d2", shade(DOUGH[2], 1.35), shade(DOUGH[2], 0.8)), "topping": radial("c", "#ff6b6b", "#b0001f")}
    for name, icon in icons.items():
        write("tab_%s" % name, svg(120, 120, circle + icon, defs + extra.get(name, "")))


def sparkle_sheet():
    # 7 x 3 frames of 64 px; frames 0-4 warm, then the colours of the decoration kinds in turn.
    body = ""
    hues = ["#f4da40", "#ffffff", "#ff7fb6", "#9bcbeb", "#b79ce8", "#7fdc5a", "#ed8b00"]
    for f in range(21):
        cx, cy = (f % 7) * 64 + 32, (f // 7) * 64 + 32
        c = hues[f % 7]
        r = 14 + (f % 3) * 5
        pts = []
        for k in range(8):
            rr = r if k % 2 == 0 else r * 0.32
            a = -math.pi / 2 + k * math.pi / 4 + (f % 2) * math.pi / 8
            pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
        body += '<path d="M%s Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (" L".join(pts), c, O)
    write("sparkles", svg(448, 192, body))


def home_button():
    body = ('<circle cx="64" cy="64" r="56" fill="url(#g)" %s/>'
            '<path d="M30 36 Q46 20 68 18" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.55"/>'
            '<path d="M64 30 L100 60 L90 60 L90 94 L38 94 L38 60 L28 60 Z" fill="#ffffff" %s/>'
            '<rect x="56" y="70" width="16" height="24" rx="4" fill="#ff7fb6" %s/>' % (S(6), S(5), S(4)))
    write("btn_home", svg(128, 128, body, radial("g", "#b8f07f", "#009639")))


def main():
    os.makedirs(OUT, exist_ok=True)
    for i in range(5):
        donut(i)
        macaron(i)
        icecream(i)
    coatings()
    decorations()
    toppings()
    kitchen()
    stand()
    panels()
    tabs()
    sparkle_sheet()
    home_button()


if __name__ == "__main__":
    main()
