#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONPUFFS_TESTS=OFF -DMOONPUFFS_BENCHMARKS=OFF >/dev/null
cmake --build build --target moonpuffs
exec ./build/app/moonpuffs "$@"
