#!/usr/bin/env bash
# Runs a command on a fresh Xvfb display (a free one that Xvfb picks), with Qt's xcb platform
# and no session bus. Usage: xvfb-run.sh COMMAND [ARGS...]; exits with the
# command's status, or 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes its display number to fd 3 once it takes connections.
start_xvfb() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    2>>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
  return 1
}
start_xvfb || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# No desktop session on this display: Qt need not look for its bus (libdbus leaks on the
# failed attempt, which the sanitizer build would report).
export DBUS_SESSION_BUS_ADDRESS=disabled:
echo "display $DISPLAY"
"$@"
