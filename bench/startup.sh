#!/usr/bin/env bash
# Start-up of datedemo against the smallest programs showing a QCalendarWidget and an empty
# window: each starts,
# paints its window once, writes it as a PNG and ends. Needs hyperfine; run from anywhere with
# the build folder as argument (default: build).
set -euo pipefail
bin="$(cd "${1:-build}" && pwd)/bin"
if ! command -v hyperfine >/dev/null; then
  echo "startup: hyperfine is not installed (apt-get install hyperfine); nothing measured" >&2
  exit 0
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
hyperfine -N --warmup 5 --runs 60 \
  -n datedemo "$bin/datedemo --screenshot $out/demo.png" \
  -n QCalendarWidget "$bin/calendar_startup $out/calendar.png" \
  -n "empty window" "$bin/empty_window_startup $out/empty.png"
