#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists every source file whose first lines do not name its licence, and
# fails if there is any. tools/add-spdx.sh adds the missing lines.
# Usage: tools/check-spdx.sh [SOURCE_DIR]   (default: this checkout)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/spdx-common.sh"
dir=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

missing=0 checked=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  if ! spdx_has_line "$dir/$file"; then
    echo "no '$spdx_tag' in the first $spdx_head_lines lines: $file"
    missing=$((missing + 1))
  fi
done < <(spdx_source_files "$dir")

[ "$checked" -gt 0 ] || { echo "no source files found under $dir" >&2; exit 1; }
if [ "$missing" -gt 0 ]; then
  echo "$missing of $checked source files lack the licence line; tools/add-spdx.sh adds it" >&2
  exit 1
fi
echo "all $checked source files name their licence"
