#!/usr/bin/env bash
# Installs what is missing, builds Lumetrix with its tests and runs the whole suite headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${LUMETRIX_BUILD_DIR:-$root/build}"
cd "$build"
# Widgets need a display; the 3-D views need OpenGL, which Qt's offscreen platform lacks, so use Xvfb.
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure --parallel "$(nproc)" --timeout 600
