#!/usr/bin/env bash
# Measures the CPU time per frame of whole headless runs of the release build:
# the autoplay bot over 30 levels, and 20,000 plain frames.
#   bash tools/measure_headless.sh
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/app/timeseek
[[ -x $game ]] || { echo "build the release preset first: cmake --build --preset release" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

cpu_of() {  # prints user+system seconds of the command, its stderr to $data/err
  /usr/bin/time -f '%U %S' -o "$data/time" "$@" >/dev/null 2>"$data/err"
  awk '{ print $1 + $2 }' "$data/time"
}

cpu=$(cpu_of "$game" --headless --autoplay 30 --seed 1 --data-dir "$data/a")
frames=$(sed -n 's/.*played [0-9]* levels in \([0-9]*\) frames.*/\1/p' "$data/err")
awk -v c="$cpu" -v f="$frames" 'BEGIN { printf "autoplay 30: %d frames, %.2f s CPU, %.2f us per frame\n", f, c, c * 1e6 / f }'

cpu=$(cpu_of "$game" --headless --frames 20000 --data-dir "$data/b")
awk -v c="$cpu" 'BEGIN { printf "frames 20000: %.2f s CPU, %.2f us per frame\n", c, c * 1e6 / 20000 }'
