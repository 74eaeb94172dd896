#!/usr/bin/env bash
# Copies of the real program on one desktop, run by tests/desktop/with-window-manager.sh (an
# X server with openbox and its four desktops, and a preferences folder of its own in
# XDG_CONFIG_HOME):
#   - a second start with the same preferences folder ends with status 0, opens no window and
#     leaves the preferences file alone, and the running copy's main window comes to the front
#     over the window that had the focus, restored when it was minimised, and from another
#     desktop to the one the person is on;
#   - the socket it is asked through is the user's alone, in a folder of the user's alone;
#   - a start-up message about the settings file comes forward in the same way;
#   - a start while the running copy closes on a message says so in a message of its own, and
#     brings that message forward after OK;
#   - a start while the running copy does not answer (stopped) says so in a message;
#   - a program with another preferences folder runs beside it; after the running copy is
#     killed (kill -9), the next start runs;
#   - run as an unprivileged user (where the test runs as root), a second start hands over also
#     where the preferences folder is read-only to the user, and where it is another user's.
# Usage: one_copy_test.sh PROGRAM
set -u
program=$1

source "$(dirname "$0")/../support/script-support.sh"

# The fallback runtime folder (there is no session here to set XDG_RUNTIME_DIR) goes to the
# scratch folder, and with it what the copies leave there.
mkdir -m 1777 "$work/tmp"
export TMPDIR="$work/tmp"
unset XDG_RUNTIME_DIR

# The client windows (as the window manager lists them) of the process: the main window, or the
# message that it shows.
windows_of() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/^[^#]*#//; s/,/ /g'); do
    xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $1" && echo "$id"
  done
}
is_message() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; }
main_window_of() {
  local id
  for id in $(windows_of "$1"); do is_message "$id" || { echo "$id"; return; }; done
}
message_of() {
  local id
  for id in $(windows_of "$1"); do is_message "$id" && { echo "$id"; return; }; done
}

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed 's/^.*# //; s/,.*//'; }
topmost_window() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^.*, //; s/^.*# //'; }
current_desktop() { xprop -root _NET_CURRENT_DESKTOP | sed 's/^.* = //'; }
desktop_of() { xprop -id "$1" _NET_WM_DESKTOP | sed 's/^.* = //'; }
# Window ids as xprop writes them, so that they compare as text.
same_window() { [ -n "$1" ] && [ -n "$2" ] && [ $(($1)) -eq $(($2)) ]; }
is_active() { same_window "$(active_window)" "$1"; }
in_front() { is_active "$1" && same_window "$(topmost_window)" "$1" && [ "$(desktop_of "$1")" = "$(current_desktop)" ]; }
# Says where the window is, for a failure.
where() { echo "window $1 on desktop $(desktop_of "$1") (the person's: $(current_desktop)); active $(active_window), topmost $(topmost_window)"; }

# Starts the program with the preferences folder, the command before it (as another user) if
# any, and waits for its window, or its message, to come up active: sets started_pid and
# started_window.
start_program() {
  local folder=$1 log=$2 kind=$3
  shift 3
  XDG_CONFIG_HOME="$folder" "$@" "$program" >"$work/$log" 2>&1 &
  started_pid=$!
  track KILL "$started_pid"
  came_up() {
    started_window=$("${kind}_of" "$started_pid")
    [ -n "$started_window" ] && is_active "$started_window" && return 0
    kill -0 "$started_pid" 2>/dev/null || fail "the program ($log) ended before its window came up"
    return 1
  }
  wait_for came_up || fail "the program's window ($log) did not come up active"
}

# Another client takes the focus and stands over the program's windows.
other_takes_focus() {
  xmessage -geometry 700x500+20+40 "another program" >"$work/xmessage.log" 2>&1 &
  other_pid=$!
  track KILL "$other_pid"
  other_active() { xprop -id "$(active_window)" WM_CLASS 2>/dev/null | grep -q '"Xmessage"'; }
  wait_for other_active || fail "the other program did not take the focus"
}

