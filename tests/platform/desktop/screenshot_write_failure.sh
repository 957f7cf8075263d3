#!/bin/sh
# --screenshot where the picture cannot be written: exit status 1, the file and
# the reason named, and no partial file left under its name or beside it.
# Usage: screenshot_write_failure.sh TIMESEEK FOLDER (run under a display).
set -u
game=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The folder's entries, hidden ones too, on one line.
entries() { ls -A "$folder" | tr '\n' ' '; }

# The disk fills part-way through the picture: a file-size limit makes the
# write fail as a full disk does (the signal that would end the game ignored).
printf 'old picture' >"$folder/shot.png"
output=$(
  trap '' XFSZ
  ulimit -f 8
  MESA_SHADER_CACHE_DISABLE=true exec "$game" --screenshot "$folder/shot.png" --frames 2 2>&1
)
status=$?
echo "$output"
[ "$status" -eq 1 ] || fail "a full disk gave exit status $status, not 1"
case $output in
*"cannot write the screenshot $folder/shot.png: File too large"*) ;;
*) fail "a full disk is not reported with the file and the reason" ;;
esac
case $output in *wrote*) fail "a full disk reported the screenshot as written" ;; esac
[ "$(cat "$folder/shot.png")" = "old picture" ] || fail "the old picture was overwritten"
[ "$(entries)" = "shot.png " ] || fail "left behind: $(entries)"

# The folder named is a regular file.
printf 'not a folder' >"$folder/plain"
output=$("$game" --screenshot "$folder/plain/shot.png" --frames 2 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || fail "a file for a folder gave exit status $status, not 1"
case $output in
*"cannot write the screenshot $folder/plain/shot.png: Not a directory"*) ;;
*) fail "a file for a folder is not reported with the file and the reason" ;;
esac
[ "$(entries)" = "plain shot.png " ] || fail "left behind: $(entries)"

[ "$failures" -eq 0 ] && echo "every failed write refused, nothing partial left"
exit "$failures"
