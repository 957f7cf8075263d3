#!/usr/bin/env bash
# The Debian package's size: what a player downloads (the .deb) and what it
# takes once installed, split into the game, its assets and the rest.
#
#   bash bench/package_size.sh [BUILD_DIR]     # default build/release
#
# Prints one JSON line. Makes the package with CPack in a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[[ -f "$build/CPackConfig.cmake" ]] || { echo "package_size: $build is not configured (cmake --preset release)" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/timeseek-package-size-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$(ls "$scratch"/timeseek_*.deb)
dpkg-deb -x "$deb" "$scratch/root"
bytes_in() { du -sb --apparent-size "$1" | cut -f1; }
root="$scratch/root/usr"
printf '{"figure": "deb_package", "build": "%s", "deb_bytes": %s, "installed_size_kib": %s, "files": %s, "game_bytes": %s, "assets_bytes": %s, "rest_bytes": %s}\n' \
  "$build" "$(stat -c %s "$deb")" "$(dpkg-deb -f "$deb" Installed-Size)" \
  "$(find "$root" -type f | wc -l)" "$(bytes_in "$root/games/timeseek")" \
  "$(bytes_in "$root/share/games/timeseek")" \
  "$(( $(bytes_in "$root") - $(bytes_in "$root/games") - $(bytes_in "$root/share/games") ))"
