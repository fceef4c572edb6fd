#!/usr/bin/env python3
"""Writes the jigsaw's piece outlines and board (minigames/puzzle/art/): a 3 x 3 cut of a 480 px
picture into 160 px cells whose shared edges carry round tabs, seeded so that the cut never changes.

piece_<row>_<col>.svg  the piece's shape (white, plum edge) on a 224 px canvas: the cell plus 32 px on
                       every side for the tabs; row 0 is the top row.
board.svg              the empty board with every piece's place drawn faintly."""
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "minigames", "puzzle", "art")
N, CELL, TAB = 3, 160, 32
PLUM = "#3b2a4a"

rnd = random.Random(7)
# +1: the tab of the edge bulges right (vertical edges) or down (horizontal edges).
VERT = [[rnd.choice((-1, 1)) for _ in range(N - 1)] for _ in range(N)]   # [row][col]: edge right of col
HORI = [[rnd.choice((-1, 1)) for _ in range(N)] for _ in range(N - 1)]   # [row][col]: edge below row


def edge(p0, p1, bulge):
    """Path commands from p0 to p1 (p0 already current); bulge in pixels along the left normal."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    nx, ny = -dy / CELL, dx / CELL  # unit normal for a CELL-long edge

    def at(t, h):
        return f"{x0 + dx * t + nx * h:.1f} {y0 + dy * t + ny * h:.1f}"

    if bulge == 0:
        return f" L{x1:.1f} {y1:.1f}"
    b = bulge
    return (f" L{at(0.36, 0)} C{at(0.40, b * 0.18)} {at(0.30, b * 0.92)} {at(0.50, b)}"
            f" C{at(0.70, b * 0.92)} {at(0.60, b * 0.18)} {at(0.64, 0)} L{x1:.1f} {y1:.1f}")


def outline(r, c, ox, oy):
    """The closed outline of piece (r, c) with its cell's top-left corner at (ox, oy)."""
    top = 0 if r == 0 else HORI[r - 1][c] * TAB        # +1 bulges down into this piece: a hole
    right = 0 if c == N - 1 else VERT[r][c] * TAB      # +1 bulges right: a tab
    bottom = 0 if r == N - 1 else HORI[r][c] * TAB     # +1 bulges down: a tab
    left = 0 if c == 0 else VERT[r][c - 1] * TAB       # +1 bulges right into this piece: a hole
    a, b2, c2, d = (ox, oy), (ox + CELL, oy), (ox + CELL, oy + CELL), (ox, oy + CELL)
    # Going clockwise on screen (y down) the left normal points outwards... for the top edge it is
    # (0, 1) * -1; the signs below turn "bulges down/right" into "outwards/inwards" for each side.
    return (f"M{a[0]:.1f} {a[1]:.1f}" + edge(a, b2, top) + edge(b2, c2, -right) + edge(c2, d, -bottom) +
            edge(d, a, left) + " Z")


def piece_svg(r, c):
    size = CELL + 2 * TAB
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}" width="{size}" height="{size}">\n'
            f'  <path d="{outline(r, c, TAB, TAB)}" fill="#ffffff" stroke="{PLUM}" stroke-width="4" '
            f'stroke-linejoin="round"/>\n</svg>\n')


def board_svg():
    size = N * CELL + 2 * TAB
    places = "".join(f'<path d="{outline(r, c, TAB, TAB)}"/>' for r in range(N) for c in range(N)).replace(
        'd="M', 'd="M')
    # Every outline shifted to its cell.
    places = "".join(
        f'<path transform="translate({c * CELL} {r * CELL})" d="{outline(r, c, TAB, TAB)}"/>'
        for r in range(N) for c in range(N))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}" width="{size}" height="{size}">\n'
            f'  <rect x="4" y="4" width="{size - 8}" height="{size - 8}" rx="22" fill="#fff3dc" stroke="{PLUM}" stroke-width="6"/>\n'
            f'  <g fill="#ffe6f1" stroke="#d9b8d0" stroke-width="3" stroke-dasharray="9 7" stroke-linejoin="round">{places}</g>\n'
            f'</svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    for r in range(N):
        for c in range(N):
            with open(os.path.join(OUT, f"piece_{r}_{c}.svg"), "w") as f:
                f.write(piece_svg(r, c))
    with open(os.path.join(OUT, "board.svg"), "w") as f:
        f.write(board_svg())
    print(f"{N * N} pieces and the board in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
