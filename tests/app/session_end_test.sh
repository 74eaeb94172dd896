#!/usr/bin/env bash
# The real program at the end of the person's session: a logout or a shutdown sends it SIGTERM
# or SIGHUP, or its session manager asks it to save itself before the session ends. It must
# close as Quit does: the preferences written with this run's settings, exit status 0, also
# while a message box or the print dialog is open, which is dismissed as cancelled. Runs on the
# desktop that tests/desktop/with-window-manager.sh provides.
# Usage: with-window-manager.sh session_end_test.sh PROGRAM TERM|HUP idle|message-box|print-dialog
#        with-window-manager.sh session_end_test.sh PROGRAM logout STATE SESSION_MANAGER_PROGRAM
#   logout: the program runs in the session of the given session manager (a test one), which
#   asks it to save itself for a shutdown.
set -u
program=$1
ending=$2
state=$3

source "$(dirname "$0")/../support/script-support.sh"
on_fail() { [ -f "$preferences" ] && sed 's/^/  preferences: /' "$preferences"; }

visible_windows() { xdotool search --onlyvisible --classname velloran 2>/dev/null | wc -l; }
has_windows() { [ "$(visible_windows)" -ge "$1" ]; }

# A preferences file of an earlier run: sound on, a calling speed past the slider's end (this
# run keeps it at the slider's end, 26000), card number 1000, one sheet a batch, blue.
mkdir "$work/config"
preferences="$work/config/velloran30.txt"
printf 'True\n99999\n1000\n1\nBlue\n' >"$preferences"

unset SESSION_MANAGER
if [ "$ending" = logout ]; then
  mkfifo "$work/manager.in"
  "$4" <"$work/manager.in" >"$work/manager.log" 2>&1 &
  track TERM $!
  exec {to_manager}>"$work/manager.in"
  listening() { grep -q '^SESSION_MANAGER=' "$work/manager.log"; }
  wait_for listening || fail "the session manager did not start"
  export SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$work/manager.log")
fi

# The exit status and the file left are what count here: the system libraries behind a real
# desktop's dialogs (D-Bus) leave allocations at exit that a sanitizer build would report as
# leaks and turn into status 1; the program's own leaks are the in-process tests' concern.
XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS="detect_leaks=0" "$program" >"$work/program.log" 2>&1 &
velloran=$!
track KILL "$velloran"
wait_for has_windows 1 || fail "the main window did not appear"
main=$(xdotool search --onlyvisible --classname velloran | head -n1)
xdotool windowactivate --sync "$main" || fail "the main window could not be activated"

# Font Color > Red from the keyboard: Alt alone reaches the menu bar, the fourth title is Font
# Color, its third item Red. The menu's popup is a window of the program's: once it has gone
# again, the choice has been carried out, before the session ends.
xdotool key alt Right Right Right Down
wait_for has_windows 2 || fail "the Font Color menu did not open"
xdotool key Down Down Return
menu_closed() { ! has_windows 2; }
wait_for menu_closed || fail "the Font Color menu did not close"

case "$state" in
  idle) ;;
  message-box)
    # Start Game (the default button), then Tab to Clear Game and press it: it asks first.
    xdotool key Return Tab Tab space
    wait_for has_windows 2 || fail "the Clear Game question did not appear"
    ;;
  print-dialog)
    xdotool key ctrl+shift+p
    wait_for has_windows 2 || fail "the print dialog did not appear"
    ;;
  *) fail "unknown state $state" ;;
esac

kill -0 "$velloran" 2>/dev/null || fail "the program was gone before the session ended"
if [ "$ending" = logout ]; then
  registered() { grep -q '^registered' "$work/manager.log"; }
  wait_for registered || fail "the program did not join the session"
  echo shutdown >&"$to_manager"
  ending_name="the session manager's request to save for a shutdown"
else
  kill -"$ending" "$velloran"
  ending_name="SIG$ending"
fi
exited() { ! kill -0 "$velloran" 2>/dev/null; }
wait_for exited || fail "the program is still running 30 s after $ending_name"
wait "$velloran"
status=$?
echo "exit status after $ending_name with $state: $status"
[ "$status" -eq 0 ] || fail "exit status $status after $ending_name"

mapfile -t lines <"$preferences"
echo "preferences: ${lines[*]}"
[ "${lines[1]}" = "26000" ] || fail "the calling speed was not written by this run (${lines[1]})"
[ "${lines[4]}" = "Red" ] || fail "the colour chosen in this run was not kept (${lines[4]})"
if [ "$state" = print-dialog ]; then
  # Cancelled: nothing printed, so no card numbered and no file made by the dialog's printer.
  [ "${lines[2]}" = "1000" ] || fail "the print dialog was not cancelled: card number ${lines[2]}"
  [ ! -e "$HOME/print.pdf" ] || fail "the print dialog printed to $HOME/print.pdf"
fi
echo "PASS"
