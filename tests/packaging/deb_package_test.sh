#!/usr/bin/env bash
# The Debian package as a player's machine gets it.
#
#   deb_package_test.sh build BUILD_DIR OUT_DIR VERSION
#       makes the package with CPack from BUILD_DIR into OUT_DIR and checks its
#       fields, its listing and its metadata (desktop-file-validate, appstreamcli)
#   deb_package_test.sh installed OUT_DIR VERSION
#       unpacks it into a throw-away root and runs the game from there: its
#       version, and a level played headless from the installed assets
#
# Exits 77 (CTest's skip) where the machine lacks the tools for a step.
set -euo pipefail

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed ($2)"; }

the_package() {
  local found=("$1"/timeseek_"$2"_*.deb)
  [[ -f "${found[0]}" && ${#found[@]} -eq 1 ]] || fail "$1 holds no single timeseek_$2_*.deb"
  echo "${found[0]}"
}

build_and_check() {
  local build=$1 out=$2 version=$3
  need cpack cmake
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  rm -rf "$out" && mkdir -p "$out"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack could not make the package"; }
  local deb; deb=$(the_package "$out" "$version")
  echo "package: $deb ($(stat -c %s "$deb") bytes)"

  local field value
  for field in "Package=timeseek" "Version=$version" "Section=games"; do
    value=$(dpkg-deb -f "$deb" "${field%%=*}")
    [[ "$value" == "${field#*=}" ]] || fail "${field%%=*} is '$value', not '${field#*=}'"
  done
  # The shared libraries the game links, found by dpkg-shlibdeps, and the font
  # it reads from the system.
  local depends; depends=$(dpkg-deb -f "$deb" Depends)
  echo "depends: $depends"
  local names; names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
  for library in libc6 libstdc++6 libglfw3 libopenal1 libsndfile1 fonts-wqy-microhei; do
    grep -qxF "$library" <<<"$names" || fail "Depends has no $library: $depends"
  done

  local listing; listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
  local expected=(
    ./usr/games/timeseek
    ./usr/share/games/timeseek/Scenes/Game.json
    ./usr/share/games/timeseek/Text/Strings.json
    ./usr/share/games/timeseek/settings.json
    ./usr/share/applications/timeseek.desktop
    ./usr/share/icons/hicolor/scalable/apps/timeseek.svg
    ./usr/share/metainfo/io.github.timeseek.Timeseek.metainfo.xml
    ./usr/share/man/man6/timeseek.6.gz
  )
  for size in 16 24 32 48 64 128 256 512; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/timeseek.png")
  done
  for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$listing" || fail "the package has no $path"
  done
  local levels; levels=$(grep -c '^./usr/share/games/timeseek/Level/.*\.json$' <<<"$listing" || true)
  [[ $levels -ge 30 ]] || fail "the package has $levels level files, not 30 or more"
  # Nothing of the build machine: no build or source folder, nothing in /usr/local.
  if grep -E '/(build|src|tests)/|^\./usr/local' <<<"$listing"; then fail "the package holds build files"; fi

  local root="$out/root"
  dpkg-deb -x "$deb" "$root"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/timeseek.desktop" ||
      fail "desktop-file-validate refuses the desktop entry"
  else
    echo "desktop-file-validate is not installed: the desktop entry is not validated"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.timeseek.Timeseek.metainfo.xml" ||
      fail "appstreamcli refuses the metadata"
    grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/io.github.timeseek.Timeseek.metainfo.xml" ||
      fail "the metadata's release is not $version"
  else
    echo "appstreamcli is not installed: the metadata is not validated"
  fi
  echo "the package checks out"
}

run_installed() {
  local out=$1 version=$2
  need dpkg-deb dpkg
  local deb; deb=$(the_package "$out" "$version")
  local root; root=$(mktemp -d "${TMPDIR:-/tmp}/timeseek-installed-XXXXXX")
  trap "rm -rf '$root'" EXIT
  dpkg-deb -x "$deb" "$root/fs"
  local game="$root/fs/usr/games/timeseek"
  [[ -x "$game" ]] || fail "the package's game is not executable"
  # The installed game finds its own assets: nothing points it elsewhere.
  unset TIMESEEK_ASSETS

  local said; said=$("$game" --version)
  [[ "$said" == "timeseek $version" ]] || fail "--version says '$said'"

  # The manual page describes every flag that --help lists.
  local page; page=$(gzip -dc "$root/fs/usr/share/man/man6/timeseek.6.gz" | sed 's/\\-/-/g')
  local flags; flags=$("$game" --help | awk '/^  --/ {print $1}')
  [[ $(wc -l <<<"$flags") -ge 18 ]] || fail "--help lists too few flags: $flags"
  for flag in $flags; do
    grep -qF "\\fB$flag\\fR" <<<"$page" || fail "the manual page does not describe $flag"
  done

  local played
  played=$("$game" --headless --autoplay 1 --seed 3 --data-dir "$root/data" 2>&1) ||
    { echo "$played"; fail "the installed game could not play a level"; }
  echo "$played"
  grep -q '"level":0' <<<"$played" || fail "the installed game played no level"

  # Proof that those were the installed assets: without its scene the game
  # names the installed file.
  rm "$root/fs/usr/share/games/timeseek/Scenes/Game.json"
  local missing; missing=$("$game" --headless --frames 1 --data-dir "$root/data" 2>&1) && true
  grep -qF "$root/fs/usr/share/games/timeseek/Scenes/Game.json" <<<"$missing" ||
    fail "the game did not read the installed assets: $missing"
  echo "the installed game runs from its own assets"
}

case "${1:-}" in
  build) build_and_check "$2" "$3" "$4" ;;
  installed) run_installed "$2" "$3" ;;
  *) echo "usage: $0 build BUILD_DIR OUT_DIR VERSION | installed OUT_DIR VERSION" >&2; exit 2 ;;
esac
