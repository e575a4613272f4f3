#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quendo-pictures add and check as a teacher runs them: add puts a word
# picture into the personal folder and prints its name, check lists both
# folders and ends with an error naming every name the game leaves out. The
# tool runs with no display at all and links no widget library.
# Usage: quendo-pictures.sh TOOL PICTURE (any JPEG to add)
set -euo pipefail
tool=$1 photo=$2

fail() { echo "FAILED: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

if ldd "$tool" | grep -q 'libQt6Widgets'; then
  fail "quendo-pictures links Qt Widgets"
fi
personal=$XDG_DATA_HOME/quendo/immagini
program=$scratch/program
mkdir -p "$program/immagini"
cp "$photo" "$program/immagini/ca-sa.jpg"

# Runs the tool; its exit status in $status, its output in $out.
run() {
  status=0
  out=$("$tool" "$@" 2>&1) || status=$?
}
expect_status() {
  [ "$status" -eq "$1" ] || { echo "$out"; fail "$2: exit status $status, expected $1"; }
}
expect_output() {
  grep -qF -- "$1" <<<"$out" || { echo "$out"; fail "$2: no \"$1\" in the output"; }
}

run check "$program"
expect_status 0 "check with no personal folder"
expect_output "$personal (missing)" "check names the missing personal folder"

run add "$photo" Gatto
expect_status 0 "add"
expect_output "gat-to.jpg" "add prints the name it chose"
[ -f "$personal/gat-to.jpg" ] || fail "add did not write $personal/gat-to.jpg"

run add "$photo" gatto
expect_status 1 "add onto an existing name"
expect_output "already exists" "add onto an existing name"
run add "$photo" gatto --replace
expect_status 0 "add --replace"
run add "$scratch/missing.png" gatto --replace
expect_status 1 "add of a missing picture"
run add "$photo" ""
expect_status 1 "add of an empty word"
run add "$photo"
expect_status 2 "add without a word"
[ "$(ls -A "$personal")" = gat-to.jpg ] || fail "refusals left files behind: $(ls -A "$personal")"

run check "$program"
expect_status 0 "check with a personal word"
expect_output "$(printf 'personal\tgat-to.jpg\tgat\tto\tdealt\t400 x 400')" "check lists the personal word"

cp "$photo" "$personal/tazza.jpg"
cp "$photo" "$program/immagini/ca-sa.jpg.jpg"
cp "$photo" "$personal/li-brone.JPG"
run check "$program/immagini"
expect_status 1 "check with names left out"
expect_output "$(printf 'personal\ttazza.jpg\ttazza.jpg\t\tLEFT OUT: no hyphen')" "check names tazza.jpg"
expect_output "$(printf 'program\tca-sa.jpg.jpg\tca\tsa\tLEFT OUT:')" "check names ca-sa.jpg.jpg"
expect_output "$(printf 'personal\tli-brone.JPG\tli\tbrone\tdealt')" "check deals li-brone.JPG"
expect_output "Names left out: 2." "check counts the names left out"

run check "$program" --folder "$scratch/elsewhere"
expect_status 1 "check of another personal folder"
expect_output "$scratch/elsewhere (missing)" "check --folder"
run check "$program" --language xx
expect_status 2 "check with an unknown language"
expect_output "unknown language xx: give one of it, en, fr, de, es" "an unknown language is named"

run add "$photo" Zucker --language de --folder "$scratch/deutsch"
expect_status 0 "add --language de"
expect_output "zu-cker.jpg" "a German word is split by German rules"

echo "quendo-pictures add and check behave"
