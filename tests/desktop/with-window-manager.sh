#!/usr/bin/env bash
# Runs a command on a private X server of its own under a real window manager (openbox), the
# way a user's desktop runs the program: the manager draws the frames, places the windows and
# answers their requests.
# Usage: with-window-manager.sh [--screen WIDTHxHEIGHT] [--margins TOP,BOTTOM,LEFT,RIGHT] COMMAND...
#   --screen   the screen's size (1280x800 unless given);
#   --margins  strips along the screen's edges that the manager keeps free of windows, as a
#              desktop's panels do: the screen's available area is what they leave.
set -euo pipefail

screen=1280x800
margins=0,0,0,0
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --margins) margins=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[[ "$screen" =~ ^[0-9]+x[0-9]+$ ]] || { echo "bad --screen $screen" >&2; exit 2; }
[[ "$margins" =~ ^[0-9]+,[0-9]+,[0-9]+,[0-9]+$ ]] || { echo "bad --margins $margins" >&2; exit 2; }

source "$(dirname "$0")/../support/script-support.sh"
xvfb_pid="" wm_pid=""

# A manager with no configuration of the user's, no session and no start-up programs.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"

# The system's own configuration with the margins put in.
IFS=, read -r margin_top margin_bottom margin_left margin_right <<<"$margins"
sed -e "/<margins>/,/<\/margins>/{
  s|<top>[0-9]*</top>|<top>$margin_top</top>|
  s|<bottom>[0-9]*</bottom>|<bottom>$margin_bottom</bottom>|
  s|<left>[0-9]*</left>|<left>$margin_left</left>|
  s|<right>[0-9]*</right>|<right>$margin_right</right>|
}" /etc/xdg/openbox/rc.xml >"$work/rc.xml"
grep -q "<top>$margin_top</top>" "$work/rc.xml" || { echo "the margins could not be set" >&2; exit 1; }

stop_desktop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  wm_pid="" xvfb_pid=""
  # Ended already: nothing is left to end at exit, where the numbers could name other processes.
  tracked=()
}

# The manager is ready once it announces itself on the root window.
start_desktop() {
  start_xvfb "$screen" || return 1
  openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  track TERM "$wm_pid"
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Servers started side by side by parallel tests can race for a display; another try settles it.
for attempt in 1 2 3; do
  start_desktop && break
  stop_desktop
  if [ "$attempt" -eq 3 ]; then
    echo "no X server with a window manager could be started" >&2
    cat "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 0.5
done

export QT_QPA_PLATFORM=xcb
"$@"
