#!/usr/bin/env python3
"""Writes the animal-sounds art: one round face for each animal (the answer buttons), the button's
plate and the speaker button that plays the sound again.

  python3 tools/art/make_wildsounds.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "minigames", "wildsounds", "art")
PLUM = "#3b2a4a"

EYES = ('<circle cx="82" cy="100" r="11" fill="%s" stroke="none"/><circle cx="138" cy="100" r="11" fill="%s" stroke="none"/>'
        '<circle cx="86" cy="96" r="4" fill="#fff" stroke="none"/><circle cx="142" cy="96" r="4" fill="#fff" stroke="none"/>' % (PLUM, PLUM))
CHEEKS = '<circle cx="62" cy="128" r="11" fill="#ff9eb5" opacity="0.65" stroke="none"/><circle cx="158" cy="128" r="11" fill="#ff9eb5" opacity="0.65" stroke="none"/>'
SMILE = '<path d="M98 146 Q110 156 122 146" fill="none" stroke-width="5"/>'


def head(colour, rx=78, ry=74, cy=112):
    return '<ellipse cx="110" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (cy, rx, ry, colour)


def ears(colour, kind="round", inner="#ffd1e6"):
    if kind == "round":
        return ('<circle cx="46" cy="52" r="26" fill="%s"/><circle cx="174" cy="52" r="26" fill="%s"/>'
                '<circle cx="46" cy="52" r="12" fill="%s" stroke="none"/><circle cx="174" cy="52" r="12" fill="%s" stroke="none"/>'
                % (colour, colour, inner, inner))
    if kind == "pointy":
        return ('<path d="M40 80 L50 18 L92 50 Z" fill="%s"/><path d="M180 80 L170 18 L128 50 Z" fill="%s"/>'
                '<path d="M52 66 L56 36 L78 54 Z" fill="%s" stroke="none"/><path d="M168 66 L164 36 L142 54 Z" fill="%s" stroke="none"/>'
                % (colour, colour, inner, inner))
    if kind == "floppy":
        return ('<path d="M46 50 C 20 50, 8 110, 26 140 C 40 150, 56 110, 62 70 Z" fill="%s"/>'
                '<path d="M174 50 C 200 50, 212 110, 194 140 C 180 150, 164 110, 158 70 Z" fill="%s"/>' % (colour, colour))
    if kind == "side":
        return ('<ellipse cx="30" cy="96" rx="28" ry="14" fill="%s" transform="rotate(-20 30 96)"/>'
                '<ellipse cx="190" cy="96" rx="28" ry="14" fill="%s" transform="rotate(20 190 96)"/>' % (colour, colour))
    return ""


def snout(colour, nostrils=True, w=40, h=28, cy=140):
    s = '<ellipse cx="110" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (cy, w, h, colour)
    if nostrils:
        s += '<ellipse cx="98" cy="%d" rx="5" ry="7" fill="%s" stroke="none"/><ellipse cx="122" cy="%d" rx="5" ry="7" fill="%s" stroke="none"/>' % (cy, PLUM, cy, PLUM)
    return s


def beak(colour, wide=False):
    if wide:
        return '<path d="M74 132 C 90 118, 130 118, 146 132 C 130 150, 90 150, 74 132 Z" fill="%s"/><path d="M80 133 L140 133" fill="none" stroke-width="4"/>' % colour
    return '<path d="M96 124 L124 124 L110 150 Z" fill="%s"/>' % colour


def nose(colour="#ff7fb6"):
    return '<path d="M100 124 L120 124 L110 136 Z" fill="%s"/>' % colour


def whiskers():
    return ('<path d="M70 132 L36 124 M70 140 L36 144 M150 132 L184 124 M150 140 L184 144" fill="none" stroke-width="3.5"/>')


ANIMALS = {
    "cow": [ears("#ffffff", "side"), '<path d="M66 50 C 58 30, 60 18, 70 12 M154 50 C 162 30, 160 18, 150 12" fill="none" stroke="#ed8b00" stroke-width="10"/>',
            head("#ffffff"), '<ellipse cx="150" cy="78" rx="22" ry="18" fill="#3b2a4a" stroke="none"/><ellipse cx="64" cy="96" rx="14" ry="16" fill="#3b2a4a" stroke="none" opacity="0.9"/>',
            EYES, snout("#ffd1e6", cy=148, w=48, h=30), CHEEKS],
    "dog": [ears("#ed8b00", "floppy"), head("#f4da40"), snout("#fff3a8", False, 34, 26, 140), '<ellipse cx="110" cy="128" rx="14" ry="10" fill="%s"/>' % PLUM,
            EYES, CHEEKS, '<path d="M104 160 Q110 174 116 160 Z" fill="#ff7fb6"/>'],
    "cat": [ears("#b79ce8", "pointy"), head("#b79ce8"), EYES, nose(), whiskers(), CHEEKS, '<path d="M96 146 Q103 152 110 144 Q117 152 124 146" fill="none" stroke-width="4"/>'],
    "duck": [head("#f4da40", 76, 76, 108), '<path d="M100 36 C 96 20, 110 14, 116 30" fill="#f4da40"/>', EYES, beak("#ed8b00", True), CHEEKS],
    "sheep": ['<g fill="#ffffff">' + "".join('<circle cx="%d" cy="%d" r="26"/>' % (x, y) for x, y in
                                              [(60, 60), (94, 40), (128, 40), (160, 60), (176, 96), (44, 96), (60, 136), (160, 136), (110, 170)]) + '</g>',
              ears("#5b4a7a", "side"), '<ellipse cx="110" cy="116" rx="54" ry="60" fill="#5b4a7a"/>',
              EYES.replace(PLUM, "#fff").replace('r="4" fill="#fff"', 'r="4" fill="%s"' % PLUM), '<path d="M98 150 Q110 158 122 150" fill="none" stroke="#fff" stroke-width="5"/>'],
    "bird": ['<path d="M100 40 C 92 20, 112 10, 116 34 C 124 14, 140 24, 124 42" fill="#e4002b"/>', head("#e4002b", 74, 72, 114), '<ellipse cx="110" cy="140" rx="44" ry="32" fill="#ffd1e6" stroke="none"/>', EYES, beak("#f1c400"), CHEEKS],
    "frog": ['<circle cx="68" cy="60" r="30" fill="#3fae4f"/><circle cx="152" cy="60" r="30" fill="#3fae4f"/>', head("#3fae4f", 84, 64, 124),
             '<circle cx="68" cy="60" r="16" fill="#fff"/><circle cx="152" cy="60" r="16" fill="#fff"/><circle cx="70" cy="62" r="8" fill="%s" stroke="none"/><circle cx="154" cy="62" r="8" fill="%s" stroke="none"/>' % (PLUM, PLUM),
             '<path d="M62 132 Q110 170 158 132" fill="none" stroke-width="6"/>', CHEEKS],
    "owl": ['<path d="M40 70 L44 22 L86 48 Z M180 70 L176 22 L134 48 Z" fill="#ed8b00"/>', head("#ed8b00", 80, 78, 116),
            '<circle cx="80" cy="100" r="30" fill="#fff3a8"/><circle cx="140" cy="100" r="30" fill="#fff3a8"/>', EYES, beak("#f1c400"),
            '<path d="M74 156 Q92 148 110 156 Q128 148 146 156" fill="none" stroke-width="4"/>'],
    "pig": [ears("#ff7fb6", "pointy", "#ffd1e6"), head("#ffb3d0"), snout("#ff7fb6", True, 32, 22, 136), EYES, CHEEKS, '<path d="M98 164 Q110 172 122 164" fill="none" stroke-width="5"/>'],
    "horse": ['<path d="M58 54 L66 14 L92 42 Z M162 54 L154 14 L128 42 Z" fill="#ed8b00"/>', '<path d="M80 24 C 100 4, 130 8, 140 34 L120 48 L96 44 Z" fill="#3b2a4a"/>',
              '<ellipse cx="110" cy="106" rx="64" ry="76" fill="#ed8b00"/>', snout("#fff3a8", True, 50, 34, 150), EYES, CHEEKS],
    "lion": ['<g fill="#ed8b00">' + "".join('<circle cx="%d" cy="%d" r="30"/>' % (x, y) for x, y in
                                            [(110, 30), (160, 46), (190, 96), (178, 150), (140, 186), (80, 186), (42, 150), (30, 96), (60, 46)]) + '</g>',
             head("#f4da40", 70, 68, 112), ears("#f4da40", "round", "#ed8b00").replace('cy="52"', 'cy="62"').replace('cx="46"', 'cx="58"').replace('cx="174"', 'cx="162"'),
             head("#f4da40", 70, 66, 114).replace('fill="#f4da40"', 'fill="#f4da40" stroke="none"'), EYES, snout("#fff3a8", False, 34, 24, 142), nose("#3b2a4a"), whiskers()],
    "elephant": ['<path d="M40 60 C 0 70, 4 150, 44 150 C 64 150, 70 110, 66 80 Z M180 60 C 220 70, 216 150, 176 150 C 156 150, 150 110, 154 80 Z" fill="#9bcbeb"/>',
                 head("#9bcbeb", 70, 72, 104), '<path d="M96 120 C 92 160, 96 196, 122 204 C 134 206, 136 192, 126 188 C 116 184, 122 156, 124 120 Z" fill="#9bcbeb"/>',
                 EYES, CHEEKS],
    "monkey": [ears("#ed8b00", "round", "#ffd1e6").replace('cy="52"', 'cy="106"').replace('cx="46"', 'cx="32"').replace('cx="174"', 'cx="188"'),
               head("#ed8b00", 76, 78, 112), '<path d="M110 84 C 94 60, 50 70, 54 110 C 56 150, 84 176, 110 176 C 136 176, 164 150, 166 110 C 170 70, 126 60, 110 84 Z" fill="#ffd1e6"/>',
               EYES, '<ellipse cx="102" cy="128" rx="4" ry="3" fill="%s" stroke="none"/><ellipse cx="118" cy="128" rx="4" ry="3" fill="%s" stroke="none"/>' % (PLUM, PLUM),
               '<path d="M88 146 Q110 166 132 146" fill="none" stroke-width="5"/>'],
}


# Animals drawn past the 220 square (the lion's mane) get a wider view, so that nothing is cut.
VIEWBOX = {"lion": "-8 -8 236 236"}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, parts in ANIMALS.items():
        with open(os.path.join(OUT, "animal_%s.svg" % name), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="220" height="220">\n'
                    '  <g stroke="%s" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">\n    %s\n  </g>\n</svg>\n'
                    % (VIEWBOX.get(name, "0 0 220 220"), PLUM, "\n    ".join(parts)))
    with open(os.path.join(OUT, "button.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 260 260" width="260" height="260">\n'
                '  <defs><radialGradient id="g" cx="0.35" cy="0.3" r="0.9"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#c8f4de"/></radialGradient></defs>\n'
                '  <circle cx="130" cy="136" r="118" fill="#00b3a3" stroke="%s" stroke-width="6"/>\n'
                '  <circle cx="130" cy="126" r="118" fill="url(#g)" stroke="%s" stroke-width="6"/>\n</svg>\n' % (PLUM, PLUM))
    with open(os.path.join(OUT, "btn_sound.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160" width="128" height="128">\n'
                '  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9bcbeb"/><stop offset="1" stop-color="#407ec9"/></linearGradient></defs>\n'
                '  <circle cx="80" cy="86" r="70" fill="#0033a0" stroke="%s" stroke-width="6"/>\n'
                '  <circle cx="80" cy="78" r="70" fill="url(#g)" stroke="%s" stroke-width="6"/>\n'
                '  <g fill="#fff" stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">\n'
                '    <path d="M38 64 L58 64 L82 42 L82 114 L58 92 L38 92 Z"/>\n'
                '    <path d="M96 58 Q108 78 96 98 M108 46 Q128 78 108 110" fill="none" stroke="#fff" stroke-width="8"/>\n'
                '  </g>\n</svg>\n' % (PLUM, PLUM, PLUM))


if __name__ == "__main__":
    main()
