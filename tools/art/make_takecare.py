#!/usr/bin/env python3
"""Writes the puppy room's art, petcare/takecare/art/: the room, six bowls, six foods (full, medium
and low in the bowl, and one piece), six blankets (0 and 5 drawn upright: the room lays them down
turned a quarter), the toy and tab icons, the panel pieces, and the rigs of the four toys (ball, rope,
frog, horse) with their animations.

  python3 tools/art/make_takecare.py      (then tools/art/check_art.py)

A toy's setup pose is invisible (its slots are transparent): it shows only while an animation that
brings it in plays, and "out" ends invisible again.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_rigs import anim, att, bone, move, rot, scale, show, slot, tint  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(REPO, "petcare", "takecare", "art")
REL = "art/petcare/takecare/"
O = "#3b2a4a"


def S(w=6):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (O, w)


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            '  <defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


def radial(gid, light, dark, cx=0.38, cy=0.32):
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="0.8"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, cx, cy, light, dark))


def shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (f - 1)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def write(name, text):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def shine(d, w=7, op=0.55):
    return '<path d="%s" fill="none" stroke="#fff" stroke-width="%g" stroke-linecap="round" opacity="%g"/>' % (d, w, op)


# --- the room ------------------------------------------------------------------------------------------

def room():
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff3a8"/>'
            '<stop offset="1" stop-color="#ffe0a8"/></linearGradient>'
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e8a868"/>'
            '<stop offset="1" stop-color="#c98a4b"/></linearGradient>' + radial("sky", "#c6e4ff", "#9bcbeb"))
    body = '<rect width="1334" height="750" fill="url(#wall)"/>'
    # A see-through shape with one paint says so on that paint: opacity on the shape makes the
    # rasteriser composite it through a layer the size of the whole room, a hundred times over.
    # Wallpaper dots and paw prints.
    rnd = random.Random(9)
    for y in range(40, 470, 70):
        for x in range(30 + (y // 70) % 2 * 45, 1334, 90):
            body += '<circle cx="%d" cy="%d" r="7" fill="#ffd1e6" fill-opacity="0.8"/>' % (x, y)
    # A window with the sky and a cloud.
    body += ('<rect x="600" y="70" width="280" height="220" rx="26" fill="url(#sky)" %s/>'
             '<path d="M740 74 L740 286 M604 180 L876 180" stroke="%s" stroke-width="10"/>'
             '<path d="M640 140 q10 -24 36 -18 q12 -20 36 -6 q22 0 22 22 q0 18 -22 18 l-64 0 q-22 0 -8 -16 Z" fill="#fff" fill-opacity="0.9"/>'
             '<rect x="585" y="280" width="310" height="26" rx="12" fill="#ff9ec4" %s/>' % (S(8), O, S(6)))
    # A picture of a bone on the wall.
    body += ('<rect x="260" y="110" width="170" height="130" rx="20" fill="#c8f4de" %s/>'
             '<path d="M300 175 q-16 -22 6 -30 q18 -4 20 14 l50 0 q2 -18 20 -14 q22 8 6 30 q16 22 -6 30 q-18 4 -20 -14 l-50 0 '
             'q-2 18 -20 14 q-22 -8 -6 -30 Z" fill="#fff" %s/>' % (S(6), S(4)))
    # The floor and its skirting.
    body += ('<rect x="0" y="470" width="1334" height="280" fill="url(#floor)"/>'
             '<rect x="-10" y="456" width="1354" height="24" rx="8" fill="#ffffff" %s/>' % S(5))
    for x in range(-40, 1334, 160):
        body += '<path d="M%d 480 L%d 750" stroke="#b57a42" stroke-width="4" stroke-opacity="0.5"/>' % (x, x - 60)
    for _ in range(16):
        x, y = rnd.uniform(20, 1300), rnd.uniform(520, 730)
        body += '<ellipse cx="%.0f" cy="%.0f" rx="18" ry="5" fill="#b57a42" fill-opacity="0.35"/>' % (x, y)
    # A plant in the corner, a basket of toys by the door.
    body += ('<path d="M40 470 L60 400 L120 400 L140 470 Z" fill="#ff7fb6" %s/>'
             '<path d="M90 400 q-50 -60 -30 -120 q30 40 30 120 q0 -90 40 -140 q20 70 -40 140" fill="#3fae4f" %s/>' % (S(6), S(5)))
    write("room", svg(1334, 750, body, defs))


# --- bowls and food --------------------------------------------------------------------------------------

BOWLS = ["#e4002b", "#407ec9", "#3fae4f", "#ff7fb6", "#f1c400", "#b79ce8"]


def bowl(i):
    c = BOWLS[i]
    defs = radial("b", shade(c, 1.4), shade(c, 0.75))
    body = ('<ellipse cx="110" cy="38" rx="100" ry="24" fill="%s" %s/>'
            '<path d="M10 38 Q18 112 110 112 Q202 112 210 38 Q190 62 110 62 Q30 62 10 38 Z" fill="url(#b)" %s/>'
            % (shade(c, 0.55), S(6), S(6)))
    body += shine("M34 70 Q60 96 100 98")
    # Each bowl wears its own pattern: a paw, stars, dots, a heart, a bone, stripes.
    pat = i % 6
    if pat == 0:
        body += '<circle cx="150" cy="84" r="10" fill="#fff"/>' + "".join(
            '<circle cx="%d" cy="%d" r="5" fill="#fff"/>' % (150 + dx, 84 + dy) for dx, dy in ((-13, -12), (0, -17), (13, -12)))
    elif pat == 1:
        body += "".join('<path d="M%d 76 l4 9 l9 1 l-7 6 l2 9 l-8 -5 l-8 5 l2 -9 l-7 -6 l9 -1 Z" fill="#fff3a8"/>' % x
                        for x in (70, 110, 150))
    elif pat == 2:
        body += "".join('<circle cx="%d" cy="%d" r="7" fill="#fff" opacity="0.85"/>' % (x, 80 + (x // 40) % 2 * 12)
                        for x in range(50, 180, 26))
    elif pat == 3:
        body += '<path d="M110 100 q-30 -20 -18 -34 q10 -10 18 2 q8 -12 18 -2 q12 14 -18 34 Z" fill="#fff" %s/>' % S(3)
    elif pat == 4:
        body += ('<path d="M90 86 q-10 -12 4 -16 q10 -2 10 8 l14 0 q0 -10 10 -8 q14 4 4 16 q10 12 -4 16 q-10 2 -10 -8 '
                 'l-14 0 q0 10 -10 8 q-14 -4 -4 -16 Z" fill="#fff" %s/>' % S(3))
    else:
        body += "".join('<path d="M%d 70 L%d 104" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>'
                        % (x, x - 6) for x in range(50, 190, 28))
    write("bowl_%d" % i, svg(220, 120, body, defs))


# name, main colour, second colour, piece shape
FOODS = [("kibble", "#a0522d", "#d2884a", "bone"), ("biscuit", "#f0b562", "#ffe0a0", "star"),
         ("meat", "#c8464a", "#ff9e9e", "round"), ("fish", "#f4a460", "#ffd1a8", "fish"),
         ("veggie", "#3fae4f", "#ed8b00", "round"), ("treat", "#ff7fb6", "#fff3a8", "heart")]


def piece_shape(shape, c, cx, cy, k, gid):
    """One piece of food centred at (cx, cy), k its size (1 = 64 px)."""
    def tr(body):
        return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (cx, cy, k, body)
    if shape == "bone":
        b = ('<path d="M-14 -6 q-8 -16 -20 -8 q-10 8 2 14 q-12 6 -2 14 q12 8 20 -8 l28 0 q8 16 20 8 q10 -8 -2 -14 '
             'q12 -6 2 -14 q-12 -8 -20 8 Z" fill="url(#%s)" %s/>' % (gid, S(4)))
    elif shape == "star":
        pts = " L".join("%.1f %.1f" % ((26 if j % 2 == 0 else 12) * math.cos(-math.pi / 2 + j * math.pi / 5),
                                      (26 if j % 2 == 0 else 12) * math.sin(-math.pi / 2 + j * math.pi / 5)) for j in range(10))
        b = '<path d="M%s Z" fill="url(#%s)" %s/>' % (pts, gid, S(4))
    elif shape == "fish":
        b = ('<path d="M-24 0 q18 -20 40 0 l12 -12 l0 24 l-12 -12 q-22 20 -40 0 Z" fill="url(#%s)" %s/>'
             '<circle cx="-12" cy="-3" r="3" fill="%s"/>' % (gid, S(4), O))
    elif shape == "heart":
        b = '<path d="M0 22 q-34 -22 -22 -38 q12 -12 22 4 q10 -16 22 -4 q12 16 -22 38 Z" fill="url(#%s)" %s/>' % (gid, S(4))
    else:
        b = '<circle cx="0" cy="0" r="22" fill="url(#%s)" %s/>' % (gid, S(4))
    b += '<path d="M-10 -12 q6 -6 14 -6" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
    return tr(b)


def food(i):
    name, c, c2, shape = FOODS[i]
    defs = radial("f", shade(c, 1.3), shade(c, 0.8)) + radial("p", shade(c2, 1.2), shade(c2, 0.85))
    write("piece_%d" % i, svg(64, 64, piece_shape(shape, c2 if shape in ("round", "heart") else c, 32, 33, 0.82,
                                                  "p" if shape in ("round", "heart") else "f"), defs))
    # A heap in the bowl, as tall as what is left; pieces on top so that the food reads at a glance.
    for suffix, top, n in (("", 8, 7), ("_medium", 30, 4), ("_low", 50, 2)):
        body = ('<path d="M6 70 Q20 %d 85 %d Q150 %d 164 70 Q150 78 85 78 Q20 78 6 70 Z" fill="url(#f)" %s/>'
                % (top + 10, top, top + 10, S(5)))
        rnd = random.Random(i * 10 + n)
        spots = [(40, 60), (130, 60), (85, 50), (60, 44), (110, 42), (85, 28), (72, 62)][:n]
        for x, y in spots:
            y = max(y, top + 18)
            body += piece_shape(shape, c2, x + rnd.uniform(-4, 4), y, 0.55, "p")
        write("food_%d%s" % (i, suffix), svg(170, 80, body, defs))


# --- blankets --------------------------------------------------------------------------------------------

BLANKETS = [("#ff7fb6", "#ffd1e6"), ("#407ec9", "#9bcbeb"), ("#3fae4f", "#c8f4de"), ("#f1c400", "#fff3a8"),
            ("#b79ce8", "#e0d0ff"), ("#e4002b", "#ffffff")]


def blanket(i):
    a, b = BLANKETS[i]
    w, h = 460, 170
    body = '<rect x="8" y="8" width="%d" height="%d" rx="50" fill="%s" %s/>' % (w - 16, h - 16, b, S(6))
    if i in (0, 5):
        # Checks.
        for x in range(8, w - 8, 56):
            for y in range(8, h - 8, 52):
                if (x // 56 + y // 52) % 2 == 0:
                    body += '<rect x="%d" y="%d" width="56" height="52" fill="%s" opacity="0.75"/>' % (x, y, a)
        body = '<clipPath id="c"><rect x="8" y="8" width="%d" height="%d" rx="50"/></clipPath>' % (w - 16, h - 16) + \
               '<rect x="8" y="8" width="%d" height="%d" rx="50" fill="%s"/>' % (w - 16, h - 16, b) + \
               '<g clip-path="url(#c)">%s</g>' % body.split("/>", 1)[1] + \
               '<rect x="8" y="8" width="%d" height="%d" rx="50" fill="none" %s/>' % (w - 16, h - 16, S(6))
    elif i == 1:
        body += "".join('<path d="M%d 30 l8 16 l18 2 l-13 12 l4 18 l-17 -9 l-17 9 l4 -18 l-13 -12 l18 -2 Z" fill="%s"/>'
                        % (x, a) for x in range(70, 420, 80))
    elif i == 2:
        body += "".join('<path d="M30 %d Q130 %d 230 %d T430 %d" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
                        % (y, y - 24, y, y, a) for y in (55, 95, 135))
    elif i == 3:
        body += "".join('<circle cx="%d" cy="%d" r="14" fill="%s"/>' % (x, y, a)
                        for x in range(60, 420, 60) for y in (55, 115))
    else:
        body += "".join('<path d="M%d 100 q-30 -20 -18 -34 q10 -10 18 2 q8 -12 18 -2 q12 14 -18 34 Z" fill="%s"/>'
                        % (x, a) for x in range(70, 420, 80))
    body += '<rect x="22" y="22" width="%d" height="%d" rx="38" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="14 10" opacity="0.8"/>' % (w - 44, h - 44)
    text = svg(w, h, body)
    if i in (0, 5):
        # Drawn upright: the room turns it a quarter to lie under the puppy.
        text = svg(h, w, '<g transform="translate(%d 0) rotate(90)">%s</g>' % (h, body))
    write("blanket_%d" % i, text)


# --- toys -----------------------------------------------------------------------------------------------

def basketball(size=110):
    r = size / 2 - 5
    c = size / 2
    return svg(size, size, '<circle cx="%g" cy="%g" r="%g" fill="url(#g)" %s/>'
                           '<path d="M%g %g L%g %g M%g %g Q%g %g %g %g M%g %g Q%g %g %g %g" fill="none" %s/>%s'
               % (c, c, r, S(5), c, c - r, c, c + r, c - r, c, c, c - 20, c + r, c, c - r * 0.7, c - r * 0.7,
                  c - 10, c, c - r * 0.7, c + r * 0.7, S(4), shine("M%g %g Q%g %g %g %g" % (c - r * 0.6, c - r * 0.3, c - r * 0.5, c - r * 0.7, c - r * 0.1, c - r * 0.8), 5)),
               radial("g", "#ffb060", "#ed8b00"))


def footballsvg(size=110):
    c = size / 2
    r = size / 2 - 5
    pent = lambda cx, cy, rr: "M" + " L".join("%.1f %.1f" % (cx + rr * math.cos(-math.pi / 2 + k * 2 * math.pi / 5),
                                                             cy + rr * math.sin(-math.pi / 2 + k * 2 * math.pi / 5)) for k in range(5)) + " Z"
    body = '<circle cx="%g" cy="%g" r="%g" fill="url(#g)" %s/>' % (c, c, r, S(5))
    body += '<path d="%s" fill="%s"/>' % (pent(c, c, r * 0.3), O)
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        body += '<path d="%s" fill="%s"/>' % (pent(c + r * 0.78 * math.cos(a), c + r * 0.78 * math.sin(a), r * 0.2), O)
    body += shine("M%g %g Q%g %g %g %g" % (c - r * 0.6, c - r * 0.3, c - r * 0.5, c - r * 0.7, c - r * 0.1, c - r * 0.8), 5)
    return svg(size, size, body, radial("g", "#ffffff", "#d8dce8"))


def frog_svg():
    body = ('<ellipse cx="85" cy="100" rx="72" ry="44" fill="url(#g)" %s/>'
            '<circle cx="52" cy="48" r="26" fill="url(#g)" %s/><circle cx="118" cy="48" r="26" fill="url(#g)" %s/>'
            '<circle cx="52" cy="48" r="14" fill="#fff" %s/><circle cx="118" cy="48" r="14" fill="#fff" %s/>'
            '<circle cx="54" cy="50" r="8" fill="%s"/><circle cx="120" cy="50" r="8" fill="%s"/>'
            '<circle cx="57" cy="46" r="3" fill="#fff"/><circle cx="123" cy="46" r="3" fill="#fff"/>'
            '<path d="M58 98 Q85 118 112 98" fill="none" %s/>'
            '<ellipse cx="46" cy="106" rx="10" ry="6" fill="#ff9eb5" opacity="0.7"/><ellipse cx="124" cy="106" rx="10" ry="6" fill="#ff9eb5" opacity="0.7"/>'
            % (S(6), S(6), S(6), S(3), S(3), O, O, S(5)))
    body += shine("M30 86 Q44 66 70 62")
    return svg(170, 150, body, radial("g", "#b8f07f", "#3fae4f"))


def frog_hand_svg():
    return svg(50, 60, '<path d="M25 56 Q10 40 12 14 Q14 4 25 6 Q36 4 38 14 Q40 40 25 56 Z" fill="url(#g)" %s/>'
                       '<circle cx="16" cy="10" r="6" fill="#7fdc5a" %s/><circle cx="25" cy="6" r="6" fill="#7fdc5a" %s/><circle cx="34" cy="10" r="6" fill="#7fdc5a" %s/>'
               % (S(4), S(3), S(3), S(3)), radial("g", "#b8f07f", "#3fae4f"))


def horse_svg():
    body = ('<path d="M20 176 Q100 206 180 176" fill="none" stroke="#a0522d" stroke-width="14" stroke-linecap="round"/>'
            '<path d="M20 176 Q100 206 180 176" fill="none" %s/>'
            '<path d="M60 170 L70 120 M140 170 L130 120" stroke="#a0522d" stroke-width="14" stroke-linecap="round"/>'
            '<ellipse cx="100" cy="112" rx="62" ry="36" fill="url(#g)" %s/>'
            '<path d="M140 100 Q150 40 176 30 Q198 28 196 54 Q192 70 170 70 Q162 96 150 110 Z" fill="url(#g)" %s/>'
            '<path d="M150 40 Q140 60 142 96 Q132 70 138 44 Z" fill="#ff7fb6" %s/>'
            '<path d="M160 34 L164 14 L174 30" fill="#ffd1e6" %s/>'
            '<circle cx="178" cy="46" r="5" fill="%s"/><circle cx="179" cy="44" r="2" fill="#fff"/>'
            '<path d="M40 104 Q20 110 22 140" fill="none" stroke="#ff7fb6" stroke-width="12" stroke-linecap="round"/>'
            '<rect x="80" y="88" width="44" height="18" rx="8" fill="#407ec9" %s/>'
            % (S(4), S(6), S(6), S(4), S(4), O, S(4)))
    body += shine("M60 96 Q80 82 110 80")
    return svg(200, 200, body, radial("g", "#fff8e8", "#f4da40"))


def rope_svg():
    body = ""
    for x0, c in ((18, "#e4002b"), (182, "#407ec9")):
        body += ('<circle cx="%d" cy="50" r="28" fill="%s" %s/>' % (x0 + 10, c, S(5)) +
                 "".join('<path d="M%d %d l-10 14" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                         % (x0 + dx, 74, c) for dx in (0, 10, 20)))
    body += '<path d="M52 50 Q120 20 188 50" fill="none" stroke="#f4da40" stroke-width="18" stroke-linecap="round"/>'
    body += '<path d="M52 50 Q120 20 188 50" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="10 8"/>' % O
    return svg(240, 100, body)


def toy_icons():
    def icon(name, inner, w, h):
        k = min(100.0 / w, 84.0 / h)
        g = '<g transform="translate(%g %g) scale(%g)">%s</g>' % (60 - w * k / 2, 48 - h * k / 2, k, inner)
        write("toy_" + name, svg(120, 96, g.replace('id="g"', 'id="g%s"' % name).replace("url(#g)", "url(#g%s)" % name)))

    def inner(text):
        d = text.split("<defs>", 1)[1].split("</defs>", 1)
        return "<defs>%s</defs>%s" % (d[0], d[1].rsplit("</svg>", 1)[0])
    icon("rope", inner(rope_svg()), 240, 100)
    icon("basketball", inner(basketball()), 110, 110)
    icon("football", inner(footballsvg()), 110, 110)
    icon("frog", inner(frog_svg()), 170, 150)
    icon("horse", inner(horse_svg()), 200, 200)


def rig(name, parts, bones, slots, atts, animations, w, h):
    for file, text in parts.items():
        write("%s/%s" % (name, file[:-4]), text)
    skel = {"name": name.capitalize(), "width": w, "height": h, "bones": bones, "slots": slots, "attachments": atts,
            "animations": animations}
    with open(os.path.join(OUT, name, "skeleton.json"), "w") as f:
        json.dump(skel, f, indent=1)
        f.write("\n")


HIDDEN, SHOWN = "ffffff00", "ffffffff"


def visible(slots, *keys):
    """The slots' colour over an animation: keys of (time, shown?)."""
    return {s: {"color": tint(*[(t, SHOWN if on else HIDDEN) for t, on in keys])} for s in slots}


