#!/usr/bin/env bash
# The fast software renderer against the plain reference path (MOONPUFFS_REFERENCE_RENDER=1) on played
# frames: each case is played twice with the same seed, clock and input, once each way, with screenshots
# spread over the play, and every pair is compared (moonpuffs_render_compare: under 0.5 % of 2 x 2 cells
# may differ). Prints one line per case and shape, with its worst frame, and a closing summary.
#   bash tools/render/differential.sh [--quick] [--build DIR] [--out DIR] [--shapes "WxH ..."] [CASE ...]
# --quick: three frames from the first eight seconds of each case (what the test suite runs), Tic-Tac-Toe
# to its finish screen; without it, each case played to its end with a frame compared every second.
# Cases: Hub (with today's gift, its claim, then the hub played) and every activity by --autoplay.
# --against DIR: a before/after check instead: the reference path of DIR's build (the picture before a
# change) against the reference path of --build (after it), same seed, clock and input.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build
out=""
against=""
quick=0
shapes="1334x750 1600x720 1000x750 2668x1500"
cases=()
while [ $# -gt 0 ]; do
    case "$1" in
        --quick) quick=1 ;;
        --build) build=$2; shift ;;
        --out) out=$2; shift ;;
        --against) against=$2; shift ;;
        --shapes) shapes=$2; shift ;;
        -*) echo "differential: unknown option $1" >&2; exit 2 ;;
        *) cases+=("$1") ;;
    esac
    shift
done
game="$build/app/moonpuffs"
compare="$build/tools/moonpuffs_render_compare"
[ -x "$game" ] && [ -x "$compare" ] || { echo "differential: build $game and $compare first" >&2; exit 2; }
before=""
fastEnv=""
if [ -n "$against" ]; then
    before="$against/app/moonpuffs"
    [ -x "$before" ] || { echo "differential: build $before first" >&2; exit 2; }
    fastEnv="MOONPUFFS_REFERENCE_RENDER=1"
fi
before=${before:-$game}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
work=$(mktemp -d)
keep=${out:-$work}
mkdir -p "$keep"
trap 'rm -rf "$work"' EXIT

if [ ${#cases[@]} -eq 0 ]; then
    # The hub and every activity of the game's table that plays itself.
    listed=$("$game" --list-activities) || { echo "differential: $game --list-activities failed" >&2; exit 2; }
    cases=(Hub)
    while read -r s; do [ -n "$s" ] && cases+=("$s"); done <<< "$listed"
    [ ${#cases[@]} -gt 1 ] || { echo "differential: $game lists no activity" >&2; exit 2; }
fi

# One case at one shape: play it both ways, compare each frame both have, print the worst.
run_case() {  # case shape
    local name=$1 shape=$2 dir="$work/$1-$2" w=${2%x*} h=${2#*x}
    mkdir -p "$dir"
    local args=(--headless --seed 1 --now 2027-01-03T10:00:00Z --size "$shape") script="$dir/script.txt" every last
    local first=45
    if [ "$quick" = 1 ]; then first=120; every=170; else every=60; fi
    if [ "$name" = Hub ]; then
        # Today's gift over the hub, its claim (the first day's card), then the hub swiped both ways.
        last=900
        args+=(--scene Menu --frames "$last")
        {
            echo "130 tap $((w * 255 / 1334)) $((h * 370 / 750))"
            echo "520 drag $((w * 1000 / 1334)) $((h * 420 / 750)) $((w * 300 / 1334)) $((h * 420 / 750)) 30"
            echo "700 drag $((w * 300 / 1334)) $((h * 420 / 750)) $((w * 1100 / 1334)) $((h * 420 / 750)) 30"
        } > "$script"
    else
        last=4000
        # Quick: the opening of the play; the finish screen is seen by the games short enough to reach it.
        [ "$quick" = 1 ] && last=470
        [ "$quick" = 1 ] && [ "$name" = Tic-Tac-Toe ] && last=800
        args+=(--scene "$name" --autoplay --frames "$last")
        : > "$script"
    fi
    local f
    for ((f = first; f < last; f += every)); do echo "$f screenshot $dir/FAST-$f.png" >> "$script"; done
    sed "s#/FAST-#/REF-#" "$script" > "$dir/script-ref.txt"
    if ! env $fastEnv "$game" "${args[@]}" --data-dir "$dir/d1" --script "$script" > "$dir/fast.log" 2>&1; then
        echo "FAIL $name $shape: the fast run failed"; tail -n 5 "$dir/fast.log"; return 1
    fi
    if ! MOONPUFFS_REFERENCE_RENDER=1 "$before" "${args[@]}" --data-dir "$dir/d2" --script "$dir/script-ref.txt" \
            > "$dir/ref.log" 2>&1; then
        echo "FAIL $name $shape: the reference run failed"; tail -n 5 "$dir/ref.log"; return 1
    fi
    local worst=0 worstFrame=- frames=0 bad=0 share shot
    for shot in "$dir"/FAST-*.png; do
        [ -e "$shot" ] || continue
        f=${shot##*/FAST-}; f=${f%.png}
        if [ ! -e "$dir/REF-$f.png" ]; then
            echo "FAIL $name $shape: frame $f was drawn on the fast path only (the runs did not play alike)"; return 1
        fi
        frames=$((frames + 1))
        share=$("$compare" "$shot" "$dir/REF-$f.png" --diff "$dir/DIFF-$f.png" | awk '{print $1}' | tr -d %) || true
        if awk -v a="$share" -v b="$worst" 'BEGIN { exit !(a > b) }'; then worst=$share; worstFrame=$f; fi
        if awk -v a="$share" 'BEGIN { exit !(a > 0.5) }'; then
            bad=1
            cp "$shot" "$keep/$name-$shape-$f-fast.png"
            cp "$dir/REF-$f.png" "$keep/$name-$shape-$f-ref.png"
            cp "$dir/DIFF-$f.png" "$keep/$name-$shape-$f-diff.png"
        fi
    done
    [ "$frames" -gt 0 ] || { echo "FAIL $name $shape: no frame to compare"; return 1; }
    if [ "$bad" = 1 ]; then
        printf 'FAIL %-14s %-10s %3d frames, worst %s%% at frame %s\n' "$name" "$shape" "$frames" "$worst" "$worstFrame"
        return 1
    fi
    printf 'ok   %-14s %-10s %3d frames, worst %s%% at frame %s\n' "$name" "$shape" "$frames" "$worst" "$worstFrame"
}
export -f run_case
export game before fastEnv compare work keep quick

for c in "${cases[@]}"; do for s in $shapes; do printf '%s %s\n' "$c" "$s"; done; done > "$work/jobs"
status=0
xargs -P "${DIFF_JOBS:-$(nproc)}" -L 1 bash -c 'run_case "$0" "$1"' < "$work/jobs" > "$work/results" 2>&1 || status=1
sort -k2,2 -k3,3 "$work/results"
passed=$(grep -c "^ok" "$work/results" || true)
failed=$(grep -c "^FAIL" "$work/results" || true)
[ "$failed" -eq 0 ] || [ -z "$out" ] || echo "differing frames kept in $out"
echo "differential: ${#cases[@]} cases x shapes ($shapes): $passed passed, $failed failed"
exit $status
