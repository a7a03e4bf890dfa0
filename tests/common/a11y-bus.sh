#!/usr/bin/env bash
# Runs a command on a private D-Bus session with the accessibility bus beside it, and with Qt's
# AT-SPI bridge switched on, as a desktop with a screen reader has them. Run it under
# xvfb-run.sh. Usage: a11y-bus.sh COMMAND [ARGS...]; exits with the command's status, or 77
# (skipped) when dbus-daemon or at-spi2-core is missing or no bus can be started.
set -uo pipefail
launcher=/usr/libexec/at-spi-bus-launcher
command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed"; exit 77; }
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$work/address" \
  2>"$work/dbus.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/address" ] && break
  sleep 0.05
done
[ -s "$work/address" ] || { echo "SKIP: no session bus: $(cat "$work/dbus.log")"; exit 77; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
# CALPANEL_A11Y_BUS tells the tests that the bus is there, so a bridge that stays off fails them.
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 CALPANEL_A11Y_BUS=1
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
echo "session bus $DBUS_SESSION_BUS_ADDRESS"
"$@"
status=$?
[ "$status" -eq 0 ] || { echo "--- accessibility bus:"; cat "$work/launcher.log"; }
exit "$status"
