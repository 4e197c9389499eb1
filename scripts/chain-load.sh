#!/usr/bin/env bash
# A chain's tills on one PostgreSQL server: TILLS till processes built on the
# program's composition root (bench/chain/chain_till: a new sales folio, a beer
# and a cash payment through the folio controller, the bill through the folio
# window's two steps, close) and as many raw clients (bench/chain/chain_raw: the
# statements of the same sale and bill through libpq), one side after the other
# on a throw-away PostgreSQL 15 cluster with the server's default settings, each
# side on a database of its own made as a first start makes it. Prints per round
# and side the bills a second, ours / raw, the bill's p50/p95/p99, the give-ups
# and the most server connections seen; then checks that every acknowledged bill
# is stored and that the bill numbers are unique and without gaps (status 1 when
# not).
#
#   scripts/chain-load.sh TILLS [BILLS_PER_TILL=20] [ROUNDS=1]
#   PG_MAX_CONNECTIONS=150 scripts/chain-load.sh 50
#   CHAIN_SERVER_OPTIONS="-c jit=off" scripts/chain-load.sh 10   (a server setting changed)
#   CHAIN_SERVER_LOG=/tmp/chain-server.log ...                   (keeps the server's log)
#
# Run it on a quiet machine: other work on the cores moves the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "Usage: scripts/chain-load.sh TILLS [BILLS_PER_TILL] [ROUNDS]" >&2
  exit 2
fi
tills=$1
bills=${2:-20}
rounds=${3:-1}

