#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, moves the whole tree elsewhere and
# checks that the game works from there: bin/ leads into the program folder,
# the desktop files name what was installed, the shipped pictures of every
# language pass quendo-pictures check, and the game started through bin/quendo reads its
# picture folder from the program folder. With the word editor, its menu
# entry runs it from bin/ under the game's icon; without it, there is no
# entry that would start nothing.
# Usage: installed-tree.sh BUILD_DIR DATA_DIR APP_ID with-pictures-tool|without-pictures-tool
#          [with-words-editor|without-words-editor WORDS_DESKTOP_ID]
set -euo pipefail
build=$1 data=$2 app_id=$3 pictures_tool=$4 words_editor=${5:-without-words-editor} words_desktop_id=${6:-}

fail() { echo "FAILED: $*" >&2; exit 1; }
scratch=$(mktemp -d)
pidfile=$scratch/game.pid
cleanup() {
  [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$scratch/installed" >"$scratch/install.log" \
  || { cat "$scratch/install.log"; fail "cmake --install"; }
# A link that points back at the install location dangles after the move.
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
program_dir=$(realpath "$prefix/lib/quendo")

programs=(quendo)
[ "$pictures_tool" = with-pictures-tool ] && programs+=(quendo-pictures)
[ "$words_editor" = with-words-editor ] && programs+=(quendo-words)
for program in "${programs[@]}"; do
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
  [ "$(realpath "$prefix/bin/$program")" = "$program_dir/$program" ] \
    || fail "bin/$program leads to $(realpath -m "$prefix/bin/$program"), not into the program folder"
  [ -x "$program_dir/$program" ] || fail "$program is not executable in the program folder"
done

# The shipped data stands beside the executable, unchanged.
while IFS= read -r -d '' file; do
  relative=${file#"$data"/}
  cmp -s "$file" "$program_dir/$relative" || fail "$relative is missing or differs in the program folder"
done < <(find "$data" \( -path "$data/immagini/*" -o -path "$data/immagini-*/*" -o -name lingue.txt -o -name '*.lng' \) \
           -type f -print0)
# Italian's words, then each other language's beside them.
languages=(en fr de es)
for folder in immagini "${languages[@]/#/immagini-}"; do
  [ -d "$program_dir/$folder" ] || fail "no picture folder $folder in the program folder"
done

# The menu entry, its icon and the metainfo refer to each other by the installed names.
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] && [ -f "$metainfo" ] || fail "desktop entry or metainfo not installed"
exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -e "$prefix/bin/$exec_command" ] || fail "the menu entry runs $exec_command, which is not in bin/"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no ${size}px icon named $icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
if [ -n "$words_desktop_id" ]; then
  words_desktop=$prefix/share/applications/$words_desktop_id.desktop
  if [ "$words_editor" = with-words-editor ]; then
    [ -f "$words_desktop" ] || fail "the word editor's menu entry is not installed"
    [ "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$words_desktop")" = quendo-words ] \
      || fail "the word editor's menu entry does not run quendo-words"
    [ "$(sed -n 's/^Icon=//p' "$words_desktop")" = "$icon" ] || fail "the word editor's menu entry has another icon"
    grep -qF "<launchable type=\"desktop-id\">$words_desktop_id.desktop</launchable>" "$metainfo" \
      || fail "the metainfo does not list the word editor's menu entry"
    [ -f "$prefix/share/man/man1/quendo-words.1.gz" ] || fail "no manual page for quendo-words"
  else
    [ ! -e "$words_desktop" ] || fail "a menu entry for the word editor, which is not installed"
  fi
fi
# validate-tree also checks that the metainfo's launchable is installed.
appstreamcli validate-tree --no-net "$prefix" >"$scratch/validate.log" 2>&1 \
  || { cat "$scratch/validate.log"; fail "appstreamcli validate-tree on the installed tree"; }

if [ "$pictures_tool" = with-pictures-tool ]; then
  # The user's own pictures play no part here: an empty personal folder.
  XDG_DATA_HOME=$scratch/data "$prefix/bin/quendo-pictures" check "$program_dir/immagini" >"$scratch/check.log" 2>&1 \
    || { cat "$scratch/check.log"; fail "quendo-pictures check on the installed pictures"; }
  # Without a folder it checks the program folder it stands in.
  XDG_DATA_HOME=$scratch/data LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$prefix/bin/quendo-pictures" check \
    >"$scratch/check-own.log" 2>&1 \
    || { cat "$scratch/check-own.log"; fail "quendo-pictures check of its own program folder"; }
  grep -qF "Game folder: $program_dir/immagini," "$scratch/check-own.log" \
    || { cat "$scratch/check-own.log"; fail "quendo-pictures check did not find its own program folder"; }
  for language in "${languages[@]}"; do
    XDG_DATA_HOME=$scratch/data "$prefix/bin/quendo-pictures" check --language "$language" \
      >"$scratch/check-$language.log" 2>&1 \
      || { cat "$scratch/check-$language.log"; fail "quendo-pictures check of the installed $language pictures"; }
  done
fi

# The game takes no arguments, so watch which folder it lists at start-up.
# The shell records its pid and becomes the game, so the game itself can be
# ended afterwards (strace holds back signals meant for it while it traces).
trace=$scratch/open.log
strace -f -qq -e trace=openat -o "$trace" \
  sh -c 'echo $$ >"$1"; exec "$2"' sh "$pidfile" "$prefix/bin/quendo" &
tracer=$!
for _ in $(seq 150); do
  grep -qF "\"$program_dir/immagini" "$trace" 2>/dev/null && break
  kill -0 "$tracer" 2>/dev/null || break
  sleep 0.2
done
if ! kill -0 "$tracer" 2>/dev/null; then
  wait "$tracer" || true
  fail "the installed game ended at start-up: $(tail -n 5 "$trace")"
fi
kill "$(cat "$pidfile")"
wait "$tracer" || true
rm "$pidfile"
grep -qF "\"$program_dir/immagini" "$trace" \
  || fail "the installed game did not read $program_dir/immagini within 30 seconds"
echo "installed tree works from $prefix"
