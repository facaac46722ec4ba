#!/usr/bin/env bash
# The checks of the fuzz targets against their seeds, so that no seeds lie unread and no target is fuzzed
# or replayed for nothing: every folder of seeds in the corpus belongs to a declared target, and every
# target checked is declared and has seeds, at least one file in its folder whose name does not start with
# "." (the replay reads those; a ".gitkeep" is no seed). Plain bash, as scripts/fuzz.sh runs it before it
# installs anything; the configuration runs it too, through seed_folders.cmake, over every declared target.
# Each refusal is named on standard error, and the exit code is 1.
# Usage: seed_folders.sh CORPUS DECLARED [TARGET...]
#   DECLARED: the declared targets, separated by spaces or ";"; without TARGET every declared one is checked.
set -euo pipefail
corpus=$1
IFS=' ;' read -r -a declared <<<"$2"
shift 2
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=("${declared[@]}")
fi
refused=0

refuse() {
    echo "$*" >&2
    refused=1
}

is_declared() {
    local target
    for target in "${declared[@]}"; do
        [[ $target == "$1" ]] && return 0
    done
    return 1
}

# Whether the folder holds a seed: a file (or a link to one) directly in it, its name not starting with ".".
has_seed() {
    local file
    for file in "$1"/*; do
        [[ -f $file ]] && return 0
    done
    return 1
}

strays=()
for folder in "$corpus"/*/; do
    [[ -d $folder ]] || continue
    name=$(basename "$folder")
    is_declared "$name" || strays+=("$name")
done
if ((${#strays[@]})); then
    refuse "These folders of seeds in $corpus have no fuzz target: ${strays[*]}." \
        "Declare each target with tarvenix_fuzz_target(NAME source...) in tests/fuzz/CMakeLists.txt," \
        "or move its seeds to the folder of the target they are for."
fi

for name in "${targets[@]}"; do
    if ! is_declared "$name"; then
        refuse "There is no fuzz target $name; the targets are: ${declared[*]}."
    elif [[ ! -d $corpus/$name ]]; then
        refuse "The fuzz target $name has no folder of seeds $corpus/$name."
    elif ! has_seed "$corpus/$name"; then
        refuse "The fuzz target $name has no seeds in $corpus/$name: put at least one file there whose name" \
            "does not start with \".\"."
    fi
done
exit "$refused"
