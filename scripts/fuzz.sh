#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/) with clang's libFuzzer and runs them all at
# once, each for VENDRIX_FUZZ_SECONDS seconds (60 by default; longer on demand).
# New inputs collect in build/fuzz/corpus/<target>/, a failing input is kept as
# build/fuzz/crash-<target>-*. Exit status 1 when any target found a fault.
#
#   scripts/fuzz.sh                        one minute each
#   VENDRIX_FUZZ_SECONDS=3600 scripts/fuzz.sh
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${VENDRIX_FUZZ_SECONDS:-60}
build=build/fuzz
targets=(userid cmdline records currency customersearch keyfile sessionfile controlcode statement escpos swipe deposit_file picture
         loyalty_message cprline csv directoryhits ota_documents)

mkdir -p "$build"
if ! { CC=clang CXX=clang++ cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "${VENDRIX_FUZZ_JOBS:-4}"; } >"$build/build.log" 2>&1; then
  echo "fuzz: the targets did not build"
  tail -n 40 "$build/build.log"
  exit 1
fi

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crash-$t-" "$build/corpus/$t" "tests/fuzz/corpus/$t" >"$build/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | tail -n 1 | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $t: ${seconds} s, $runs runs, no fault"
  else
    status=1
    echo "fuzz $t: FAULT (log $build/$t.log)"
    tail -n 40 "$build/$t.log"
  fi
done
exit $status
