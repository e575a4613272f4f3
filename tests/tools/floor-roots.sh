#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build keeps the floors apart: a source of a floor, compiled with the
# include root the build gives that floor, finds the headers of its own
# floor and of those below, and no header of a floor above or beside it.
# Each refused header compiles with the whole tree on the path, so it is the
# floor's root that refuses it.
# Usage: floor-roots.sh COMPILER INCLUDE_ROOTS_DIR SOURCE_DIR
set -euo pipefail
compiler=$1 roots=$2 source=$3

fail() { echo "FAILED: $*" >&2; exit 1; }
# A quoted include looks in the including file's folder first: compile from
# an empty one.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

compiles_with() {
  local include=$1 header=$2
  printf '#include "%s"\n' "$header" | "$compiler" -std=c++20 -fsyntax-only -I"$include" -x c++ - 2>/dev/null
}
sees() { compiles_with "$roots/$1" "$2"; }
refuses() {
  compiles_with "$source" "$2" || fail "$2 does not compile even with the whole tree"
  ! sees "$1" "$2"
}

sees game core/Trim.h || fail "game/ cannot include a core/ header"
sees game game/WordParts.h || fail "game/ cannot include its own header"
sees curate game/WordParts.h || fail "curate/ cannot include a game/ header"
refuses game app/ScreenBoard.h || fail "game/ can include an app/ header"
refuses game lang/IntegerText.h || fail "game/ can include a lang/ header beside it"
refuses core game/WordParts.h || fail "core/ can include a game/ header"
refuses curate app/ScreenBoard.h || fail "curate/ can include an app/ header"
refuses words app/ScreenBoard.h || fail "words/ can include the game window's header"
echo "Each floor sees only its own headers and those of the floors below."
