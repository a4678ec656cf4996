#!/usr/bin/env bash
# Runs the tests that start background runs under ThreadSanitizer: the
# runners themselves, the workflow steps that search, select, model and
# validate (the whole walk among them), the grid search, the model and
# variable-selection dialogs, validation and prediction, the developer test
# actions, and the copies those runs take. Each report names two threads
# that touched the same memory without an order between them; a test with a
# report fails. Not part of the normal build or of CI.
#
#   scripts/tsan.sh [ctest regex, default: those tests]
#
# The tests build in build-tsan (LUMETRIX_TSAN_DIR moves it), a CMake tree
# of its own configured with -DLUMETRIX_TSAN=ON; LUMETRIX_TSAN_JOBS sets the
# build's parallel jobs (default 4) and LUMETRIX_TSAN_PARALLEL the tests run
# at a time (default 2; each needs some 1-2 GB). Qt is not built with the
# sanitizer: scripts/tsan.supp names what of Qt's own internals is not
# reported. At the end the script prints the tests run and passed and the
# number of reports, and keeps every report in build-tsan/tsan-reports.txt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMETRIX_TSAN_DIR:-$root/build-tsan}"
jobs="${LUMETRIX_TSAN_JOBS:-4}"
parallel="${LUMETRIX_TSAN_PARALLEL:-2}"

tests=(
  # the runners and the copies they take
  test_batch_runner test_runner_progress test_apply_batch test_plotnode test_batch_run
  # the workflow steps and the walk through them
  test_step_pretreat test_step_varsel test_steps_late test_workflow_walk
  # model dialogs, the grid search, validation and prediction, and every
  # maker of pretreated data with every dialog that applies a model
  test_grid_search test_model_modify test_model_records test_model_setup_dialogs test_predict_dialogs
  test_making_methods
  # the variable-selection dialogs and panes
  test_varsel_frame test_varsel_uve test_varsel_mcuve test_varsel_cars test_varsel_mwpls test_varsel_mia
  test_varsel_randomfrog test_varsel_srvip test_varsel_splot test_varsel_loadings
  # the main window's launchers and the developer test actions
  test_method_launchers test_model_menus test_varsel_menu test_developer_test_actions
)
regex="${1:-^($(IFS='|'; echo "${tests[*]}"))\$}"

mkdir -p "$build"
echo "== configuring and building in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMETRIX_TSAN=ON > "$build/configure.log"
nice cmake --build "$build" -j "$jobs" --target "${tests[@]}"
"$root/scripts/check-deps.sh" "$build" "$root/scripts/deps.txt"

echo "== running the tests under ThreadSanitizer"
cd "$build"
status=0
# Each GUI test starts an X server of its own (cmake/own-display.sh). The
# sanitizer makes a test several times slower: the limit is generous.
ctest -R "$regex" --output-on-failure --parallel "$parallel" --timeout 3600 | tee "$build/tsan-ctest.log" || status=$?

# Every report of the run, from the tests' output as CTest kept it.
log="$build/Testing/Temporary/LastTest.log"
awk '/WARNING: ThreadSanitizer:/{on=1} on{print} /^SUMMARY: ThreadSanitizer:/{on=0; print ""}' "$log" \
  > "$build/tsan-reports.txt"
reports=$(grep -c 'WARNING: ThreadSanitizer:' "$build/tsan-reports.txt" || true)
run=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#' "$build/tsan-ctest.log" || true)
passed=$(grep -cE '^ *[0-9]+/[0-9]+ Test +#.* Passed' "$build/tsan-ctest.log" || true)
echo "== ThreadSanitizer: $run tests run, $passed passed, $reports reports (build-tsan/tsan-reports.txt)"
exit "$status"
