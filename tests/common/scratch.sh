# Sourced by the test scripts: a scratch folder $work, and the program the script started, whose
# pid it keeps in $app_pid; at exit, or when the script is interrupted, the program is ended and
# the folder removed.
work=$(mktemp -d)
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
