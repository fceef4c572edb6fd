#!/usr/bin/env bash
# Functions longer than a limit (60 lines by default), longest first: every function defined at a
# file's top level (or inside a namespace), from its signature line to its closing brace.
#   bash tools/dev/long-functions.sh [--limit N] [DIR ...]   (default: the game's folders)
set -euo pipefail
cd "$(dirname "$0")/../.."
limit=60
dirs=()
while [ $# -gt 0 ]; do
    case "$1" in
        --limit) limit=$2; shift ;;
        *) dirs+=("$1") ;;
    esac
    shift
done
[ ${#dirs[@]} -gt 0 ] || dirs=(core rewards shell petcare minigames game engine app)
find "${dirs[@]}" -name '*.cpp' -print0 | xargs -0 awk -v limit="$limit" '
    FNR == 1 { inside = 0 }
    !inside && /^[A-Za-z_].*[)] *(const *)?(override *)?(noexcept *)?[{]$/ && !/^(namespace|struct|class|enum|union|extern)/ {
        inside = 1; start = FNR; sig = $0; next
    }
    inside && /^[}]/ {
        inside = 0; n = FNR - start + 1
        if (n > limit) printf "%4d %s:%d %s\n", n, FILENAME, start, sig
    }
' | sort -rn
