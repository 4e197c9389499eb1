# Throw-away PostgreSQL 15 clusters in one temporary folder, stopped and removed
# when the script that sources this file ends (also on failure).
#
#   start_cluster NAME [initdb options]   a cluster on a free port; prints the port
#
# The server runs with PG_CLUSTER_OPTIONS (default: no flushes to disk, which a
# throw-away cluster for tests does not need) and takes the connections as
# $pguser, at most PG_MAX_CONNECTIONS (default 1000) at once. Sourced by test.sh,
# bench-ratios.sh and chain-load.sh.

pgbin=/usr/lib/postgresql/15/bin
pgdir=$(mktemp -d /tmp/vendrix-pg.XXXXXX)
chmod 755 "$pgdir"
as_pg=()
pguser=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  # initdb refuses to run as root.
  chown postgres:postgres "$pgdir"
  as_pg=(runuser -u postgres --)
  pguser=postgres
fi
: "${PG_CLUSTER_OPTIONS=-c fsync=off -c synchronous_commit=off -c full_page_writes=off}"

stop_cluster() {
  for data in "$pgdir"/*/; do
    [ -d "$data" ] && "${as_pg[@]}" "$pgbin/pg_ctl" -D "$data" -m immediate stop >/dev/null 2>&1 || true
  done
  rm -rf "$pgdir"
}
trap stop_cluster EXIT

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
start_cluster() {
  local data="$pgdir/$1"; shift
  local port=$(( 20000 + RANDOM % 20000 ))
  while port_in_use "$port"; do port=$(( port + 1 )); done
  "${as_pg[@]}" "$pgbin/initdb" -D "$data" -U "$pguser" -A trust -E UTF8 --no-sync "$@" >/dev/null
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$data" -l "$data.log" -w start \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $pgdir $PG_CLUSTER_OPTIONS -c max_connections=${PG_MAX_CONNECTIONS:-1000}" >/dev/null
  echo "$port"
}
