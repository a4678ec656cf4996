#!/usr/bin/env bash
# Checks that every system file a build read comes from a Debian package that
# the dependency lists bring in, so that a package present on this machine by
# chance (an earlier hand install) cannot hide a missing line in a deps file.
#
#   scripts/check-deps.sh BUILD_DIR [DEPS_FILE...]     (default: scripts/deps.txt)
#
# Files read by the build, as the build tree records them:
#   - headers: Ninja's dependency log (ninja -t deps), or *.d depfiles;
#   - tools and libraries: the absolute paths, -l and -L of every build command
#     (ninja -t commands, or BUILD_DIR/build-commands.txt for builds that do not
#     use Ninja), and the moc/rcc/uic that CMake's autogen runs;
#   - CMake files: every file the configure step read (the inputs of CMake's
#     re-run rule in build.ninja), the *Config.cmake of every <Name>_DIR in
#     CMakeCache.txt, and every FILEPATH entry there that names a file;
#   - pkg-config files: the .pc of every module pkg_check_modules asked for
#     (or BUILD_DIR/pkg-config-modules.txt lists) and of all they require.
# Each file outside the source and build trees is mapped to its package with
# dpkg -S. The packages allowed are the Depends/Pre-Depends closure of the
# listed packages (no Recommends), of build-essential and of what a minimal
# Debian root has (Priority required, and apt). The check fails naming each
# package outside that closure with one file it provided, and each file that
# no package provides.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 BUILD_DIR [DEPS_FILE...]" >&2
  exit 2
fi
build="$(cd "$1" && pwd -P)"
shift
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=("$root/scripts/deps.txt")
rootreal="$(cd "$root" && pwd -P)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
trap 'echo "check-deps: stopped by an error at line $LINENO" >&2' ERR
[ -n "${CHECK_DEPS_KEEP:-}" ] && trap - EXIT && echo "$tmp"
start=$(date +%s%N)

# Absolute path tokens and -l/-L flags of build commands (one command a line).
scan_commands() {
  tr ' \t' '\n\n' | awk '
    /^\// { print "F\t" $0; next }
    /^-L\// { print "L\t" substr($0, 3); next }
    /^-l[^ ]/ { print "l\t" substr($0, 3); next }
    /^-Wl,/ {
      n = split(substr($0, 5), a, ",")
      for (i = 1; i <= n; i++) if (a[i] ~ /^-l/) print "l\t" substr(a[i], 3); else if (a[i] ~ /^\//) print "F\t" a[i]
    }'
}

: > "$tmp/tokens"
if [ -f "$build/build.ninja" ]; then
  ninja -C "$build" -t deps 2>/dev/null | awk '/^    \// { print $1 }' > "$tmp/files"
  ninja -C "$build" -t commands 2>/dev/null | scan_commands >> "$tmp/tokens"
  # Every CMake file the configure step read: the inputs of CMake's re-run rule.
  awk '/^build build\.ninja: RERUN_CMAKE/ { for (i = 1; i <= NF; i++) if ($i ~ /^\//) print $i }' \
    "$build/build.ninja" >> "$tmp/files"
else
  : > "$tmp/files"
fi
[ -f "$build/build-commands.txt" ] && scan_commands < "$build/build-commands.txt" >> "$tmp/tokens"
# Makefile-style depfiles (gcc/clang -MD) of builds outside Ninja.
# (A depfile can vanish while read when a build runs beside this check.)
{ find "$build" -name '*.d' -type f -print0 2>/dev/null | xargs -0 -r cat 2>/dev/null || true; } |
  tr ' \t\\' '\n\n\n' | awk '/^\// && !/:$/' >> "$tmp/files"

# The tools CMake's autogen runs.
find "$build" -name AutogenInfo.json -type f -print0 2>/dev/null |
  xargs -0 -r grep -ho '"\(MOC\|RCC\|UIC\)_EXECUTABLE" *: *"[^"]*"' 2>/dev/null |
  sed 's/.*: *"\(.*\)"/\1/' >> "$tmp/files" || true

pc_modules=()
if [ -f "$build/CMakeCache.txt" ]; then
  # FILEPATH entries (compiler, tools, libraries found) that name a file.
  sed -n 's/^[A-Za-z0-9_.+-]*:FILEPATH=\(\/.*\)$/\1/p' "$build/CMakeCache.txt" >> "$tmp/files"
  # Package configuration files of find_package in config mode.
  while IFS= read -r line; do
    name="${line%%_DIR:PATH=*}"
    dir="${line#*_DIR:PATH=}"
    [ -d "$dir" ] || continue
    for f in "$dir/${name}Config.cmake" "$dir/${name,,}-config.cmake"; do
      [ -f "$f" ] && echo "$f"
    done
  done < <(grep -E '^[A-Za-z0-9_.+-]+_DIR:PATH=/' "$build/CMakeCache.txt") >> "$tmp/files"
  # Modules asked of pkg-config by pkg_check_modules / pkg_search_module.
  while IFS= read -r args; do
    IFS=';' read -r -a parts <<< "$args"
    for p in "${parts[@]}"; do
      case "$p" in
        REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH|"") ;;
        *) pc_modules+=("$(sed 's/[<>=].*//' <<< "$p")") ;;
      esac
    done
  done < <(sed -n 's/^__pkg_config_arguments_[A-Za-z0-9_]*:INTERNAL=//p' "$build/CMakeCache.txt")
