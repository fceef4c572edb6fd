#!/usr/bin/env bash
# Builds the save-file reader's fuzz target with clang in build-fuzz/ and runs it for a bounded time
# over the seed corpus. FUZZ_SECONDS sets the time (60 by default). Inputs that crash are kept in
# build-fuzz/artifacts/; the seed corpus in fuzz/corpus/ is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_BUILD_JOBS:-4}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DMOONPUFFS_FUZZ=ON -DMOONPUFFS_TESTS=OFF -DMOONPUFFS_BENCHMARKS=OFF >/dev/null
ninja -C build-fuzz -j "$jobs" fuzz_profile_reader

work=build-fuzz/corpus/profile
mkdir -p "$work" build-fuzz/artifacts
./build-fuzz/fuzz/fuzz_profile_reader -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -malloc_limit_mb=64 \
  -timeout=10 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ "$work" fuzz/corpus/profile
