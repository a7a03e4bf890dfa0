# Sourced by the install checks, after tests/common/scratch.sh: fail, and for the checks that
# build examples as an outside project against the calendar panel installed in $prefix (with
# $source the source tree), build_outside and drive.

fail() {
  echo "FAIL: $*"
  exit 1
}

# build_outside FOLDER JOBS: copies FOLDER of the source tree to $work/example and builds it in
# $work/example-build, finding the package through CMAKE_PREFIX_PATH, or by CMake's own search
# when $prefix is /usr.
build_outside() {
  local search=()
  [ "$prefix" = /usr ] || search=(-DCMAKE_PREFIX_PATH="$prefix")
  cp -r "$source/$1" "$work/example"
  cmake -S "$work/example" -B "$work/example-build" "${search[@]}" -DCMAKE_BUILD_TYPE=Release \
    >"$work/configure.log" 2>&1 || fail "configure: $(cat "$work/configure.log")"
  cmake --build "$work/example-build" -j "$2" >"$work/build.log" 2>&1 ||
    fail "build: $(cat "$work/build.log")"
}

# drive PROGRAM [ARG...] -- KEY...: starts the program, waits for its window, sends the keys and
# waits for the program to end; prints its status and output.
drive() {
  local program=$1 args=()
  shift
  while [ "$1" != -- ]; do
    args+=("$1")
    shift
  done
  shift
  "$program" "${args[@]}" >"$work/out" 2>"$work/err" &
  app_pid=$!
  local win
  win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
  [ -n "$win" ] || fail "no window of $program: $(cat "$work/err")"
  timeout 10 xdotool windowfocus --sync "$win" || fail "cannot focus the window"
  sleep 0.3
  xdotool key --delay 50 "$@"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "$program did not end after the keys $*"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  echo "$status $(cat "$work/out")"
}
