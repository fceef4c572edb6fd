#!/usr/bin/env python3
"""Writes data/Letters/*.json, the letters of the tracing game, from the stroke table below.

Letter units: x to the right, y down, a capital 100 tall (0 at its top). Each stroke is written in
the order and direction a child is taught to draw it; long straight runs get checkpoints on the way.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'data', 'Letters')
WIDTH = 22
MAX_RUN = 42  # longest straight run between two checkpoints


def arc(cx, cy, rx, ry, a0, a1, step=30):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 right, 90 down), every `step` or less."""
    n = max(1, math.ceil(abs(a1 - a0) / step))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


def S(*parts):
    """A stroke from points and point lists, with long straight runs split."""
    pts = []
    for p in parts:
        for q in (p if isinstance(p, list) else [p]):
            q = (round(q[0], 1), round(q[1], 1))
            if not pts or pts[-1] != q:
                pts.append(q)
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        d = math.dist(a, b)
        n = max(1, math.ceil(d / MAX_RUN)) if d > MAX_RUN * 1.15 else 1
        for k in range(1, n + 1):
            out.append((round(a[0] + (b[0] - a[0]) * k / n, 1), round(a[1] + (b[1] - a[1]) * k / n, 1)))
    return [list(p) for p in out]


def dots(x1, x2, y=-24):
    return [S((x1, y), (x1, y + 10)), S((x2, y), (x2, y + 10))]


O_ = lambda cx=45, rx=45: S(arc(cx, 50, rx, 50, -90, -450))
C_ = lambda: S(arc(48, 50, 46, 50, -40, -320))

LATIN = {
    'A': [S((40, 0), (2, 100)), S((40, 0), (78, 100)), S((16, 64), (64, 64))],
    'B': [S((0, 0), (0, 100)), S((0, 0), (36, 0), arc(36, 24, 26, 24, -90, 90), (0, 48)),
          S((0, 48), (40, 48), arc(40, 74, 28, 26, -90, 90), (0, 100))],
    'C': [C_()],
    'D': [S((0, 0), (0, 100)), S((0, 0), (28, 0), arc(28, 50, 50, 50, -90, 90), (0, 100))],
    'E': [S((0, 0), (0, 100)), S((0, 0), (60, 0)), S((0, 50), (50, 50)), S((0, 100), (60, 100))],
    'F': [S((0, 0), (0, 100)), S((0, 0), (60, 0)), S((0, 50), (50, 50))],
    'G': [S(arc(48, 50, 46, 50, -40, -360), (56, 50))],
    'H': [S((0, 0), (0, 100)), S((70, 0), (70, 100)), S((0, 50), (70, 50))],
    'I': [S((0, 0), (0, 100))],
    'J': [S((50, 0), (50, 70), arc(26, 70, 24, 30, 0, 180))],
    'K': [S((0, 0), (0, 100)), S((62, 0), (4, 56), (64, 100))],
    'L': [S((0, 0), (0, 100), (60, 100))],
    'M': [S((0, 100), (0, 0), (42, 64), (84, 0), (84, 100))],
    'N': [S((0, 100), (0, 0), (70, 100), (70, 0))],
    'O': [O_()],
    'P': [S((0, 0), (0, 100)), S((0, 0), (36, 0), arc(36, 26, 28, 26, -90, 90), (0, 52))],
    'Q': [O_(), S((52, 68), (94, 106))],
    'R': [S((0, 0), (0, 100)), S((0, 0), (36, 0), arc(36, 26, 28, 26, -90, 90), (0, 52), (64, 100))],
    'S': [S(arc(38, 25, 34, 25, -20, -270), arc(38, 75, 38, 25, -90, 160))],
    'T': [S((0, 0), (72, 0)), S((36, 0), (36, 100))],
    'U': [S((0, 0), (0, 64), arc(36, 64, 36, 36, 180, 0), (72, 0))],
    'V': [S((0, 0), (40, 100), (80, 0))],
    'W': [S((0, 0), (22, 100), (50, 30), (78, 100), (100, 0))],
    'X': [S((0, 0), (72, 100)), S((72, 0), (0, 100))],
    'Y': [S((0, 0), (36, 50)), S((72, 0), (36, 50), (36, 100))],
    'Z': [S((0, 0), (70, 0), (0, 100), (70, 100))],
}
LATIN_EXTRA = {
    'Ñ': ('N_tilde', LATIN['N'] + [S((6, -14), (22, -26), (48, -12), (64, -24))]),
    'Ç': ('C_cedilla', LATIN['C'] + [S((48, 100), (54, 114), (40, 124))]),
    'Ä': ('A_umlaut', LATIN['A'] + dots(20, 60)),
    'Ö': ('O_umlaut', LATIN['O'] + dots(26, 64)),
    'Ü': ('U_umlaut', LATIN['U'] + dots(16, 56)),
}

