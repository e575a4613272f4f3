#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tools/check-spdx.sh and tools/add-spdx.sh on a scratch tree with one
# file of each kind: the check names exactly the files without the licence
# line, adding puts the line where each language wants it, keeps the file's
# mode and leaves data alone, and a second run changes nothing.
set -euo pipefail
tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() { echo "FAILED: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
mkdir -p "$tree"/{app,tools,data,fuzz/corpus/words,build,.ci}

printf '#pragma once\nint f();\n' >"$tree/app/Thing.h"
printf '#include "Thing.h"\n' >"$tree/app/Thing.cpp"
printf 'cmake_minimum_required(VERSION 3.22)\n' >"$tree/CMakeLists.txt"
printf 'set(X 1)\n' >"$tree/tools/rules.cmake"
printf '#!/usr/bin/env bash\necho run\n' >"$tree/.ci/run"
chmod 755 "$tree/.ci/run"
printf '#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n"""Doc."""\n' >"$tree/tools/make.py"
: >"$tree/tools/empty.sh"
printf '#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\ntrue\n' >"$tree/tools/done.sh"
# Not source: data, a fuzz corpus, a build folder, a text file.
printf 'not source\n' >"$tree/data/words.py"
printf 'ca-sa\n' >"$tree/fuzz/corpus/words/seed.cpp"
printf 'int generated;\n' >"$tree/build/generated.cpp"
printf '#!not a script, only text\n' >"$tree/NOTES.txt"
printf '/build/\n' >"$tree/.gitignore"
git -C "$tree" init -q

untouched=$(cd "$tree" && sha256sum data/words.py fuzz/corpus/words/seed.cpp build/generated.cpp NOTES.txt tools/done.sh)

expected_missing=".ci/run
CMakeLists.txt
app/Thing.cpp
app/Thing.h
tools/empty.sh
tools/make.py
tools/rules.cmake"
if "$tools/check-spdx.sh" "$tree" >"$scratch/check.log" 2>&1; then
  fail "check-spdx passed on files without the licence line"
fi
reported=$(sed -n 's/^no .* lines: //p' "$scratch/check.log" | sort)
[ "$reported" = "$expected_missing" ] || fail "check-spdx reported:
$reported
expected:
$expected_missing"

"$tools/add-spdx.sh" "$tree" >"$scratch/add.log" || { cat "$scratch/add.log"; fail "add-spdx"; }
"$tools/check-spdx.sh" "$tree" >"$scratch/check.log" 2>&1 \
  || { cat "$scratch/check.log"; fail "check-spdx after add-spdx"; }

expect_file() {
  local file=$1 want=$2
  [ "$(cat "$tree/$file")" = "$want" ] || fail "$file reads:
$(cat "$tree/$file")
expected:
$want"
}
expect_file app/Thing.h '// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
int f();'
expect_file app/Thing.cpp '// SPDX-License-Identifier: GPL-3.0-or-later
#include "Thing.h"'
expect_file tools/rules.cmake '# SPDX-License-Identifier: GPL-3.0-or-later
set(X 1)'
expect_file .ci/run '#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
echo run'
expect_file tools/make.py '#!/usr/bin/env python3
# -*- coding: utf-8 -*-
# SPDX-License-Identifier: GPL-3.0-or-later
"""Doc."""'
expect_file tools/empty.sh '# SPDX-License-Identifier: GPL-3.0-or-later'
[ -x "$tree/.ci/run" ] || fail "add-spdx dropped the execute bit of .ci/run"
[ "$(cd "$tree" && sha256sum data/words.py fuzz/corpus/words/seed.cpp build/generated.cpp NOTES.txt tools/done.sh)" = "$untouched" ] \
  || fail "add-spdx changed a file that is not source or already had the line"

before=$(cd "$tree" && find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha256sum)
"$tools/add-spdx.sh" "$tree" >/dev/null
after=$(cd "$tree" && find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha256sum)
[ "$before" = "$after" ] || fail "a second add-spdx run changed files"

# Outside git the build folder is still left out.
rm -rf "$tree/.git"
"$tools/check-spdx.sh" "$tree" >"$scratch/check.log" 2>&1 \
  || { cat "$scratch/check.log"; fail "check-spdx on a tree outside git"; }
echo "check-spdx and add-spdx behave"