# A later start with the folder (as the user the command before it makes, if any): it must end
# with status 0 and bring the window forward.
hands_over_to() {
  local folder=$1 window=$2 what=$3 status
  shift 3
  XDG_CONFIG_HOME="$folder" timeout 30 "$@" "$program" >"$work/later.log" 2>&1
  status=$?
  echo "start $what: exit status $status"
  [ "$status" -eq 124 ] && fail "the start $what was still running after 30 s"
  [ "$status" -eq 0 ] || fail "the start $what ended with status $status"
  wait_for in_front "$window" || fail "after the start $what, the running copy's $(where "$window")"
}

folder="$XDG_CONFIG_HOME"
start_program "$folder" first.log main_window
first=$started_pid first_window=$started_window
echo "first copy: process $first, window $first_window"

other_takes_focus
cp -p "$folder/velloran30.txt" "$work/preferences-before"
hands_over_to "$folder" "$first_window" "over another window"
cmp -s "$folder/velloran30.txt" "$work/preferences-before" || fail "the second start changed the preferences file"
[ "$(stat -c %Y "$folder/velloran30.txt")" = "$(stat -c %Y "$work/preferences-before")" ] ||
  fail "the second start wrote the preferences file"
count=$(for id in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
  xprop -id "$id" WM_CLASS; done | grep -c '"velloran", "Velloran"')
[ "$count" -eq 1 ] || fail "$count main windows are open"

# The socket named in the lock file: the user's alone, in a folder of the user's alone.
socket=$(head -n1 "$folder/velloran30.lock")
[ -S "$socket" ] || fail "the lock file names no socket: \"$socket\""
[ "$(stat -c %a "$socket")" = 600 ] || fail "the socket $socket has mode $(stat -c %a "$socket")"
[ "$(stat -c %a "$(dirname "$socket")")" = 700 ] || fail "the socket's folder has mode $(stat -c %a "$(dirname "$socket")")"

# Minimised, it is restored by the next start.
xdotool windowminimize "$first_window"
first_in_state() { xprop -id "$first_window" WM_STATE | grep -q "$1"; }
wait_for first_in_state Iconic || fail "the main window could not be minimised"
hands_over_to "$folder" "$first_window" "while minimised"
first_in_state Normal || fail "the minimised main window was not restored"

# On another desktop than the person's, it comes to the person's desktop, which stays theirs.
xdotool set_desktop_for_window "$first_window" 2
xdotool set_desktop 1
on_desktops() { [ "$(desktop_of "$first_window")" = 2 ] && [ "$(current_desktop)" = 1 ]; }
wait_for on_desktops || fail "the main window could not be put on another desktop: $(where "$first_window")"
hands_over_to "$folder" "$first_window" "from another desktop"
[ "$(current_desktop)" = 1 ] || fail "the person was taken to desktop $(current_desktop)"

# A start-up message about the settings file (here a folder with something in it) comes
# forward as the main window would, from another desktop too.
mkdir -p "$work/broken/velloran30.txt"
touch "$work/broken/velloran30.txt/kept"
start_program "$work/broken" broken.log message
broken=$started_pid broken_message=$started_window
echo "copy with a start-up message: process $broken, message $broken_message"
xdotool set_desktop_for_window "$broken_message" 3
other_takes_focus
hands_over_to "$work/broken" "$broken_message" "while a start-up message is up"
kill "$broken"
wait "$broken"

