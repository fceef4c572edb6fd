#!/usr/bin/env bash
# Builds the Debian package from a clean Release tree and tries it on a fresh Debian 12: installs it
# with apt into a copy of a bookworm chroot, starts the game as a normal user from / and from /tmp
# (headless, then in a window under Xvfb through the desktop entry's Exec line), checks the desktop
# entry, the icons and where the save goes, then removes the package and checks that nothing is left.
# Slow (a full build and a few hundred MB of packages): for a maintainer before a release, not for CI.
#
#   sudo bash tools/install/check_deb.sh
#
# Settings (environment):
#   MOONPUFFS_CHROOT  the pristine bookworm chroot; made with debootstrap when missing and never changed:
#                     every run works in a fresh copy of it (default /var/tmp/moonpuffs-bookworm)
#   MOONPUFFS_MIRROR  the Debian mirror (default http://deb.debian.org/debian)
#   BUILD_DIR         the package's build tree (default build-pkg in the source tree)
#   SKIP_BUILD=1      reuse the .deb already in BUILD_DIR
#   KEEP=1            keep the chroot copy of this run (BASE.run) to look around in afterwards
set -euo pipefail

SRC=$(cd "$(dirname "$0")/../.." && pwd)
BASE=${MOONPUFFS_CHROOT:-/var/tmp/moonpuffs-bookworm}
MIRROR=${MOONPUFFS_MIRROR:-http://deb.debian.org/debian}
BUILD=${BUILD_DIR:-$SRC/build-pkg}
RUN=$BASE.run
PLAYER=player
failures=0

say() { printf '\n== %s\n' "$*"; }
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }
ok() { printf 'ok: %s\n' "$*"; }
in_root() { chroot "$RUN" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
installed() { in_root dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }
as_player() {  # as_player DIR COMMAND...: a login-like environment of the normal user, started in DIR
    local dir=$1; shift
    chroot --userspec=$PLAYER:$PLAYER "$RUN" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/$PLAYER \
        USER=$PLAYER LANG=C.UTF-8 /bin/sh -c 'cd "$0" && exec "$@"' "$dir" "$@"
}

[ "$(id -u)" = 0 ] || { echo "check_deb.sh: run as root (debootstrap, chroot and mounts need it)"; exit 2; }
for tool in debootstrap dpkg-deb cmake ninja cpack; do
    command -v $tool >/dev/null || { echo "check_deb.sh: $tool is missing (apt-get install debootstrap cmake ninja-build)"; exit 2; }
done

# 1. The package, from a clean Release tree.
if [ "${SKIP_BUILD:-0}" != 1 ]; then
    say "Building the package in $BUILD (a few minutes)"
    rm -rf "$BUILD"
    echo "configuring a Release tree"
    cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONPUFFS_BENCHMARKS=OFF -DMOONPUFFS_TESTS=OFF >/dev/null
    # Every tenth step of the build and whatever goes wrong, so that a quiet terminal still moves.
    cmake --build "$BUILD" -j"${JOBS:-6}" | awk '/^\[[0-9]+\/[0-9]+\]/ { if (++n % 10 == 1) print; next } { print }'
    echo "packing the .deb"
    (cd "$BUILD" && cpack -G DEB >/dev/null)
fi
SHOTS=$BUILD/check
mkdir -p "$SHOTS"
DEB=$(ls -t "$BUILD"/moonpuffs_*.deb | head -n1)
say "Package $(basename "$DEB") ($(du -h "$DEB" | cut -f1))"
dpkg-deb -f "$DEB" Package Version Architecture Installed-Size Depends
if command -v lintian >/dev/null; then
    say "lintian"
    lintian --tag-display-limit 0 "$DEB" || true
fi

# 2. A fresh system: a copy of the pristine chroot.
if [ ! -x "$BASE/usr/bin/apt-get" ]; then
    say "Making the bookworm chroot $BASE"
    debootstrap bookworm "$BASE" "$MIRROR"
fi
unmount_all() {
    for m in dev/pts dev sys proc; do mountpoint -q "$RUN/$m" && umount -l "$RUN/$m"; done
    return 0
}
cleanup() {
    unmount_all
    if [ "${KEEP:-0}" != 1 ]; then rm -rf --one-file-system "$RUN"; fi
}
trap cleanup EXIT
unmount_all
rm -rf --one-file-system "$RUN"
cp -a "$BASE" "$RUN"
mount -t proc proc "$RUN/proc"
mount -t sysfs sys "$RUN/sys"
mount --bind /dev "$RUN/dev"
mount --bind /dev/pts "$RUN/dev/pts"
cp /etc/resolv.conf "$RUN/etc/resolv.conf"
security=${MIRROR%/debian}/debian-security
cat >"$RUN/etc/apt/sources.list" <<EOF
deb $MIRROR bookworm main
deb $MIRROR bookworm-updates main
deb $security bookworm-security main
EOF
in_root useradd -m -s /bin/sh $PLAYER

# 3. Install: apt must bring every dependency.
say "apt install ./$(basename "$DEB")"
in_root apt-get -q update >/dev/null
cp "$DEB" "$RUN/tmp/"
before=$(installed)
in_root apt-get -q -y install "./tmp/$(basename "$DEB")" >"$RUN/tmp/apt.log" 2>&1 || { tail -20 "$RUN/tmp/apt.log"; fail "apt install"; exit 1; }
added=$(comm -13 <(echo "$before") <(installed) | wc -l)
ok "installed with $added packages"

# 4. Headless runs as a normal user: from / and from /tmp, then every font face of the text's chain
# (the language screen names each language in its own script) and a game played to its finish screen
# (its sounds and narrations).
# A file the game could not find or read is a log line saying so.
problems="warn|error|not found|missing|could not|couldn't|cannot|fail|malformed|not valid|not a json|no such"
run() {  # run NAME DIR ARGS...
    local name=$1 dir=$2; shift 2
    if as_player "$dir" moonpuffs --headless "$@" >"$RUN/tmp/$name.log" 2>&1; then ok "moonpuffs --headless $* (from $dir)"
    else fail "moonpuffs --headless $* (from $dir) exited $?"; fi
    if grep -Ei "$problems" "$RUN/tmp/$name.log"; then fail "the run logged the lines above"; fi
}
shot() {  # shot PATH: a PNG was written; a copy goes to the check's own folder on this machine
    if [ -s "$RUN$1" ] && [ "$(head -c 8 "$RUN$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; then
        cp "$RUN$1" "$SHOTS/$(basename "$1")"
        ok "screenshot $SHOTS/$(basename "$1") ($(du -h "$RUN$1" | cut -f1))"
    else fail "no screenshot $1"; fi
}
run root / --frames 120 --screenshot /tmp/root.png
shot /tmp/root.png
run tmp /tmp --frames 120 --screenshot /tmp/tmp.png
shot /tmp/tmp.png
run fonts /tmp --scene Lenguage --frames 120 --screenshot /tmp/fonts.png
shot /tmp/fonts.png
run autoplay /tmp --scene Tic-Tac-Toe --autoplay
grep -q "Autoplay: Tic-Tac-Toe won" "$RUN/tmp/autoplay.log" && ok "Tic-Tac-Toe played to a win" || fail "Tic-Tac-Toe was not won"
save=$RUN/home/$PLAYER/.local/share/moonpuffs
if [ -f "$save/log.txt" ] && [ -n "$(ls "$save"/Saves 2>/dev/null)" ]; then ok "the save is in ~/.local/share/moonpuffs: $(cd "$save" && echo *)"
else fail "no save in ~/.local/share/moonpuffs ($(ls -A "$save" 2>/dev/null | tr '\n' ' '))"; fi
changed=$(find "$RUN/usr/share/moonpuffs" "$RUN/usr/bin" -newer "$RUN/tmp/apt.log" -print -quit)
[ -z "$changed" ] && ok "nothing was written under /usr" || fail "the game wrote under /usr: $changed"

# 5. The desktop entry, the icons and a window started through the entry's Exec line.
say "Desktop entry and window"
in_root apt-get -q -y install --no-install-recommends desktop-file-utils xvfb xauth >/dev/null
entry=/usr/share/applications/moonpuffs.desktop
if in_root desktop-file-validate $entry; then ok "desktop-file-validate $entry"; else fail "desktop-file-validate $entry"; fi
icon=$(sed -n 's/^Icon=//p' "$RUN$entry")
icons=$(cd "$RUN" && ls usr/share/icons/hicolor/*/apps/"$icon".* 2>/dev/null | tr '\n' ' ')
case "$icons" in *scalable/apps/"$icon".svg*) ok "icons: $icons" ;; *) fail "no scalable icon $icon ($icons)" ;; esac
exec_line=$(sed -n 's/^Exec=//p' "$RUN$entry" | sed 's/ %[fFuUick]//g')
printf '200 screenshot /tmp/window.png\n230 quit\n' >"$RUN/tmp/window.txt"
# shellcheck disable=SC2086  # the Exec line is split into words, as a launcher does
if as_player / timeout 60 xvfb-run -a -s "-screen 0 1334x750x24" $exec_line --script /tmp/window.txt >"$RUN/tmp/window.log" 2>&1 \
        && [ -s "$RUN/tmp/window.png" ]; then
    ok "Exec=$exec_line opened a window and drew 200 frames ($(grep -o 'Renderer[^"]*' "$save/log.txt" | tail -n1))"
    shot /tmp/window.png
else
    cat "$RUN/tmp/window.log"; fail "Exec=$exec_line did not run in a window"
fi

# 6. Removing it leaves nothing of the game behind (the child's save stays in the home folder), and
# what it pulled in goes with autoremove.
say "apt remove"
in_root apt-get -q -y remove moonpuffs >/dev/null
left=$(cd "$RUN" && ls -d usr/bin/moonpuffs usr/share/moonpuffs usr/share/applications/moonpuffs.desktop \
    usr/share/icons/hicolor/*/apps/moonpuffs.* usr/share/man/man6/moonpuffs.6* usr/share/doc/moonpuffs 2>/dev/null || true)
[ -z "$left" ] && ok "removed; nothing left" || fail "left after removal: $left"
in_root apt-get -q -y purge desktop-file-utils xvfb xauth >/dev/null
# Recommended or suggested by the base system is no reason to keep what the game alone pulled in.
in_root apt-get -q -y -o APT::AutoRemove::RecommendsImportant=false -o APT::AutoRemove::SuggestsImportant=false \
    autoremove --purge >/dev/null
extra=$(comm -13 <(echo "$before") <(installed) | tr '\n' ' ')
[ -z "$extra" ] && ok "autoremove takes every package it pulled in" || fail "still installed after autoremove: $extra"

say "$([ $failures = 0 ] && echo "All checks passed" || echo "$failures checks failed")"
[ $failures = 0 ]
