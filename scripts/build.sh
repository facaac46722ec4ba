#!/usr/bin/env bash
# Configures and builds everything into build/; the program folder is build/Tarvenix. BENCHMARKS=OFF leaves
# out the benchmarks, as the test script does.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTARVENIX_BENCHMARKS="${BENCHMARKS:-ON}" \
    >/dev/null
cmake --build build --parallel "$(nproc)"
