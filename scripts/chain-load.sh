#!/usr/bin/env bash
# A chain's tills on one PostgreSQL server, sustained: TILLS till processes built
# on the program's composition root (bench/chain/chain_till: a new sales folio, a
# beer and a cash payment through the folio controller, the bill through the
# folio window's two steps, put out by the receipt output and registered with the
# fiscal unit's simulator, each till on a cash box of its own) against as many
# raw clients (bench/chain/chain_raw: the statements of the same fiscal sale and
# bill through libpq, each counter row held as briefly as the tills hold theirs),
# on a throw-away PostgreSQL 15 cluster with the server's default settings (fsync
# on), each side on a database of its own made as a first start makes it and kept
# for all rounds. In each round the sides take turns (the first side alternates
# by round); a side's processes bill once, say they are ready, and once all are
# the window of SECONDS opens: the bills committed in it are counted.
#
# Per round and side it prints the bills a second, the bill's p50/p95/p99, and a
# bill's server CPU, statements, transactions and sessions opened (the window's
# bills and those its last sales finished, over what the server counted from the
# window's start to the processes' end), the most connections a till, the
# give-ups; per round ours / raw of the bills a second and of the server CPU a
# bill. Afterwards it checks each side's store against a recount of what its
# processes acknowledged: every acknowledged bill stored valid with its fiscal
# row, each folio on one bill, each acknowledged sale's lines (a beer of 32 and
# its cash) on its bill, the bill numbers unique and without gaps, each cash
# box's cash ids unique and without gaps and its cash payments' sum, and no send
# left pending (status 1 when a check fails).
#
#   scripts/chain-load.sh TILLS [SECONDS=15] [ROUNDS=3]
#   CHAIN_SERVER_CORES=0-2 ...        the server pinned to these cores (taskset)
#   CHAIN_SERVER_NICE=-15 ...         the server's priority (renice; root only)
#   CHAIN_HISTORY=100000 ...          each store seeded with that many fiscal bills first
#   CHAIN_TOP=20 ...                  lists each side's statements of the most server time, from the first round on
#   PG_MAX_CONNECTIONS=150 scripts/chain-load.sh 50
#   CHAIN_SERVER_OPTIONS="-c jit=off" scripts/chain-load.sh 10   (a server setting changed)
#   CHAIN_SERVER_LOG=/tmp/chain-server.log ...                   (keeps the server's log)
#
# Other work on the machine moves the figures: run it on a quiet machine, or
# pin the server and compare the sides of one round only.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "Usage: scripts/chain-load.sh TILLS [SECONDS] [ROUNDS]" >&2
  exit 2
fi
tills=$1
seconds=${2:-15}
rounds=${3:-3}

if [ -z "${CHAIN_NO_BUILD:-}" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "${VENDRIX_JOBS:-3}" --target chain_till chain_raw >&2
fi
till_program=$PWD/build/default/bench/chain/chain_till
raw_program=$PWD/build/default/bench/chain/chain_raw

# The statements are counted by pg_stat_statements.
PG_CLUSTER_OPTIONS="-c shared_preload_libraries=pg_stat_statements -c pg_stat_statements.max=10000 ${CHAIN_SERVER_OPTIONS:-}"
source scripts/pg-clusters.sh
port=$(start_cluster chain)
out="$pgdir/out"
mkdir -p "$out"
chmod 777 "$out"
postmaster=$(head -1 "$pgdir/chain/postmaster.pid")
if [ -n "${CHAIN_SERVER_CORES:-}" ]; then taskset -a -p -c "$CHAIN_SERVER_CORES" "$postmaster" >/dev/null; fi
if [ -n "${CHAIN_SERVER_NICE:-}" ]; then renice -n "$CHAIN_SERVER_NICE" -p "$postmaster" >/dev/null; fi
psql_in() { "${as_pg[@]}" /usr/lib/postgresql/15/bin/psql -X -q -A -t -h 127.0.0.1 -p "$port" -U "$pguser" -d "$1" -c "$2"; }
psql_in postgres "CREATE EXTENSION pg_stat_statements"
export QT_QPA_PLATFORM=offscreen
failed=0

# The server's CPU so far, in clock ticks: the postmaster's own and that of its
# children ended, and of those that still run.
server_ticks() {
  local total=0 pid fields
  for pid in "$postmaster" $(ps -o pid= --ppid "$postmaster"); do
    fields=$(cut -d')' -f2- "/proc/$pid/stat" 2>/dev/null) || continue
    # After the command: state is field 1; utime 12, stime 13, cutime 14, cstime 15.
    if [ "$pid" = "$postmaster" ]; then
      total=$((total + $(awk '{ print $12 + $13 + $14 + $15 }' <<<"$fields")))
    else
      total=$((total + $(awk '{ print $12 + $13 }' <<<"$fields")))
    fi
  done
  echo "$total"
}
ticks_per_second=$(getconf CLK_TCK)

# The server's counters of database $1: "statements transactions sessions".
server_counts() {
  psql_in postgres "SELECT (SELECT COALESCE(SUM(calls), 0) FROM pg_stat_statements S JOIN pg_database D ON D.oid = S.dbid
      WHERE D.datname = '$1'), xact_commit + xact_rollback, sessions FROM pg_stat_database WHERE datname = '$1'" | tr '|' ' '
}