fi
if [ -f "$build/pkg-config-modules.txt" ]; then
  while read -r m _; do [ -n "$m" ] && pc_modules+=("$m"); done < "$build/pkg-config-modules.txt"
fi

# pkg-config reads the .pc file of each module and of everything it requires.
if [ ${#pc_modules[@]} -gt 0 ]; then
  declare -A seen_pc=()
  queue=("${pc_modules[@]}")
  while [ ${#queue[@]} -gt 0 ]; do
    m="${queue[0]}"
    queue=("${queue[@]:1}")
    [ -n "${seen_pc[$m]:-}" ] && continue
    seen_pc[$m]=1
    pcdir="$(pkg-config --variable=pcfiledir "$m" 2>/dev/null || true)"
    if [ -z "$pcdir" ]; then
      echo "check-deps: pkg-config module '$m' is not installed" >> "$tmp/missing-pc"
      continue
    fi
    echo "$pcdir/$m.pc" >> "$tmp/files"
    while read -r req _; do
      [ -n "$req" ] && queue+=("$req")
    done < <(pkg-config --print-requires --print-requires-private "$m" 2>/dev/null || true)
  done
fi

# Libraries named by -l: the first match in the -L folders, then in the
# compiler's own search path, as the linker looks them up.
if grep -q $'^l\t' "$tmp/tokens"; then
  mapfile -t ldirs < <(awk -F'\t' '$1 == "L" { print $2 }' "$tmp/tokens" | sort -u)
  cxx="$(sed -n 's/^CMAKE_CXX_COMPILER:FILEPATH=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
  [ -n "$cxx" ] || cxx="$(command -v c++ || command -v clang++ || true)"
  if [ -n "$cxx" ]; then
    IFS=: read -r -a sdirs <<< "$("$cxx" -print-search-dirs | sed -n 's/^libraries: =//p')"
    ldirs+=("${sdirs[@]}")
  fi
  while IFS= read -r lib; do
    for d in "${ldirs[@]}"; do
      if [ -e "$d/lib$lib.so" ]; then echo "$d/lib$lib.so"; break; fi
      if [ -e "$d/lib$lib.a" ]; then echo "$d/lib$lib.a"; break; fi
    done
  done < <(awk -F'\t' '$1 == "l" { print $2 }' "$tmp/tokens" | sort -u) >> "$tmp/files"
fi
awk -F'\t' '$1 == "F" { print $2 }' "$tmp/tokens" >> "$tmp/files"

# System files only: regular files outside the source and build trees, each
# with the file it resolves to.
sort -u "$tmp/files" | while IFS= read -r f; do
  case "$f" in
    "$root"/*|"$rootreal"/*|"$build"/*|/proc/*|/dev/*|/sys/*) continue ;;
  esac
  [ -f "$f" ] && printf '%s\n' "$f"
done > "$tmp/paths" || true
xargs -r -d '\n' realpath -e < "$tmp/paths" > "$tmp/resolved"
paste "$tmp/paths" "$tmp/resolved" |
  awk -F'\t' -v a="$root/" -v b="$rootreal/" -v c="$build/" 'index($2, a) != 1 && index($2, b) != 1 && index($2, c) != 1' \
  > "$tmp/system"

# path -> owning packages (architecture qualifiers dropped). dpkg records each
# file under the spelling its package shipped, which for /lib, /bin and /sbin
# may be either side of merged /usr: the other spelling is asked for the
# paths no package owns as named.
owners() {
  xargs -r -d '\n' dpkg-query -S 2> /dev/null |
    awk '!/^diversion by/ && index($0, ": ") {
           i = index($0, ": "); pk = substr($0, 1, i - 1); path = substr($0, i + 2)
           gsub(/:[a-z0-9_]+/, "", pk); gsub(/ /, "", pk); print path "\t" pk }' || true
}
awk -F'\t' '{ print $1; if ($2 != $1) print $2 }' "$tmp/system" | sort -u > "$tmp/query"
owners < "$tmp/query" > "$tmp/owners"
cut -f1 "$tmp/owners" | sort -u | comm -23 "$tmp/query" - |
  awk '/^\/usr\/(lib|lib64|lib32|libx32|bin|sbin)\// { print substr($0, 5); next }
       /^\/(lib|lib64|lib32|libx32|bin|sbin)\// { print "/usr" $0 }' | owners >> "$tmp/owners"

# The packages taken as given and those the lists bring in, with their
# Depends/Pre-Depends closure among the installed packages.
{
  for l in "${lists[@]}"; do grep -v '^\s*#' "$l" | sed 's/\s.*//' | grep -v '^$' || true; done
  echo build-essential
  echo apt
  dpkg-query -W -f='${Package} ${Priority} ${Essential}\n' | awk '$2 == "required" || $3 == "yes" { print $1 }'
} | sort -u > "$tmp/roots"
xargs -r apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances < "$tmp/roots" 2>/dev/null |
  awk '!/^ / { gsub(/[<>]/, ""); sub(/:.*/, ""); print }' | sort -u > "$tmp/closure"

# Every file needs a package in the closure for the path the build named and
# for the file that path resolves to (a -dev package's symlink and the
# library package's file); a spelling no package ships (an alternatives
# link) is passed over when the other is owned.
awk -F'\t' -v owners="$tmp/owners" -v closure="$tmp/closure" '
  function alias(p) {
    if (p ~ /^\/usr\/(lib|lib64|lib32|libx32|bin|sbin)\//) return substr(p, 5)
    if (p ~ /^\/(lib|lib64|lib32|libx32|bin|sbin)\//) return "/usr" p
    return ""
  }
  function owned(p,  a) { a = alias(p); return (p in own) ? own[p] : ((a != "" && a in own) ? own[a] : "") }
  function inside(pks,  n, i, x) {
    n = split(pks, x, ",")
    for (i = 1; i <= n; i++) if (x[i] in ok) return 1
    return 0
  }
  BEGIN {
    while ((getline line < owners) > 0) { split(line, a, "\t"); had = (a[1] in own); own[a[1]] = had ? own[a[1]] "," a[2] : a[2] }
    while ((getline line < closure) > 0) ok[line] = 1
  }
  {
    f = $1; r = $2; fo = owned(f); ro = (r == f) ? fo : owned(r); checked++
    if (fo == "" && ro == "") { print "none\t" f; next }
    if (fo != "" && !inside(fo)) { split(fo, x, ","); print x[1] "\t" f }
    if (ro != "" && !inside(ro)) { split(ro, x, ","); print x[1] "\t" r }
  }
  END { print checked + 0 > "/dev/stderr" }
' "$tmp/system" > "$tmp/bad" 2> "$tmp/count"

read -r nfiles < "$tmp/count" || true
ms=$(( ($(date +%s%N) - start) / 1000000 ))
names="$(for l in "${lists[@]}"; do basename "$l"; done | paste -sd' ')"
status=0
if [ -s "$tmp/missing-pc" ]; then
  cat "$tmp/missing-pc"
  status=1
fi
if [ -s "$tmp/bad" ]; then
  status=1
  echo "check-deps: the build read files from packages that $names does not bring in:"
  awk -F'\t' '$1 != "none"' "$tmp/bad" | sort -t$'\t' -k1,1 -u | while IFS=$'\t' read -r pkg file; do
    echo "  $pkg  (for instance $file)"
  done
  awk -F'\t' '$1 == "none" { print "  no Debian package provides " $2 }' "$tmp/bad" | sort -u
  echo "check-deps: add the package that provides each to the deps file (or stop the build from reading it)"
fi
if [ $status -eq 0 ]; then
  echo "check-deps: ${nfiles:-0} system files read by the build in $build, all from packages $names brings in (${ms} ms)"
fi
exit $status
