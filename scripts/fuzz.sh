#!/usr/bin/env bash
# Fuzzes the form reader: builds its libFuzzer target with clang, AddressSanitizer and UBSan in
# build-fuzz/ and runs it, starting from the demo's form, for FUZZ_SECONDS (60 by default).
# Fails on any crash, leak or sanitizer report; the input that caused it is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALPANEL_FUZZ=ON -DCALPANEL_BENCH=OFF -DCALPANEL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target form_reader_fuzz
corpus="$build/corpus"
mkdir -p "$corpus"
cp demo/Form1.txt "$corpus/demo-form.txt"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
"$build/bin/form_reader_fuzz" -max_total_time="$seconds" -max_len=4096 \
  -dict=fuzz/FormText.dict -artifact_prefix="$build/" "$corpus"
