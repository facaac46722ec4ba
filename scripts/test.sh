#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: each test in a process of its own, and each test
# executable whole as one process in a random order (WholeBinary.*); ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BENCHMARKS=OFF bash scripts/build.sh
cd build
exec ctest --output-on-failure --parallel "$(nproc)"
