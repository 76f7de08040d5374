#!/usr/bin/env bash
# Fresh machine: install what is missing, build, and run the whole test suite.
# Most tests run on Qt's offscreen platform; the OpenGL ones use the Xvfb display started here.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VG_BUILD_DIR:-$root/build}"
# The suite's build treats a new compiler warning in project code as a failure.
VG_WERROR=ON "$root/scripts/setup.sh"

# Xvfb picks a free display number itself and writes it to the pipe.
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 20 number < "$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
display=":$number"
export DISPLAY="$display"

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