def hide(slot_list):
    for s in slot_list:
        s["color"] = HIDDEN
    return slot_list


def ball_rig():
    d = REL + "ball/"
    bones = [bone("root"), bone("ball", "root", 0, 55)]
    slots = hide([slot("ball", "ball", "basketball")])
    atts = {"basketball": att(d + "basketball.svg", 110, 110), "football": att(d + "football.svg", 110, 110)}
    bounce = [(0, 0, 420), (0.35, 0, 0)]
    for k, hgt in enumerate((160, 90, 40, 12)):
        t0 = 0.35 + k * 0.42
        bounce += [(t0 + 0.21, 0, hgt), (t0 + 0.42, 0, 0)]
    end = bounce[-1][0]
    basket = anim(end, {"ball": {"translate": move(*bounce), "scale": scale(
        (0, 1, 1), (0.33, 1, 1), (0.36, 1.15, 0.8), (0.42, 1, 1), (end, 1, 1))}},
        dict(visible(["ball"], (0, True)), ball={"attachment": show((0, "basketball")),
                                                "color": tint((0, SHOWN))}))
    foot = anim(1.6, {"ball": {"translate": move((0, -300, 0), (0.5, 0, 0), (0.8, 60, 30), (1.1, 0, 0), (1.6, 0, 0)),
                               "rotate": rot((0, 720), (0.5, 0), (0.8, -120), (1.1, 0), curve="linear")}},
                {"ball": {"attachment": show((0, "football")), "color": tint((0, SHOWN))}})
    rig("ball", {"basketball.svg": basketball(), "football.svg": footballsvg()}, bones, slots, atts,
        {"basketball": basket, "football": foot}, 110, 110)


