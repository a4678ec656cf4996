#!/usr/bin/env bash
# Configures and builds Lumetrix (Release) into build/ with Ninja; ccache is used when present.
#
#   scripts/build.sh [-DOPTION=VALUE ...] [--target NAME [NAME ...] ...]
#
# The -D options configure a build folder that has no build yet; a folder
# configured before keeps its own settings. With --target only those targets
# (and what they need) are built, otherwise everything the folder is
# configured for. CMAKE_BUILD_PARALLEL_LEVEL sets the number of parallel
# jobs (default: one per processor).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMETRIX_BUILD_DIR:-$root/build}"
options=()
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target)
      shift
      # Every name up to the next option.
      while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do targets+=("$1"); shift; done ;;
    *) options+=("$1"); shift ;;
  esac
done
start=$(date +%s)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
fi
chosen=()
if [ ${#targets[@]} -gt 0 ]; then chosen=(--target "${targets[@]}"); fi
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${chosen[@]}"
echo "build: finished in $(( $(date +%s) - start )) s"
