#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include points up or across the floors of the source tree.
# The build itself refuses such an include (each floor's library sees only
# the floors below it); this says which rule was broken, and checks in a
# second what a build would take minutes to find.
#   core/                      the ground floor
#   game/ lang/ picture/ sound/  on core/
#   curate/                    on core/, game/, picture/, sound/
#   records/                   on core/, game/
#   app/                       on everything above but words/
#   words/                     on everything above but app/
#   programs/                  the executables, on anything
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
  [curate]="core/|game/|picture/|sound/|curate/"
  [records]="core/|game/|records/"
  [app]="core/|game/|lang/|picture/|sound/|curate/|records/|app/"
  [words]="core/|game/|lang/|picture/|sound/|curate/|records/|words/"
)

bad=0
for floor in "${!allowed[@]}"; do
  [ -d "$floor" ] || continue
  while IFS= read -r hit; do
    echo "points up or across: $hit"
    bad=1
  done < <(grep -rnE '^\s*#\s*include\s*"([a-z]+/|\.\./)' "$floor" \
             | grep -vE "#\s*include\s*\"(${allowed[$floor]})" || true)
done
# The floors under the windows are plain: no widget reaches them.
for floor in core game lang picture sound curate records; do
  [ -d "$floor" ] || continue
  while IFS= read -r hit; do
    echo "a widget include in $floor/: $hit"
    bad=1
  done < <(grep -rnE '^\s*#\s*include\s*<(QtWidgets/|QWidget|QApplication|QAbstract(Button|ItemView|ScrollArea|Slider|Spin)|QLabel|QMessageBox|QPushButton|QDialog|QMainWindow|QStyle)' "$floor" || true)
done

if [ "$bad" -ne 0 ]; then
  echo "Each floor includes only the floors below it (docs/ARCHITECTURE.md); only app/ and words/ use widgets."
  exit 1
fi
echo "Every include points down or within its floor."