# The most connections of database $2 into file $1 while file $3 is missing
# (a look every 0.2 s, so that the sampling itself takes little of the machine).
sample_connections() {
  local file=$1 db=$2 stop=$3 most=0 now
  while [ ! -e "$stop" ]; do
    now=$(psql_in postgres "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = '$db' AND backend_type = 'client backend'" \
      2>/dev/null || echo 0)
    [ "$now" -gt "$most" ] && most=$now
    echo "$most" >"$file"
    sleep 0.2
  done
}

# Makes the database of side $1 as a first start makes it; leaves its bar in $out/$1.bar.
make_side() {
  local side=$1 db="chain_$1"
  "${as_pg[@]}" /usr/lib/postgresql/15/bin/createdb -h 127.0.0.1 -p "$port" -U "$pguser" "$db"
  local conn="Provider=postgres;HostName=127.0.0.1;Port=$port;Database=$db;User_Name=$pguser"
  # The side's tills share one data folder, as the tills of one installation do.
  ORVANTA_HOME="$out/home-$side" "$till_program" setup "$conn" "$tills" >"$out/$side.bar" 2>"$out/$side.setup-err" ||
    { cat "$out/$side.setup-err" >&2; exit 1; }
  # The series the program makes on its first posting and first bill.
  psql_in "$db" "INSERT INTO IdentityFields (ChangeDate, DBTableName, FkDepartment, HotelCustomerNumber, IdentityField)
    SELECT CURRENT_TIMESTAMP, 'GLOBALTRANSACTIONIDENTITY', -1, -1, 1 WHERE NOT EXISTS (SELECT 1 FROM IdentityFields
    WHERE DBTableName = 'GLOBALTRANSACTIONIDENTITY' AND FkDepartment = -1 AND HotelCustomerNumber = -1);
    INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)
    SELECT 'BILLIDENTITY', -1, -1, 1 WHERE NOT EXISTS (SELECT 1 FROM IdentityInvoice
    WHERE DbTableName = 'BILLIDENTITY' AND FkDepartment = -1 AND HotelCustomerNumber = -1)"
  if [ -n "${CHAIN_HISTORY:-}" ]; then seed_history "$db" "$CHAIN_HISTORY" >/dev/null; fi
}

