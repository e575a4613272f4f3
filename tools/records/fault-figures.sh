#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The records' fault runs, each against real parts, with the figures for a
# closing note:
#   concurrent  CLIENTS processes (default 30) play GAMES games each (default
#               10) at once into one PostgreSQL server: every event stored
#               once, none lost, none duplicated
#   restart     the server is stopped in the middle of a game and started
#               again: every event delivered once, through the spool
#   sigkill     a client killed with SIGKILL right after a drop was said
#               written, on SQLite and on PostgreSQL: the drop is stored
#   sqlite      a damaged, locked, read-only and full (a real 320 KiB tmpfs)
#               SQLite file: the client plays on, says why it stopped
#               recording, quendo-progress fails with the reason, nothing
#               stored is lost
# Usage (as root, from a built tree: quendo-progress, quendo-records-load):
#   tools/records/fault-figures.sh [BUILD_DIR] [concurrent|restart|sigkill|sqlite|all]
# CLIENTS and GAMES override the concurrent run's size. Each run starts its
# own throw-away server on a Unix socket and removes everything at the end.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
which=${2:-all}
clients=${CLIENTS:-30}
games=${GAMES:-10}
events_per_game=32

progress=$build/quendo/quendo-progress
load=$build/tools/records/quendo-records-load
for program in "$progress" "$load"; do
  [ -x "$program" ] || { echo "fault-figures.sh: build $program first" >&2; exit 1; }
done
[ "$(id -u)" -eq 0 ] || { echo "fault-figures.sh: run as root (a tmpfs for the full disk, another user for a read-only file)" >&2; exit 1; }

