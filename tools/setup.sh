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
  # The fuzz preset: clang, and its compiler-rt with libFuzzer and the sanitizers.
  clang
  libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all build packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  sudo=sudo
else
  sudo=
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
