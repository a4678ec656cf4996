#!/usr/bin/env bash
# Installs what is missing, builds Lumetrix and starts it. Arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${LUMETRIX_BUILD_DIR:-$root/build}/app/lumetrix" "$@"