# Seeds database $1 with $2 fiscal bills of the bar's sale, spread over the
# tills' boxes and the year before, and moves the series on past them.
seed_history() {
  local db=$1 n=$2 hotel beer cash
  read -r _ _ _ _ beer cash hotel <"$out/${db#chain_}.bar"
  psql_in "$db" "
    CREATE TEMP TABLE H AS SELECT G AS N, (SELECT COALESCE(MAX(FolioNumber), 0) FROM Folios) + G AS Folio,
      1 + G % $tills AS Till, CURRENT_TIMESTAMP - (G % 365) * INTERVAL '1 day' AS Moment FROM generate_series(1, $n) G;
    INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)
      SELECT Folio, $hotel, 1, 0, 0 FROM H;
    SELECT setval(pg_get_serial_sequence('folios', 'folionumber'), (SELECT MAX(FolioNumber) FROM Folios));
    INSERT INTO Transactions (GlobalTransactionNumber, OriginalGlobalTransactionNumber, FolioNumber, GuestNumber,
      HotelCustomerNumber, WareNumber, AccountNumber, Debit, PriceOverwrite, Pieces, Payment, TextOverwrite,
      ShowOnBillFlag, MovedDeleted, DateStamp, OriginalDate, RealDateTimeforTransaction, UserIDNumber,
      FK_DepartmentNumber, VATValue, CurrencyNumber, PAXadult, PAXchild1, PAXchild2, ProductWareLinkNumber,
      AutoReceivedPayment, ChargedWithCard)
      SELECT -2 * H.N + L.Posting, -2 * H.N + L.Posting, H.Folio, 0, $hotel, CASE WHEN L.Payment = 0 THEN $beer ELSE $cash END,
        L.Account, L.Debit, L.Price, 1, L.Payment, 'History', L.Shown, 0, H.Moment, H.Moment, H.Moment, 1, 1, 25, 0, 0,
        0, 0, 0, 0, 0
      FROM H CROSS JOIN (VALUES (0, 1001, 1, 32, 0, 1), (0, 1002, 0, 25.6, 0, 0), (0, 1000, 0, 6.4, 0, 0),
        (1, 1004, 1, 32, 3, 1), (1, 1001, 0, 32, 3, 0)) AS L(Posting, Account, Debit, Price, Payment, Shown);
    INSERT INTO TransactionsRelation (FK_CashBox, FK_TransactionNumber)
      SELECT C.PK_CashBox, T.TransactionNumber FROM Transactions T JOIN H ON H.Folio = T.FolioNumber
      JOIN CashBox C ON C.Name = 'Till ' || H.Till WHERE T.Payment = 3 AND T.ShowOnBillFlag = 1;
    INSERT INTO Invoice (BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber, ReceiptType)
      SELECT -H.N, H.Moment, $hotel, 1, 1, -H.N, 1 FROM H;
    INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)
      SELECT I.PkInvoice, T.TransactionNumber FROM H JOIN Invoice I ON I.BillNumber = -H.N
      JOIN Transactions T ON T.FolioNumber = H.Folio;
    INSERT INTO ReceiptFiscal (Terminal, ManufactIdFCU, FkInvoice, ExternalNumber, CashRegisterMarking, CashId)
      SELECT 'HISTORY', 'SIMULATOR', I.PkInvoice, 'HIST' || H.N, 'HISTORY', H.N FROM H
      JOIN Invoice I ON I.BillNumber = -H.N;
    UPDATE Folios SET OpenFolio = 0 WHERE FolioNumber IN (SELECT Folio FROM H);
    ANALYZE"
}

