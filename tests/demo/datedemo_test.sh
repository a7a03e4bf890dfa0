#!/usr/bin/env bash
# The datedemo program itself: without a display it says so and writes its screenshot; under X
# (run it through xvfb-run.sh) --screenshot writes one, and the program shows its window
# "CalPanel3" of 275 x 237 pixels at (209, 203) until it is ended.
# Usage: datedemo_test.sh DATEDEMO.
set -uo pipefail
demo=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The width and height of a PNG file, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$demo" >out 2>err) ||
  fail "datedemo without a display: $(cat "$work/err")"
grep -q '^No display found' "$work/out" || fail "no word about the missing display"
grep -qx "Screenshot written to $work/datedemo.png" "$work/out" || fail "$(cat "$work/out")"
[ "$(png_size "$work/datedemo.png")" = 275x237 ] || fail "screenshot is $(png_size "$work/datedemo.png")"
echo "ok: without a display: $(tail -n 1 "$work/out")"

[ -n "${DISPLAY:-}" ] || { echo "SKIP: no X display for the rest"; exit 77; }
"$demo" --screenshot "$work/shot.png" >"$work/out" 2>"$work/err" || fail "$(cat "$work/err")"
[ "$(png_size "$work/shot.png")" = 275x237 ] || fail "screenshot is $(png_size "$work/shot.png")"
echo "ok: --screenshot under X"

"$demo" >"$work/out" 2>"$work/err" &
pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^CalPanel3$' | head -n 1)
[ -n "$win" ] || fail "no window CalPanel3"
geometry=$(xdotool getwindowgeometry "$win" | sed -n 's/^ *Geometry: //p')
[ "$geometry" = 275x237 ] || fail "window is $geometry"
position=$(xdotool getwindowgeometry "$win" | sed -n 's/^ *Position: \([0-9,]*\).*/\1/p')
[ "$position" = 209,203 ] || fail "window at $position"
kill -0 "$pid" || fail "datedemo ended by itself"
echo "PASS: window $win 'CalPanel3' $geometry at $position"
