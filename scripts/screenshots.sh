#!/usr/bin/env bash
# Takes the screenshots of docs/images from the program itself: ./run on the demo database under
# a virtual screen, driven with xdotool, each window captured with ImageMagick's import.
#     xvfb-run -a -s "-screen 0 1920x1080x24" scripts/screenshots.sh
# Needs xdotool and imagemagick (not needed by ./run or the tests). Stops the demo's database
# server at the end.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$ROOT/docs/images"
VAR="$ROOT/var"
mkdir -p "$OUT"
[ -n "${DISPLAY:-}" ] || { echo "Run it under xvfb-run (see the top of this file)"; exit 1; }

scale() { echo "$1" >>"$VAR/scale.in"; sleep "${2:-1.5}"; }
shot() { import -window "$1" "$OUT/$2.png"; echo "$OUT/$2.png"; }
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }

"$ROOT/run" >"/tmp/screenshots-run.$$.log" 2>&1 &
RUN_PID=$!
# The processes ./run started, by their ids (its subshell runs the host).
descendants() {
    local p
    for p in $(pgrep -P "$1"); do
        echo "$p"
        descendants "$p"
    done
}
cleanup() {
    for p in $(descendants "$RUN_PID"); do
        if tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -q erp-host; then kill "$p"; fi
    done
    wait "$RUN_PID" 2>/dev/null || true
    "$ROOT/run" --stop-server || true
}
trap cleanup EXIT

BOARD=$(timeout 600 bash -c "until xdotool search --onlyvisible --name '^Entrada Produção$'; do sleep 1; done" | head -1)
sleep 3
xdotool windowsize "$BOARD" 1900 1000 windowmove "$BOARD" 0 0
sleep 1
shot "$BOARD" board

# The first order's station: "I&niciar".
xdotool windowfocus --sync "$BOARD" key alt+n
STATION=$(window '^Detalhes Entrada Produção$')
xdotool windowsize "$STATION" 1900 1020 windowmove "$STATION" 0 0
sleep 2
# Lot 100 (kept), product 1004, and the weighing opened with F1 on an empty scale.
xdotool windowfocus --sync "$STATION" key Tab
sleep 0.5
xdotool type --delay 80 1004
xdotool key Tab
sleep 1
shot "$STATION" station-closed
# Confirmed with F5 here, so the stable weight can be seen before it is recorded.
xdotool key alt+p
xdotool key F1
scale "0 stable"
shot "$STATION" station-zero
scale "7.5 unstable"
shot "$STATION" station-motion
scale "12.345 stable"
shot "$STATION" station-stable
xdotool key F5
sleep 1
# The piece stays on the scale: recorded, it waits to come off. The printer capture beside it.
CAPTURE=$(window '^Printer capture')
xdotool windowmove "$CAPTURE" 1300 560 windowraise "$CAPTURE"
sleep 1
import -window root -crop 1920x1080+0+0 "$OUT/first-weighing.png"
shot "$STATION" station-take-off-piece
# Lifted, a weight over the product's limit is refused.
scale "0 unstable" 1
scale "25 stable"
xdotool key F5
sleep 2
import -window root -crop 1920x1080+0+0 "$OUT/station-refusal.png"
xdotool key Return
sleep 1
# The scale's link gone: the simulator stopped.
SCALE_PID=$(pgrep -P "$RUN_PID" | while read -r p; do
    if tr '\0' ' ' <"/proc/$p/cmdline" | grep -q scale-sim; then echo "$p"; fi
done | head -1)
[ -n "$SCALE_PID" ] && kill "$SCALE_PID"
sleep 4
shot "$STATION" station-not-communicating
