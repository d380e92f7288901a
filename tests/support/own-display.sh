#!/usr/bin/env bash
# Runs one window test on a virtual X server of its own:  own-display.sh program [args...]
#
# ctest runs many window tests at once. On one shared X server they disturb each other:
# with no window manager every new window takes the keyboard focus from the others, and
# a pointer moved by one test crosses the windows of the rest. A private server per test
# process keeps focus, pointer and cursor to the test that owns them.
# Without Xvfb (or when only listing the tests) the program runs on $DISPLAY as before.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then exec "$@"; fi
for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/gh-display.XXXXXX") || exec "$@"
server=""
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT

# Numbers far above the ones people start by hand; a taken number makes Xvfb exit at once
# and the next one is tried. -displayfd tells when the server accepts clients.
for _ in $(seq 40); do
  display=$((1000 + RANDOM % 30000))
  [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && continue
  : >"$work/ready"
  Xvfb ":$display" -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
  server=$!
  # Bounded by polls, not by a deadline the test has to meet: a loaded machine only waits longer.
  for _ in $(seq 3000); do
    [ -s "$work/ready" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.01
  done
  if [ -s "$work/ready" ]; then
    DISPLAY=":$display" "$@"
    exit $?
  fi
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=""
done
echo "own-display: could not start a private Xvfb; running on DISPLAY=${DISPLAY:-unset}" >&2
cat "$work/xvfb.log" >&2
"$@"
