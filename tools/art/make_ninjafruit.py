#!/usr/bin/env python3
"""Writes the fruit-slicing art: the seven fruits whole and cut, the kitchen, the shop shelf and its
marks, the mixer, the glasses, and the three special effects (pineapple splash, dragon, palm tree).

  python3 tools/art/make_ninjafruit.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "minigames", "ninjafruit", "art")
PLUM = "#3b2a4a"


def svg(w, h, body, vb=None):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%d" height="%d">\n'
            '  <g stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">\n    %s\n  </g>\n</svg>\n'
            % (vb or "0 0 %d %d" % (w, h), w, h, PLUM, "\n    ".join(body)))


SHINE = '<ellipse cx="40" cy="40" rx="9" ry="14" fill="#fff" opacity="0.5" stroke="none" transform="rotate(30 40 40)"/>'

# Fruit ids: 0 strawberry, 1 watermelon, 2 orange, 3 coconut, 4 banana, 5 dragon fruit, 6 pineapple.
WHOLE = [
    ['<path d="M60 110 C 24 90, 14 50, 28 36 C 40 26, 52 32, 60 36 C 68 32, 80 26, 92 36 C 106 50, 96 90, 60 110 Z" fill="#e4002b"/>',
     '<path d="M36 34 L48 20 L60 30 L72 20 L84 34 L60 42 Z" fill="#3fae4f"/>',
     '<g fill="#fff3a8" stroke="none">' + "".join('<ellipse cx="%d" cy="%d" rx="2.5" ry="4"/>' % p for p in
                                                 [(44, 56), (60, 52), (76, 56), (50, 72), (70, 72), (60, 88), (40, 70), (80, 70)]) + '</g>'],
    ['<ellipse cx="60" cy="60" rx="54" ry="44" fill="#009639"/>',
     '<path d="M20 40 Q60 30 100 40 M14 60 Q60 50 106 60 M20 80 Q60 70 100 80" fill="none" stroke="#046a38" stroke-width="7"/>', SHINE],
    ['<circle cx="60" cy="62" r="46" fill="#ed8b00"/>', '<path d="M60 16 C 62 10, 70 6, 76 8" fill="none"/>',
     '<path d="M62 16 C 74 4, 90 8, 92 14 C 82 22, 70 22, 62 16 Z" fill="#3fae4f"/>', SHINE],
    ['<circle cx="60" cy="62" r="46" fill="#8a5a2b"/>', '<circle cx="48" cy="44" r="5" fill="%s" stroke="none"/><circle cx="64" cy="40" r="5" fill="%s" stroke="none"/><circle cx="58" cy="56" r="5" fill="%s" stroke="none"/>' % (PLUM, PLUM, PLUM),
     '<path d="M30 80 Q40 86 46 80 M72 90 Q80 94 88 88" fill="none" stroke="#5a3a1a" stroke-width="4"/>'],
    ['<path d="M20 30 C 14 70, 40 104, 96 100 C 108 98, 108 90, 98 88 C 58 88, 38 66, 34 28 C 32 20, 22 20, 20 30 Z" fill="#f4da40"/>',
     '<path d="M22 30 L26 16 L34 18 L32 30 Z" fill="#8a5a2b"/>', '<path d="M40 44 C 46 68, 62 82, 90 90" fill="none" stroke="#ed8b00" stroke-width="4"/>'],
    ['<path d="M60 14 C 100 14, 110 60, 100 84 C 90 106, 30 106, 20 84 C 10 60, 20 14, 60 14 Z" fill="#ff3f8e"/>',
     '<g fill="#3fae4f"><path d="M30 40 L10 34 L26 54 Z"/><path d="M90 40 L110 34 L94 54 Z"/><path d="M36 80 L16 88 L40 92 Z"/><path d="M84 80 L104 88 L80 92 Z"/><path d="M60 14 L52 2 L68 2 Z"/></g>', SHINE],
    ['<ellipse cx="60" cy="74" rx="36" ry="42" fill="#f1c400"/>',
     '<path d="M32 54 L88 110 M88 54 L32 110 M26 80 L60 46 L94 80 M40 104 L60 84 L80 104" fill="none" stroke="#ed8b00" stroke-width="4"/>',
     '<path d="M60 34 L44 4 L56 20 L60 0 L64 20 L76 4 Z" fill="#009639"/>'],
]
# Cut faces: the left half of each fruit, its flesh showing.
CUT = [
    ['<path d="M60 110 C 24 90, 14 50, 28 36 C 40 26, 52 32, 60 36 Z" fill="#e4002b"/>', '<path d="M60 104 C 32 88, 26 54, 36 42 C 46 36, 54 40, 60 42 Z" fill="#ff7fb6" stroke="none"/>'],
    ['<path d="M60 16 C 30 16, 6 36, 6 60 C 6 84, 30 104, 60 104 Z" fill="#009639"/>', '<path d="M60 24 C 34 24, 14 40, 14 60 C 14 80, 34 96, 60 96 Z" fill="#e4002b" stroke="none"/>',
     '<g fill="%s" stroke="none"><ellipse cx="36" cy="50" rx="3" ry="5"/><ellipse cx="46" cy="70" rx="3" ry="5"/><ellipse cx="30" cy="72" rx="3" ry="5"/><ellipse cx="50" cy="40" rx="3" ry="5"/></g>' % PLUM],
    ['<path d="M60 16 C 34 16, 14 38, 14 62 C 14 86, 34 108, 60 108 Z" fill="#ed8b00"/>', '<path d="M60 24 C 38 24, 22 42, 22 62 C 22 82, 38 100, 60 100 Z" fill="#fff3a8" stroke="none"/>',
     '<path d="M60 62 L28 50 M60 62 L26 70 M60 62 L40 32 M60 62 L40 92" fill="none" stroke="#ed8b00" stroke-width="3"/>'],
    ['<path d="M60 16 C 34 16, 14 38, 14 62 C 14 86, 34 108, 60 108 Z" fill="#8a5a2b"/>', '<path d="M60 26 C 38 26, 24 42, 24 62 C 24 82, 38 98, 60 98 Z" fill="#ffffff" stroke="none"/>'],
    ['<path d="M20 30 C 14 70, 40 104, 96 100 C 100 96, 98 92, 94 92 C 56 90, 36 66, 32 28 Z" fill="#f4da40"/>', '<path d="M28 36 C 28 66, 46 86, 86 92" fill="none" stroke="#fff3a8" stroke-width="8"/>'],
    ['<path d="M60 14 C 30 14, 16 50, 20 84 C 28 104, 50 106, 60 106 Z" fill="#ff3f8e"/>', '<path d="M60 24 C 36 24, 26 54, 28 80 C 34 96, 50 98, 60 98 Z" fill="#ffffff" stroke="none"/>',
     '<g fill="%s" stroke="none"><circle cx="40" cy="50" r="2.5"/><circle cx="50" cy="66" r="2.5"/><circle cx="38" cy="78" r="2.5"/><circle cx="52" cy="40" r="2.5"/><circle cx="46" cy="88" r="2.5"/></g>' % PLUM],
    ['<path d="M60 32 C 36 32, 24 54, 24 74 C 24 96, 40 116, 60 116 Z" fill="#f1c400"/>', '<path d="M60 40 C 40 40, 32 58, 32 74 C 32 92, 44 108, 60 108 Z" fill="#fff3a8" stroke="none"/>'],
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, parts in enumerate(WHOLE):
        open(os.path.join(OUT, "fruit_%d.svg" % i), "w").write(svg(120, 120, parts))
    for i, parts in enumerate(CUT):
        open(os.path.join(OUT, "cut_%d.svg" % i), "w").write(svg(120, 120, parts))
    open(os.path.join(OUT, "kitchen.svg"), "w").write(svg(1334, 750, [
        '<rect x="-10" y="-10" width="1354" height="500" fill="#ffd1e6" stroke="none"/>',
        '<g fill="none" stroke="#ffb3d0" stroke-width="4">' + "".join('<path d="M%d 0 L%d 490"/>' % (x, x) for x in range(0, 1334, 111)) +
        "".join('<path d="M0 %d L1334 %d"/>' % (y, y) for y in range(0, 490, 111)) + '</g>',
        '<rect x="-10" y="490" width="1354" height="40" fill="#b79ce8"/>',
        '<rect x="-10" y="530" width="1354" height="230" fill="#e0d0ff"/>',
        # A round window with a cloud in its sky, clear of the back button (top left).
        '<circle cx="420" cy="190" r="70" fill="#c9ecff" stroke-width="8"/>'
        '<path d="M384 214 Q380 192 402 192 Q408 172 430 180 Q450 172 456 194 Q472 198 466 214 Z" fill="#ffffff" stroke-width="4"/>'
        '<path d="M420 120 L420 260 M350 190 L490 190" fill="none" stroke-width="8"/>',
        # The menu board over the counter, in the middle where the star counter (top right) never is:
        # a milkshake between two hearts.
        '<rect x="567" y="110" width="200" height="150" rx="20" fill="#fff3a8"/>'
        '<path d="M640 150 L694 150 L686 232 L648 232 Z" fill="#ff7fb6"/>'
        '<path d="M640 150 C 640 134, 694 134, 694 150 Z" fill="#ffffff"/>'
        '<path d="M672 140 L690 118" fill="none" stroke="#e4002b" stroke-width="6"/>'
        '<path d="M610 194 C 592 182, 598 168, 610 178 C 622 168, 628 182, 610 194 Z" fill="#e4002b" stroke-width="3"/><path d="M724 194 C 706 182, 712 168, 724 178 C 736 168, 742 182, 724 194 Z" fill="#e4002b" stroke-width="3"/>']))
    open(os.path.join(OUT, "shelf.svg"), "w").write(svg(1240, 260, [
        '<rect x="6" y="6" width="1228" height="248" rx="40" fill="#fff3a8"/>', '<rect x="20" y="190" width="1200" height="40" rx="20" fill="#ed8b00" opacity="0.5" stroke="none"/>']))
    open(os.path.join(OUT, "slot.svg"), "w").write(svg(150, 190, [
        '<rect x="5" y="5" width="140" height="180" rx="30" fill="#ffffff"/>', '<rect x="20" y="136" width="110" height="40" rx="20" fill="#ffd1e6" stroke="none"/>']))
    open(os.path.join(OUT, "check.svg"), "w").write(svg(80, 80, [
        '<circle cx="40" cy="40" r="34" fill="#3fae4f"/>', '<path d="M22 40 L36 54 L60 26" fill="none" stroke="#fff" stroke-width="9"/>']))
    mixer = ['<path d="M70 40 L190 40 L170 220 L90 220 Z" fill="#c8f4de" opacity="0.9"/>',
             '<path d="M80 150 L180 150 L170 220 L90 220 Z" fill="#ff7fb6" stroke="none" opacity="0.9"/>',
             '<path d="M70 40 L190 40 L170 220 L90 220 Z" fill="none"/>',
             '<rect x="60" y="20" width="140" height="26" rx="12" fill="#407ec9"/>',
             '<path d="M190 70 C 230 70, 230 180, 178 180" fill="none" stroke-width="10"/>',
             '<path d="M60 220 L200 220 L220 330 L40 330 Z" fill="#407ec9"/>',
             '<circle cx="130" cy="276" r="24" fill="#f4da40"/>', '<ellipse cx="100" cy="90" rx="10" ry="30" fill="#fff" opacity="0.6" stroke="none"/>']
    open(os.path.join(OUT, "mixer.svg"), "w").write(svg(260, 340, mixer))
    glass = ['<path d="M20 30 L100 30 L88 170 L32 170 Z" fill="#ff7fb6"/>', '<path d="M20 30 C 20 10, 100 10, 100 30 Z" fill="#fff"/>',
             '<path d="M70 22 L96 -10" fill="none" stroke="#e4002b" stroke-width="8"/>', '<circle cx="60" cy="14" r="9" fill="#e4002b"/>',
             '<ellipse cx="40" cy="90" rx="6" ry="40" fill="#fff" opacity="0.5" stroke="none"/>']
    open(os.path.join(OUT, "glass_full.svg"), "w").write(svg(120, 190, glass, "0 -15 120 190"))
    open(os.path.join(OUT, "stain.svg"), "w").write(svg(520, 520, [
        '<path d="M260 60 C 300 120, 380 40, 380 120 C 380 180, 480 170, 440 240 C 410 290, 480 350, 400 380 C 340 400, 350 480, 280 450 C 220 430, 180 500, 150 430 C 130 380, 40 400, 70 330 C 90 280, 20 230, 90 200 C 150 180, 110 90, 180 100 C 220 110, 230 40, 260 60 Z" fill="#f4da40" opacity="0.9"/>',
        '<circle cx="470" cy="90" r="22" fill="#f4da40"/><circle cx="60" cy="470" r="18" fill="#f4da40"/><circle cx="470" cy="460" r="14" fill="#f4da40"/>']))
    open(os.path.join(OUT, "dragon.svg"), "w").write(svg(360, 260, [
        '<path d="M40 150 C 10 150, 0 110, 30 110 C 60 110, 80 140, 110 140" fill="#3fae4f"/>',
        '<path d="M150 110 C 150 40, 210 10, 240 60 C 220 60, 200 80, 200 110 Z" fill="#7fdc5a"/>',
        '<ellipse cx="170" cy="150" rx="80" ry="56" fill="#3fae4f"/>', '<ellipse cx="170" cy="170" rx="50" ry="30" fill="#fff3a8" stroke="none"/>',
        '<circle cx="270" cy="110" r="52" fill="#3fae4f"/>', '<path d="M250 64 L258 36 L272 62 M286 64 L300 40 L304 70" fill="#f1c400"/>',
        '<circle cx="288" cy="100" r="9" fill="%s" stroke="none"/><circle cx="291" cy="97" r="3" fill="#fff" stroke="none"/>' % PLUM,
        '<path d="M300 130 Q312 138 320 128" fill="none" stroke-width="4"/>', '<circle cx="262" cy="128" r="9" fill="#ff9eb5" opacity="0.7" stroke="none"/>',
        '<path d="M130 200 L124 236 M200 200 L206 236" fill="none" stroke-width="14"/>']))
    palm = ['<path d="M240 600 C 230 450, 250 300, 300 200 L330 210 C 290 300, 270 450, 290 600 Z" fill="#8a5a2b"/>',
            '<g fill="#3fae4f"><path d="M310 200 C 240 130, 140 150, 80 220 C 160 190, 240 200, 310 200 Z"/>'
            '<path d="M310 200 C 300 110, 220 50, 140 60 C 210 90, 270 140, 310 200 Z"/>'
            '<path d="M310 200 C 350 120, 440 100, 500 140 C 420 140, 360 160, 310 200 Z"/>'
            '<path d="M310 200 C 390 190, 470 240, 490 310 C 430 260, 370 230, 310 200 Z"/></g>',
            '<circle cx="300" cy="220" r="20" fill="#8a5a2b"/><circle cx="326" cy="226" r="20" fill="#8a5a2b"/>']
    open(os.path.join(OUT, "palm.svg"), "w").write(svg(560, 600, palm))


if __name__ == "__main__":
    main()
