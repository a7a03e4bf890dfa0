#!/usr/bin/env bash
# Starts Qt Designer on the form FORM.ui (run it under tests/common/xvfb-run.sh; the caller sets
# QT_PLUGIN_PATH, or leaves Qt to its own plugin folders): Designer must load PLUGIN without an
# error and make the form's calendar from it, not a stand-in. With SCREEN-GRAB and SCREENSHOT
# (each - to leave it out), leaves a screenshot of Designer with the calendar selected and the
# widget box's Samples group showing it. Notices about other libraries (a cursor theme, a
# platform plugin's helpers) do not count: only those that name the plugin, the widget or the
# form.
# Usage: designer_smoke.sh PLUGIN.so FORM.ui SCREEN-GRAB SCREENSHOT.png DESIGNER [ARGS...]
set -uo pipefail
plugin=$1 form=$2 grab=$3 shot=$4
shift 4
command -v "$1" >/dev/null || { echo "SKIP: no Qt Designer program ($1)"; exit 77; }
source "$(dirname "$0")/../common/scratch.sh"
fail() {
  echo "FAIL: $*"
  grep -v '^qt\.core\|^ \|^$' "$work/err" | head -40
  exit 1
}

# A fresh settings folder: no remembered layout or plugin paths of another run.
export XDG_CONFIG_HOME=$work/config
QT_DEBUG_PLUGINS=1 "$@" "$form" >"$work/out" 2>"$work/err" &
app_pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" --name 'Qt Designer' | head -n 1)
[ -n "$win" ] || fail "no Designer window"
xdotool windowsize --sync "$win" 1024 768 2>/dev/null
xdotool windowmove --sync "$win" 0 0 2>/dev/null
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "Designer ended"

grep -qF "\"$plugin\" loaded library" "$work/err" || fail "Designer did not load $plugin"
grep -iE "unable to create a custom widget" "$work/err" >"$work/bad"
grep -iE "libcalendarpanel_designer|calpanel|CalendarPanel|$(basename "$form")" "$work/err" |
  grep -iE "warning|error|cannot|unable|incompatible|not a valid|fail" >>"$work/bad"
[ -s "$work/bad" ] && fail "Designer reports: $(cat "$work/bad")"

if [ "$grab" != - ]; then
  # The form area widened (the docks' edges dragged aside) so the whole form shows, the widget
  # box filtered to the calendar with the Samples group open, the calendar selected on the form
  # and the property editor showing its date properties.
  xdotool mousemove 259 400 mousedown 1 sleep 0.2 mousemove 230 400 sleep 0.2 mouseup 1
  xdotool sleep 0.3 mousemove 509 400 mousedown 1 sleep 0.2 mousemove 600 400 sleep 0.2 mouseup 1
  xdotool mousemove 55 91 click 1 sleep 0.3 type --delay 30 Calendar
  xdotool sleep 0.5 mousemove 135 155 click --repeat 2 --delay 120 1
  xdotool sleep 0.5 mousemove 420 190 click 1
  xdotool sleep 0.5 mousemove 717 314 click 1 sleep 0.3 type --delay 30 Date
  sleep 0.8
  "$grab" "$shot" || fail "no screenshot"
  kill -0 "$app_pid" 2>/dev/null || fail "Designer ended"
fi
echo "PASS: Designer loaded $plugin and made the form's calendar"
