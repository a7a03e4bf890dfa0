#!/usr/bin/env bash
# Checks that every C++ file of the project is as clang-format writes it (.clang-format).
# Usage: check-format.sh SOURCE-DIR; exits 77 (skipped) when clang-format is missing.
set -uo pipefail
cd "$1" || exit 1
command -v clang-format >/dev/null || { echo "SKIP: clang-format is not installed"; exit 77; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run --Werror "${files[@]}" || { echo "FAIL: run clang-format -i on the files above"; exit 1; }
echo "PASS: ${#files[@]} files as clang-format writes them"