if [ -z "${CHAIN_NO_BUILD:-}" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "${VENDRIX_JOBS:-3}" --target chain_till chain_raw >&2
fi
till_program=build/default/bench/chain/chain_till
raw_program=build/default/bench/chain/chain_raw

PG_CLUSTER_OPTIONS="${CHAIN_SERVER_OPTIONS:-}"
source scripts/pg-clusters.sh
port=$(start_cluster chain)
out="$pgdir/out"
mkdir -p "$out"
psql_in() { "${as_pg[@]}" /usr/lib/postgresql/15/bin/psql -X -q -A -t -h 127.0.0.1 -p "$port" -U "$pguser" -d "$1" -c "$2"; }
export QT_QPA_PLATFORM=offscreen
failed=0

# The most connections of the server into file $1 while any of the pids after it
# runs (a look every 0.2 s, so that the sampling itself takes little of the machine).
any_alive() {
  local p
  for p in "$@"; do kill -0 "$p" 2>/dev/null && return 0; done
  return 1
}
sample_connections() {
  local file=$1 most=0 now
  shift
  while any_alive "$@"; do
    now=$(psql_in postgres "SELECT COUNT(*) FROM pg_stat_activity WHERE backend_type = 'client backend' AND pid <> pg_backend_pid()" \
      2>/dev/null || echo 0)
    [ "$now" -gt "$most" ] && most=$now
    echo "$most" >"$file"
    sleep 0.2
  done
}

# Runs one side: $1 ours|raw, $2 round. Prints its line, leaves the bills a second in $out/$1-$2.rate.
run_side() {
  local side=$1 round=$2 db="chain_$1_$2"
  "${as_pg[@]}" /usr/lib/postgresql/15/bin/createdb -h 127.0.0.1 -p "$port" -U "$pguser" "$db"
  local conn="Provider=postgres;HostName=127.0.0.1;Port=$port;Database=$db;User_Name=$pguser"
  local conninfo="host=127.0.0.1 port=$port dbname=$db user=$pguser"
  local setup
  # Both sides start from the database and sample bar a first start makes.
  # The side's tills share one data folder, as the tills of one installation do.
  local home="$out/home-$db"
  setup=$(ORVANTA_HOME="$home" "$till_program" setup "$conn" 2>"$out/$db.setup-err")
  read -r login pin department hotel beer cash hotel_customer <<<"$setup"
  if [ "$side" = raw ]; then
    # The series the program makes on its first posting and first bill.
    psql_in "$db" "INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber, IdentityField)
      SELECT CURRENT_TIMESTAMP, 'GLOBALTRANSACTIONIDENTITY', -1, -1, 1 WHERE NOT EXISTS (SELECT 1 FROM IdentityFields
      WHERE DBTableName = 'GLOBALTRANSACTIONIDENTITY' AND FkDepartment = -1 AND HotelCustomerNumber = -1);
      INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)
      SELECT 'BILLIDENTITY', -1, -1, 1 WHERE NOT EXISTS (SELECT 1 FROM IdentityInvoice
      WHERE DbTableName = 'BILLIDENTITY' AND FkDepartment = -1 AND HotelCustomerNumber = -1)"
  fi
  local start end pids=()
  start=$(date +%s.%N)
  for t in $(seq 1 "$tills"); do
    if [ "$side" = ours ]; then
      ORVANTA_HOME="$home" "$till_program" till "$conn" "$bills" "$login" "$pin" "$department" "$hotel" \
        "$beer" "$cash" >"$out/$db-$t.txt" 2>"$out/$db-$t.err" &
    else
      "$raw_program" "$conninfo" "$bills" "$hotel_customer" "$beer" "$cash" >"$out/$db-$t.txt" 2>"$out/$db-$t.err" &
    fi
    pids+=($!)
  done
  sample_connections "$out/$db.connections" "${pids[@]}" &
  local sampler=$!
  local ended_badly=0
  for p in "${pids[@]}"; do wait "$p" || ended_badly=$((ended_badly + 1)); done
  end=$(date +%s.%N)
  wait "$sampler" 2>/dev/null || true
  cat "$out/$db"-*.txt >"$out/$db.all"
  local acknowledged giveups
  acknowledged=$(grep -c '^bill ' "$out/$db.all" || true)
  giveups=$(grep -c '^giveup ' "$out/$db.all" || true)
  local rate
  rate=$(awk -v n="$acknowledged" -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", n / (e - s) }')
  echo "$rate" >"$out/$side-$round.rate"
  local percentiles
  percentiles=$(awk '/^bill / { print $3 / 1000 }' "$out/$db.all" | sort -n | awk '{ v[NR] = $1 }
    END { if (NR == 0) { print "- - -"; exit }
          p = "50 95 99"; split(p, q, " ");
          for (i = 1; i <= 3; ++i) { k = int((q[i] / 100) * NR + 0.999999); if (k < 1) k = 1; if (k > NR) k = NR;
                                     printf "%s%.1f", (i > 1 ? " " : ""), v[k] } }')
  read -r p50 p95 p99 <<<"$percentiles"
  # Every acknowledged bill is stored; the numbers are unique and without gaps.
  local missing numbers
  missing=0
  for pk in $(awk '/^bill / { print $2 }' "$out/$db.all"); do
    echo "$pk"
  done >"$out/$db.keys"
  if [ -s "$out/$db.keys" ]; then
    missing=$(psql_in "$db" "SELECT $(wc -l <"$out/$db.keys") - COUNT(*) FROM Invoice WHERE PkInvoice IN ($(paste -sd, "$out/$db.keys"))")
  fi
  numbers=$(psql_in "$db" "SELECT COUNT(*) || ' ' || COUNT(DISTINCT BillNumber) || ' ' || COALESCE(MAX(BillNumber) - MIN(BillNumber) + 1, 0) FROM Invoice")
  read -r stored distinct span <<<"$numbers"
  # Folios whose shown lines are on no bill: sales given up after their posting.
  local unbilled
  unbilled=$(psql_in "$db" "SELECT COUNT(DISTINCT FolioNumber) FROM Transactions T WHERE ShowOnBillFlag = 1
    AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab X WHERE X.FkTransaction = T.TransactionNumber)")
  local check=ok
  if [ "$missing" != 0 ] || [ "$stored" != "$distinct" ] || [ "$stored" != "$span" ]; then
    check="FAILED (missing $missing, bills $stored, distinct numbers $distinct, span $span)"
    failed=1
  fi
  printf '%-4s round %s: %s tills x %s: %s bills/s, bill p50/p95/p99 %s/%s/%s ms, acknowledged %s, give-ups %s, tills that ended in failure %s, folios with lines on no bill %s, connections %s, check %s\n' \
    "$side" "$round" "$tills" "$bills" "$rate" "$p50" "$p95" "$p99" "$acknowledged" "$giveups" "$ended_badly" "$unbilled" \
    "$(cat "$out/$db.connections" 2>/dev/null || echo 0)" "$check"
  { grep -h '^giveup ' "$out/$db.all"; cat "$out/$db"-*.err; } | cut -c1-160 | sort | uniq -c | sort -rn | head -5 |
    sed 's/^/      /' || true
}

echo "server: PostgreSQL $(psql_in postgres 'SHOW server_version'), max_connections $(psql_in postgres 'SHOW max_connections'), jit $(psql_in postgres 'SHOW jit'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq 1 "$rounds"); do
  run_side ours "$round"
  run_side raw "$round"
  awk -v o="$(cat "$out/ours-$round.rate")" -v r="$(cat "$out/raw-$round.rate")" -v n="$round" \
      'BEGIN { printf "round %s: ours / raw %.2f\n", n, (r > 0 ? o / r : 0) }'
done
if [ -n "${CHAIN_SERVER_LOG:-}" ]; then cp "$pgdir/chain.log" "$CHAIN_SERVER_LOG"; fi
exit "$failed"
