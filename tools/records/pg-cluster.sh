#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A throw-away PostgreSQL server for the records tests and fault runs, on a
# Unix socket in a folder of its own (no TCP port), with a role and a
# database for the tests.
#   pg-cluster.sh start DIR   makes the server in DIR if it is not there,
#                             starts it, prints the connection string
#   pg-cluster.sh stop DIR    stops it (fast: open connections are cut)
#   pg-cluster.sh remove DIR  stops it and removes DIR
# Run as root, the server runs as the user postgres (it refuses root).
set -euo pipefail

usage() { echo "usage: pg-cluster.sh start|stop|remove DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
action=$1
dir=$2
case "$dir" in /*) ;; *) echo "pg-cluster.sh: DIR must be an absolute path" >&2; exit 2 ;; esac

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
[ -n "$bindir" ] && [ -x "$bindir/pg_ctl" ] || { echo "pg-cluster.sh: no PostgreSQL server installed (Debian package postgresql)" >&2; exit 1; }

as_server=()
if [ "$(id -u)" -eq 0 ]; then
  as_server=(runuser -u postgres --)
fi
role=quendo_test

server() { "${as_server[@]}" "$bindir/$1" "${@:2}"; }

case "$action" in
  start)
    if [ ! -d "$dir/data" ]; then
      mkdir -p "$dir"
      if [ ${#as_server[@]} -ne 0 ] && ! runuser -u postgres -- test -x "$(dirname "$dir")"; then
        echo "pg-cluster.sh: the user postgres cannot reach $(dirname "$dir") (chmod o+x it)" >&2
        exit 1
      fi
      [ ${#as_server[@]} -eq 0 ] || chown postgres: "$dir"
      server initdb -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 --no-sync >"$dir/initdb.log" 2>&1 \
        || { cat "$dir/initdb.log" >&2; exit 1; }
    fi
    # Only the socket in DIR: nothing else on the machine can reach it.
    server pg_ctl -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-k $dir -c listen_addresses='' -c max_connections=100" start >/dev/null \
      || { cat "$dir/server.log" >&2; exit 1; }
    psql=("${as_server[@]}" "$bindir/psql" -X -q -h "$dir" -U postgres -d postgres -v ON_ERROR_STOP=1)
    if [ "$("${psql[@]}" -tAc "SELECT 1 FROM pg_roles WHERE rolname = '$role'")" != 1 ]; then
      # The tests make a database of their own each; the role needs no more.
      "${psql[@]}" -c "CREATE ROLE $role LOGIN CREATEDB" -c "CREATE DATABASE $role OWNER $role"
    fi
    echo "host=$dir dbname=$role user=$role"
    ;;
  stop)
    [ -f "$dir/data/postmaster.pid" ] || exit 0
    server pg_ctl -D "$dir/data" -m fast -w -t 30 stop >/dev/null
    ;;
  remove)
    if [ -f "$dir/data/postmaster.pid" ]; then
      server pg_ctl -D "$dir/data" -m immediate -w -t 30 stop >/dev/null || true
    fi
    rm -rf "$dir"
    ;;
  *) usage ;;
esac
