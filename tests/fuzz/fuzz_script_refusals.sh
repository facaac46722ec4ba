#!/usr/bin/env bash
# scripts/fuzz.sh refuses what it cannot fuzz before it installs or builds anything: a target that is not
# declared, a declared target without seeds (no folder, an empty one, or one holding only a hidden file such
# as ".gitkeep"), and a folder of seeds without its target, each by its name. The script runs on a copy of
# itself and of tests/fuzz in a scratch folder, where scripts/deps.sh, apt-get, dpkg-query, cmake and clang
# are stand-ins that only record being called and fail. A target with seeds gets as far as deps.sh, so each
# refusal is the checks' own.
# Usage: fuzz_script_refusals.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1
scratch=$2
tree=$scratch/tree
calls=$scratch/calls
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A fresh scratch tree with the real fuzz.sh, tests/fuzz and its corpus, and the recording stand-ins.
fresh_tree() {
    rm -rf "$scratch"
    mkdir -p "$tree/scripts" "$tree/tests" "$scratch/bin"
    cp "$source_dir/scripts/fuzz.sh" "$tree/scripts/"
    cp -r "$source_dir/tests/fuzz" "$tree/tests/"
    : >"$calls"
    local tool
    for tool in "$tree/scripts/deps.sh" "$scratch"/bin/{apt-get,dpkg-query,cmake,clang,clang++}; do
        printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$(basename "$tool")" "$calls" >"$tool"
        chmod +x "$tool"
    done
}

# run PREPARE [ARGUMENT...]: fuzz.sh with the arguments on a fresh tree, after PREPARE ran in its corpus.
run() {
    local prepare=$1
    shift
    fresh_tree
    (cd "$tree/tests/fuzz/corpus" && eval "$prepare")
    code=0
    PATH="$scratch/bin:$PATH" bash "$tree/scripts/fuzz.sh" "$@" >"$scratch/out" 2>"$scratch/err" || code=$?
}

# refused WHAT NAME PREPARE [ARGUMENT...]: fuzz.sh fails, names NAME, and nothing was installed or built.
refused() {
    local what=$1 name=$2
    shift 2
    run "$@"
    if ((code == 0)); then
        fail "$what: fuzz.sh passed"
    fi
    if ! grep -qw -- "$name" "$scratch/err"; then
        fail "$what: the refusal does not name $name: $(cat "$scratch/err")"
    fi
    if [[ -s $calls ]]; then
        fail "$what: called before refusing: $(paste -sd ' ' "$calls")"
    fi
}

refused "an unknown target" nosuch : nosuch
refused "a target whose folder of seeds is empty" wave 'rm -f wave/*' wave
refused "a target whose folder holds only .gitkeep" wave 'rm -f wave/*; touch wave/.gitkeep' wave
refused "a target without its folder of seeds" wave 'rm -rf wave' wave
refused "all targets, one of them without seeds" wave 'rm -f wave/*; touch wave/.gitkeep'
refused "a folder of seeds without its target, asked for another" stray 'mkdir stray; touch stray/seed' ltx
refused "a folder of seeds without its target, all targets" stray 'mkdir stray; touch stray/seed'

# What passes the checks goes on to install: the refusals above are not the stand-ins' doing.
for targets in wave "ltx qzl reply settings wave" ""; do
    # shellcheck disable=SC2086 # the targets are words
    run : $targets
    if [[ $(head -n 1 "$calls") != "deps.sh"* ]]; then
        fail "fuzz.sh ${targets:-without targets} did not go on to deps.sh: $(cat "$scratch/err")"
    fi
done

if ((failures)); then
    echo "$failures of the checks failed" >&2
    exit 1
fi
echo "fuzz.sh refused each case by its name before installing or building anything"
