#!/usr/bin/env bash
# Installs what is missing, builds Lumetrix with its tests and runs the whole suite headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The tests build apart from the program's build, everything compiled once
# with AddressSanitizer and UBSan.
export LUMETRIX_BUILD_DIR="${LUMETRIX_TEST_BUILD_DIR:-$root/build-test}"
"$root/scripts/build.sh" -DLUMETRIX_SANITIZE=ON
build="$LUMETRIX_BUILD_DIR"
# Every package the build read a file from must come in through deps.txt.
"$root/scripts/check-deps.sh" "$build" "$root/scripts/deps.txt"
cd "$build"
# Widgets need a display; the 3-D views need OpenGL, which Qt's offscreen platform lacks, so use Xvfb.
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure --parallel "$(nproc)" --timeout 1800
