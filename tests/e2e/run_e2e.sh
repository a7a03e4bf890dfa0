#!/usr/bin/env bash
# Drives the calendar window on the X display (run it under tests/common/xvfb-run.sh): starts
# the window, sends X11 key presses and clicks with xdotool and checks the numbered line with
# the selected date that the window prints after each input. Leaves a screenshot of the window
# as the screen shows it after the last input. Usage: run_e2e.sh WINDOW-PROGRAM SCREENSHOT.png.
set -uo pipefail
app=$1
shot=$2
source "$(dirname "$0")/../common/scratch.sh"

fail() {
  echo "FAIL: $*"
  echo "--- window output:"
  cat "$work/out" "$work/err" 2>/dev/null
  exit 1
}

"$app" --date 2024-03-10 --screenshot "$shot" >"$work/out" 2>"$work/err" &
app_pid=$!

# Waits up to 10 s for a line of the window's output matching the pattern.
wait_line() {
  for _ in $(seq 200); do
    grep -qE "$1" "$work/out" && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "the window ended before printing '$1'"
    sleep 0.05
  done
  fail "no line matching '$1'"
}

wait_line '^ready 2024-03-10 '
read -r _ _ _ ox oy _ px py _ nx ny < <(grep '^ready ' "$work/out")
echo "panel at $ox,$oy; month buttons at $px,$py and $nx,$ny"
win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
[ -n "$win" ] || fail "no window"
timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the window"

# Each input, then the lines it must print: the selected date after it.
xdotool key Down
wait_line '^1 key 40 2024-03-17$'
xdotool key Prior
wait_line '^2 key 33 2024-02-17$'
xdotool key End
wait_line '^3 key 35 2023-02-17$'
xdotool key Home
wait_line '^4 key 36 2024-02-17$'
xdotool key KP_Down # the keypad's Down, NumLock off
wait_line '^5 key 40 2024-02-24$'
# 20 February 2024: February begins on a Thursday, so day 20 is cell 24 (row 4, column 3) of
# the grid at (35, 46) with cells of 30 x 21 pixels.
xdotool mousemove --sync $((ox + 35 + 2 * 30 + 15)) $((oy + 46 + 3 * 21 + 10)) click 1
wait_line '^6 change 2024-02-20$'
wait_line '^7 press 2024-02-20$'
xdotool mousemove --sync "$nx" "$ny" click 1
wait_line '^8 key 34 2024-03-20$'
wait_line '^9 change 2024-03-20$'
# The window writes the screenshot a moment after the last input.
shots() { grep -c "^screenshot $shot\$" "$work/out"; }
before=$(shots)
for _ in $(seq 100); do
  [ "$(shots)" -gt "$before" ] && break
  sleep 0.05
done
[ "$(shots)" -gt "$before" ] && [ -s "$shot" ] || fail "no screenshot after the last input"
lines=$(grep -cE '^[0-9]+ ' "$work/out")
[ "$lines" -eq 9 ] || fail "$lines input lines, expected 9"
cat "$work/out"
echo "PASS: 9 inputs, screenshot in $shot"
