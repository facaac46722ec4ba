#!/usr/bin/env bash
# Configures and builds everything into build/; the program folder is build/Tarvenix. A release build
# without debug info unless BUILD_TYPE says otherwise; BENCHMARKS=OFF leaves out the benchmarks, as the
# test script does.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DTARVENIX_BENCHMARKS="${BENCHMARKS:-ON}" \
    >/dev/null
cmake --build build --parallel "$(nproc)"
