#!/usr/bin/env bash
# Fuzzes what reads outside input: builds the libFuzzer targets with clang, AddressSanitizer and
# UBSan in build-fuzz/ and runs each for FUZZ_SECONDS (60 by default): the form reader, from the
# demo's form, and QUiLoader with the widget's Designer plugin, from the designer tests' form.
# `fuzz.sh form` or `fuzz.sh ui` runs one of them. Fails on any crash, leak or sanitizer
# report; the input that caused it is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(form ui)
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALPANEL_FUZZ=ON -DCALPANEL_BENCH=OFF -DCALPANEL_WERROR=ON >/dev/null
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
for target in "${targets[@]}"; do
  case "$target" in
    form) binary=form_reader_fuzz seed=demo/Form1.txt dict=fuzz/FormText.dict len=4096 ;;
    ui) binary=ui_form_fuzz seed=tests/designer/CalendarForm.ui dict=fuzz/UiForm.dict len=8192 ;;
    *) echo "unknown fuzz target $target (form or ui)" >&2 && exit 2 ;;
  esac
  cmake --build "$build" -j "$(nproc)" --target "$binary"
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  cp "$seed" "$corpus/"
  "$build/bin/$binary" -max_total_time="$seconds" -max_len="$len" -dict="$dict" \
    -artifact_prefix="$build/$target-" "$corpus"
done
