#!/usr/bin/env bash
# Builds Lumetrix and runs the benchmarks, each beside its peer, then prints
# one table of their SUMMARY lines (benchmark, ours, peer, ratio, goal, met)
# and how long each benchmark and the whole run took.
#
#   bench/run.sh                     every benchmark (builds everything)
#   bench/run.sh pretreat tables     only those (builds only their programs);
#                                    a name is the program's (bench_pretreat)
#                                    or that without "bench_"
#
# Every benchmark runs even when another fails; the script then exits 1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
started=$(date +%s)

# The benchmarks there are: one program per bench/bench_*.cpp.
known=()
for src in "$root"/bench/bench_*.cpp; do known+=("$(basename "$src" .cpp)"); done
chosen=()
for arg in "$@"; do
  name="bench_${arg#bench_}"
  if [[ " ${known[*]} " != *" $name "* ]]; then
    echo "bench/run.sh: no benchmark \"$arg\"; there are: ${known[*]#bench_}" >&2
    exit 2
  fi
  [[ " ${chosen[*]} " == *" $name "* ]] || chosen+=("$name")
done

"$root/scripts/install-deps.sh"
LUMETRIX_DEPS_FILE="$root/scripts/deps-bench.txt" "$root/scripts/install-deps.sh"
targets=()
for name in "${chosen[@]}"; do targets+=(--target "$name"); done
"$root/scripts/build.sh" "${targets[@]}"
build="${LUMETRIX_BUILD_DIR:-$root/build}"
"$root/scripts/check-deps.sh" "$build" "$root/scripts/deps.txt" "$root/scripts/deps-bench.txt"

programs=()
if [ ${#chosen[@]} -gt 0 ]; then
  for name in "${chosen[@]}"; do programs+=("$build/bench/$name"); done
else
  for b in "$build"/bench/bench_*; do
    # Programs only: CMake's bench_*_autogen folders match the pattern too.
    [ -f "$b" ] && [ -x "$b" ] || continue
    programs+=("$b")
  done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
summary="$work/summary"
: > "$summary"
failed=()
times=()
ran=0
benchStarted=$(date +%s)
for b in "${programs[@]}"; do
  name="$(basename "$b")"
  ran=$((ran + 1))
  echo "=== $name"
  t0=$(date +%s)
  set +e
  "$b" 2>&1 | tee "$work/$name.log" | grep --line-buffered -v $'^SUMMARY\t'
  rc=${PIPESTATUS[0]}
  set -e
  seconds=$(( $(date +%s) - t0 ))
  times+=("$name $seconds s")
  echo "=== $name took $seconds s"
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
finished=$(date +%s)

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
echo "time per benchmark: $(IFS=,; echo "${times[*]}" | sed 's/,/, /g')"
echo "time: $((finished - started)) s in all ($((benchStarted - started)) s installing and building," \
  "$((finished - benchStarted)) s running the benchmarks)"
[ ${#failed[@]} -eq 0 ]
