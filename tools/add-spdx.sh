#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file that lacks it the licence line, as a comment on the
# first line, or below a script's shebang (and a Python encoding line). Files
# that have it are left alone, so running it twice changes nothing.
# Usage: tools/add-spdx.sh [SOURCE_DIR]   (default: this checkout)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/spdx-common.sh"
dir=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# The number of leading lines the licence line must go below.
lines_to_keep_above() {
  local first second
  first=$(sed -n 1p "$1") second=$(sed -n 2p "$1")
  case $first in
    '#!'*) ;;
    *) echo 0; return ;;
  esac
  if [[ $1 == *.py && $second =~ ^#.*coding[:=] ]]; then echo 2; else echo 1; fi
}

added=0
while IFS= read -r -d '' file; do
  path=$dir/$file
  spdx_has_line "$path" && continue
  comment=$(spdx_comment_for "$file")
  above=$(lines_to_keep_above "$path")
  if [ ! -s "$path" ]; then
    printf '%s\n' "$comment" >"$path"
  elif [ "$above" -eq 0 ]; then
    sed -i "1i\\$comment" "$path"
  else
    sed -i "${above}a\\$comment" "$path"
  fi
  echo "added: $file"
  added=$((added + 1))
done < <(spdx_source_files "$dir")
echo "$added files given the licence line"
