#!/usr/bin/env python3
"""Writes the connect-the-pairs art: each picture in colour and as its shadow (the partner), the
plate behind a picture, the connection dot and the shutter.

  python3 tools/art/make_bonding.py
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "minigames", "bonding", "art")
PLUM = "#3b2a4a"
SHADOW = "#5b4a7a"

# Each picture: (name, body, details). body: (svg element with {fill}, colour) drawn in both forms;
# details: elements drawn only on the coloured picture (faces, highlights).
PICTURES = [
    ("apple", [('<path d="M60 34 C 30 18, 10 48, 22 78 C 32 102, 50 106, 60 98 C 70 106, 88 102, 98 78 C 110 48, 90 18, 60 34 Z" fill="{fill}"/>', "#e4002b"),
               ('<path d="M60 34 C 58 24, 60 16, 66 10" fill="none" stroke-width="7"/>', None),
               ('<path d="M64 26 C 74 12, 92 14, 96 20 C 86 30, 72 32, 64 26 Z" fill="{fill}"/>', "#3fae4f")],
     ['<ellipse cx="38" cy="52" rx="8" ry="14" fill="#fff" opacity="0.5" stroke="none"/>']),
    ("star", [('<path d="M60 8 L74 42 L110 44 L82 67 L92 103 L60 83 L28 103 L38 67 L10 44 L46 42 Z" fill="{fill}"/>', "#f1c400")],
     ['<circle cx="50" cy="56" r="5" fill="%s" stroke="none"/><circle cx="70" cy="56" r="5" fill="%s" stroke="none"/>' % (PLUM, PLUM),
      '<path d="M52 70 Q60 77 68 70" fill="none" stroke-width="4"/>']),
    ("heart", [('<path d="M60 104 C 20 76, 8 54, 14 36 C 20 18, 46 14, 60 36 C 74 14, 100 18, 106 36 C 112 54, 100 76, 60 104 Z" fill="{fill}"/>', "#ff7fb6")],
     ['<ellipse cx="34" cy="40" rx="8" ry="11" fill="#fff" opacity="0.5" stroke="none"/>']),
    ("sun", [('<g fill="{fill}"><path d="M60 4 L68 24 L52 24 Z"/><path d="M60 116 L52 96 L68 96 Z"/><path d="M4 60 L24 52 L24 68 Z"/><path d="M116 60 L96 68 L96 52 Z"/>'
              '<path d="M20 20 L38 30 L30 38 Z"/><path d="M100 100 L82 90 L90 82 Z"/><path d="M100 20 L90 38 L82 30 Z"/><path d="M20 100 L30 82 L38 90 Z"/></g>', "#ed8b00"),
             ('<circle cx="60" cy="60" r="32" fill="{fill}"/>', "#f4da40")],
     ['<circle cx="50" cy="56" r="4.5" fill="%s" stroke="none"/><circle cx="70" cy="56" r="4.5" fill="%s" stroke="none"/>' % (PLUM, PLUM),
      '<path d="M50 68 Q60 76 70 68" fill="none" stroke-width="4"/>']),
    ("fish", [('<path d="M86 60 L112 36 L112 84 Z" fill="{fill}"/>', "#ed8b00"),
              ('<path d="M10 60 C 24 30, 70 26, 92 60 C 70 94, 24 90, 10 60 Z" fill="{fill}"/>', "#407ec9")],
     ['<circle cx="32" cy="54" r="6" fill="%s" stroke="none"/><circle cx="30" cy="52" r="2" fill="#fff" stroke="none"/>' % PLUM,
      '<path d="M56 42 Q64 60 56 78" fill="none" stroke-width="4"/>']),
    ("house", [('<path d="M22 56 L22 108 L98 108 L98 56 Z" fill="{fill}"/>', "#ffd1e6"),
               ('<path d="M10 60 L60 14 L110 60 Z" fill="{fill}"/>', "#e4002b")],
     ['<rect x="50" y="78" width="20" height="30" rx="4" fill="#b79ce8"/>', '<rect x="30" y="68" width="14" height="14" rx="2" fill="#9bcbeb"/>',
      '<rect x="76" y="68" width="14" height="14" rx="2" fill="#9bcbeb"/>']),
    ("balloon", [('<path d="M60 84 C 64 96, 54 104, 60 116" fill="none" stroke-width="4"/>', None),
                 ('<path d="M60 10 C 30 10, 20 38, 26 56 C 32 74, 50 84, 60 86 C 70 84, 88 74, 94 56 C 100 38, 90 10, 60 10 Z" fill="{fill}"/>', "#b79ce8"),
                 ('<path d="M54 84 L66 84 L62 92 L58 92 Z" fill="{fill}"/>', "#b79ce8")],
     ['<ellipse cx="44" cy="34" rx="7" ry="12" fill="#fff" opacity="0.55" stroke="none"/>']),
    ("flower", [('<path d="M60 70 L60 114" fill="none" stroke-width="6"/>', None),
                ('<path d="M60 96 C 70 84, 86 86, 90 92 C 80 102, 66 102, 60 96 Z" fill="{fill}"/>', "#3fae4f"),
                ('<g fill="{fill}"><circle cx="60" cy="22" r="17"/><circle cx="86" cy="42" r="17"/><circle cx="76" cy="70" r="17"/><circle cx="44" cy="70" r="17"/><circle cx="34" cy="42" r="17"/></g>', "#ff7fb6"),
                ('<circle cx="60" cy="48" r="14" fill="{fill}"/>', "#f4da40")],
     []),
    ("moon", [('<path d="M78 10 C 40 12, 18 40, 20 66 C 22 96, 54 116, 84 106 C 56 100, 40 78, 44 54 C 48 32, 62 18, 78 10 Z" fill="{fill}"/>', "#f4da40")],
     ['<circle cx="40" cy="62" r="4.5" fill="%s" stroke="none"/>' % PLUM, '<path d="M36 78 Q42 84 50 80" fill="none" stroke-width="4"/>']),
    ("cloud", [('<path d="M26 90 C 8 90, 6 66, 24 62 C 22 40, 46 32, 56 46 C 62 26, 94 28, 94 52 C 114 52, 116 90, 94 90 Z" fill="{fill}"/>', "#9bcbeb")],
     ['<circle cx="50" cy="68" r="4.5" fill="%s" stroke="none"/><circle cx="72" cy="68" r="4.5" fill="%s" stroke="none"/>' % (PLUM, PLUM),
      '<path d="M54 78 Q61 84 68 78" fill="none" stroke-width="4"/>']),
    ("tree", [('<path d="M50 74 L48 112 L72 112 L70 74 Z" fill="{fill}"/>', "#ed8b00"),
              ('<path d="M60 8 C 36 8, 26 26, 30 40 C 12 46, 14 76, 36 80 C 44 90, 76 90, 84 80 C 106 76, 108 46, 90 40 C 94 26, 84 8, 60 8 Z" fill="{fill}"/>', "#009639")],
     ['<circle cx="44" cy="40" r="5" fill="#e4002b"/><circle cx="76" cy="52" r="5" fill="#e4002b"/><circle cx="58" cy="66" r="5" fill="#e4002b"/>']),
    ("icecream", [('<path d="M34 58 L60 114 L86 58 Z" fill="{fill}"/>', "#ed8b00"),
                  ('<path d="M28 60 C 18 58, 18 40, 32 38 C 30 18, 52 8, 62 22 C 74 10, 96 20, 90 38 C 104 40, 102 60, 92 60 Z" fill="{fill}"/>', "#ffd1e6")],
     ['<path d="M46 70 L70 94 M74 70 L50 94" fill="none" stroke-width="3"/>', '<circle cx="60" cy="12" r="7" fill="#e4002b"/>']),
    ("mushroom", [('<path d="M46 62 C 44 80, 42 100, 48 108 L72 108 C 78 100, 76 80, 74 62 Z" fill="{fill}"/>', "#fff3a8"),
                  ('<path d="M10 66 C 10 30, 40 12, 60 12 C 80 12, 110 30, 110 66 Z" fill="{fill}"/>', "#e4002b")],
     ['<circle cx="40" cy="38" r="8" fill="#fff"/><circle cx="74" cy="30" r="7" fill="#fff"/><circle cx="88" cy="52" r="6" fill="#fff"/>']),
    ("butterfly", [('<path d="M60 60 C 40 20, 6 16, 10 44 C 12 62, 40 64, 60 60 C 40 66, 14 80, 24 100 C 34 114, 56 92, 60 60 Z" fill="{fill}"/>', "#40c1ac"),
                   ('<path d="M60 60 C 80 20, 114 16, 110 44 C 108 62, 80 64, 60 60 C 80 66, 106 80, 96 100 C 86 114, 64 92, 60 60 Z" fill="{fill}"/>', "#40c1ac"),
                   ('<ellipse cx="60" cy="62" rx="6" ry="26" fill="{fill}"/>', "#b79ce8"),
                   ('<path d="M58 38 C 54 26, 48 20, 42 18 M62 38 C 66 26, 72 20, 78 18" fill="none" stroke-width="4"/>', None)],
     ['<circle cx="32" cy="42" r="7" fill="#f4da40"/><circle cx="88" cy="42" r="7" fill="#f4da40"/>']),
]


def svg(size, body, vb="0 0 120 120"):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%d" height="%d">\n'
            '  <g stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">\n%s\n  </g>\n</svg>\n'
            % (vb, size, size, PLUM, body))


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, (name, body, details) in enumerate(PICTURES):
        colour = "\n".join("    " + e.format(fill=c or "none") for e, c in body) + "\n" + "\n".join("    " + d for d in details)
        shadow = "\n".join("    " + e.format(fill=SHADOW if c else "none") for e, c in body)
        with open(os.path.join(OUT, "pic_%02d_%s.svg" % (i, name)), "w") as f:
            f.write(svg(140, colour))
        with open(os.path.join(OUT, "shadow_%02d_%s.svg" % (i, name)), "w") as f:
            f.write(svg(140, shadow))
    with open(os.path.join(OUT, "plate.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 170 170" width="170" height="170">\n'
                '  <defs><radialGradient id="g" cx="0.35" cy="0.3" r="0.9"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e0d0ff"/></radialGradient></defs>\n'
                '  <rect x="6" y="6" width="158" height="158" rx="34" fill="url(#g)" stroke="%s" stroke-width="6"/>\n'
                '  <path d="M30 22 Q85 12 140 22" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>\n'
                '</svg>\n' % PLUM)
    # White, so that the scene's group colours tint it.
    with open(os.path.join(OUT, "dot.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" width="40" height="40">\n'
                '  <circle cx="24" cy="24" r="19" fill="#ffffff" stroke="%s" stroke-width="5"/>\n'
                '  <circle cx="18" cy="17" r="5" fill="#ffffff" opacity="0.7"/>\n</svg>\n' % PLUM)
    slats = "\n".join('  <rect x="0" y="%d" width="1334" height="70" rx="10" fill="url(#s)" stroke="%s" stroke-width="5"/>' % (y, PLUM)
                      for y in range(0, 760, 76))
    with open(os.path.join(OUT, "shutter.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1334 800" width="1334" height="800">\n'
                '  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c8f4de"/><stop offset="1" stop-color="#40c1ac"/></linearGradient></defs>\n'
                '%s\n'
                '  <rect x="0" y="760" width="1334" height="40" fill="#00b3a3" stroke="%s" stroke-width="6"/>\n'
                '  <rect x="567" y="740" width="200" height="44" rx="22" fill="#f1c400" stroke="%s" stroke-width="6"/>\n'
                '</svg>\n' % (slats, PLUM, PLUM))


if __name__ == "__main__":
    main()
