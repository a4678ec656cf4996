#!/usr/bin/env bash
# Installs what is missing, builds Lumetrix and starts it. Arguments go to the program.
# Only what the program runs is built: the program and the reader process it
# starts for MATLAB 7.3 files and .xls workbooks (with the files it reads
# beside it). The tests build with scripts/test.sh, the benchmarks with
# bench/run.sh; a new build folder is configured without the tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DLUMETRIX_BUILD_TESTS=OFF --target lumetrix --target lumetrix_file_reader
exec "${LUMETRIX_BUILD_DIR:-$root/build}/app/lumetrix" "$@"
