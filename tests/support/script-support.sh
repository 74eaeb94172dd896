# The set-up that the shell tests share, sourced by each: a scratch folder, processes ended with
# the script, failure with the logs, waiting on a condition, and a private X server.
#   work           a scratch folder, removed at exit; logs written there as *.log are shown
#                  when the test fails
#   track SIG PID  ends the process with that signal when the script ends, last tracked first
#   fail TEXT      says what failed, shows the logs (and runs on_fail when the test defines it)
#   wait_for CMD   runs CMD every 0.1 s until it succeeds, for up to 30 s
#   wait_exit PID  waits up to 30 s for the process to end and sets status to its exit status;
#                  fails (returns 1) while it still runs
#   start_xvfb WxH starts Xvfb on a free display and exports DISPLAY; sets xvfb_pid
# shellcheck shell=bash

work=$(mktemp -d)
tracked=()

track() { tracked+=("$1:$2"); }

# The last started goes first: a program before the server it draws on.
end_tracked() {
  local i entry
  for ((i = ${#tracked[@]} - 1; i >= 0; i--)); do
    entry=${tracked[i]}
    kill -"${entry%%:*}" "${entry#*:}" 2>/dev/null && wait "${entry#*:}" 2>/dev/null || true
  done
  tracked=()
  rm -rf "$work"
}
trap end_tracked EXIT

fail() {
  echo "FAIL: $*"
  local log
  for log in "$work"/*.log; do
    [ -f "$log" ] && sed "s|^|  $(basename "$log" .log): |" "$log"
  done
  declare -F on_fail >/dev/null && on_fail
  exit 1
}

# Long enough for a loaded machine running tests side by side; the checks after a wait say what
# did not come.
wait_for() {
  local _
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

wait_exit() {
  local pid=$1
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for ended || return 1
  wait "$pid"
  status=$?
}

# The server writes its display number to the descriptor once it takes connections.
start_xvfb() {
  local screen=$1 display_fd number
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "${screen}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  track TERM "$xvfb_pid"
  read -r -t 20 -u "$display_fd" number || { exec {display_fd}<&-; return 1; }
  exec {display_fd}<&-
  export DISPLAY=":$number"
  xprop -root >/dev/null 2>&1
}
