#!/usr/bin/env bash
# Builds Lumetrix and runs every benchmark, each beside its peer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
LUMETRIX_DEPS_FILE="$root/scripts/deps-bench.txt" "$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${LUMETRIX_BUILD_DIR:-$root/build}"
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "=== $(basename "$b")"
  "$b"
done