def in_out(slot_names, body_bone):
    come = anim(0.6, {body_bone: {"translate": move((0, 0, -120), (0.4, 0, 20), (0.6, 0, 0)),
                                  "scale": scale((0, 0.4, 0.4), (0.4, 1.1, 1.1), (0.6, 1, 1))}},
                visible(slot_names, (0, True)))
    leave = anim(0.5, {body_bone: {"translate": move((0, 0, 0), (0.2, 0, 30), (0.5, 0, -140)),
                                   "scale": scale((0, 1, 1), (0.5, 0.3, 0.3))}},
                 visible(slot_names, (0, True), (0.45, True), (0.5, False)))
    return come, leave


def frog_rig():
    d = REL + "frog/"
    bones = [bone("root"), bone("body", "root"), bone("hand_l", "body", -60, 60, 20), bone("hand_r", "body", 60, 60, -20)]
    slots = hide([slot("hand_l", "hand_l", "hand"), slot("hand_r", "hand_r", "hand"), slot("body", "body", "body")])
    atts = {"body": att(d + "body.svg", 170, 150, 0, 0, (0.5, 0)), "hand": att(d + "hand.svg", 50, 60, 0, 0, (0.5, 0.1))}
    names = ["hand_l", "hand_r", "body"]
    come, leave = in_out(names, "body")
    wave = anim(1.2, {"body": {"translate": move((0, 0, 0), (0.2, 0, 60), (0.4, 0, 0), (0.6, 0, 40), (0.8, 0, 0), (1.2, 0, 0)),
                               "scale": scale((0, 1, 1), (0.1, 1.1, 0.85), (0.2, 0.95, 1.08), (0.4, 1.1, 0.9), (0.5, 1, 1), (1.2, 1, 1))},
                      "hand_r": {"rotate": rot((0, 0), (0.2, -110), (0.4, -80), (0.6, -110), (0.8, -80), (1.0, -110), (1.2, 0))}},
                visible(names, (0, True)))
    rig("frog", {"body.svg": frog_svg(), "hand.svg": frog_hand_svg()}, bones, slots, atts,
        {"in": come, "out": leave, "wave": wave}, 170, 180)


