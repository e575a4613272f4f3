#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quendo's start language from the command line: an unknown language stops
# the program at once with one line and status 2, before any display is
# needed; a start with no language given and no teacher's choice stored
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

# The window runs until stopped; a second is enough to have started.
for start in "" "--language es"; do
  status=0
  QT_QPA_PLATFORM=offscreen timeout 2 "$game" $start >/dev/null 2>&1 || status=$?
  [ "$status" = 124 ] || fail "quendo $start ended by itself with status $status"
  [ -z "$(find "$XDG_CONFIG_HOME" -mindepth 1)" ] || fail "quendo $start wrote $(find "$XDG_CONFIG_HOME" -mindepth 1)"
done
echo "quendo --language: all checks passed"
