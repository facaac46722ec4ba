#!/usr/bin/env bash
# Installs what is missing, builds the program with the data it stages into build/Tarvenix (no test, no
# benchmark), and starts it there. It configures build/ as the test script does, so neither script makes
# the other rebuild.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The executable brings its modules and the staged folder with the delivered content; the default skin is
# drawn by a target of its own.
BENCHMARKS=OFF bash scripts/build.sh tarvenix skin_zakladni
exec build/Tarvenix/tarvenix "$@"
