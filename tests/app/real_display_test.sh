#!/usr/bin/env bash
# The real program on a private X server (Xvfb picks a free display itself).
#   title:        the main window's title bar shows no text (_NET_WM_NAME holds no visible text).
#   display-loss: the X server goes away under the running program, as at the end of a session;
#                 the program must end with an exit status, not be killed by a signal.
# Usage: real_display_test.sh PROGRAM title|display-loss
set -u
program=$1
check=$2

source "$(dirname "$0")/../support/script-support.sh"

start_xvfb 1280x800 || fail "Xvfb did not start"

mkdir "$work/config"
# Only the signal matters here: leaks reported at the forced exit would only add noise.
XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS="detect_leaks=0" QT_QPA_PLATFORM=xcb \
  "$program" >"$work/program.log" 2>&1 &
velloran=$!
track TERM "$velloran"

# The main window: the program's one top-level window at start-up (no window manager here).
window_up() {
  window=$(xwininfo -root -children 2>/dev/null | awk '/\("velloran" "Velloran"\)/ {print $1; exit}')
  [ -n "$window" ] && return 0
  kill -0 "$velloran" 2>/dev/null || fail "the program ended before its window appeared"
  return 1
}
wait_for window_up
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
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    wait_exit "$velloran" || fail "the program is still running 30 s after its display went away"
    echo "exit status after the display went away: $status"
    [ "$status" -lt 128 ] || fail "the program was killed by signal $((status - 128))"
    ;;
  *) fail "unknown check $check" ;;
esac
echo "PASS"
