#!/usr/bin/env python3
"""Writes the shipped mazes (data/Maze/*.json): perfect mazes carved by a seeded depth-first walk, from
the bottom-left cell to the top-right one, in the game's maze file format (keys in field order,
pretty-printed). The authoring mode of the game edits and saves the same files."""
import json
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "Maze")
# name, width, height, seed
MAZES = [
    ("maze_01", 3, 3, 11), ("maze_02", 4, 3, 12), ("maze_03", 4, 4, 13), ("maze_04", 5, 4, 14),
    ("maze_05", 5, 5, 15), ("maze_06", 6, 4, 16), ("maze_07", 6, 5, 17), ("maze_08", 7, 5, 18),
]


def carve(w, h, seed):
    rnd = random.Random(seed)
    hor = [True] * (w * (h + 1))   # x + y * w: the wall along column x on grid line y
    ver = [True] * ((w + 1) * h)   # x + y * (w + 1): the wall on grid line x beside row y
    seen = {(0, 0)}
    stack = [(0, 0)]
    while stack:
        x, y = stack[-1]
        ways = [(dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                if 0 <= x + dx < w and 0 <= y + dy < h and (x + dx, y + dy) not in seen]
        if not ways:
            stack.pop()
            continue
        dx, dy = rnd.choice(ways)
        if dx == 1:
            ver[(x + 1) + y * (w + 1)] = False
        elif dx == -1:
            ver[x + y * (w + 1)] = False
        elif dy == 1:
            hor[x + (y + 1) * w] = False
        else:
            hor[x + y * w] = False
        seen.add((x + dx, y + dy))
        stack.append((x + dx, y + dy))
    return hor, ver


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, w, h, seed in MAZES:
        hor, ver = carve(w, h, seed)
        maze = {"width": w, "height": h, "startX": 0.5, "startY": 0.5, "endX": w - 0.5, "endY": h - 0.5,
                "horizontals": hor, "verticals": ver}
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(json.dumps(maze, indent=4) + "\n")
    print(f"{len(MAZES)} mazes in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
