#!/usr/bin/env bash
# The browser build: installs what it needs (tools/web/setup.sh), builds the libraries from Debian's
# source packages once (tools/web/deps.sh), compiles the game with emscripten and leaves the whole
# site as static files in build-web/site/ (index.html at its root).
#
# The sounds and the data tree (with the merged texts) come from a desktop build (MOONPUFFS_HOST_BUILD,
# build-web/host by default, where only the sound, narration and text tools are built).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${WEB_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
export WEB_JOBS=$jobs

bash tools/setup.sh
bash tools/web/setup.sh
bash tools/web/deps.sh

host=${MOONPUFFS_HOST_BUILD:-build-web/host}
if [ ! -f "$host/CMakeCache.txt" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONPUFFS_TESTS=OFF -DMOONPUFFS_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$host" -j "$jobs" --target moonpuffs_audio_assets

source tools/web/env.sh
[ -f build-web/game/build.ninja ] || bash tools/web/configure.sh >/dev/null
cmake --build build-web/game -j "$jobs"
python3 tools/web/site.py "$PWD" build-web/game "$host/generated" build-web/site "$host/data"
