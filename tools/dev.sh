#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs Quendo from a checkout.
#   tools/dev.sh run    install what the game needs, build the game, its
#                       picture tool, the word editor and its data, start
#                       the game
#   tools/dev.sh words  the same, then start the word editor quendo-words
#   tools/dev.sh test   install what the game and its tests need, build
#                       everything, start a throw-away PostgreSQL server for
#                       the records tests, run every test, stop the server
#   tools/dev.sh test-sanitized
#                       the same tests built with AddressSanitizer, UBSan and
#                       LeakSanitizer in their own folder (build-asan); any
#                       report fails its test
# Works as root or as a user with sudo. BUILD_DIR overrides the build folder,
# SANITIZED_BUILD_DIR the sanitizer build folder.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$here/build}

step() { printf '\n==> %s\n' "$*"; }
fail() { printf '\n!! %s\n' "$*" >&2; exit 1; }

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-image-formats-plugins libgl-dev
  libjpeg62-turbo-dev libinih-dev
  fonts-liberation
  qt6-multimedia-dev libqt6multimedia6 libespeak-ng-dev espeak-ng-data
  qt6-tools-dev qt6-l10n-tools
  # Qt's own texts (dialogs, Yes and No) in the editor's language.
  qt6-translations-l10n
  # The progress charts; Debian's qt6-charts-dev needs the OpenGL module's
  # CMake files without depending on them.
  qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev libpq-dev
  libhyphen-dev hyphen-it hyphen-en-us hyphen-fr hyphen-de hyphen-es
  # English words made of words (sales-men, silk-en) found in Debian's word list.
  wamerican
)
test_packages=(libgtest-dev libjpeg-turbo-progs desktop-file-utils appstream dpkg-dev strace lintian postgresql
  # The game played through the accessibility tree, on a display and
  # session bus of its own.
  xvfb dbus-daemon at-spi2-core python3-pyatspi)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null; then sudo "$@"
  else fail "installing packages needs root or sudo: $*"
  fi
}

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "All needed packages are installed."
    return
  fi
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq || fail "apt-get update failed"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || fail "could not install: ${missing[*]}"
}

configure() {
  local generator=()
  [ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
  step "Configuring the build in $build"
  cmake -S "$here" -B "$build" "${generator[@]}" "$@" || fail "configuring failed"
}

# A folder configured before GoogleTest was installed has no tests yet;
# configuring again finds it, and costs little when nothing changed.
configure_and_build_all() {
  configure "$@"
  step "Building"
  cmake --build "$build" || fail "the build failed"
}

# The records tests run against a real PostgreSQL server: one of their own,
# on a Unix socket in a scratch folder (no TCP port), gone when this script
# ends, also when it fails. QUENDO_TEST_POSTGRES tells the tests where.
start_test_server() {
  step "Starting a PostgreSQL server for the records tests"
  server_dir=$(mktemp -d "${TMPDIR:-/tmp}/quendo-pg.XXXXXX")
  # Run as root, the server runs as postgres, which must reach the folder.
  chmod 0711 "$server_dir"
  trap 'bash "$here/tools/records/pg-cluster.sh" remove "$server_dir/pg" >/dev/null 2>&1 || true; rm -rf "$server_dir"' EXIT
  QUENDO_TEST_POSTGRES=$(bash "$here/tools/records/pg-cluster.sh" start "$server_dir/pg") \
    || fail "the PostgreSQL server for the tests did not start"
  export QUENDO_TEST_POSTGRES
  echo "QUENDO_TEST_POSTGRES=$QUENDO_TEST_POSTGRES"
}

run_tests() {
  start_test_server
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
}

case "${1:-}" in
  run|words)
    step "Checking the packages Quendo needs"
    install_missing "${packages[@]}"
    [ -f "$build/CMakeCache.txt" ] || configure
    step "Building the game"
    cmake --build "$build" --target quendo quendo-pictures quendo-words quendo_data || fail "the build failed"
    if [ "$1" = words ]; then
      step "Starting Le mie parole (quendo-words)"
      exec "$build/quendo/quendo-words"
    fi
    step "Starting Quendo"
    exec "$build/quendo/quendo"
    ;;
  test)
    step "Checking the packages Quendo and its tests need"
    install_missing "${packages[@]}" "${test_packages[@]}"
    configure_and_build_all
    step "Running the tests (widgets offscreen)"
    run_tests || fail "some tests failed"
    ;;
  test-sanitized)
    step "Checking the packages Quendo and its tests need"
    install_missing "${packages[@]}" "${test_packages[@]}"
    build=${SANITIZED_BUILD_DIR:-$here/build-asan}
    configure_and_build_all -DQUENDO_SANITIZE=ON
    step "Running the tests under the sanitizers (widgets offscreen)"
    run_tests || fail "some tests failed under the sanitizers"
    ;;
  *)
    echo "usage: tools/dev.sh run | words | test | test-sanitized" >&2
    exit 2
    ;;
esac
