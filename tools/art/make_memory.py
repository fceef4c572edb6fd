#!/usr/bin/env python3
"""Writes the memory game's cards: the back, the blank face and twelve pictures
(minigames/memory/art/). Each picture is one friendly thing in its own colour, so two cards
can be told apart at a glance."""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "minigames", "memory", "art")
PLUM = "#3b2a4a"
S = f'stroke="{PLUM}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def grad(gid, light, deep):
    return (f'<radialGradient id="{gid}" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{deep}"/></radialGradient>')


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            f'  <defs>{defs}</defs>\n  {body}\n</svg>\n')


BACK = svg(150, 190,
           '<linearGradient id="b" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ff9ec9"/>'
           '<stop offset="1" stop-color="#b79ce8"/></linearGradient>' + grad("s", "#fff3a8", "#f1c400"),
           f'<rect x="4" y="4" width="142" height="182" rx="20" fill="url(#b)" {S}/>'
           '<rect x="16" y="16" width="118" height="158" rx="12" fill="none" stroke="#ffd1e6" stroke-width="4" stroke-dasharray="9 7"/>'
           f'<path d="M75 62 L84 84 L108 86 L90 101 L96 125 L75 112 L54 125 L60 101 L42 86 L66 84 Z" fill="url(#s)" {S}/>'
           '<text x="0" y="0" fill="none"/>'
           '<g fill="#fff" opacity="0.8"><circle cx="36" cy="40" r="4"/><circle cx="116" cy="150" r="5"/><circle cx="112" cy="44" r="3"/><circle cx="38" cy="150" r="3"/></g>')

FACE = svg(150, 190, '<linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
           '<stop offset="1" stop-color="#fff3dc"/></linearGradient>',
           f'<rect x="4" y="4" width="142" height="182" rx="20" fill="url(#f)" {S}/>'
           '<rect x="14" y="14" width="122" height="162" rx="12" fill="none" stroke="#ffd1e6" stroke-width="4"/>')

HL = 'fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.55"'

