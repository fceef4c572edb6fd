#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless. JOBS caps the build's and the tests' parallel jobs (every core by default)
# on a machine others share.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=${JOBS:-$(nproc)}
export DIFF_JOBS=${DIFF_JOBS:-$jobs}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOONPUFFS_SANITIZE=ON -DMOONPUFFS_BENCHMARKS=OFF -DMOONPUFFS_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
python3 -B tools/art/check_art.py --data build-asan/data
# The fast renderer against the reference path on played frames, in an optimised build (the sanitizers
# would make playing every case twice take most of the run).
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONPUFFS_TESTS=OFF -DMOONPUFFS_BENCHMARKS=OFF >/dev/null
cmake --build build-release -j "$jobs" --target moonpuffs moonpuffs_render_compare
bash tools/render/differential.sh --quick --build build-release
if [ "${SOAK_AFTER_BUILD:-0}" = 1 ]; then
  SOAK_SEEDS=${SOAK_SEEDS:-1} bash tools/soak.sh "${SOAK_FRAMES:-90}" build-asan
fi
ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 300