scratch=$(mktemp -d /tmp/quendo-faults.XXXXXX)
chmod 0711 "$scratch"
mounted=
cleanup() {
  [ -z "$mounted" ] || umount "$mounted" 2>/dev/null || true
  bash "$here/pg-cluster.sh" remove "$scratch/pg" >/dev/null 2>&1 || true
  pkill -KILL -P $$ 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
pass=0
failed=0
check() { # check WHAT CONDITION...
  local what=$1; shift
  if "$@"; then echo "  ok    $what"; pass=$((pass + 1)); else echo "  FAIL  $what"; failed=$((failed + 1)); fi
}

server=
start_server() {
  [ -n "$server" ] && { bash "$here/pg-cluster.sh" start "$scratch/pg" >/dev/null; return; }
  server=$(bash "$here/pg-cluster.sh" start "$scratch/pg")
  printf '[postgresql]\nhost = %s\ndbname = quendo_test\nuser = quendo_test\n' "$scratch/pg" >"$scratch/records.conf"
}
psql_test() { psql -X -qtA "$server" -c "$1"; }
new_child() { # new_child SPEC NAME: prints the child's id
  "$progress" --database "$1" add "$2" >/dev/null
  "$progress" --database "$1" children | awk -F '\t' -v n="$2" '$1 == n { print $3 }'
}

run_concurrent() {
  echo "== $clients clients at once, $games games each, one PostgreSQL server"
  start_server
  local spec=postgresql:$scratch/records.conf ids=() i
  for i in $(seq 1 "$clients"); do ids+=("$(new_child "$spec" "Client $i")"); done
  local start=$SECONDS
  for i in $(seq 1 "$clients"); do
    XDG_DATA_HOME=$scratch/client-$i "$load" --database "$spec" --child "${ids[$((i - 1))]}" --games "$games" \
      >"$scratch/client-$i.out" 2>&1 &
  done
  local status=0
  wait || status=$?
  local expected=$((clients * games * events_per_game))
  local stored distinct per_child_ok
  stored=$(psql_test "SELECT count(*) FROM events")
  distinct=$(psql_test "SELECT count(DISTINCT id) FROM events")
  per_child_ok=$(psql_test "SELECT count(*) FROM (SELECT child_id FROM events GROUP BY child_id HAVING count(*) = $((games * events_per_game))) c")
  echo "  $expected events handed by $clients processes in $((SECONDS - start)) s; stored $stored, distinct $distinct; children with all their events: $per_child_ok of $clients"
  check "every client finished" [ "$status" -eq 0 ]
  check "every event stored once ($stored of $expected, $distinct distinct)" [ "$stored" -eq "$expected" -a "$distinct" -eq "$expected" ]
  check "each client's events all there" [ "$per_child_ok" -eq "$clients" ]
  check "each client saw every event written" \
    [ "$(grep -l "^handed $((games * events_per_game)) written $((games * events_per_game)) waiting 0" "$scratch"/client-*.out | wc -l)" -eq "$clients" ]
}

run_restart() {
  echo "== the server stopped in the middle of a game and started again"
  start_server
  local spec=postgresql:$scratch/records.conf
  local id; id=$(new_child "$spec" "Restart")
  local restart_games=3 out=$scratch/restart.out
  XDG_DATA_HOME=$scratch/client-restart "$load" --database "$spec" --child "$id" --games "$restart_games" \
    --pause-ms 20 --drain-seconds 60 >"$out" 2>&1 &
  local client=$!
  sleep 0.6
  bash "$here/pg-cluster.sh" stop "$scratch/pg"
  echo "  server stopped at 0.6 s"
  sleep 2
  start_server
  echo "  server started again 2 s later"
  wait "$client" || true
  local expected=$((restart_games * events_per_game)) stored
  stored=$(psql_test "SELECT count(*) FROM events WHERE child_id = '$id'")
  echo "  client: $(cat "$out"); stored $stored of $expected"
  check "the client spooled while the server was away" grep -q " spooled [1-9]" "$out"
  check "every event delivered once ($stored of $expected)" [ "$stored" -eq "$expected" ]
  check "nothing left in the spool" grep -q " waiting 0 " "$out"
}

sigkill_on() { # sigkill_on SPEC LABEL
  local spec=$1 label=$2 id
  id=$(new_child "$spec" "Killed $label")
  coproc KILLED { XDG_DATA_HOME=$scratch/client-kill-$label exec "$load" --database "$spec" --child "$id" --stop-after-drop 2>&1; }
  local line=
  read -r -t 60 line <&"${KILLED[0]}" || true
  kill -KILL "$KILLED_PID" 2>/dev/null || true
  wait "$KILLED_PID" 2>/dev/null || true
  local drop=${line#written }
  check "$label: the drop said written ($drop) is in the store after SIGKILL" \
    bash -c "'$progress' --database '$spec' export | grep -q '^$drop,'"
}

run_sigkill() {
  echo "== a client killed with SIGKILL right after a drop was said written"
  start_server
  sigkill_on "$scratch/sigkill.sqlite" sqlite
  sigkill_on "postgresql:$scratch/records.conf" postgresql
}

stored_count() { "$progress" --database "$1" export | tail -n +2 | cut -d, -f1 | sort -u | wc -l; }

sqlite_fault() { # sqlite_fault LABEL FILE REASON [RUN_AS...]
  local label=$1 file=$2 reason=$3; shift 3
  local id; id=$(cat "$scratch/$label.id")
  local out=$scratch/$label.out
  "$@" "$load" --database "$file" --child "$id" --games 20 >"$out" 2>&1 || true
  echo "  client: $(cat "$out")"
  check "$label: the client played on and said why, once" grep -q "^handed 640 written [0-9]* waiting 0 spooled 0 peak 0 stopped .*$reason" "$out"
  # A class list of 3,000: more than a full disk takes.
  local message status=0
  message=$("$@" "$progress" --database "$file" import "$scratch/class.csv" 2>&1) || status=$?
  echo "  quendo-progress import: exit $status: $message"
  check "$label: quendo-progress fails with the reason" [ "$status" -ne 0 -a -n "$(printf '%s' "$message" | grep "$reason")" ]
}

prepare_file() { # prepare_file LABEL FILE: a child with one game stored
  local id; id=$(new_child "$2" "Child $1")
  echo "$id" >"$scratch/$1.id"
  "$load" --database "$2" --child "$id" --games 1 >/dev/null
  stored_count "$2" >"$scratch/$1.before"
}

run_sqlite() {
  echo "== a damaged, locked, read-only and full SQLite file"
  seq -f "Child %g" 1 3000 >"$scratch/class.csv"
  chmod 0644 "$scratch/class.csv"
  local f=$scratch/damaged.sqlite
  prepare_file damaged "$f"
  local before; before=$(sha256sum <"$f")
  printf 'this is no database at all' | dd of="$f" conv=notrunc status=none
  local damaged_sum; damaged_sum=$(sha256sum <"$f")
  sqlite_fault damaged "$f" "is damaged"
  check "damaged: the file was left as it was" [ "$(sha256sum <"$f")" = "$damaged_sum" ]
  [ "$before" != "$damaged_sum" ]

  f=$scratch/locked.sqlite
  prepare_file locked "$f"
  # Another program holds the write lock for longer than the busy timeout.
  { echo "BEGIN IMMEDIATE;"; sleep 30; echo "ROLLBACK;"; } | sqlite3 "$f" &
  local holder=$!
  sleep 0.5
  sqlite_fault locked "$f" "is locked by another program"
  kill "$holder" 2>/dev/null || true; wait "$holder" 2>/dev/null || true
  check "locked: nothing stored was lost ($(stored_count "$f") of $(cat "$scratch/locked.before"))" \
    [ "$(stored_count "$f")" -ge "$(cat "$scratch/locked.before")" ]

  f=$scratch/readonly/readonly.sqlite
  mkdir -p "$scratch/readonly"
  prepare_file readonly "$f"
  chmod 0755 "$scratch/readonly"; chmod 0444 "$f"
  local run_as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups env XDG_DATA_HOME=/nonexistent)
  sqlite_fault readonly "$f" "cannot be written" "${run_as_nobody[@]}"
  check "read-only: nothing stored was lost" [ "$(stored_count "$f")" -eq "$(cat "$scratch/readonly.before")" ]

  mkdir -p "$scratch/small"
  mount -t tmpfs -o size=320k tmpfs "$scratch/small"
  mounted=$scratch/small
  f=$scratch/small/full.sqlite
  prepare_file full "$f"
  sqlite_fault full "$f" "the disk is full"
  local written; written=$(sed -n 's/^handed [0-9]* written \([0-9]*\) .*/\1/p' "$scratch/full.out")
  local stored; stored=$(stored_count "$f")
  echo "  full: $(df -k --output=used,size "$scratch/small" | tail -1 | awk '{print $1 " KiB used of " $2}'); $stored events stored, $(cat "$scratch/full.before") before and $written said written since"
  check "full: every event said written is stored" [ "$stored" -eq $(( $(cat "$scratch/full.before") + written )) ]
  check "full: the file still reads" "$progress" --database "$f" report "Child full" >/dev/null
}

case "$which" in
  concurrent) run_concurrent ;;
  restart) run_restart ;;
  sigkill) run_sigkill ;;
  sqlite) run_sqlite ;;
  all) run_concurrent; run_restart; run_sigkill; run_sqlite ;;
  *) echo "usage: fault-figures.sh [BUILD_DIR] [concurrent|restart|sigkill|sqlite|all]" >&2; exit 2 ;;
esac
echo "$pass passed, $failed failed"
[ "$failed" -eq 0 ]
