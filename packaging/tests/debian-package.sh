#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks what another machine needs
# from it: the runtime packages declared as dependencies, the links in
# /usr/bin, the program folder with the pictures of every language, the desktop files, and the
# licences: the copyright file in Debian's machine-readable format, which
# agrees with the metainfo, and the package's history. With the word editor,
# its executable, link, menu entry and manual page are in the package too.
# Built as a release, the programs carry Debian's hardening (lintian).
# Usage: debian-package.sh BUILD_DIR DATA_DIR APP_ID
#          [with-words-editor|without-words-editor WORDS_DESKTOP_ID [release|sanitized]]
set -euo pipefail
build=$1 data=$2 app_id=$3 words_editor=${4:-without-words-editor} words_desktop_id=${5:-}
build_type=${6:-release}

fail() { echo "FAILED: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
debs=("$scratch"/quendo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one quendo_*.deb, found: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
depended_packages=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libjpeg62-turbo libstdc++6 fonts-liberation; do
  grep -qxF "$package" <<<"$depended_packages" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for entry in \
  "./usr/bin/quendo -> ../lib/quendo/quendo" \
  "./usr/lib/quendo/quendo" \
  "./usr/lib/quendo/immagini/" \
  "./usr/lib/quendo/immagini-en/" \
  "./usr/lib/quendo/immagini-fr/" \
  "./usr/lib/quendo/immagini-de/" \
  "./usr/lib/quendo/immagini-es/" \
  "./usr/share/applications/$app_id.desktop" \
  "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "./usr/share/doc/quendo/copyright" \
  "./usr/share/doc/quendo/changelog.Debian.gz"; do
  grep -qxF "$entry" <<<"$contents" || fail "the package lacks $entry"
done
if [ "$words_editor" = with-words-editor ]; then
  for entry in \
    "./usr/bin/quendo-words -> ../lib/quendo/quendo-words" \
    "./usr/lib/quendo/quendo-words" \
    "./usr/share/applications/$words_desktop_id.desktop" \
    "./usr/share/man/man1/quendo-words.1.gz"; do
    grep -qxF "$entry" <<<"$contents" || fail "the package lacks $entry"
  done
fi

unpacked=$scratch/unpacked
dpkg-deb --extract "$deb" "$unpacked"
doc=$unpacked/usr/share/doc/quendo

# The copyright file: its paragraphs, each field on a line of its own.
copyright=$doc/copyright
paragraph_of() {  # the paragraph whose first line is $1
  awk -v first="$1" '
    (NR == 1 || previous == "") && $0 == first { found = 1 }
    found && $0 == "" { exit }
    found { print }
    { previous = $0 }' "$copyright"
}
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "the copyright file does not start with the format 1.0 line: $(head -n 1 "$copyright")"
grep -q '^#' "$copyright" && fail "the copyright file keeps comment lines, which its format does not allow"
paragraph_of "Files: *" | grep -qx "License: GPL-3.0-or-later" \
  || fail "the copyright file does not put Files: * under GPL-3.0-or-later"
pictures=$(paragraph_of "Files: data/immagini/* data/immagini-*/*")
grep -qx "License: Apache-2.0" <<<"$pictures" || fail "the copyright file does not put the pictures of every language under Apache-2.0"
grep -qF "https://github.com/googlefonts/noto-emoji" <<<"$pictures" || fail "the pictures' paragraph does not name their source"
for licence in "GPL-3.0-or-later:/usr/share/common-licenses/GPL-3" "Apache-2.0:/usr/share/common-licenses/Apache-2.0"; do
  paragraph_of "License: ${licence%%:*}" | grep -qF "${licence#*:}" \
    || fail "no License: ${licence%%:*} paragraph pointing at ${licence#*:}"
done
# Sounds, once shipped, need a paragraph naming their own licence.
if [ -n "$(find "$data/sounds" -type f -print -quit 2>/dev/null)" ]; then
  grep -q '^Files:.*data/sounds/' "$copyright" || fail "data/sounds holds files the copyright file does not cover"
fi

# The metainfo states the same licence as the copyright file.
metainfo=$unpacked/usr/share/metainfo/$app_id.metainfo.xml
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" \
  || fail "the metainfo's project_license is not GPL-3.0-or-later"

# The history's latest entry is the package's version.
version=$(dpkg-deb --field "$deb" Version)
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -qF "quendo ($version) " \
  || fail "changelog.Debian.gz does not start with version $version"
# Built as Debian builds its own programs: lintian finds no missing
# hardening and no section a package leaves out. A release build only: the
# sanitizer build checks the code its own way.
if [ "$build_type" != sanitized ] && command -v lintian >/dev/null; then
  lintian_tags=$(lintian -I --pedantic "$deb" 2>/dev/null | grep -E 'hardening-|binary-has-unneeded-section' || true)
  [ -z "$lintian_tags" ] || fail "lintian: $lintian_tags"
fi
echo "$(basename "$deb"): Depends: $depends"
