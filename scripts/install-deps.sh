#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/deps.txt (or $LUMETRIX_DEPS_FILE)
# that are missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
list="${LUMETRIX_DEPS_FILE:-$here/deps.txt}"
mapfile -t wanted < <(grep -v '^\s*#' "$list" | sed 's/\s.*//' | grep -v '^$')
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#wanted[@]} packages present"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# On a machine just started, the system's own package jobs may hold apt's
# locks for minutes. dpkg's lock is waited for by apt itself
# (DPkg::Lock::Timeout); the lists and archives locks are not, so a command
# refused for a lock another apt holds is tried again until it gets it.
apt_waiting() {
  local waited=0 status log
  log=$(mktemp)
  while :; do
    set +e
    $SUDO apt-get -o DPkg::Lock::Timeout=1800 "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -eq 0 ]; then rm -f "$log"; return 0; fi
    if ! grep -q 'Could not get lock' "$log" || [ $waited -ge 1800 ]; then
      rm -f "$log"
      return "$status"
    fi
    if [ $waited -eq 0 ]; then echo "install-deps: another apt holds its lock; waiting for it"; fi
    sleep 5
    waited=$((waited + 5))
  done
}
apt_waiting update -qq
apt_waiting install -y -qq --no-install-recommends "${missing[@]}"
