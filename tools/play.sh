#!/usr/bin/env bash
# Installs what is missing, builds the game in release and starts it.
# Extra arguments go to the game: tools/play.sh --headless --frames 600
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target timeseek
exec ./build/release/app/timeseek "$@"
