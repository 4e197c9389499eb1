#!/usr/bin/env bash
# Builds Vendrix and runs every test: first all tests on the embedded SQLite
# database, then the database tests again on a throw-away PostgreSQL 15 cluster that
# this script starts in a temporary folder and removes afterwards (also on failure),
# beside a second one made with --locale=C for the text-rule tests.
#
#   scripts/test.sh              release build with debug information
#   scripts/test.sh --sanitize   address and undefined-behaviour sanitizers
#   scripts/test.sh -R Pattern   only the tests whose names match (passed to ctest)
#   scripts/test.sh -LE slow     all but the tests labelled slow (passed to ctest)
#   VENDRIX_JOBS=N scripts/test.sh   N build and test jobs instead of one per core
#
# The road of a sale (the cases labelled saleroad) runs once more on each engine
# under Xvfb, where window activation and focus are real; only these run twice.
# The outside stage (label outside: the built program driven through its
# accessibility tree on a display of its own) runs as a stage of its own on each
# engine, and in no other stage.
#
# Warnings are errors here. VENDRIX_GOLDEN_UPDATE=1 rewrites the expected files of
# the golden-file tests (tests/golden/) instead of comparing with them. A full run
# also runs the fuzz targets (scripts/fuzz.sh, a minute each) beside the tests;
# VENDRIX_FUZZ_SECONDS sets their time, 0 leaves them out.
#
# Every stage runs even when an earlier one failed; the run ends with a summary line
# per stage and fails when any stage failed. It needs nothing beside the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) preset=sanitize ;;
    *) ctest_args+=("$1") ;;
  esac
  shift
done

scripts/setup.sh
jobs=${VENDRIX_JOBS:-$(nproc)}

# Warnings stop the build here, so none reaches main.
cmake --preset "$preset" -DVENDRIX_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build --preset "$preset" -j "$jobs"

if [ "$preset" = sanitize ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
export QT_QPA_PLATFORM=offscreen

fuzz_pid=
if [ ${#ctest_args[@]} -eq 0 ] && [ "${VENDRIX_FUZZ_SECONDS:-60}" != 0 ]; then
  mkdir -p build
  rm -f build/fuzz.status
  # The fuzz run leaves its status in a file: a shell may forget a background
  # child's status once its process number has been taken again by then.
  (
    status=0
    scripts/fuzz.sh >build/fuzz.out 2>&1 || status=$?
    echo "$status" >build/fuzz.status
  ) &
  fuzz_pid=$!
fi

# Every stage runs, whatever an earlier one gave; each ends with a summary line, and
# the script fails when any stage failed. A CI log may show only its end, so the
# summary names the cases that failed. A test stage whose run fails in at most
# three cases runs those cases once more (the stage's command with --rerun-failed):
# when they pass then, the stage passes and its summary names them as passed only
# on the second run, for a developer to mend; a case that fails twice fails it.
stage_lines=()
failed=0
failed_list=build/$preset/Testing/Temporary/LastTestsFailed.log
failed_cases() { [ -s "$failed_list" ] && sed 's/^[0-9]*://' "$failed_list"; }
stage() {
  local name=$1; shift
  echo "== $name"
  local status=0
  rm -f "$failed_list"
  "$@" || status=$?
  local first=()
  if [ "$status" -ne 0 ] && [ -s "$failed_list" ] && [ "$(wc -l <"$failed_list")" -le 3 ]; then
    mapfile -t first < <(failed_cases)
    echo "== $name: the ${#first[@]} failed case(s) once more"
    status=0
    "$@" --rerun-failed || status=$?
  fi
  if [ "$status" -eq 0 ]; then
    stage_lines+=("passed  $name")
    for case in "${first[@]}"; do
      stage_lines+=("        passed only on its second run: $case")
    done
  else
    stage_lines+=("FAILED  $name (status $status)")
    while IFS= read -r case; do
      stage_lines+=("        failed: $case")
    done < <(failed_cases || true)
    failed=1
  fi
}

# The first stage leaves the outside cases to their own stage: a caller's -LE
# (ctest ANDs several) gets the label beside its own.
sqlite_args=()
excluded=0
for ((i = 0; i < ${#ctest_args[@]}; i++)); do
  if [ "${ctest_args[$i]}" = -LE ] && [ $((i + 1)) -lt ${#ctest_args[@]} ]; then
    sqlite_args+=(-LE "(${ctest_args[$((i + 1))]})|^outside\$")
    excluded=1
    i=$((i + 1))
  else
    sqlite_args+=("${ctest_args[$i]}")
  fi
done
[ "$excluded" -eq 1 ] || sqlite_args+=(-LE '^outside$')

unset VENDRIX_TEST_PG VENDRIX_TEST_PG_LOCALE_C
sqlite_tests() { ctest --preset "$preset" -j "$jobs" "${sqlite_args[@]}" "$@"; }
stage "tests on SQLite" sqlite_tests

# xvfb_road: the road of a sale on a virtual X display, one case at a time (the
# cases share the display, and with it which window is active).
xvfb_road() {
  xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb VENDRIX_TEST_PLATFORM=xcb \
    ctest --preset "$preset" -j 1 -L saleroad "${ctest_args[@]}" "$@"
}
stage "the road of a sale under Xvfb on SQLite" xvfb_road

# outside: the outside cases, each on a display, buses and window manager of its
# own (tests/outside/outside.py), a few at a time.
outside() {
  ctest --preset "$preset" -j "$(( jobs < 4 ? jobs : 4 ))" -L outside --output-on-failure "${ctest_args[@]}" "$@"
}
stage "the outside stage on SQLite" outside

source scripts/pg-clusters.sh
start_pg() {
  port=$(start_cluster data) || return 1
  # A second cluster made with --locale=C, whose own rules lower only A to Z: the
  # text-rule tests show Vendrix folding alike there or refusing the database.
  port_c=$(start_cluster data-c --locale=C) || return 1
  export VENDRIX_TEST_PG="host=127.0.0.1 port=$port user=$pguser"
  export VENDRIX_TEST_PG_LOCALE_C="host=127.0.0.1 port=$port_c user=$pguser"
}
pg_tests() { ctest --preset "$preset" -j "$jobs" -L db "${ctest_args[@]}" "$@"; }
if start_pg; then
  stage "database tests on PostgreSQL" pg_tests
else
  stage_lines+=("FAILED  database tests on PostgreSQL (no cluster)")
  failed=1
fi
if [ -n "${VENDRIX_TEST_PG:-}" ]; then
  stage "the road of a sale under Xvfb on PostgreSQL" xvfb_road
  stage "the outside stage on PostgreSQL" outside
else
  stage_lines+=("FAILED  the road of a sale under Xvfb on PostgreSQL (no cluster)")
  stage_lines+=("FAILED  the outside stage on PostgreSQL (no cluster)")
  failed=1
fi

if [ -n "$fuzz_pid" ]; then
  fuzz() {
    wait "$fuzz_pid" 2>/dev/null || true
    cat build/fuzz.out
    if [ ! -s build/fuzz.status ]; then
      echo "the fuzz run left no status"
      return 1
    fi
    return "$(cat build/fuzz.status)"
  }
  stage "fuzz targets" fuzz
fi

echo "== summary"
printf '%s\n' "${stage_lines[@]}"
exit "$failed"
