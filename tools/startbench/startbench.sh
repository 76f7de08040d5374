#!/usr/bin/env bash
# Start-up time of Vandrel GIF to its first window, after a clean exit and after the previous
# instance was killed (SIGKILL leaves its record in the instance guard behind).
#
# usage: tools/startbench/startbench.sh [BUILD_DIR] [RUNS]
# Runs under the current X display, or starts Xvfb when there is none. Needs xwininfo (x11-utils).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"
program="$build/app/vandrelgif"
[[ -x "$program" ]] || { echo "no program at $program" >&2; exit 1; }

scratch="$(mktemp -d)"
cleanup() {
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    pkill -KILL -f "^$program" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
    fifo="$scratch/display"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb=$!
    read -r -t 20 number < "$fifo"
    export DISPLAY=":$number"
fi

# A home of its own, so that the user's settings and instance stay out of it.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" XDG_DATA_HOME="$scratch/home/data"
export XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

now_ms() { date +%s%3N; }

# Milliseconds from the launch to a window named after the program, in $elapsed; the process id
# in $started.
time_to_window() {
    local begin
    begin=$(now_ms)
    "$program" >/dev/null 2>&1 &
    started=$!
    until xwininfo -root -tree 2>/dev/null | grep -q '"Vandrel GIF'; do
        kill -0 "$started" 2>/dev/null || { echo "the program ended before showing a window" >&2; exit 1; }
        sleep 0.01
    done
    elapsed=$(($(now_ms) - begin))
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

clean=() killed=()
for ((i = 0; i < runs; ++i)); do
    # After a clean exit the guard's record names no primary: that is a fresh record.
    rm -f "$XDG_RUNTIME_DIR"/*.block "$XDG_RUNTIME_DIR"/*.socket
    time_to_window
    clean+=("$elapsed")
    kill -KILL "$started"; wait "$started" 2>/dev/null || true
    # The killed instance's record is still there for this launch.
    time_to_window
    killed+=("$elapsed")
    kill -KILL "$started"; wait "$started" 2>/dev/null || true
done

printf 'start-up to first window, %d runs (ms)\n' "$runs"
printf '  after a clean exit: median %s  (%s)\n' "$(printf '%s\n' "${clean[@]}" | median)" "${clean[*]}"
printf '  after SIGKILL:      median %s  (%s)\n' "$(printf '%s\n' "${killed[@]}" | median)" "${killed[*]}"
