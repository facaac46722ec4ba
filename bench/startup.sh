#!/usr/bin/env bash
# Start-up benchmark, run by hand (not part of CI). Under a private Xvfb it starts the built program from
# a staged copy of its program folder whose one user logs in automatically, times it to the mapping of
# its main frame and reads its peak resident memory 2 s later. With --peer it also installs Parley from
# Debian and times it opening a generated 1,000-entry vocabulary file, in the same interleaved rounds,
# and prints both medians and their ratios.
#
# usage: bench/startup.sh [--peer] [--rounds N] [--build DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
rounds=7
peer=0
while [ $# -gt 0 ]; do
    case "$1" in
        --peer) peer=1 ;;
        --rounds) rounds=$2; shift ;;
        --build) build=$2; shift ;;
        *) echo "usage: $0 [--peer] [--rounds N] [--build DIR]" >&2; exit 2 ;;
    esac
    shift
done
build=$(cd "$build" && pwd)
program_dir="$build/Tarvenix"
stage_tool="$build/bench/startup_stage"
for f in "$program_dir/tarvenix" "$stage_tool"; do
    [ -x "$f" ] || { echo "missing $f: build the project first" >&2; exit 1; }
done

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
[ -f /usr/include/X11/Xlib.h ] || need+=(libx11-dev)
command -v dbus-launch >/dev/null || need+=(dbus-x11)
[ "$peer" = 1 ] && ! command -v parley >/dev/null && need+=(parley)
if [ ${#need[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

work=$(mktemp -d /tmp/tarvenix-startup.XXXXXX)
xvfb_pid=
dbus_pid=
cleanup() {
    [ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/startup_watch" "$here/startup_watch.c" -lX11

# The program folder copy with its one user.
cp -a "$program_dir" "$work/program"
QT_QPA_PLATFORM=offscreen "$stage_tool" "$work/program"

# The peer's vocabulary: 1,000 entries of two languages.
if [ "$peer" = 1 ]; then
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">'
        echo '<kvtml version="2.0">'
        echo ' <information><generator>startup.sh</generator><title>Benchmark</title></information>'
        echo ' <identifiers>'
        echo '  <identifier id="0"><name>English</name><locale>en</locale></identifier>'
        echo '  <identifier id="1"><name>Czech</name><locale>cs</locale></identifier>'
        echo ' </identifiers>'
        echo ' <entries>'
        for i in $(seq 0 999); do
            echo "  <entry id=\"$i\"><translation id=\"0\"><text>word$i</text></translation><translation id=\"1\"><text>slovo$i</text></translation></entry>"
        done
        echo ' </entries>'
        echo ' <lessons><container><name>Lesson 1</name><inpractice>true</inpractice>'
        for i in $(seq 0 999); do echo "  <entry id=\"$i\"/>"; done
        echo ' </container></lessons>'
        echo '</kvtml>'
    } >"$work/vocabulary.kvtml"
fi

# A private display, a session bus both programs may use, and private home folders.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
dbus_pid=$DBUS_SESSION_BUS_PID
export QT_QPA_PLATFORM=xcb

run_tarvenix() { "$work/startup_watch" " - Tarvenix" 2000 60000 "$work/program/tarvenix"; }
# Each start opens a copy in a folder of its own: an ended Parley leaves the path it opened locked, and a
# locked file does not open. Its main window is known by the vocabulary's title "Benchmark" in its caption,
# which it shows once the file is open.
run_peer() {
    local folder="$work/peer-$1"
    mkdir "$folder" && cp "$work/vocabulary.kvtml" "$folder/"
    "$work/startup_watch" "Benchmark" 2000 60000 parley "$folder/vocabulary.kvtml" 2>/dev/null ||
        { echo "Parley did not open $folder/vocabulary.kvtml within 60 s" >&2; return 1; }
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up start of each, then the interleaved rounds.
run_tarvenix >/dev/null
if [ "$peer" = 1 ]; then run_peer warm-up >/dev/null; fi
: >"$work/tarvenix.txt"
: >"$work/peer.txt"
printf '%-6s %-22s %s\n' round "Tarvenix ms / MiB" "$([ "$peer" = 1 ] && echo "Parley ms / MiB")"
for r in $(seq 1 "$rounds"); do
    t=$(run_tarvenix)
    echo "$t" >>"$work/tarvenix.txt"
    line=$(awk '{ printf "%5d / %6.1f", $1, $2 / 1024 }' <<<"$t")
    if [ "$peer" = 1 ]; then
        p=$(run_peer "$r")
        echo "$p" >>"$work/peer.txt"
        line="$line        $(awk '{ printf "%5d / %6.1f", $1, $2 / 1024 }' <<<"$p")"
    fi
    printf '%-6s %s\n' "$r" "$line"
done

t_ms=$(cut -d' ' -f1 "$work/tarvenix.txt" | median)
t_kib=$(cut -d' ' -f2 "$work/tarvenix.txt" | median)
printf 'Tarvenix median: %s ms, %.1f MiB peak RSS\n' "$t_ms" "$(awk -v k="$t_kib" 'BEGIN { print k / 1024 }')"
if [ "$peer" = 1 ]; then
    p_ms=$(cut -d' ' -f1 "$work/peer.txt" | median)
    p_kib=$(cut -d' ' -f2 "$work/peer.txt" | median)
    printf 'Parley median:   %s ms, %.1f MiB peak RSS\n' "$p_ms" "$(awk -v k="$p_kib" 'BEGIN { print k / 1024 }')"
    awk -v a="$t_ms" -v b="$p_ms" -v c="$t_kib" -v d="$p_kib" \
        'BEGIN { printf "Ratios: start %.2fx, peak RSS %.2fx (goal: at most 0.30x and 0.40x)\n", a / b, c / d }'
fi
