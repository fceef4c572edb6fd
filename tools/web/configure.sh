#!/usr/bin/env bash
# Configures the game's browser build in build-web/game against the libraries of tools/web/deps.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/env.sh
prefix=$PWD/build-web/deps/prefix
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=$prefix/lib/pkgconfig
emcmake cmake -S . -B build-web/game -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DMOONPUFFS_TESTS=OFF -DMOONPUFFS_BENCHMARKS=OFF -DMOONPUFFS_WERROR=OFF "$@"
