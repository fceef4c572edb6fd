#!/usr/bin/env bash
# Installs what the browser build and its test need: Debian's emscripten and chromium, a deb-src line
# for the archive the machine already uses (the libraries are built from Debian's source packages),
# and the npm packages of tools/web/package.json. Safe to run again: each step runs only when needed.
set -euo pipefail
cd "$(dirname "$0")/../.."

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive

# deb-src entries mirroring the machine's own deb entries (deb822 .sources files and one-line lists).
src_file=/etc/apt/sources.list.d/moonpuffs-web-src.sources
have_src() {
  grep -qsE '^deb-src .*debian' /etc/apt/sources.list /etc/apt/sources.list.d/*.list && return 0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && awk 'BEGIN{RS=""} /Types:[^\n]*deb-src/ && /URIs:[^\n]*debian/ {found=1} END{exit !found}' "$f" && return 0
  done
  return 1
}
if ! have_src; then
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Only stanzas of Debian's own archives, with deb turned into deb-src.
    awk 'BEGIN{RS=""; ORS="\n\n"} /Types:[^\n]*deb/ && /URIs:[^\n]*debian/ {sub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f" >> "$tmp"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^deb https?://[^ ]*debian' "$f" | sed 's/^deb /deb-src /' | sed 's/^/# one-line: /' >> "$tmp" || true
  done
  # One-line entries go to a .list file of their own.
  if grep -q '^# one-line: ' "$tmp"; then
    grep '^# one-line: ' "$tmp" | sed 's/^# one-line: //' | $sudo_cmd tee /etc/apt/sources.list.d/moonpuffs-web-src.list >/dev/null
  fi
  grep -v '^# one-line: ' "$tmp" | $sudo_cmd tee "$src_file" >/dev/null
  rm -f "$tmp"
  need_update=1
fi

packages=(emscripten chromium dpkg-dev vorbis-tools nodejs npm fonts-quicksand fonts-dejavu-core fonts-nanum)
missing=()
for p in "${packages[@]}"; do
  # node may come from another packaging than Debian's; the commands are what count.
  case "$p" in nodejs) command -v node >/dev/null && continue ;; npm) command -v npm >/dev/null && continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ "${need_update:-0}" = 1 ]; then
  $sudo_cmd apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm packages, pinned by the lock file, into tools/web/node_modules.
if [ ! -d tools/web/node_modules/playwright-core ] || [ ! -d tools/web/node_modules/@resvg/resvg-wasm ] ||
   [ tools/web/package-lock.json -nt tools/web/node_modules/.stamp ]; then
  (cd tools/web && npm ci --no-audit --no-fund --loglevel=error && touch node_modules/.stamp)
fi
