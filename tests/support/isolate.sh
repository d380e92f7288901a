#!/usr/bin/env bash
# Runs one test process apart from the others ctest runs beside it:
#   isolate.sh [--display] program [args...]
#
# Every test gets a temporary folder of its own (TMPDIR and GH_TEST_SCRATCH point into it,
# and it is removed afterwards), so folders named after the process id or fixed names
# never meet files an earlier or parallel test left behind.
#
# --display also gives it a virtual X server of its own. On one shared server parallel
# window tests disturb each other: with no window manager every new window takes the
# keyboard focus from the others, and a pointer moved by one test crosses the windows of
# the rest. Without Xvfb the program runs on $DISPLAY as before.
set -u
want_display=0
if [ "${1:-}" = "--display" ]; then want_display=1; shift; fi
for arg in "$@"; do
  [ "$arg" = "--gtest_list_tests" ] && exec "$@"
done

base="${GH_TEST_SCRATCH:-${TMPDIR:-/tmp}}"
work=$(mktemp -d "$base/test.XXXXXX") || exec "$@"
mkdir -p "$work/tmp"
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
export TMPDIR="$work/tmp" GH_TEST_SCRATCH="$work/tmp"

if [ "$want_display" = 1 ] && command -v Xvfb >/dev/null 2>&1; then
  # Numbers far above the ones people start by hand; a taken number makes Xvfb exit at
  # once and the next one is tried. -displayfd tells when the server accepts clients.
  for _ in $(seq 40); do
    display=$((1000 + RANDOM % 30000))
    [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && continue
    : >"$work/ready"
    Xvfb ":$display" -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/ready" >"$work/xvfb.log" 2>&1 &
    server=$!
    # Bounded by polls, not by a deadline: a loaded machine only waits longer.
    for _ in $(seq 3000); do
      [ -s "$work/ready" ] && break
      kill -0 "$server" 2>/dev/null || break
      sleep 0.01
    done
    if [ -s "$work/ready" ]; then
      export DISPLAY=":$display"
      break
    fi
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=""
  done
  if [ -z "$server" ]; then
    echo "isolate.sh: could not start a private Xvfb; running on DISPLAY=${DISPLAY:-unset}" >&2
    cat "$work/xvfb.log" >&2
  fi
fi

"$@"