def horse_rig():
    d = REL + "horse/"
    bones = [bone("root"), bone("body", "root", 0, 0)]
    slots = hide([slot("body", "body", "body")])
    atts = {"body": att(d + "body.svg", 200, 200, 0, 0, (0.5, 0.02))}
    come, leave = in_out(["body"], "body")
    rock = [(0, 0)] + [(0.25 + 0.3 * k, 12 if k % 2 == 0 else -12) for k in range(5)] + [(1.8, 0)]
    wave = anim(1.8, {"body": {"rotate": rot(*rock)}}, visible(["body"], (0, True)))
    rig("horse", {"body.svg": horse_svg()}, bones, slots, atts, {"in": come, "out": leave, "wave": wave}, 200, 200)


def rope_rig():
    d = REL + "rope/"
    bones = [bone("root"), bone("rope", "root", 0, 40)]
    slots = hide([slot("rope", "rope", "rope")])
    atts = {"rope": att(d + "rope.svg", 240, 100)}
    action = anim(1.4, {"rope": {"translate": move((0, 0, -100), (0.3, 0, 40), (0.5, 0, 0), (0.8, 0, 20), (1.0, 0, 0), (1.4, 0, 0)),
                                 "rotate": rot((0, -30), (0.3, 10), (0.55, -12), (0.8, 8), (1.05, -4), (1.4, 0)),
                                 "scale": scale((0, 0.5, 0.5), (0.3, 1.05, 1.05), (0.5, 1, 1), (1.4, 1, 1))}},
                  visible(["rope"], (0, True)))
    _, leave = in_out(["rope"], "rope")
    rig("rope", {"rope.svg": rope_svg()}, bones, slots, atts, {"action": action, "out": leave}, 240, 140)


