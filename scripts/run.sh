#!/usr/bin/env bash
# Fresh machine: install what is missing, build, and start Vandrel GIF.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
exec "${VG_BUILD_DIR:-$root/build}/app/vandrelgif" "$@"
