#!/usr/bin/env bash
# A program's --help and an unknown option: --help prints the usage on standard output, exits 0
# and does nothing else (no file written, no package loaded); an unknown option prints the usage
# as an error and exits 2.
# Usage: usage_test.sh PROGRAM
set -uo pipefail
program=$1
name=$(basename "$program")
source "$(dirname "$0")/scratch.sh"
fail() {
  echo "FAIL: $name $*"
  exit 1
}
cd "$work"
export QT_QPA_PLATFORM=offscreen
"$program" --help >out 2>err
status=$?
[ $status -eq 0 ] || fail "--help: exit $status: $(cat err)"
grep -q "^usage: $name" out || fail "--help printed no usage: $(cat out)"
[ "$(ls)" = "$(printf 'err\nout')" ] || fail "--help left files: $(ls)"
"$program" --no-such-option >out 2>err
status=$?
[ $status -eq 2 ] || fail "--no-such-option: exit $status"
grep -q "unknown option --no-such-option" err && grep -q "^usage: $name" err ||
  fail "--no-such-option: no usage on standard error: $(cat err)"
echo "PASS: $name --help and an unknown option"
