#!/bin/bash
# Runs one test program on an X server of its own, so that tests of the
# widget layers run side by side: window activation and keyboard focus are
# display-wide, and two such tests on one display take each other's focus.
# Xvfb (not Qt's offscreen platform) because the 3-D views need OpenGL.
# Usage: own-display.sh PROGRAM [ARGS...]
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/lumetrix-display.XXXXXX") || exit 1
# -displayfd: Xvfb takes the first free display number and writes it once it
# accepts connections. -terminate: it ends when its last client leaves, so a
# test killed by a timeout does not leave it running.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -terminate 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
for _ in $(seq 1 2400); do
  if [ -s "$dir/display" ]; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "own-display.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "own-display.sh: Xvfb gave no display within 2 minutes" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
"$@"