# The 33 capitals, in alphabet order, with a Latin-letter file name.
CYR = [
    ('А', 'a', LATIN['A']),
    ('Б', 'be', [S((64, 0), (0, 0), (0, 100)), S((0, 44), (34, 44), arc(34, 72, 30, 28, -90, 90), (0, 100))]),
    ('В', 've', LATIN['B']),
    ('Г', 'ge', [S((0, 100), (0, 0), (62, 0))]),
    ('Д', 'de', [S((18, 0), (10, 82)), S((18, 0), (66, 0), (66, 82)), S((-6, 104), (-6, 82), (82, 82), (82, 104))]),
    ('Е', 'ye', LATIN['E']),
    ('Ё', 'yo', LATIN['E'] + dots(14, 46)),
    ('Ж', 'zhe', [S((50, 0), (50, 100)), S((6, 0), (46, 50), (0, 100)), S((94, 0), (54, 50), (100, 100))]),
    ('З', 'ze', [S(arc(30, 26, 32, 26, -150, 90)), S(arc(30, 74, 36, 26, -90, 150))]),
    ('И', 'i', [S((0, 0), (0, 100), (70, 0), (70, 100))]),
    ('Й', 'i_short', [S((0, 0), (0, 100), (70, 0), (70, 100)), S(arc(35, -24, 18, 10, 180, 0))]),
    ('К', 'ka', LATIN['K']),
    ('Л', 'el', [S((0, 100), (26, 0), (70, 0), (70, 100))]),
    ('М', 'em', LATIN['M']),
    ('Н', 'en', LATIN['H']),
    ('О', 'o', LATIN['O']),
    ('П', 'pe', [S((0, 100), (0, 0), (70, 0), (70, 100))]),
    ('Р', 'er', LATIN['P']),
    ('С', 'es', LATIN['C']),
    ('Т', 'te', LATIN['T']),
    ('У', 'u', [S((0, 0), (38, 60)), S((76, 0), (38, 60), (14, 100))]),
    ('Ф', 'ef', [S((45, 0), (45, 100)), S(arc(45, 46, 45, 30, -90, -450))]),
    ('Х', 'kha', LATIN['X']),
    ('Ц', 'tse', [S((0, 0), (0, 86), (70, 86)), S((70, 0), (70, 86), (82, 86), (82, 108))]),
    ('Ч', 'che', [S((0, 0), (0, 34), arc(30, 34, 30, 20, 180, 90), (66, 54)), S((66, 0), (66, 100))]),
    ('Ш', 'sha', [S((0, 0), (0, 100), (90, 100)), S((45, 0), (45, 100)), S((90, 0), (90, 100))]),
    ('Щ', 'shcha', [S((0, 0), (0, 86), (90, 86)), S((45, 0), (45, 86)), S((90, 0), (90, 86), (102, 86), (102, 108))]),
    ('Ъ', 'hard_sign', [S((0, 0), (20, 0), (20, 100)), S((20, 44), (50, 44), arc(50, 72, 30, 28, -90, 90), (20, 100))]),
    ('Ы', 'yery', [S((0, 0), (0, 100)), S((0, 44), (30, 44), arc(30, 72, 28, 28, -90, 90), (0, 100)), S((84, 0), (84, 100))]),
    ('Ь', 'soft_sign', [S((0, 0), (0, 100)), S((0, 44), (34, 44), arc(34, 72, 30, 28, -90, 90), (0, 100))]),
    ('Э', 'e', [S(arc(32, 50, 46, 50, -140, 140)), S((30, 50), (78, 50))]),
    ('Ю', 'yu', [S((0, 0), (0, 100)), S((0, 50), (30, 50)), S(arc(64, 50, 34, 50, -90, -450))]),
    ('Я', 'ya', [S((64, 100), (64, 0), (32, 0), arc(32, 26, 30, 26, -90, -270), (64, 52)), S((34, 52), (0, 100))]),
]

