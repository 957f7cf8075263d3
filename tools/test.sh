#!/usr/bin/env bash
# Installs what is missing, builds every test twice (debug, and debug with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs them all, builds
# the project with clang and runs the fuzz targets briefly (the "fuzz" preset:
# about 20 s per target), then builds the browser page (the "web" preset) and
# plays it end to end in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
status=0
for preset in debug asan fuzz web; do
  echo "== ${preset}: build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$jobs"
  echo "== ${preset}: tests"
  ctest --preset "$preset" --parallel "$jobs" || status=1
done
exit $status
