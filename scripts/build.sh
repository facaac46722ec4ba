#!/usr/bin/env bash
# Configures and builds into build/; the program folder is build/Tarvenix. Without arguments it builds
# everything, else only the targets named (and what they need). A release build without debug info unless
# BUILD_TYPE says otherwise; BENCHMARKS=OFF leaves out the benchmarks, as the test and run scripts do.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DTARVENIX_BENCHMARKS="${BENCHMARKS:-ON}" \
    >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
