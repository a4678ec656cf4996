#!/usr/bin/env bash
# Builds Lumetrix and runs every benchmark, each beside its peer, then prints
# one table of their SUMMARY lines (benchmark, ours, peer, ratio, goal, met).
# Every benchmark runs even when another fails; the script then exits 1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
LUMETRIX_DEPS_FILE="$root/scripts/deps-bench.txt" "$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${LUMETRIX_BUILD_DIR:-$root/build}"
"$root/scripts/check-deps.sh" "$build" "$root/scripts/deps.txt" "$root/scripts/deps-bench.txt"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
summary="$work/summary"
: > "$summary"
failed=()
ran=0
for b in "$build"/bench/bench_*; do
  # Programs only: CMake's bench_*_autogen folders match the pattern too.
  [ -f "$b" ] && [ -x "$b" ] || continue
  name="$(basename "$b")"
  ran=$((ran + 1))
  echo "=== $name"
  set +e
  "$b" 2>&1 | tee "$work/$name.log" | grep --line-buffered -v $'^SUMMARY\t'
  rc=${PIPESTATUS[0]}
  set -e
  lines="$(grep $'^SUMMARY\t' "$work/$name.log" | cut -f2- || true)"
  if [ "$rc" -ne 0 ]; then
    echo "=== $name FAILED (exit $rc)"
    failed+=("$name")
    printf '%s\t-\t-\t-\t-\tfailed (exit %s)\n' "$name" "$rc" >> "$summary"
  elif [ -z "$lines" ]; then
    echo "=== $name printed no SUMMARY line"
    failed+=("$name")
    printf '%s\t-\t-\t-\t-\tno SUMMARY line\n' "$name" >> "$summary"
  fi
  [ -n "$lines" ] && printf '%s\n' "$lines" >> "$summary"
done

echo
echo "=== Summary: ours beside the peer (ratio = ours / peer)"
printf 'benchmark\tours\tpeer\tratio\tgoal\tmet\n' | cat - "$summary" | awk -F'\t' '
  { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } n = NF > n ? NF : n }
  END {
    for (r = 1; r <= NR; r++) {
      line = ""
      for (i = 1; i <= n; i++) line = line sprintf(i == 1 ? "%-*s" : i == n ? "  %-*s" : "  %*s", w[i], cell[r, i])
      print line
      if (r == 1) { rule = ""; for (i = 1; i <= length(line); i++) rule = rule "-"; print rule }
    }
  }'
echo "$ran benchmarks run, ${#failed[@]} failed${failed[*]:+: ${failed[*]}}"
[ ${#failed[@]} -eq 0 ]
