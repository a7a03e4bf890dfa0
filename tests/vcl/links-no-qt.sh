#!/usr/bin/env bash
# Fails when the program needs a Qt library, directly or through the libraries it needs.
set -euo pipefail
program="$1"
libraries="$(ldd "$program")"
if grep -i 'libqt' <<<"$libraries"; then
  echo "FAIL: $program links Qt" >&2
  exit 1
fi
if ! grep -q 'libstdc++\|libc++' <<<"$libraries"; then
  echo "FAIL: ldd listed no libraries of $program" >&2
  exit 1
fi
echo "$program links no Qt library"