# Runs side $1 in round $2: prints its line, leaves "rate cpu-ms-a-bill" in $out/$1-$2.figures.
run_side() {
  local side=$1 round=$2 db="chain_$1"
  local conn="Provider=postgres;HostName=127.0.0.1;Port=$port;Database=$db;User_Name=$pguser"
  local conninfo="host=127.0.0.1 port=$port dbname=$db user=$pguser"
  local login pin department hotel beer cash hotel_customer
  read -r login pin department hotel beer cash hotel_customer <"$out/$side.bar"
  local run="$out/$side-$round" pids=()
  rm -f "$run".*
  export CHAIN_GO="$run.go" CHAIN_STOP="$run.stop"
  for t in $(seq 1 "$tills"); do
    if [ "$side" = ours ]; then
      ORVANTA_HOME="$out/home-$side" "$till_program" till "$conn" 100000000 "$login" "$pin" "$department" "$hotel" \
        "$beer" "$cash" "$t" >"$run-$t.txt" 2>"$run-$t.err" &
    else
      "$raw_program" "$conninfo" 100000000 "$hotel_customer" "$beer" "$cash" "$t" >"$run-$t.txt" 2>"$run-$t.err" &
    fi
    pids+=($!)
  done
  # Every process has billed once and waits (or has ended).
  local waited=0 ready
  while :; do
    ready=$(cat "$run"-*.txt | grep -c '^ready$' || true)
    [ "$ready" -ge "$tills" ] && break
    local alive=0 p
    for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=$((alive + 1)); done
    [ "$alive" -lt "$tills" ] && break
    sleep 0.1
    waited=$((waited + 1))
    [ "$waited" -gt 6000 ] && break
  done
  # A session reports what it did when it next goes idle at least a second after
  # its last report, or ten seconds later: the waiting processes' first bills
  # are all counted before the window opens.
  sleep 11
  local ticks0 counts0 start stop
  read -r statements0 transactions0 sessions0 <<<"$(server_counts "$db")"
  ticks0=$(server_ticks)
  start=$(date +%s%6N)
  touch "$CHAIN_GO"
  sample_connections "$run.connections" "$db" "$CHAIN_STOP" &
  local sampler=$!
  sleep "$seconds"
  touch "$CHAIN_STOP"
  stop=$(date +%s%6N)
  local ended_badly=0
  for p in "${pids[@]}"; do wait "$p" || ended_badly=$((ended_badly + 1)); done
  wait "$sampler" 2>/dev/null || true
  local ticks1
  ticks1=$(server_ticks)
  read -r statements1 transactions1 sessions1 <<<"$(server_counts "$db")"
  cat "$run"-*.txt >"$run.all"
  grep -h '^bill ' "$run.all" | awk '{ print $2 }' >>"$out/$side.acknowledged"
  local in_window after_start giveups
  in_window=$(awk -v s="$start" -v e="$stop" '/^bill / && $4 >= s && $4 <= e' "$run.all" | wc -l)
  after_start=$(awk -v s="$start" '/^bill / && $4 >= s' "$run.all" | wc -l)
  giveups=$(grep -c '^giveup ' "$run.all" || true)
  local figures
  figures=$(awk -v n="$in_window" -v a="$after_start" -v s="$start" -v e="$stop" -v t0="$ticks0" -v t1="$ticks1" \
    -v hz="$ticks_per_second" -v st="$((statements1 - statements0))" -v tr="$((transactions1 - transactions0))" \
    -v se="$((sessions1 - sessions0))" -v c="$(cat "$run.connections" 2>/dev/null || echo 0)" -v tills="$tills" \
    'BEGIN { b = (a > 0 ? a : 1);
             printf "%.2f %.2f %.1f %.1f %.3f %.2f", n / ((e - s) / 1e6), (t1 - t0) * 1000 / hz / b, st / b, tr / b,
                    se / b, c / tills }')
  read -r rate cpu statements transactions sessions connections <<<"$figures"
  echo "$rate $cpu" >"$run.figures"
  local percentiles
  percentiles=$(awk -v s="$start" -v e="$stop" '/^bill / && $4 >= s && $4 <= e { print $3 / 1000 }' "$run.all" | sort -n |
    awk '{ v[NR] = $1 }
    END { if (NR == 0) { print "- - -"; exit }
          p = "50 95 99"; split(p, q, " ");
          for (i = 1; i <= 3; ++i) { k = int((q[i] / 100) * NR + 0.999999); if (k < 1) k = 1; if (k > NR) k = NR;
                                     printf "%s%.1f", (i > 1 ? " " : ""), v[k] } }')
  read -r p50 p95 p99 <<<"$percentiles"
  printf '%-4s round %s: %s tills, %s s: %s bills/s, bill p50/p95/p99 %s/%s/%s ms; a bill: server CPU %s ms, %s statements, %s transactions, %s sessions opened; most connections a till %s; give-ups %s, processes that ended in failure %s\n' \
    "$side" "$round" "$tills" "$seconds" "$rate" "$p50" "$p95" "$p99" "$cpu" "$statements" "$transactions" "$sessions" \
    "$connections" "$giveups" "$ended_badly"
  { grep -h '^giveup ' "$run.all"; cat "$run"-*.err; } | grep -v XDG_RUNTIME_DIR | cut -c1-160 | sort | uniq -c |
    sort -rn | head -5 | sed 's/^/      /' || true
  [ "$ended_badly" = 0 ] || failed=1
}

# Checks side $1's store against what its processes acknowledged.
check_side() {
  local side=$1 db="chain_$1" sql="$out/$1.check.sql"
  [ -s "$out/$side.acknowledged" ] || { echo "$side: nothing acknowledged"; failed=1; return; }
  { echo "CREATE TEMP TABLE A (PkInvoice INTEGER PRIMARY KEY); COPY A FROM STDIN;"
    cat "$out/$side.acknowledged"
    echo '\.'
    echo "WITH Mine AS"; } >"$sql"
  cat >>"$sql" <<'EOF_SQL'
 (SELECT I.* FROM Invoice I JOIN A ON A.PkInvoice = I.PkInvoice),
    Lines AS (SELECT X.FkInvoice, T.* FROM InvoiceTransactionXTab X JOIN Transactions T ON T.TransactionNumber = X.FkTransaction
              WHERE X.FkInvoice IN (SELECT PkInvoice FROM A))
    SELECT
      (SELECT COUNT(*) FROM A) - (SELECT COUNT(*) FROM Mine WHERE CancelDate IS NULL),
      (SELECT COUNT(*) FROM A) - (SELECT COUNT(DISTINCT F.FkInvoice) FROM ReceiptFiscal F JOIN A ON A.PkInvoice = F.FkInvoice),
      (SELECT COUNT(*) FROM (SELECT F.FkInvoice FROM ReceiptFiscal F GROUP BY F.FkInvoice HAVING COUNT(*) > 1) D),
      (SELECT COUNT(*) FROM (SELECT T.FolioNumber FROM InvoiceTransactionXTab X JOIN Transactions T
         ON T.TransactionNumber = X.FkTransaction JOIN Invoice I ON I.PkInvoice = X.FkInvoice WHERE I.CancelDate IS NULL
         GROUP BY T.FolioNumber HAVING COUNT(DISTINCT X.FkInvoice) > 1) D),
      (SELECT COUNT(*) FROM (SELECT FkInvoice FROM Lines GROUP BY FkInvoice
         HAVING SUM(CASE WHEN ShowOnBillFlag = 1 AND Payment = 0 AND Debit = 1 THEN PriceOverwrite ELSE 0 END) <> 32
             OR SUM(CASE WHEN ShowOnBillFlag = 1 AND Payment = 3 AND Debit = 1 THEN PriceOverwrite ELSE 0 END) <> 32
             OR COUNT(DISTINCT FolioNumber) <> 1) D) + (SELECT COUNT(*) FROM A) - (SELECT COUNT(DISTINCT FkInvoice) FROM Lines),
      (SELECT COUNT(*) || ' ' || COUNT(DISTINCT BillNumber) || ' ' || COALESCE(MAX(BillNumber) - MIN(BillNumber) + 1, 0)
         FROM Invoice WHERE BillNumber > 0),
      (SELECT COUNT(*) FROM (SELECT F.CashRegisterMarking FROM ReceiptFiscal F WHERE F.CashRegisterMarking <> 'HISTORY'
         GROUP BY F.CashRegisterMarking HAVING COUNT(*) <> COUNT(DISTINCT F.CashId) OR COUNT(*) <> MAX(F.CashId)
         OR MIN(F.CashId) <> 1) D),
      (SELECT COUNT(*) FROM (SELECT C.PK_CashBox FROM CashBox C JOIN ReceiptFiscal F ON F.CashRegisterMarking = C.CashRegisterMarking
         JOIN A ON A.PkInvoice = F.FkInvoice GROUP BY C.PK_CashBox
         HAVING COUNT(*) * 32 <> (SELECT COALESCE(SUM(T.PriceOverwrite), 0) FROM TransactionsRelation R
           JOIN Transactions T ON T.TransactionNumber = R.FK_TransactionNumber
           JOIN InvoiceTransactionXTab X ON X.FkTransaction = T.TransactionNumber
           WHERE R.FK_CashBox = C.PK_CashBox AND T.Payment = 3 AND T.ShowOnBillFlag = 1
             AND X.FkInvoice IN (SELECT PkInvoice FROM A))) D),
      (SELECT COUNT(*) FROM ReceiptFiscalPending);
EOF_SQL
  local result
  result=$("${as_pg[@]}" /usr/lib/postgresql/15/bin/psql -X -q -A -t -h 127.0.0.1 -p "$port" -U "$pguser" -d "$db" \
    -v ON_ERROR_STOP=1 -f "$sql" | tail -1 | tr '|' ' ')
  read -r invalid unregistered doubled folios_twice wrong_lines stored distinct span cash_gaps box_sums pending <<<"$result"
  local verdict=ok
  if [ "$invalid" != 0 ] || [ "$unregistered" != 0 ] || [ "$doubled" != 0 ] || [ "$folios_twice" != 0 ] ||
     [ "$wrong_lines" != 0 ] || [ "$stored" != "$distinct" ] || [ "$stored" != "$span" ] || [ "$cash_gaps" != 0 ] ||
     [ "$box_sums" != 0 ] || [ "$pending" != 0 ]; then
    verdict=FAILED
    failed=1
  fi
  printf '%-4s check %s: %s bills acknowledged; not stored valid %s, without fiscal row %s, registered twice %s, folios on two bills %s, bills whose lines differ from the sale %s, bill numbers %s/%s distinct/span %s, boxes whose cash ids are not 1..n %s, boxes whose cash sum differs %s, sends left pending %s\n' \
    "$side" "$verdict" "$(wc -l <"$out/$side.acknowledged")" "$invalid" "$unregistered" "$doubled" "$folios_twice" \
    "$wrong_lines" "$stored" "$distinct" "$span" "$cash_gaps" "$box_sums" "$pending"
}

make_side ours
make_side raw
# The statements of the set-up are not the sales': the list of the costliest
# (CHAIN_TOP) starts with the first round. The counts a bill are differences.
psql_in postgres "SELECT pg_stat_statements_reset()" >/dev/null
echo "server: PostgreSQL $(psql_in postgres 'SHOW server_version'), max_connections $(psql_in postgres 'SHOW max_connections'), fsync $(psql_in postgres 'SHOW fsync'), synchronous_commit $(psql_in postgres 'SHOW synchronous_commit'), jit $(psql_in postgres 'SHOW jit'), shared_buffers $(psql_in postgres 'SHOW shared_buffers'), cores ${CHAIN_SERVER_CORES:-all $(nproc)}, history ${CHAIN_HISTORY:-0} bills; load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq 1 "$rounds"); do
  if [ $((round % 2)) = 1 ]; then order="ours raw"; else order="raw ours"; fi
  for side in $order; do run_side "$side" "$round"; done
  read -r ours_rate ours_cpu <"$out/ours-$round.figures"
  read -r raw_rate raw_cpu <"$out/raw-$round.figures"
  awk -v o="$ours_rate" -v r="$raw_rate" -v oc="$ours_cpu" -v rc="$raw_cpu" -v n="$round" -v l="$(cut -d' ' -f1 /proc/loadavg)" \
    'BEGIN { printf "round %s: ours / raw %.2f of the bills a second, %.2f of the server CPU a bill (load %s)\n", n,
             (r > 0 ? o / r : 0), (rc > 0 ? oc / rc : 0), l }'
done
check_side ours
check_side raw
if [ -n "${CHAIN_TOP:-}" ]; then
  for side in ours raw; do
    echo "$side: the $CHAIN_TOP statements of the most server time (all rounds): ms, calls, statement"
    psql_in postgres "SELECT ROUND(CAST(S.total_exec_time AS NUMERIC), 1) || ' ' || S.calls || ' ' ||
        LEFT(REGEXP_REPLACE(S.query, '\s+', ' ', 'g'), 110) FROM pg_stat_statements S JOIN pg_database D ON D.oid = S.dbid
        WHERE D.datname = 'chain_$side' ORDER BY S.total_exec_time DESC LIMIT $CHAIN_TOP" | sed 's/^/  /'
  done
fi
if [ -n "${CHAIN_SERVER_LOG:-}" ]; then cp "$pgdir/chain.log" "$CHAIN_SERVER_LOG"; fi
exit "$failed"
