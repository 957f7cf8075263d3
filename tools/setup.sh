#!/usr/bin/env bash
# Installs the Debian packages that building and testing Timeseek needs, and only
# those that are missing. Safe to run again: with everything present it installs
# nothing and says so.
set -euo pipefail

packages=(
  cmake
  python3
  ninja-build
  g++
  pkg-config
  clang-format
  nlohmann-json3-dev
  libssl-dev
  # Share codes: deflate and CRC-32.
  zlib1g-dev
  libglm-dev
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  # Sound: clip files and the OpenAL Soft output.
  libsndfile1-dev
  libopenal-dev
  libopenal1
  # The window: GLFW, OpenGL through Mesa (llvmpipe when there is no GPU), stb
  # for fonts, images and screenshots, and a font with Latin and Chinese.
  libglfw3-dev
  libgl-dev
  libgl1-mesa-dri
  libstb-dev
  fonts-wqy-microhei
  # Rendering and input tests: a virtual X display and its input extension.
  xvfb
  xauth
  libx11-dev
  libxtst-dev
  # The Debian package: dpkg-shlibdeps for its dependencies, and the checks
  # of its desktop entry and AppStream metadata.
  dpkg-dev
  desktop-file-utils
  appstream
  # The fuzz preset: clang, and its compiler-rt with libFuzzer and the sanitizers.
  clang
  libclang-rt-14-dev
  # The browser build: Emscripten (with Node.js), fontTools to cut the page's
  # font, and Chromium for its end-to-end tests.
  emscripten
  python3-fonttools
  chromium
)

# npm comes with some Node.js packages and separately with Debian's; ask for
# Debian's only when there is none, so as not to fight the other kind.
if ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all build packages are installed"
else
  echo "setup: installing ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    sudo=sudo
  else
    sudo=
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The page's JavaScript packages (the save cipher, and Playwright for the
# end-to-end tests), as package-lock.json pins them.
cd "$(dirname "$0")/.."
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
  echo "setup: installing the page's npm packages"
  npm ci --no-audit --no-fund --loglevel=error
else
  echo "setup: the page's npm packages are installed"
fi
