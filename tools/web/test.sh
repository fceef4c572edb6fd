#!/usr/bin/env bash
# The browser test: builds the site (tools/web.sh), serves it on the loopback interface and plays it in
# Debian's Chromium through playwright-core (tools/web/test.mjs). Screenshots go to build-web/shots/
# (MOONPUFFS_SHOTS). The save files cross over with a desktop build's moonpuffs (MOONPUFFS_DESKTOP;
# by default the one of build-asan/ or build/, else one built in build-web/host).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/web.sh

desktop=${MOONPUFFS_DESKTOP:-}
if [ -z "$desktop" ]; then
  for b in build-asan build "${MOONPUFFS_HOST_BUILD:-build-web/host}"; do
    if [ -x "$b/app/moonpuffs" ]; then desktop=$b/app/moonpuffs; break; fi
  done
fi
if [ -z "$desktop" ]; then
  host=${MOONPUFFS_HOST_BUILD:-build-web/host}
  cmake --build "$host" -j "${WEB_JOBS:-2}" --target moonpuffs
  desktop=$host/app/moonpuffs
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site > build-web/server.log 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done

export MOONPUFFS_SITE_URL=http://127.0.0.1:$port/ MOONPUFFS_SITE_DIR=$PWD/build-web/site
export MOONPUFFS_DESKTOP=$(realpath "$desktop") MOONPUFFS_SHOTS=${MOONPUFFS_SHOTS:-$PWD/build-web/shots}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
(cd tools/web && node --test-concurrency=1 --test test.mjs)