# Pictures on a 100 x 100 canvas.
PICTURES = [
    ("sun", grad("g", "#fff3a8", "#ed8b00"),
     '<g stroke="#ed8b00" stroke-width="6" stroke-linecap="round">' +
     "".join(f'<line x1="50" y1="50" x2="{50 + 44 * c:.1f}" y2="{50 + 44 * s:.1f}"/>'
             for c, s in [(1, 0), (0.707, 0.707), (0, 1), (-0.707, 0.707), (-1, 0), (-0.707, -0.707), (0, -1), (0.707, -0.707)]) +
     f'</g><circle cx="50" cy="50" r="26" fill="url(#g)" {S}/><path d="M40 56 Q50 64 60 56" fill="none" {S}/>'
     f'<circle cx="42" cy="46" r="3" fill="{PLUM}"/><circle cx="58" cy="46" r="3" fill="{PLUM}"/>'),
    ("heart", grad("g", "#ffb3c9", "#e4002b"),
     f'<path d="M50 86 C20 64 10 46 16 32 C22 18 42 16 50 32 C58 16 78 18 84 32 C90 46 80 64 50 86 Z" fill="url(#g)" {S}/>'
     f'<path d="M26 34 Q30 26 38 26" {HL}/>'),
    ("apple", grad("g", "#9ff07a", "#009639"),
     f'<path d="M50 30 C30 18 12 34 16 56 C20 78 36 90 50 84 C64 90 80 78 84 56 C88 34 70 18 50 30 Z" fill="url(#g)" {S}/>'
     f'<path d="M50 30 Q52 18 58 10" fill="none" {S}/><path d="M56 20 Q70 10 78 18 Q68 28 56 20 Z" fill="#3fae4f" {S}/>'
     f'<path d="M26 48 Q28 38 36 34" {HL}/>'),
    ("fish", grad("g", "#a8e4ff", "#407ec9"),
     f'<path d="M72 50 L92 32 L92 68 Z" fill="#40c1ac" {S}/><ellipse cx="46" cy="50" rx="34" ry="24" fill="url(#g)" {S}/>'
     f'<circle cx="30" cy="45" r="5" fill="{PLUM}"/><circle cx="28.5" cy="43.5" r="1.6" fill="#fff"/>'
     f'<path d="M48 36 Q56 50 48 64" fill="none" {S}/>'),
    ("flower", grad("g", "#ffd1e6", "#ff7fb6"),
     "".join(f'<circle cx="{50 + 22 * c:.1f}" cy="{46 + 22 * s:.1f}" r="15" fill="url(#g)" {S}/>'
             for c, s in [(1, 0), (0.309, 0.951), (-0.809, 0.588), (-0.809, -0.588), (0.309, -0.951)]) +
     f'<circle cx="50" cy="46" r="13" fill="#f4da40" {S}/>'),
    ("star", grad("g", "#fff3a8", "#f1c400"),
     f'<path d="M50 10 L61 38 L91 40 L68 59 L76 89 L50 72 L24 89 L32 59 L9 40 L39 38 Z" fill="url(#g)" {S}/>'
     f'<circle cx="43" cy="52" r="3" fill="{PLUM}"/><circle cx="57" cy="52" r="3" fill="{PLUM}"/>'),
    ("moon", grad("g", "#e0d0ff", "#b79ce8"),
     f'<path d="M60 12 A40 40 0 1 0 88 70 A32 32 0 1 1 60 12 Z" fill="url(#g)" {S}/>'
     f'<circle cx="40" cy="56" r="3" fill="{PLUM}"/><path d="M34 66 Q40 71 47 67" fill="none" {S}/>'),
    ("balloon", grad("g", "#a8f0e0", "#00b3a3"),
     f'<path d="M50 70 Q46 84 54 94" fill="none" {S}/><ellipse cx="50" cy="40" rx="26" ry="31" fill="url(#g)" {S}/>'
     f'<path d="M45 70 L55 70 L50 64 Z" fill="#00b3a3" {S}/><path d="M36 28 Q40 18 48 16" {HL}/>'),
    ("mushroom", grad("g", "#ff9e9e", "#e4002b"),
     f'<path d="M38 56 L36 86 Q50 92 64 86 L62 56 Z" fill="#fff3dc" {S}/>'
     f'<path d="M12 58 Q14 16 50 14 Q86 16 88 58 Z" fill="url(#g)" {S}/>'
     '<g fill="#fff"><circle cx="34" cy="36" r="7"/><circle cx="62" cy="28" r="6"/><circle cx="72" cy="46" r="5"/></g>'),
    ("tree", grad("g", "#9ff07a", "#046a38"),
     f'<path d="M44 60 L42 90 L58 90 L56 60 Z" fill="#a0643c" {S}/><circle cx="50" cy="40" r="30" fill="url(#g)" {S}/>'
     '<g fill="#e4002b"><circle cx="38" cy="34" r="4"/><circle cx="60" cy="28" r="4"/><circle cx="58" cy="52" r="4"/></g>'),
    ("cloud", grad("g", "#ffffff", "#9bcbeb"),
     f'<path d="M24 70 Q8 70 10 54 Q12 40 28 42 Q30 22 50 22 Q68 22 72 40 Q90 38 90 56 Q90 70 74 70 Z" fill="url(#g)" {S}/>'
     '<g fill="#407ec9"><path d="M30 80 q-4 8 0 10 q4 -2 0 -10z"/><path d="M50 82 q-4 8 0 10 q4 -2 0 -10z"/>'
     '<path d="M70 80 q-4 8 0 10 q4 -2 0 -10z"/></g>'),
    ("candy", grad("g", "#fff3a8", "#ed8b00"),
     f'<path d="M30 50 L10 34 L12 66 Z" fill="#ff7fb6" {S}/><path d="M70 50 L90 34 L88 66 Z" fill="#ff7fb6" {S}/>'
     f'<circle cx="50" cy="50" r="22" fill="url(#g)" {S}/><path d="M36 42 Q50 60 64 42" fill="none" stroke="#e4002b" stroke-width="4" stroke-linecap="round"/>'),
]


def picture(defs, body):
    return svg(100, 100, defs, body)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {"card_back.svg": BACK, "card_face.svg": FACE}
    for i, (_, defs, body) in enumerate(PICTURES):
        files[f"picture_{i:02d}.svg"] = picture(defs, body)
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text.replace('<text x="0" y="0" fill="none"/>', ""))
    print(f"{len(files)} files in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
