#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer under the address and undefined-behaviour
# sanitizers: scripts/fuzz.sh [seconds per target] (600 by default). Each target is built alone from its
# few sources with Debian's clang into build-fuzz/ and seeded from tests/fuzz/corpus/<target>/; inputs it
# finds on the way stay in build-fuzz/corpus/<target>/, a failing input lands in build-fuzz/ as
# crash-*, timeout-*, oom-* or leak-*. Keep every failing input, once fixed, in the target's corpus: the
# ordinary tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"

bash scripts/deps.sh clang libclang-rt-14-dev pkg-config qt6-base-dev

out=build-fuzz
mkdir -p "$out"
read -r -a qt <<<"$(pkg-config --cflags --libs Qt6Core)"

# fuzz_target <name> <sources...>: builds build-fuzz/<name> and runs it for the given time.
fuzz_target() {
    local name="$1"
    shift
    clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -Isrc -Itests "$@" "${qt[@]}" -o "$out/$name"
    mkdir -p "$out/corpus/$name"
    "$out/$name" -timeout=5 -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$out/" "$out/corpus/$name" "tests/fuzz/corpus/$name"
}

# The update service's replies: numbers, item pages with forms and sentences, in Windows-1250.
fuzz_target reply tests/fuzz/reply_reader_fuzz.cpp tests/fuzz/reply_page_check.cpp \
    src/exchange/odpovedi_aktualizace.cpp src/learning/hodnota_tagu.cpp src/platform/text_file_1250.cpp
