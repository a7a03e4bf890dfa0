#!/usr/bin/env bash
# A screen reader's end-to-end view of the demo (run it under tests/common/xvfb-run.sh and
# tests/common/a11y-bus.sh): starts the demo and an AT-SPI client that reads the selected day,
# presses Right and reads the new day. Usage: run_atspi.sh DEMO-PROGRAM; exits 77 (skipped)
# when the client's Python modules are missing.
set -uo pipefail
demo=$1
# Debian's Python, which the python3-pyatspi package installs for.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
source "$(dirname "$0")/../common/scratch.sh"

# The C locale names the days as the client expects them.
LC_ALL=C "$demo" >"$work/demo.out" 2>"$work/demo.err" &
app_pid=$!
if ! "$python" "$(dirname "$0")/atspi_client.py" "$app_pid"; then
  echo "FAIL: the client did not read the expected days"
  echo "--- demo:"
  cat "$work/demo.out" "$work/demo.err"
  exit 1
fi
echo "PASS: the selected day read over AT-SPI before and after a Right key"
