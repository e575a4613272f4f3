#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what another machine needs
# from it: the runtime packages declared as dependencies, the links in
# /usr/bin, the program folder with its pictures, and the desktop files.
# Usage: debian-package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app_id=$2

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
for package in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libstdc++6 fonts-liberation; do
  grep -qxF "$package" <<<"$depended_packages" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for entry in \
  "./usr/bin/quendo -> ../lib/quendo/quendo" \
  "./usr/lib/quendo/quendo" \
  "./usr/lib/quendo/immagini/" \
  "./usr/share/applications/$app_id.desktop" \
  "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  grep -qxF "$entry" <<<"$contents" || fail "the package lacks $entry"
done
echo "$(basename "$deb"): Depends: $depends"
