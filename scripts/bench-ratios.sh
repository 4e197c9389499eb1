#!/usr/bin/env bash
# The till's roads against their raw statements, on both engines: builds the
# benchmark programs, runs their alternating pairs (the rows named "...Vs...",
# where our road and its raw row take turns in one process) on the embedded
# SQLite database and on a throw-away PostgreSQL 15 cluster that writes to disk
# as a server would, and prints one table of ratios per run: the median of our
# runs over the median of the raw ones, with the first and third quartiles'
# ratios as the spread.
#
#   scripts/bench-ratios.sh       one run
#   scripts/bench-ratios.sh 3     three runs in a row, a table each
#
# Run it on a quiet machine: other work on the disk or the cores moves the
# figures more than the code does.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-1}
programs=(bench_posting bench_receipts bench_apply_updates bench_saleroad bench_attachments bench_list_datasets bench_letters)

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target "${programs[@]}"

PG_CLUSTER_OPTIONS=""
source scripts/pg-clusters.sh
port=$(start_cluster bench)
results="$pgdir/results"
mkdir -p "$results"

for run in $(seq 1 "$runs"); do
  for program in "${programs[@]}"; do
    echo "== run $run: $program on SQLite" >&2
    VENDRIX_BENCH_PG="" build/default/bench/"$program" --benchmark_filter=Vs \
      --benchmark_out="$results/$run-sqlite-$program.json" --benchmark_out_format=json >/dev/null
    echo "== run $run: $program on PostgreSQL" >&2
    "${as_pg[@]}" "$pgbin/dropdb" --if-exists -h 127.0.0.1 -p "$port" -U "$pguser" vendrix_bench
    "${as_pg[@]}" "$pgbin/createdb" -h 127.0.0.1 -p "$port" -U "$pguser" vendrix_bench
    VENDRIX_BENCH_PG="Provider=postgres;HostName=127.0.0.1;Port=$port;Database=vendrix_bench;User_Name=$pguser" \
      build/default/bench/"$program" --benchmark_filter=Vs \
      --benchmark_out="$results/$run-postgres-$program.json" --benchmark_out_format=json >/dev/null
  done
  echo
  echo "Run $run of $runs: ours over raw, median (first to third quartile)"
  python3 scripts/bench-ratios-table.py "$results"/"$run"-*.json
done
