#!/usr/bin/env bash
# Start-up benchmark, run by hand (not part of CI). Under a private Xvfb it times three starts in
# interleaved rounds, each from the fork to the moment its first window has been painted whole (the
# "drawn" line of src/platform/startup_probe.h):
#   - autologin: the program with one user who logs in automatically, to its frame with the first page;
#   - login:     the program on the delivered database (no user yet, as a new installation), to the login
#                window;
#   - bare:      a bare Qt 6 main window (bench/bare_window.cpp), the floor;
#   - floor:     the same window with a line of text and the delivered database opened as the program opens
#                it (bench/stack_floor.cpp), the floor of any start of a program on this stack.
# For each it prints wall time, processor time until drawn and peak resident memory 2 s later, then the
# medians and the ratios to both floors.
#
# usage: bench/startup.sh [--rounds N] [--build DIR] [--display :N]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build"
rounds=7
display=:$((90 + RANDOM % 100))
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds=$2; shift ;;
        --build) build=$2; shift ;;
        --display) display=$2; shift ;;
        *) echo "usage: $0 [--rounds N] [--build DIR] [--display :N]" >&2; exit 2 ;;
    esac
    shift
done
build=$(cd "$build" && pwd)
program_dir="$build/Tarvenix"
stage_tool="$build/bench/startup_stage"
bare="$build/bench/bare_window"
floor="$build/bench/stack_floor"
for f in "$program_dir/tarvenix" "$stage_tool" "$bare" "$floor"; do
    [ -x "$f" ] || { echo "missing $f: build the project first" >&2; exit 1; }
done

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v dbus-launch >/dev/null || need+=(dbus-x11)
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

cc -O2 -o "$work/startup_watch" "$here/startup_watch.c"

# Two program folder copies: one whose one user logs in automatically, one as delivered.
cp -a "$program_dir" "$work/autologin"
QT_QPA_PLATFORM=offscreen "$stage_tool" "$work/autologin"
cp -a "$program_dir" "$work/login"
cp "$program_dir/data.dat" "$work/floor.dat"

# A private display, a session bus and private home folders.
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

run() {
    case "$1" in
        autologin) "$work/startup_watch" 2000 60000 "$work/autologin/tarvenix" ;;
        login) "$work/startup_watch" 2000 60000 "$work/login/tarvenix" ;;
        bare) "$work/startup_watch" 2000 60000 "$bare" ;;
        floor) "$work/startup_watch" 2000 60000 "$floor" "$work/floor.dat" ;;
    esac
}
kinds=(autologin login bare floor)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up start of each, then the interleaved rounds.
for k in "${kinds[@]}"; do run "$k" >/dev/null; done
for k in "${kinds[@]}"; do : >"$work/$k.txt"; done
printf '%-6s' round
for k in "${kinds[@]}"; do printf '%-28s' "$k ms / cpu ms / MiB"; done
echo
for r in $(seq 1 "$rounds"); do
    printf '%-6s' "$r"
    for k in "${kinds[@]}"; do
        t=$(run "$k")
        echo "$t" >>"$work/$k.txt"
        printf '%-28s' "$(awk '{ printf "%5d / %5d / %6.1f", $1, $2, $3 / 1024 }' <<<"$t")"
    done
    echo
done

declare -A wall cpu kib
for k in "${kinds[@]}"; do
    wall[$k]=$(cut -d' ' -f1 "$work/$k.txt" | median)
    cpu[$k]=$(cut -d' ' -f2 "$work/$k.txt" | median)
    kib[$k]=$(cut -d' ' -f3 "$work/$k.txt" | median)
    printf '%-10s median: %6s ms wall, %6s ms cpu, %6.1f MiB peak RSS\n' "$k" "${wall[$k]}" "${cpu[$k]}" \
        "$(awk -v k="${kib[$k]}" 'BEGIN { print k / 1024 }')"
done
for k in autologin login floor; do
    awk -v k="$k" -v a="${wall[$k]}" -v b="${wall[bare]}" -v c="${cpu[$k]}" -v d="${cpu[bare]}" \
        -v e="${kib[$k]}" -v f="${kib[bare]}" \
        'BEGIN { printf "%-10s / bare:  wall %.2fx, cpu %.2fx, peak RSS %.2fx (goals: 1.10x wall, 1.30x RSS)\n", k, a / b, c / d, e / f }'
done
for k in autologin login; do
    awk -v k="$k" -v a="${wall[$k]}" -v b="${wall[floor]}" -v c="${cpu[$k]}" -v d="${cpu[floor]}" \
        -v e="${kib[$k]}" -v f="${kib[floor]}" \
        'BEGIN { printf "%-10s / floor: wall %.2fx, cpu %.2fx, peak RSS %.2fx\n", k, a / b, c / d, e / f }'
done