def mini_ball():
    write("mini_ball", basketball(48).replace('r="0.8"', 'r="0.8"'))


# --- panel, tabs, buttons --------------------------------------------------------------------------------

def panel():
    write("panel_items", svg(170, 612, '<rect x="5" y="5" width="160" height="602" rx="40" fill="#c8f4de" %s/>'
                                       '<rect x="16" y="16" width="138" height="580" rx="30" fill="#ffffff" opacity="0.7"/>' % S(6)))
    write("connector", svg(150, 112, '<path d="M56 6 L144 6 L144 106 L56 106 Q6 106 6 56 Q6 6 56 6 Z" fill="#40c1ac" %s/>' % S(6)))


def tabs():
    circle = ('<circle cx="60" cy="60" r="54" fill="url(#t)" %s/>' % S(6)) + shine("M28 36 Q44 16 70 14")
    defs = radial("t", "#ffffff", "#fff3a8")
    bowl_icon = ('<ellipse cx="60" cy="56" rx="40" ry="10" fill="#8a1020" %s/>'
                 '<path d="M20 56 Q24 92 60 92 Q96 92 100 56 Q90 66 60 66 Q30 66 20 56 Z" fill="#e4002b" %s/>' % (S(4), S(4)))
    food_icon = (bowl_icon + '<path d="M26 56 Q40 30 60 32 Q80 30 94 56 Q80 64 60 64 Q40 64 26 56 Z" fill="#d2884a" %s/>'
                 '<circle cx="48" cy="46" r="7" fill="#a0522d"/><circle cx="68" cy="42" r="7" fill="#a0522d"/>' % S(4))
    toys_icon = '<g transform="translate(22 22) scale(0.69)">%s</g>' % basketball().split("</defs>\n", 1)[1].rsplit("</svg>", 1)[0].replace("url(#g)", "url(#tb)")
    blanket_icon = ('<rect x="20" y="34" width="80" height="54" rx="14" fill="#ffd1e6" %s/>'
                    '<path d="M20 52 L100 52 M20 70 L100 70 M46 34 L46 88 M74 34 L74 88" stroke="#ff7fb6" stroke-width="6"/>'
                    '<rect x="20" y="34" width="80" height="54" rx="14" fill="none" %s/>' % (S(4), S(4)))
    extra = radial("tb", "#ffb060", "#ed8b00")
    for name, icon in (("bowl", bowl_icon), ("food", food_icon), ("toys", toys_icon), ("blanket", blanket_icon)):
        write("tab_" + name, svg(120, 120, circle + icon, defs + extra))


def home_button():
    body = ('<circle cx="64" cy="64" r="56" fill="url(#g)" %s/>' % S(6) + shine("M30 36 Q46 20 68 18") +
            '<path d="M64 30 L100 60 L90 60 L90 94 L38 94 L38 60 L28 60 Z" fill="#ffffff" %s/>'
            '<rect x="56" y="70" width="16" height="24" rx="4" fill="#ff7fb6" %s/>' % (S(5), S(4)))
    write("btn_home", svg(128, 128, body, radial("g", "#b8f07f", "#009639")))


def main():
    os.makedirs(OUT, exist_ok=True)
    room()
    for i in range(6):
        bowl(i)
        food(i)
        blanket(i)
    toy_icons()
    ball_rig()
    frog_rig()
    horse_rig()
    rope_rig()
    mini_ball()
    panel()
    tabs()
    home_button()


if __name__ == "__main__":
    main()
