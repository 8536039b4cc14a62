#!/bin/bash
# ./run --screenshot on a machine without a display: it starts a virtual
# one, saves the picture, exits 0 and leaves nothing running behind it.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; cat "$tmp/out"; exit 1; }

env -u DISPLAY -u WINEPREFIX PNB_RUN_DIR="$tmp/run-dir" PNB_SHOT_DELAY=3 \
  "$root/run" --screenshot "$tmp/shot.png" >"$tmp/out" 2>&1
status=$?
[ $status -eq 0 ] || fail "exit status $status"
[ -s "$tmp/shot.png" ] || fail "no screenshot"
display=$(sed -n 's/.*started a virtual one on :\([0-9]*\).*/\1/p' "$tmp/out")
[ -n "$display" ] || fail "no virtual display announced"
sleep 1
[ ! -e "/tmp/.X$display-lock" ] || fail "Xvfb :$display still runs"
for env in /proc/[0-9]*/environ; do
  if tr '\0' '\n' <"$env" 2>/dev/null | grep -qx "WINEPREFIX=$tmp/run-dir/wineprefix"; then
    fail "a process of its Wine prefix still runs: ${env%/environ}"
  fi
done
echo "ok: exit 0, screenshot saved, display :$display and its Wine prefix ended"
