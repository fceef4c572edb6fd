#!/usr/bin/env bash
# The frame cost of every activity while it plays itself, and of the hub: each run is
# `--bench FRAMES --autoplay --seed 1` (the way home included) on a fresh data folder, pinned to one
# core; the table holds the median of RUNS runs for each figure.
#
#   bash tools/bench.sh [BUILD] [RUNS] [FRAMES]     (defaults: build 3 3000)
#   CORES="2 5 8" bash tools/bench.sh               the cores to pin runs to, one run per core at a time
#   SCENES="Bath Feeding" bash tools/bench.sh       only these (Menu, Menu-gift: the hub without and behind the gift;
#                                                   Tour: every activity in turn from the hub in one run, `--tour`)
#   SIZE=2668x1500 bash tools/bench.sh              another screen shape
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build} runs=${2:-3} frames=${3:-3000}
game="$build/app/moonpuffs"
[ -x "$game" ] || { echo "no $game: build the Release tree first" >&2; exit 1; }
read -r -a cores <<< "${CORES:-2 5 8 11}"
scenes=${SCENES:-"Menu Menu-gift Bath Lake TakeCare Feeding Cook Hairdressing Manicure ManicureSloth Tic-Tac-Toe Maze
Memory Puzzle Crosswords Tracing Operations Bonding WildSounds NinjaFruit Tour"}
size=${SIZE:-1334x750}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one() {  # scene run core
    local scene=$1 run=$2 core=$3 dir="$work/$1.$2" args=() count=$frames
    mkdir -p "$dir"
    case $scene in
    Menu)  # a second visit on the same day: the gift was taken on the first
        printf '200 tap-object Day1\n700 quit\n' > "$dir/take.txt"
        "$game" --headless --data-dir "$dir" --scene Menu --now 2026-05-01T10:00:00 --script "$dir/take.txt" >/dev/null 2>&1
        args=(--scene Menu --now 2026-05-01T11:00:00) ;;
    Menu-gift) args=(--scene Menu --now 2026-05-01T10:00:00) ;;
    Tour) args=(--tour) count=200000 ;;  # ends when the last activity is home
    *) args=(--scene "$scene" --autoplay) ;;
    esac
    taskset -c "$core" "$game" --headless --size "$size" --data-dir "$dir" --seed 1 --bench "$count" "${args[@]}" 2>/dev/null |
        grep '^bench ' > "$work/$scene.$run.out" || echo "bench $scene: failed" > "$work/$scene.$run.out"
}

jobs_=()
slot=0
for scene in $scenes; do
    for run in $(seq 1 "$runs"); do
        if [ ${#jobs_[@]} -ge ${#cores[@]} ]; then wait "${jobs_[0]}"; jobs_=("${jobs_[@]:1}"); fi
        one "$scene" "$run" "${cores[$((slot % ${#cores[@]}))]}" &
        jobs_+=($!)
        slot=$((slot + 1))
    done
done
wait

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $size; medians of $runs"
printf '%-14s %7s %7s %7s %6s %6s %6s %8s %6s\n' scene frames mean p95 ">8ms" ">8play" ">16.7" "load ms" MiB
for scene in $scenes; do
    cat "$work/$scene".*.out | python3 -c '
import re, statistics, sys
name = sys.argv[1]
rows = []
for line in sys.stdin:
    m = re.search(r": (\d+) frames.*peak ([\d.]+) MiB.*frame ms mean ([\d.]+) p95 ([\d.]+); over 8 ms (\d+) \((\d+) outside.*over 16.7 ms (\d+); scene loads \d+, longest ([\d.]+)", line)
    if m: rows.append([float(x) for x in m.groups()])
if not rows:
    print(f"{name:<14} failed"); sys.exit()
med = [statistics.median(c) for c in zip(*rows)]
print(f"{name:<14} {med[0]:7.0f} {med[2]:7.2f} {med[3]:7.2f} {med[4]:6.0f} {med[5]:6.0f} {med[6]:6.0f} {med[7]:8.1f} {med[1]:6.1f}")
' "$scene"
done
