#!/usr/bin/env bash
# Start to first frame drawn, as a whole process: the wall time of
# `timeseek --screenshot FILE --frames 1` (window, OpenGL, shaders, font,
# game scene, first level, one frame drawn and read back), on one Xvfb
# display started beforehand, over a number of runs. Needs the release build.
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
"$game" --screenshot "$work/warm.png" --frames 1 >/dev/null  # disk caches warm
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$game" --screenshot "$work/shot.png" --frames 1 >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
done | sort -n | awk '{ t[NR] = $1 } END {
  printf "start to first frame over %d runs: median %.1f ms, slowest %.1f ms\n",
         NR, t[int((NR + 1) / 2)] / 1000, t[NR] / 1000 }'
