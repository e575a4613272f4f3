#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include points up or across the floors of the source tree:
# core/ includes only core/; game/, lang/, picture/ and sound/ include only
# core/ and their own folder; app/ binds them and may include any of them;
# words/ (the word editor) stands above, on every floor below and on app/'s
# units that open no window, and nothing includes words/.
# Usage: tools/check-floors.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each floor's includes may begin with.
declare -A allowed=(
  [core]="core/"
  [game]="core/|game/"
  [lang]="core/|lang/"
  [picture]="core/|picture/"
  [sound]="core/|sound/"
  [app]="core/|game/|lang/|picture/|sound/|app/"
  [words]="core/|game/|lang/|picture/|sound/|words/|app/CatalogueCheck\\.h|app/WordPictureAdding\\.h"
)

bad=0
for floor in "${!allowed[@]}"; do
  [ -d "$floor" ] || continue
  while IFS= read -r hit; do
    echo "points up or across: $hit"
    bad=1
  done < <(grep -rnE '^\s*#\s*include\s*"[a-z]+/' "$floor" \
             | grep -vE "#\s*include\s*\"(${allowed[$floor]})" || true)
done
# The ground floor is plain: no widget reaches it.
while IFS= read -r hit; do
  echo "a widget include in core/: $hit"
  bad=1
done < <(grep -rnE '^\s*#\s*include\s*<(QtWidgets/|QWidget|QApplication|QAbstract|QLabel|QMessageBox)' core 2>/dev/null || true)

if [ "$bad" -ne 0 ]; then
  echo "Each floor includes only core/ and its own folder; app/ binds them; words/ stands on app/."
  exit 1
fi
echo "Every include points down or within its floor."
