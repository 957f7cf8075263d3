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

# Short runs: repeat them so that the clock's 10 ms grain does not matter.
runs=20
total=0
frames=0
for run in $(seq $runs); do
  cpu=$(cpu_of "$game" --headless --autoplay 30 --seed "$run" --data-dir "$data/a$run")
  total=$(awk -v a="$total" -v b="$cpu" 'BEGIN { print a + b }')
  frames=$((frames + $(sed -n 's/.*played [0-9]* levels in \([0-9]*\) frames.*/\1/p' "$data/err")))
done
awk -v c="$total" -v f="$frames" -v r="$runs" \
  'BEGIN { printf "autoplay 30 (%d runs): %d frames, %.2f s CPU, %.2f us per frame\n", r, f, c, c * 1e6 / f }'

cpu=$(cpu_of "$game" --headless --frames 200000 --data-dir "$data/b")
awk -v c="$cpu" 'BEGIN { printf "frames 200000: %.2f s CPU, %.2f us per frame\n", c, c * 1e6 / 200000 }'
