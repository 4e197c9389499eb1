#!/usr/bin/env bash
# Our roads against their raw statements, on both engines: builds the benchmark
# programs, runs each program's rows on the embedded SQLite database and on a
# throw-away PostgreSQL 15 cluster that writes to disk as a server would, and
# prints one table per run (scripts/bench-ratios-table.py) of every pair the
# rows make:
#   alternating  a "...Vs..." row, ours and its raw row in turns in one process:
#                the median of our runs over the median of the raw ones, with the
#                first and third quartiles' ratios as the spread;
#   raw          a "Raw..." row and ours with the same arguments: the medians'
#                ratio;
#   growth       a row at 10^6 over the same row at 10^3 or 10^4, with the raw
#                row's growth beside it;
#   time         the year's vacant rooms, in seconds.
# A row with a target gets it in the last column and a "✗" in each cell that
# falls short of it; the last line counts those cells.
#
#   scripts/bench-ratios.sh       one run
#   scripts/bench-ratios.sh 3     three runs in a row, a table each
#   BENCH_PROGRAMS="bench_posting bench_availability" scripts/bench-ratios.sh 3
#                                 only those programs
#   BENCH_FILTER='VacantRooms' scripts/bench-ratios.sh 3
#                                 only the rows that match (Google Benchmark's
#                                 --benchmark_filter)
#
# Every program takes minutes on PostgreSQL (the large stores are loaded first).
# Run it on a quiet machine: other work on the disk or the cores moves the
# figures more than the code does; quote the load average with the table.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-1}
if [[ -n "${BENCH_PROGRAMS:-}" ]]; then
  read -r -a programs <<<"$BENCH_PROGRAMS"
else
  programs=()
  for source in bench/bench_*.cpp; do
    programs+=("$(basename "$source" .cpp)")
  done
fi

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
    VENDRIX_BENCH_PG="" build/default/bench/"$program" --benchmark_filter="${BENCH_FILTER:-.}" \
      --benchmark_out="$results/$run-sqlite-$program.json" --benchmark_out_format=json >/dev/null
    echo "== run $run: $program on PostgreSQL" >&2
    "${as_pg[@]}" "$pgbin/dropdb" --if-exists -h 127.0.0.1 -p "$port" -U "$pguser" vendrix_bench
    "${as_pg[@]}" "$pgbin/createdb" -h 127.0.0.1 -p "$port" -U "$pguser" vendrix_bench
    VENDRIX_BENCH_PG="Provider=postgres;HostName=127.0.0.1;Port=$port;Database=vendrix_bench;User_Name=$pguser" \
      build/default/bench/"$program" --benchmark_filter="${BENCH_FILTER:-.}" \
      --benchmark_out="$results/$run-postgres-$program.json" --benchmark_out_format=json >/dev/null
  done
  echo
  echo "Run $run of $runs ($(cut -d' ' -f1-3 /proc/loadavg) load): ours over raw, medians"
  python3 scripts/bench-ratios-table.py "$results"/"$run"-*.json
done
