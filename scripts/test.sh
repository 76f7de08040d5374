#!/usr/bin/env bash
# Fresh machine: install what is missing, build, and run the whole test suite.
# Most tests run on Qt's offscreen platform; the OpenGL ones use the Xvfb display started here.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VG_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"

display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
    sleep 0.1
done
export DISPLAY="$display"

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