# The 14 basic consonants and the 10 basic vowels.
HANGUL = [
    ('ㄱ', 'giyeok', [S((0, 10), (80, 10), (80, 100))]),
    ('ㄴ', 'nieun', [S((0, 0), (0, 90), (80, 90))]),
    ('ㄷ', 'digeut', [S((80, 0), (0, 0)), S((0, 0), (0, 90), (80, 90))]),
    ('ㄹ', 'rieul', [S((0, 0), (76, 0), (76, 46), (0, 46), (0, 94), (80, 94))]),
    ('ㅁ', 'mieum', [S((0, 0), (0, 90)), S((0, 0), (76, 0), (76, 90)), S((0, 90), (76, 90))]),
    ('ㅂ', 'bieup', [S((0, 0), (0, 94)), S((76, 0), (76, 94)), S((0, 44), (76, 44)), S((0, 94), (76, 94))]),
    ('ㅅ', 'siot', [S((44, 0), (0, 100)), S((40, 40), (88, 100))]),
    ('ㅇ', 'ieung', [S(arc(44, 50, 44, 48, -90, -450))]),
    ('ㅈ', 'jieut', [S((0, 0), (80, 0), (0, 100)), S((42, 46), (88, 100))]),
    ('ㅊ', 'chieut', [S((30, -22), (50, -8)), S((0, 8), (80, 8), (0, 100)), S((42, 50), (88, 100))]),
    ('ㅋ', 'kieuk', [S((0, 10), (80, 10), (80, 100)), S((0, 52), (80, 52))]),
    ('ㅌ', 'tieut', [S((80, 0), (0, 0)), S((0, 0), (0, 92), (80, 92)), S((0, 46), (76, 46))]),
    ('ㅍ', 'pieup', [S((0, 0), (90, 0)), S((26, 0), (26, 90)), S((64, 0), (64, 90)), S((0, 90), (90, 90))]),
    ('ㅎ', 'hieut', [S((30, -18), (52, -18)), S((0, 6), (84, 6)), S(arc(42, 62, 32, 30, -90, -450))]),
    ('ㅏ', 'a', [S((20, 0), (20, 100)), S((20, 50), (64, 50))]),
    ('ㅑ', 'ya', [S((20, 0), (20, 100)), S((20, 34), (64, 34)), S((20, 68), (64, 68))]),
    ('ㅓ', 'eo', [S((0, 50), (44, 50)), S((44, 0), (44, 100))]),
    ('ㅕ', 'yeo', [S((0, 34), (44, 34)), S((0, 68), (44, 68)), S((44, 0), (44, 100))]),
    ('ㅗ', 'o', [S((50, 30), (50, 70)), S((0, 70), (100, 70))]),
    ('ㅛ', 'yo', [S((32, 30), (32, 70)), S((68, 30), (68, 70)), S((0, 70), (100, 70))]),
    ('ㅜ', 'u', [S((0, 30), (100, 30)), S((50, 30), (50, 76))]),
    ('ㅠ', 'yu', [S((0, 30), (100, 30)), S((32, 30), (32, 76)), S((68, 30), (68, 76))]),
    ('ㅡ', 'eu', [S((0, 50), (100, 50))]),
    ('ㅣ', 'i', [S((0, 0), (0, 100))]),
]


def write(fname, name, alphabet, strokes):
    data = {'name': name, 'alphabet': alphabet, 'strokeWidth': WIDTH, 'strokes': strokes}
    with open(os.path.join(OUT, fname + '.json'), 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, separators=(', ', ': '))
        f.write('\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith('.json'):
            os.remove(os.path.join(OUT, old))
    for name, strokes in LATIN.items():
        write('latin_' + name, name, 'latin', strokes)
    for name, (fname, strokes) in LATIN_EXTRA.items():
        write('latin_' + fname, name, 'latin', strokes)
    for k, (name, fname, strokes) in enumerate(CYR, 1):
        write(f'cyrillic_{k:02d}_{fname}', name, 'cyrillic', strokes)
    for k, (name, fname, strokes) in enumerate(HANGUL, 1):
        write(f'hangul_{k:02d}_{fname}', name, 'hangul', strokes)
    print(f'make_letters: {len(LATIN) + len(LATIN_EXTRA) + len(CYR) + len(HANGUL)} letters in {os.path.normpath(OUT)}')


if __name__ == '__main__':
    main()
