#!/usr/bin/env bash
# Start to first frame drawn, as a whole process: `timeseek --frames 1
# --trace` from a first run's empty data folder reports, once its first frame
# is shown, the time since the process was started (exec, loading, window,
# OpenGL, shaders, sound device, font, the profile made afresh, the game
# scene, the first level, the frame drawn and shown). One Xvfb display is
# started beforehand; the wall time of the whole run, exit included, is shown
# beside it. Needs the release build.
#   bash bench/start_to_first_frame.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/app/timeseek
[[ -x $game ]] || { echo "build the release preset first: cmake --build --preset release" >&2; exit 1; }
runs=${1:-20}
work=$(mktemp -d)
display=:97
Xvfb $display -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display
"$game" --frames 1 --data-dir "$work/warm" >/dev/null 2>&1  # disk caches warm
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$game" --frames 1 --trace --data-dir "$work/run$run" 2>"$work/trace$run" >/dev/null
  end=$(date +%s%N)
  first=$(sed -n 's/.*"firstFrame".*"msSinceProcessStart":\([0-9]*\).*/\1/p' "$work/trace$run")
  [[ -n $first ]] || { echo "run $run reported no first frame:" >&2; cat "$work/trace$run" >&2; exit 1; }
  echo "$first $(((end - start) / 1000000))"
done | sort -n | awk '{ f[NR] = $1; w[NR] = $2 } END {
  printf "start to first frame over %d runs: median %d ms, slowest %d ms (that run whole, exit included: %d ms)\n",
         NR, f[int((NR + 1) / 2)], f[NR], w[int((NR + 1) / 2)] }'
