#!/usr/bin/env bash
# The real program on a private X server (Xvfb picks a free display itself).
#   title:        the main window's title bar shows no text (_NET_WM_NAME holds no visible text).
#   display-loss: the X server goes away under the running program, as at the end of a session;
#                 the program must end with an exit status, not be killed by a signal.
# Usage: real_display_test.sh PROGRAM title|display-loss
set -u
program=$1
check=$2

work=$(mktemp -d)
xvfb=""
velloran=""
cleanup() {
  [ -n "$velloran" ] && kill "$velloran" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log"
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir "$work/config"
# Only the signal matters here: leaks reported at the forced exit would only add noise.
XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS="detect_leaks=0" QT_QPA_PLATFORM=xcb \
  "$program" >"$work/program.log" 2>&1 &
velloran=$!

# The main window: the program's one top-level window at start-up (no window manager here).
window=""
for _ in $(seq 200); do
  window=$(xwininfo -root -children 2>/dev/null | awk '/\("velloran" "Velloran"\)/ {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 "$velloran" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear"

case "$check" in
  title)
    name=$(xprop -id "$window" _NET_WM_NAME)
    echo "main window: $name"
    value=${name#*= }
    [[ "$value" == \"*\" ]] || fail "no _NET_WM_NAME on the main window: $name"
    text=${value:1:${#value}-2}
    [[ "$text" =~ ^[[:space:]]*$ ]] || fail "the title bar shows \"$text\""
    ;;
  display-loss)
    sleep 1  # let the program settle into its event loop
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    xvfb=""
    status=""
    for _ in $(seq 300); do
      if ! kill -0 "$velloran" 2>/dev/null; then
        wait "$velloran"
        status=$?
        break
      fi
      sleep 0.1
    done
    [ -n "$status" ] || fail "the program is still running 30 s after its display went away"
    velloran=""
    echo "exit status after the display went away: $status"
    [ "$status" -lt 128 ] || fail "the program was killed by signal $((status - 128))"
    ;;
  *) fail "unknown check $check" ;;
esac
echo "PASS"
