#!/usr/bin/env bash
# Fuzzes the spectrum file readers with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer: one target per tests/fuzz/fuzz_<reader>.cpp,
# seeded with the real files of tests/data/<reader>/ (or tests/fuzz/seeds/<reader>/),
# each run for a bounded time. Not part of the normal build or of CI.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#
# Needs clang (scripts/deps-fuzz.txt). A crashing input is left as
# build-fuzz/<target>/crash-*; keep it under tests/data/fuzz/<reader>/, where
# the reader tests read it back.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${LUMETRIX_FUZZ_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
mkdir -p "$out"

cxx="${CXX_FUZZ:-clang++}"
qtflags="$(pkg-config --cflags Qt5Core)"
qtlibs="$(pkg-config --libs Qt5Core)"
flags="-std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
readers="$root/import/spectra/readers"

# What the build reads, for scripts/check-deps.sh: the commands it runs, the
# pkg-config modules it asks for, and the compiler's depfiles (-MD).
echo Qt5Core > "$out/pkg-config-modules.txt"
: > "$out/build-commands.txt"
run() {
  echo "$(command -v "$1") ${*:2}" >> "$out/build-commands.txt"
  "$@"
}

# The reader library, compiled once with the fuzzing flags (moc for the
# readers that are QObjects).
lib="$out/readers"
mkdir -p "$lib"
objs=()
for src in "$readers"/*.cpp; do
  obj="$lib/$(basename "${src%.cpp}").o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then
    run $cxx $flags -fsanitize=fuzzer-no-link -MD -c "$src" -I"$root" $qtflags -o "$obj"
  fi
  objs+=("$obj")
done
for hdr in "$readers"/*.h; do
  if grep -q Q_OBJECT "$hdr"; then
    mocsrc="$lib/moc_$(basename "${hdr%.h}").cpp"
    run moc "$hdr" -o "$mocsrc"
    run $cxx $flags -MD -c "$mocsrc" -I"$root" $qtflags -o "${mocsrc%.cpp}.o"
    objs+=("${mocsrc%.cpp}.o")
  fi
done

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$root"/tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "${t%.cpp}")")
  done
fi

for target in "${targets[@]}"; do
  dir="$out/$target"
  mkdir -p "$dir/corpus"
  echo "== $target: building"
  run $cxx $flags -MD "$root/tests/fuzz/$target.cpp" "${objs[@]}" -I"$root" $qtflags $qtlibs -larmadillo -o "$dir/$target"
done
"$root/scripts/check-deps.sh" "$out" "$root/scripts/deps.txt" "$root/scripts/deps-fuzz.txt"

status=0
for target in "${targets[@]}"; do
  reader="${target#fuzz_}"
  dir="$out/$target"
  seeds=()
  for s in "$root/tests/data/$reader" "$root/tests/fuzz/seeds/$reader" "$root/tests/data/fuzz/$reader"; do
    [ -d "$s" ] && seeds+=("$s")
  done
  echo "== $target: ${seconds} s from ${seeds[*]:-no seeds}"
  if ! (cd "$dir" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "./$target" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 corpus "${seeds[@]}" 2>&1 | tail -n 25); then
    status=1
  fi
  if [ -n "$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' \) -print -quit)" ]; then
    echo "== $target: FINDINGS in $dir"
    status=1
  fi
done
exit $status
