#!/usr/bin/env bash
# The monkey soak: every registered scene, under the sanitizer build, with two seeds of random taps,
# drags and keys for FRAMES frames each. Fails on a crash, a sanitizer report, a run that does not end
# cleanly, or a save that no longer reads back.
#   bash tools/soak.sh [FRAMES] [BUILD_DIR]      (defaults: 3000 frames, build-asan)
# SOAK_SEEDS="1 2" picks the seeds (CI runs a short pass with one); SOAK_JOBS runs at most that many at once.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-3000}
build=${2:-build-asan}
game="$build/app/moonpuffs"
[ -x "$game" ] || { echo "soak: $game not built (bash tools/test.sh builds it)"; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {  # scene seed
    local scene=$1 seed=$2 dir="$work/$(echo "$1" | tr -c 'A-Za-z0-9-' _)-$2"
    mkdir -p "$dir"
    local log="$dir/run.log"
    if ! "$game" --headless --data-dir "$dir/data" --scene "$scene" --monkey "$seed" --seed "$seed" \
            --frames "$frames" > "$log" 2>&1; then
        echo "FAIL $scene seed $seed: exit code $?"; tail -n 25 "$log"; return 1
    fi
    if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
        echo "FAIL $scene seed $seed: sanitizer report"; grep -m1 -A20 -E "ERROR: |runtime error:" "$log"; return 1
    fi
    # The save must still read back: the profile dump parses and the loader complains of nothing.
    if ! "$game" --dump-profile --data-dir "$dir/data" > "$dir/profile.json" 2> "$dir/dump.log" ||
       ! python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$dir/profile.json" ||
       grep -qiE "corrupt|could not be read|not a valid" "$dir/dump.log"; then
        echo "FAIL $scene seed $seed: the save does not read back"; cat "$dir/dump.log"; return 1
    fi
    echo "ok   $scene seed $seed"
}
export -f run_one
export game frames work

mapfile -t scenes < <("$game" --list-scenes)
# Scene names hold no spaces: one "scene seed" job a line.
seeds=${SOAK_SEEDS:-1 2}
for s in "${scenes[@]}"; do for n in $seeds; do printf '%s %s\n' "$s" "$n"; done; done > "$work/jobs"
if xargs -P "${SOAK_JOBS:-$(nproc)}" -L 1 bash -c 'run_one "$0" "$1"' < "$work/jobs" > "$work/results" 2>&1; then
    status=0
else
    status=1
fi
sort "$work/results" | grep -v "^ok" || true
passed=$(grep -c "^ok" "$work/results" || true)
failed=$(grep -c "^FAIL" "$work/results" || true)
echo "soak: ${#scenes[@]} scenes x seeds ($seeds) x $frames frames: $passed passed, $failed failed"
exit $status
