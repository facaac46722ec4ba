#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz for libFuzzer (Debian's clang; the whole library with the address
# and undefined-behaviour sanitizers, in build-fuzz/) and runs each one: first over its seeds in
# tests/fuzz/corpus/<target> (a replay that must pass), then for FUZZ_SECONDS (600 by default). A target
# passes when libFuzzer ends without a finding; the findings stay in build-fuzz/<target>/; keep each, once
# fixed, in the target's seeds, which the ordinary tests replay.
# Usage: scripts/fuzz.sh [target...]   (all declared targets without arguments)
set -euo pipefail
cd "$(dirname "$0")/.."

out=build-fuzz
seconds=${FUZZ_SECONDS:-600}

# Before anything is installed or built, in plain bash: every folder of seeds has its target in
# tests/fuzz/CMakeLists.txt, and every target asked for is declared there and has seeds, so that no seeds
# lie unread and no name is fuzzed for nothing. The configuration makes the same checks.
declared=$(sed -n 's/^tarvenix_fuzz_target(\([A-Za-z0-9_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt |
    paste -sd ' ')
if ! bash tests/fuzz/seed_folders.sh tests/fuzz/corpus "$declared" "$@"; then
    echo "fuzz.sh: nothing was installed or built." >&2
    exit 1
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
    read -r -a targets <<<"$declared"
fi

bash scripts/deps.sh
bash scripts/deps.sh clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S . -B "$out" -DTARVENIX_FUZZING=ON -DTARVENIX_BENCHMARKS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build "$out" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

# run_target NAME: the seed replay, then the timed run on a working copy of the seeds.
run_target() {
    local name=$1 dir="$out/$1"
    local seeds=$PWD/tests/fuzz/corpus/$name
    local fuzzer=$PWD/$out/tests/fuzz/fuzz_$name
    local limits=(-rss_limit_mb=2048 -timeout=10 -max_len=65536)
    echo "== $name: replaying $(find "$seeds" -type f | wc -l) seeds"
    "$fuzzer" "${limits[@]}" -runs=0 "$seeds"
    mkdir -p "$dir/corpus"
    echo "== $name: fuzzing for ${seconds}s"
    (cd "$dir" && "$fuzzer" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 corpus "$seeds")
}

# The targets' temporary files (settings writes one for each input) go into a folder of the runs' own, in
# memory where the system has it, removed at the end: libFuzzer ends without removing them.
scratch_parent=/dev/shm
[[ -d $scratch_parent && -w $scratch_parent ]] || scratch_parent=${TMPDIR:-/tmp}
TMPDIR=$(mktemp -d "$scratch_parent/tarvenix-fuzz.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

for name in "${targets[@]}"; do
    run_target "$name"
done
echo "All fuzz targets passed."
