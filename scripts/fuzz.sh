#!/usr/bin/env bash
# Fuzzes every reader a user can point at a file with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer: one target per
# tests/fuzz/fuzz_<reader>.cpp (spectrum files, the project file, MATLAB,
# .xlsx, .xls, delimited text, and the answers
# of the reader process), each seeded with the real files of
# tests/data/ and the small seeds of tests/fuzz/seeds/<reader>/, each run for
# a bounded time. Not part of the normal build or of CI.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#
# The targets build in build-fuzz/cmake (LUMETRIX_FUZZ_DIR moves build-fuzz),
# a CMake tree of their own configured with clang and -DLUMETRIX_FUZZ=ON.
# LUMETRIX_FUZZ_PARALLEL=N runs N targets at a time (default 1); every run is
# niced. Each target keeps its corpus in build-fuzz/<target>/corpus, so a
# later run goes on from it. A crashing, hanging or leaking input is left as
# build-fuzz/<target>/{crash,timeout,oom,leak}-*; keep it under
# tests/data/fuzz/<reader>/, where the reader tests read it back (fuzz_xls
# leaves crashes in FreeXL's own code apart, as freexl-crash-*: see below).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${LUMETRIX_FUZZ_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
parallel="${LUMETRIX_FUZZ_PARALLEL:-1}"
mkdir -p "$out"
build="$out/cmake"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$root"/tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "${t%.cpp}")")
  done
fi

# Seeds of each reader: files, not folders, so that the reader sees only
# its own kind (tests/data/fuzz/<reader>/ is added to each).
declare -A seeds=(
  [foss]="tests/fuzz/seeds/foss/*"
  [jcamp]="tests/data/jcamp/* tests/fuzz/seeds/jcamp/*"
  [spa]="tests/data/spa/*"
  [spc]="tests/data/spc/*.spc tests/data/spc/*.SPC"
  [project]="tests/data/projects/*.nzk"
  [mat]="tests/data/mat/*.mat"
  [xlsx]="tests/data/xlsx/*.xlsx tests/data/import/*.xlsx"
  [xls]="tests/fuzz/seeds/xls/* tests/data/import/*.xls"
  [text]="tests/fuzz/seeds/text/* tests/data/*.csv"
)
# Inputs kept from fuzzing that are no seeds (the reader tests read them):
# two workbooks declaring a sheet of 65537 x 131 cells, which FreeXL
# allocates and the reader walks at each of an input's reads: seconds for
# each of them and of the fuzzer's variations of them, which left a run no
# time to fuzz. tests/fuzz/seeds/xls/ holds them cut down to 1025 x 131 cells.
# And three workbooks on which FreeXL itself reads past its buffers or
# crashes while it opens them: fuzz_xls reads in this process, where such a
# fault ends the run; the program reads workbooks in its reader process,
# which the reader tests check on them.
declare -A unseeded=(
  [xls]="tests/data/fuzz/xls/declares-65537x131-empty-cells.xls tests/data/fuzz/xls/freexl-declares-8m-cells.xls \
         tests/data/fuzz/xls/freexl-segv-opening.xls tests/data/fuzz/xls/freexl-string-overread-1.xls \
         tests/data/fuzz/xls/freexl-string-overread-2.xls"
)
# Longest input the fuzzer makes (libFuzzer's -max_len, 256 KiB unless named
# here); longer seeds are cut. The JCAMP-DX reader's work grows with its
# text, about half a microsecond a byte under the sanitizers: its official
# test files of 100 to 300 KiB held the target at some twenty runs a
# second. Its rules live in a header and a few lines of table, so 8 KiB
# keeps every one of them in reach at hundreds of runs a second.
declare -A maxlen=([jcamp]=8192)
# Targets run without the leak check (0). None is: what FreeXL loses on a
# damaged workbook, fuzz_xls releases after each input (FreeXLArena).
declare -A leaks=()
# libFuzzer options of a target. FreeXL reads past its buffers or crashes on
# some damaged workbooks, which the fuzzer finds within a minute: fuzz_xls
# reads in jobs of child processes and fuzzes on past a crash (-fork,
# -ignore_crashes). A finding whose report faults in FreeXL's own code is
# left as freexl-crash-* and fails no run (the program reads workbooks in its
# reader process, which the reader tests check on the ones kept under
# tests/data/fuzz/xls/); any other is ours.
declare -A options=([xls]="-fork=1 -ignore_crashes=1")

