# Builds the fuzz targets with libFuzzer (Debian's clang, address and undefined-behaviour sanitizers) and
# runs each one: first over its seeds in tests/fuzz/corpus/<target> (a replay that must pass), then for
# FUZZ_SECONDS (600 by default). A target passes when libFuzzer ends without a finding; the findings stay
# in build-fuzz/<target>/; keep each, once fixed, in the target's seeds, which the ordinary tests replay.
# Not part of the test suite.
# Usage: scripts/fuzz.sh [target...]   (all targets without arguments)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh clang libclang-rt-14-dev pkg-config qt6-base-dev

out=build-fuzz
seconds=${FUZZ_SECONDS:-600}
mkdir -p "$out"
read -r -a qt <<<"$(pkg-config --cflags --libs Qt6Core)"

# build_target NAME SOURCE...: one fuzzer executable from the harness and the sources it needs.
build_target() {
    local name=$1
    shift
    clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -Isrc -Itests "$@" "${qt[@]}" -o "$out/$name/fuzz_$name"
}

# run_target NAME: the seed replay, then the timed run on a working copy of the seeds.
run_target() {
    local name=$1 dir="$out/$1"
    local seeds=tests/fuzz/corpus/$name
    local limits=(-rss_limit_mb=2048 -timeout=10 -max_len=65536)
    echo "== $name: replaying $(find "$seeds" -type f | wc -l) seeds"
    "$dir/fuzz_$name" "${limits[@]}" -runs=0 "$seeds"
    mkdir -p "$dir/corpus"
    echo "== $name: fuzzing for ${seconds}s"
    (cd "$dir" && "./fuzz_$name" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
        corpus "../../$seeds")
}

# The lesson file readers' parsers.
lesson_targets() {
    case $1 in
    build)
        mkdir -p "$out/ltx" "$out/qzl"
        local sources=(tests/fuzz/lesson_file_check.cpp src/exchange/lekce_ltx.cpp src/exchange/lekce_qz3.cpp
            src/learning/hodnota_tagu.cpp src/platform/text_file_1250.cpp)
        build_target ltx tests/fuzz/ltx_fuzz.cpp "${sources[@]}"
        build_target qzl tests/fuzz/qzl_fuzz.cpp "${sources[@]}"
        ;;
    names) echo ltx qzl ;;
    esac
}

# The update service's replies: numbers, item pages with forms and sentences, in Windows-1250.
reply_targets() {
    case $1 in
    build)
        mkdir -p "$out/reply"
        build_target reply tests/fuzz/reply_reader_fuzz.cpp tests/fuzz/reply_page_check.cpp \
            src/exchange/odpovedi_aktualizace.cpp src/learning/hodnota_tagu.cpp src/platform/text_file_1250.cpp
        ;;
    names) echo reply ;;
    esac
}

target_lists=(lesson_targets reply_targets)

wanted=("$@")
for list in "${target_lists[@]}"; do
    names=$("$list" names)
    run=()
    for name in $names; do
        if ((${#wanted[@]} == 0)) || [[ " ${wanted[*]} " == *" $name "* ]]; then
            run+=("$name")
        fi
    done
    ((${#run[@]})) || continue
    "$list" build
    for name in "${run[@]}"; do
        run_target "$name"
    done
done
echo "All fuzz targets passed."
