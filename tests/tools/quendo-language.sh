#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quendo's start language from the command line: an unknown language stops
# the program at once with one line in the user's language and status 2,
# before any display is needed; a start with no language given and no teacher's choice stored
# writes nothing to the configuration folder.
# Usage: quendo-language.sh GAME
set -euo pipefail
game=$1

fail() { echo "FAILED: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
mkdir -p "$XDG_CONFIG_HOME"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

for bad in "--language klingon" "--language=" "--language"; do
  status=0
  err=$("$game" $bad 2>&1 >/dev/null) || status=$?
  [ "$status" = 2 ] || fail "$bad: status $status, not 2"
  [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$bad: more than one line: $err"
  case $err in quendo:*) ;; *) fail "$bad: $err" ;; esac
done

# Told in the user's language, Italian when it is none of the five.
told() {
  local language=$1 expected=$2; shift 2
  local err
  err=$(LANGUAGE=$language LC_ALL= LANG=C.UTF-8 "$game" "$@" 2>&1 >/dev/null) || true
  [ "$err" = "$expected" ] || fail "LANGUAGE=$language $*: \"$err\", not \"$expected\""
}
told it "quendo: lingua sconosciuta «klingon»: scegline una tra it, en, fr, de, es" --language klingon
told en "quendo: unknown language “klingon”: choose one of it, en, fr, de, es" --language klingon
told de "quendo: --language braucht eine Sprache: eine von it, en, fr, de, es" --language
told pt "quendo: --language vuole una lingua: una tra it, en, fr, de, es" --language

# The window runs until stopped; a second is enough to have started.
for start in "" "--language es"; do
  status=0
  QT_QPA_PLATFORM=offscreen timeout 2 "$game" $start >/dev/null 2>&1 || status=$?
  [ "$status" = 124 ] || fail "quendo $start ended by itself with status $status"
  [ -z "$(find "$XDG_CONFIG_HOME" -mindepth 1)" ] || fail "quendo $start wrote $(find "$XDG_CONFIG_HOME" -mindepth 1)"
done
echo "quendo --language: all checks passed"