# With clang CMake takes LLVM's binary tools where they are installed; the
# build needs only the compiler of LLVM, so the system's own are named.
tools=()
for t in AR:ar RANLIB:ranlib CXX_COMPILER_AR:ar CXX_COMPILER_RANLIB:ranlib LINKER:ld NM:nm OBJCOPY:objcopy \
         OBJDUMP:objdump READELF:readelf STRIP:strip ADDR2LINE:addr2line; do
  tools+=("-DCMAKE_${t%%:*}=$(command -v "${t#*:}")")
done
"$root/scripts/install-deps.sh"
LUMETRIX_DEPS_FILE="$root/scripts/deps-fuzz.txt" "$root/scripts/install-deps.sh"
echo "== configuring and building in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMETRIX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++}" "${tools[@]}" -DCMAKE_DLLTOOL= > "$out/configure.log"
helpers=()
[[ " ${targets[*]} " == *" fuzz_project "* ]] && helpers+=(make_project_seeds)
[[ " ${targets[*]} " == *" fuzz_reader_answer "* ]] && helpers+=(make_answer_seeds)
cmake --build "$build" -j "${LUMETRIX_FUZZ_JOBS:-2}" --target "${targets[@]}" "${helpers[@]}"
"$root/scripts/check-deps.sh" "$build" "$root/scripts/deps.txt" "$root/scripts/deps-fuzz.txt"

# Stack traces of findings name functions and lines through LLVM's symbolizer.
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] || symbolizer="$(command -v llvm-symbolizer || true)"

# Runs one target; its summary is the last line of its log.
fuzz_one() {
  local target="$1" reader="${1#fuzz_}"
  local dir="$out/$target"
  mkdir -p "$dir/corpus"
  rm -rf "$dir/seeds"
  mkdir -p "$dir/seeds"
  local pattern f
  for pattern in ${seeds[$reader]:-} "tests/data/fuzz/$reader/*"; do
    for f in "$root"/$pattern; do
      [[ " ${unseeded[$reader]:-} " == *" ${f#"$root"/} "* ]] && continue
      [ -f "$f" ] && ln -sf "$f" "$dir/seeds/$(echo "${f#"$root"/}" | tr / _)"
    done
  done
  # Every node of the saved test project also as a file of its own, and a
  # fitted model of every kind with its results, each read back whole.
  if [ "$reader" = project ]; then
    ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/make_project_seeds" \
      "$root/tests/data/projects/saved_project.nzk" "$dir/seeds" > /dev/null
  fi
  # The reader process's real answers on the test workbooks and MATLAB files.
  if [ "$reader" = reader_answer ]; then
    ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/make_answer_seeds" "$dir/seeds" \
      "$root"/tests/data/import/*.xls "$root"/tests/fuzz/seeds/xls/*.xls "$root"/tests/data/mat/*.mat > /dev/null
  fi
  local log="$dir/run.log"
  echo "== $target: ${seconds} s from $(find "$dir/seeds" \( -type l -o -type f \) | wc -l) seeds and $(find "$dir/corpus" -type f | wc -l) corpus files"
  local status=0
  # shellcheck disable=SC2086 # the options are separate arguments
  (cd "$dir" && ASAN_OPTIONS=detect_leaks="${leaks[$reader]:-1}" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      ASAN_SYMBOLIZER_PATH="$symbolizer" \
      nice "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len="${maxlen[$reader]:-262144}" \
      -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 ${options[$reader]:-} corpus seeds > "$log" 2>&1) \
      || status=1
  local runs rate corpus findings freexl=0
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  # Run in jobs (-fork), the figures are the last of the main process's
  # status lines: "#<runs>: cov: ... time: <seconds>s job: ...".
  local forked
  forked="$(grep -E '^#[0-9]+: cov: .* time: [0-9]+s' "$log" | tail -n 1 || true)"
  if [ -n "$forked" ]; then
    runs="$(echo "$forked" | sed -E 's/^#([0-9]+):.*/\1/')"
    rate=$(( runs / $(echo "$forked" | sed -E 's/.* time: ([0-9]+)s.*/\1/' | sed 's/^0$/1/') ))
  fi
  if [ "$reader" = xls ]; then
    # Each crash read again alone: FreeXL's own when its report faults in
    # FreeXL (one of FreeXL's functions in its first two frames after any
    # interceptor).
    local artifact own report
    own="$(nm --defined-only "$build/tests/fuzz/libfreexl_tracked.a" | awk '$2 ~ /^[tT]$/ { sub(/\..*$/, "", $3); print $3 }')"
    for artifact in "$dir"/crash-*; do
      [ -f "$artifact" ] || continue
      report="$(ASAN_OPTIONS=detect_leaks=0 ASAN_SYMBOLIZER_PATH="$symbolizer" \
                "$build/tests/fuzz/$target" -runs=1 "$artifact" 2>&1 || true)"
      if awk -v own="$own" 'BEGIN { n = split(own, names, "\n"); for (i = 1; i <= n; ++i) mine[names[i]] }
                              /^ *#[0-9]+ 0x[0-9a-f]+ in / {
                                name = $4; sub(/\..*$/, "", name)
                                if (name ~ /^__interceptor_/) next
                                if (name in mine) found = 1
                                if (++frames == 2) exit }
                              END { exit !found }' <<< "$report"; then
        mv "$artifact" "$dir/freexl-$(basename "$artifact")"
        freexl=$((freexl + 1))
      fi
    done
  fi
  corpus="$(find "$dir/corpus" -type f | wc -l)"
  findings="$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)"
  # libFuzzer's fork mode ends with 1 when its last job crashed, also when
  # that crash was FreeXL's own: with every crash FreeXL's, the run passes.
  if [ "$reader" = xls ] && [ "$freexl" -gt 0 ] && [ "$findings" -eq 0 ]; then
    status=0
  fi
  if [ "$findings" -gt 0 ] || [ $status -ne 0 ]; then
    tail -n 40 "$log"
  fi
  local theirs=""
  [ "$freexl" -gt 0 ] && theirs=" ($freexl more in FreeXL's own code, left as $dir/freexl-crash-*)"
  echo "== $target: ${runs:-?} runs, ${rate:-?} per second, corpus of $corpus, $findings findings$theirs (log $log)"
  [ "$findings" -eq 0 ] && [ $status -eq 0 ]
}

status=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
