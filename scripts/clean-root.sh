#!/usr/bin/env bash
# Runs the README's two commands on a fresh, minimal Debian 12: builds a root
# with debootstrap (bookworm, minbase: only what every Debian system has),
# clones the committed HEAD of this checkout into it (so that files not
# committed hide nothing) and runs, as root inside the chroot,
#   bash scripts/test.sh      must exit 0;
#   bash scripts/run.sh       must build and start the program, under Xvfb;
#                             it passes when the program is still running
#                             LUMETRIX_RUN_SECONDS (default 20) s after it
#                             started, and is then stopped.
# Prints the wall time and exit status of each. Run it before resolving an
# issue that changes the dependencies or the build. Needs root; expect the
# better part of an hour (everything installs and builds cold).
#
#   scripts/clean-root.sh [DIR]     (default: a new folder under /var/tmp)
#
# The root is left in DIR for a look afterwards; remove it with
#   rm -rf --one-file-system DIR
# The build inside uses as many cores as the script may run on: limit them
# with taskset (e.g. taskset -c 0-2 scripts/clean-root.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  echo "clean-root: needs root (debootstrap, chroot and mounts)" >&2
  exit 2
fi
if [ $# -ge 1 ]; then
  dir="$1"
  mkdir -p "$dir"
  if [ -n "$(ls -A "$dir")" ]; then
    echo "clean-root: $dir is not empty" >&2
    exit 2
  fi
else
  dir="$(mktemp -d /var/tmp/lumetrix-root.XXXXXX)"
fi
dir="$(cd "$dir" && pwd -P)"
run_seconds="${LUMETRIX_RUN_SECONDS:-20}"

# debootstrap is this script's own need, not the program's.
LUMETRIX_DEPS_FILE="$root/scripts/deps-clean-root.txt" "$root/scripts/install-deps.sh"

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

results=()
timed() {   # timed LABEL COMMAND...: runs it, records its wall time and status
  local label="$1" t0 rc
  shift
  echo "=== clean-root: $label"
  t0=$(date +%s)
  set +e
  "$@"
  rc=$?
  set -e
  local s=$(( $(date +%s) - t0 ))
  results+=("$(printf '%-34s %6d s  (%dm%02ds)  exit %s' "$label" "$s" $((s / 60)) $((s % 60)) "$rc")")
  echo "=== clean-root: $label: exit $rc after $s s"
  return "$rc"
}
report() {
  echo
  echo "=== clean-root summary (root in $dir)"
  printf '%s\n' "${results[@]}"
}

# A mirror of one's own can be given; debootstrap's default otherwise.
mirror=()
[ -n "${LUMETRIX_DEBIAN_MIRROR:-}" ] && mirror=("$LUMETRIX_DEBIAN_MIRROR")
if ! timed "debootstrap bookworm minbase" debootstrap --variant=minbase bookworm "$dir" "${mirror[@]}"; then
  report
  exit 1
fi

# apt sources as on an installed Debian 12: the release, its updates and security.
url="$(awk '$1 == "deb" { print $2; exit }' "$dir/etc/apt/sources.list")"
url="${url%/}"
rm -f "$dir/etc/apt/sources.list"
cat > "$dir/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $url
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $url-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true

# The committed HEAD, not the working files.
head="$(git -C "$root" rev-parse HEAD)"
git clone --quiet --no-checkout --no-hardlinks "$root" "$dir/root/lumetrix"
git -C "$dir/root/lumetrix" checkout --quiet --detach "$head"
rm -rf "$dir/root/lumetrix/.git"
echo "clean-root: checkout of $(git -C "$root" log -1 --format='%h %s' "$head")"

mount -t proc proc "$dir/proc" && mounted+=("$dir/proc")
mount -t sysfs sysfs "$dir/sys" && mounted+=("$dir/sys")
mount --bind /dev "$dir/dev" && mounted+=("$dir/dev")
mount --bind /dev/pts "$dir/dev/pts" && mounted+=("$dir/dev/pts")
mount -t tmpfs tmpfs "$dir/dev/shm" && mounted+=("$dir/dev/shm")

# A clean environment, as a root login on a new machine has.
inside() {
  chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/lumetrix && $1"
}

status=0
timed "bash scripts/test.sh" inside "bash scripts/test.sh" || status=1

# run.sh installs, builds and then execs the program in place of itself: its
# process id becomes the program's. The display is Xvfb's (deps.txt, which
# test.sh has installed just before). It passes when that process runs
# lumetrix and is still alive run_seconds later.
run_sh() {
  local pidfile="$dir/tmp/lumetrix-run.pid" pid="" t0 started=""
  rm -f "$pidfile"
  inside 'exec xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "echo \$\$ > /tmp/lumetrix-run.pid; exec bash scripts/run.sh"' &
  local outer=$!
  t0=$(date +%s)
  while kill -0 "$outer" 2>/dev/null; do
    [ -z "$pid" ] && [ -s "$pidfile" ] && pid="$(cat "$pidfile")"
    if [ -n "$pid" ] && [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */root/lumetrix/build/app/lumetrix ]]; then
      started=$(date +%s)
      echo "clean-root: the program started after $((started - t0)) s; waiting ${run_seconds} s"
      break
    fi
    sleep 1
  done
  if [ -z "$started" ]; then
    wait "$outer"
    local rc=$?
    echo "clean-root: run.sh ended (exit $rc) before the program started"
    return $(( rc == 0 ? 1 : rc ))
  fi
  sleep "$run_seconds"
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$outer"
    local rc=$?
    echo "clean-root: the program ended (exit $rc) within ${run_seconds} s of its start"
    return $(( rc == 0 ? 1 : rc ))
  fi
  echo "clean-root: the program is still running after ${run_seconds} s: stopping it"
  kill -TERM "$pid"
  wait "$outer" || true
  return 0
}
timed "bash scripts/run.sh (start + ${run_seconds} s)" run_sh || status=1
report
exit $status
