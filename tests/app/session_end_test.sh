#!/usr/bin/env bash
# The real program at the end of the person's session: a logout or a shutdown sends it SIGTERM
# or SIGHUP, Ctrl+C in the terminal that started it sends SIGINT, and a session manager asks it
# to save itself (and run on) before it tells it that the session is over. At the end it must
# close as Quit does: the preferences written with this run's settings, exit status 0, also
# while a message box or the print dialog is open, which is dismissed as cancelled. Runs on the
# desktop that tests/desktop/with-window-manager.sh provides.
# Usage: with-window-manager.sh session_end_test.sh PROGRAM TERM|HUP|INT idle|message-box|print-dialog
#        with-window-manager.sh session_end_test.sh PROGRAM INT-ignored idle
#        with-window-manager.sh session_end_test.sh PROGRAM session-manager STATE SESSION_MANAGER_PROGRAM
#   STATE: idle, a message box or the print dialog up, or unwritable: idle, and the preferences
#   file cannot be written (a file-size limit of 0), so that each save raises a notice.
#   INT: started as a terminal starts its foreground job, with SIGINT at its default.
#   INT-ignored: started with SIGINT ignored, as a shell starts a background job: SIGINT must
#   change nothing, and SIGTERM then ends the program.
#   session-manager: the program runs in the session of the given session manager (a test one),
#   which asks it for a checkpoint, then for a save before a logout that it cancels, then for a
#   checkpoint and a save before a logout again, and then tells it that the session is over (Die).
#   After each save the program must still run, with its dialog still up and no notice on the
#   screen, and the preferences file must already hold this run's settings.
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
write_earlier_preferences() { printf 'True\n99999\n1000\n1\nBlue\n' >"${1:-$preferences}"; }
write_earlier_preferences

# What this run must have written, read after the moment named.
check_preferences() {
  local lines
  if [ "$state" = unwritable ]; then
    [ "$(cat "$preferences")" = "$(write_earlier_preferences /dev/stdout)" ] || fail "the file changed after $1"
    return
  fi
  mapfile -t lines <"$preferences"
  echo "preferences after $1: ${lines[*]}"
  [ "${lines[1]}" = "26000" ] || fail "the calling speed was not written by this run after $1 (${lines[1]})"
  [ "${lines[4]}" = "Red" ] || fail "the colour chosen in this run was not kept after $1 (${lines[4]})"
  if [ "$state" = print-dialog ]; then
    # Not printed: no card numbered and no file made by the dialog's printer.
    [ "${lines[2]}" = "1000" ] || fail "the print dialog printed after $1: card number ${lines[2]}"
    [ ! -e "$HOME/print.pdf" ] || fail "the print dialog printed to $HOME/print.pdf after $1"
  fi
}

unset SESSION_MANAGER
if [ "$ending" = session-manager ]; then
  mkfifo "$work/manager.in"
  "$4" <"$work/manager.in" >"$work/manager.log" 2>&1 &
  track TERM $!
  exec {to_manager}>"$work/manager.in"
  listening() { grep -q '^SESSION_MANAGER=' "$work/manager.log"; }
  wait_for listening || fail "the session manager did not start"
  export SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$work/manager.log")
fi

# A background job of this script has SIGINT ignored; a terminal's foreground job has it at its
# default, which is how the person who presses Ctrl+C started the program.
sigint=--default-signal=INT
[ "$ending" = INT-ignored ] && sigint=--ignore-signal=INT
file_size_limit=unlimited
[ "$state" = unwritable ] && file_size_limit=0
# The exit status and the file left are what count here: the system libraries behind a real
# desktop's dialogs (D-Bus) leave allocations at exit that a sanitizer build would report as
# leaks and turn into status 1; the program's own leaks are the in-process tests' concern.
(
  ulimit -f "$file_size_limit"
  XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS="detect_leaks=0" exec env "$sigint" "$program"
) >"$work/program.log" 2>&1 &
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
menu_closed() { ! has_windows 2; }
xdotool key Down Down Return
wait_for menu_closed || fail "the Font Color menu did not close"

case "$state" in
  idle | unwritable) ;;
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
windows_before=$(visible_windows)
running_as_before() {
  kill -0 "$velloran" 2>/dev/null || fail "the program ended after $1"
  local now
  now=$(visible_windows)
  [ "$now" -ge "$windows_before" ] || fail "the dialog was closed after $1"
  [ "$now" -le "$windows_before" ] || fail "a window came up after $1"
}

case "$ending" in
  TERM | HUP | INT)
    kill -"$ending" "$velloran"
    ending_name="SIG$ending"
    ;;
  INT-ignored)
    kill -INT "$velloran"
    # The program still answers the person: its menu opens and closes again.
    xdotool key alt Right Right Right Down
    if ! wait_for has_windows 2; then
      kill -0 "$velloran" 2>/dev/null || fail "the program ended after the ignored SIGINT"
      fail "the Font Color menu did not open after the ignored SIGINT"
    fi
    xdotool key Escape Escape
    wait_for menu_closed || fail "the Font Color menu did not close after the ignored SIGINT"
    running_as_before "the ignored SIGINT"
    kill -TERM "$velloran"
    ending_name="SIGTERM after an ignored SIGINT"
    ;;
  session-manager)
    registered() { grep -q '^registered' "$work/manager.log"; }
    wait_for registered || fail "the program did not join the session"
    # The program's answer to the session manager's request number $1.
    answered() {
      [ "$(grep -c '^save-done' "$work/manager.log")" -ge "$1" ] && return 0
      ! grep -q '^gone' "$work/manager.log" || fail "the program left the session without answer $1"
      return 1
    }
    tell() { echo "$1" >&"$to_manager"; }
    answers=0
    ask() {
      tell "$1"
      answers=$((answers + 1))
      wait_for answered "$answers" || fail "no answer to the session manager's $1"
    }
    # A save the session manager asks for: the program runs on, and the file holds this run's
    # settings. The earlier file is put back, for the next save to write anew.
    save() {
      ask "$1"
      running_as_before "$2"
      check_preferences "$2"
      write_earlier_preferences
    }
    save checkpoint "a checkpoint"
    save shutdown "the save before a logout"
    tell cancel
    # Answered only by a program that has run on past the cancel.
    save checkpoint "a cancelled logout and a checkpoint"
    save shutdown "the save before a second logout"
    ! grep -q '^save-done 0' "$work/manager.log" || fail "the program told the session manager that a save failed"
    if [ "$state" = unwritable ]; then
      # The person quits (File > Quit): the close tells that the settings are not kept, and
      # waits for the person until the session is over.
      xdotool key ctrl+q
      wait_for has_windows 2 || fail "the close did not tell that the settings are not kept"
    fi
    tell die
    ending_name="the session manager's Die"
    ;;
  *) fail "unknown ending $ending" ;;
esac
wait_exit "$velloran" || fail "the program is still running 30 s after $ending_name"
echo "exit status after $ending_name with $state: $status"
[ "$status" -eq 0 ] || fail "exit status $status after $ending_name"
check_preferences "$ending_name"
echo "PASS"
