#!/usr/bin/env bash
# Configures and builds Lumetrix (Release) into build/ with Ninja; ccache is used when present.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMETRIX_BUILD_DIR:-$root/build}"
start=$(date +%s)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
fi
cmake --build "$build" --parallel "$(nproc)"
echo "build: finished in $(( $(date +%s) - start )) s"
