#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) with its sounds and voices, and starts it in a
# window. The build/ it makes also serves `cmake --install build` and, once built whole
# (`cmake --build build`), `ctest --test-dir build`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# Tests on: a later by-hand build of this tree builds and finds them (an older play.sh turned them off).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONPUFFS_TESTS=ON >/dev/null
# The game (its sounds and narrations come with it) and what installing it copies besides.
cmake --build build --target moonpuffs moonpuffs_docs moonpuffs_icons
echo "The game is build/app/moonpuffs (see --help)."
exec ./build/app/moonpuffs "$@"