# Closing on a message (the settings cannot be kept), the running copy does not take a later
# start, which says so in a message of its own, standing over that message; after OK there, the
# running copy's message comes to the front and the start ends with status 1. Once that message
# is answered, the next start runs.
rm "$folder/velloran30.txt"
mkdir "$folder/velloran30.txt"
touch "$folder/velloran30.txt/kept"
xdotool windowactivate --sync "$first_window" key ctrl+q
closing_message() { closing_message=$(message_of "$first") && [ -n "$closing_message" ]; }
wait_for closing_message || fail "the running copy did not say that it cannot keep its settings"
XDG_CONFIG_HOME="$folder" "$program" >"$work/while-closing.log" 2>&1 &
later=$!
track KILL "$later"
later_message() { later_message=$(message_of "$later") && [ -n "$later_message" ] && is_active "$later_message"; }
wait_for later_message || fail "the start while the running copy closes on a message said nothing"
echo "start while the running copy closes on a message: message $later_message ($(xprop -id "$later_message" _NET_WM_NAME))"
[ -z "$(main_window_of "$later")" ] || fail "the start while the running copy closes opened a main window"
xdotool windowactivate --sync "$later_message" key Return
wait "$later"
status=$?
[ "$status" -eq 1 ] || fail "the start while the running copy closes ended with status $status"
wait_for in_front "$closing_message" || fail "the running copy's message did not come forward: $(where "$closing_message")"
xdotool windowactivate --sync "$closing_message" key Return
wait "$first"
echo "the running copy, its message answered, ended with status $?"
rm -r "$folder/velloran30.txt"
start_program "$folder" after-closing.log main_window
first=$started_pid first_window=$started_window

# A copy that does not answer (stopped) is named in a message after the wait; Cancel ends the
# start with status 1.
kill -STOP "$first"
SECONDS=0  # for the report: the start waits for an answer first
XDG_CONFIG_HOME="$folder" "$program" >"$work/unanswered.log" 2>&1 &
later=$!
track KILL "$later"
wait_for later_message || fail "the start while the running copy does not answer said nothing"
echo "start while the running copy does not answer: message $later_message after $SECONDS s"
xdotool windowactivate --sync "$later_message" key Escape
wait "$later"
status=$?
[ "$status" -eq 1 ] || fail "the start cancelled on its message ended with status $status"
kill -CONT "$first"

mkdir -p "$work/other-folder"
start_program "$work/other-folder" beside.log main_window
echo "copy with another preferences folder: process $started_pid, window $started_window"
kill -0 "$first" || fail "the first copy ended"
kill "$started_pid"
wait "$started_pid"

kill -9 "$first"
wait "$first" 2>/dev/null
start_program "$folder" next.log main_window
echo "start after kill -9: process $started_pid, window $started_window"
kill "$started_pid"
wait "$started_pid"

# As an unprivileged user: root may write in any folder, and so never meets these.
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the folders that are read-only to the user or another user's are not tried"
  echo "PASS"
  exit 0
fi
nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work/nobody")
chmod 755 "$work"
mkdir -m 700 "$work/nobody"
chown nobody:nogroup "$work/nobody"
# The program where the user can reach it, wherever the build is.
install -m 755 "$program" "$work/velloran"
program="$work/velloran"

mkdir "$work/read-only"
printf 'True\n10000\n1\n1\nBlue\n' >"$work/read-only/velloran30.txt"
chown -R nobody:nogroup "$work/read-only"
chmod 555 "$work/read-only"
mkdir "$work/foreign"
printf 'True\n10000\n1\n1\nBlue\n' >"$work/foreign/velloran30.txt"
chmod 666 "$work/foreign/velloran30.txt"
for place in read-only foreign; do
  start_program "$work/$place" "$place.log" main_window "${nobody[@]}"
  echo "copy as nobody with a $place folder: process $started_pid, window $started_window"
  other_takes_focus
  hands_over_to "$work/$place" "$started_window" "as nobody with a $place folder" "${nobody[@]}"
  mains=0
  for id in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
    xprop -id "$id" WM_CLASS | grep -q '"velloran", "Velloran"' && mains=$((mains + 1))
  done
  [ "$mains" -eq 1 ] || fail "$mains main windows are open with a $place folder"
  kill "$started_pid"
  wait "$started_pid" 2>/dev/null
done
echo "PASS"
