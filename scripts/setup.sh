#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are missing, then configures and builds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VG_BUILD_DIR:-$root/build}"

missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done < "$root/packages.txt"

if (( ${#missing[@]} )); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ "$(id -u)" == 0 ]] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
# VG_WERROR=ON (as scripts/test.sh sets it) makes a compiler warning in project code fail the build.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVG_WERROR="${VG_WERROR:-OFF}"
cmake --build "$build" -j "$jobs"
