#!/usr/bin/env bash
# Copies of the real program on one desktop, run by tests/desktop/with-window-manager.sh (an
# X server with openbox, and a preferences folder of its own in XDG_CONFIG_HOME):
#   - a second start with the same preferences folder ends with status 0, opens no window and
#     leaves the preferences file alone, and the running copy's main window comes to the front
#     over the window that had the focus, restored when it was minimised;
#   - a program with another preferences folder runs beside it;
#   - after the running copy is killed (kill -9), the next start runs.
# Usage: one_copy_test.sh PROGRAM
set -u
program=$1

source "$(dirname "$0")/../support/script-support.sh"

# The client window (as the window manager lists it) of the process, or nothing.
window_of() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/^[^#]*#//; s/,/ /g'); do
    xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $1" && { echo "$id"; return; }
  done
}

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed 's/^.*# //; s/,.*//'; }
topmost_window() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^.*, //; s/^.*# //'; }
# Window ids as xprop writes them, so that they compare as text.
same_window() { [ -n "$1" ] && [ -n "$2" ] && [ $(($1)) -eq $(($2)) ]; }

# Starts the program with the preferences folder and waits for its window to come up active:
# sets started_pid and started_window.
start_program() {
  local folder=$1 log=$2
  XDG_CONFIG_HOME="$folder" "$program" >"$work/$log" 2>&1 &
  started_pid=$!
  track KILL "$started_pid"
  came_up() {
    started_window=$(window_of "$started_pid")
    [ -n "$started_window" ] && same_window "$(active_window)" "$started_window" && return 0
    kill -0 "$started_pid" 2>/dev/null || fail "the program ($log) ended before its window came up"
    return 1
  }
  wait_for came_up || fail "the program's window ($log) did not come up active"
}

folder="$XDG_CONFIG_HOME"
start_program "$folder" first.log
first=$started_pid first_window=$started_window
echo "first copy: process $first, window $first_window"

# Another client takes the focus and stands over the main window.
xmessage -geometry 700x500+20+40 "another program" >"$work/xmessage.log" 2>&1 &
track KILL $!
other_has_focus() {
  local other
  other=$(active_window)
  [ -n "$other" ] && ! same_window "$other" "$first_window" && [ $((other)) -ne 0 ]
}
wait_for other_has_focus
same_window "$(active_window)" "$first_window" && fail "the other program did not take the focus"
echo "other program: window $(active_window)"
cp -p "$folder/velloran30.txt" "$work/preferences-before"

XDG_CONFIG_HOME="$folder" timeout 30 "$program" >"$work/second.log" 2>&1
status=$?
[ "$status" -eq 124 ] && fail "the second start was still running after 30 s"
echo "second start: exit status $status"
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
cmp -s "$folder/velloran30.txt" "$work/preferences-before" || fail "the second start changed the preferences file"
[ "$(stat -c %Y "$folder/velloran30.txt")" = "$(stat -c %Y "$work/preferences-before")" ] ||
  fail "the second start wrote the preferences file"

first_in_front() { same_window "$(active_window)" "$first_window" && same_window "$(topmost_window)" "$first_window"; }
wait_for first_in_front
echo "after the second start: active $(active_window), topmost $(topmost_window)"
same_window "$(active_window)" "$first_window" || fail "the running copy's window is not the active one"
same_window "$(topmost_window)" "$first_window" || fail "the running copy's window is not in front"
count=$(for id in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
  xprop -id "$id" WM_CLASS; done | grep -c '"velloran", "Velloran"')
[ "$count" -eq 1 ] || fail "$count main windows are open"

# Minimised, it is restored by the next start.
xdotool windowminimize "$first_window"
first_in_state() { xprop -id "$first_window" WM_STATE | grep -q "$1"; }
wait_for first_in_state Iconic
xprop -id "$first_window" WM_STATE | grep -q 'Iconic' || fail "the main window could not be minimised"
XDG_CONFIG_HOME="$folder" timeout 30 "$program" >"$work/third.log" 2>&1
status=$?
echo "start while minimised: exit status $status"
[ "$status" -eq 0 ] || fail "the start while the running copy was minimised ended with status $status"
first_restored() { first_in_state Normal && same_window "$(active_window)" "$first_window"; }
wait_for first_restored
xprop -id "$first_window" WM_STATE | grep -q 'Normal' || fail "the minimised main window was not restored"
same_window "$(active_window)" "$first_window" || fail "the restored main window is not the active one"

mkdir -p "$work/other-folder"
start_program "$work/other-folder" beside.log
echo "copy with another preferences folder: process $started_pid, window $started_window"
kill -0 "$first" || fail "the first copy ended"

kill -9 "$first"
wait "$first" 2>/dev/null
start_program "$folder" next.log
echo "start after kill -9: process $started_pid, window $started_window"
echo "PASS"
