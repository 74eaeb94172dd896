#!/usr/bin/env bash
# Takes the README's picture, docs/velloran.png: the main window in the middle of a game, with a
# winning pattern chosen and a few numbers called, framed by a window manager on a private
# 1280x800 X server. Builds nothing: give it the program (default build/velloran).
# Usage: scripts/screenshot.sh [PROGRAM] [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/velloran}
output=${2:-docs/velloran.png}
pattern=${VELLORAN_SCREENSHOT_PATTERN:-Letter X}  # the winning pattern shown
calls=${VELLORAN_SCREENSHOT_CALLS:-6}             # numbers called before the picture

missing=()
for tool in Xvfb openbox xdotool xwininfo import; do command -v "$tool" >/dev/null || missing+=("$tool"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "screenshot.sh needs ${missing[*]}; on Debian: sudo apt-get install xvfb openbox xdotool x11-utils imagemagick" >&2
  exit 1
fi
[ -x "$program" ] || { echo "no program at $program: build it first (make build)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Fresh preferences, so the picture shows the program as it starts for a new user.
mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" HOME="$work" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pids+=($!)
window=$(xdotool search --sync --classname velloran | head -n1)
sleep 2  # a second after opening, the window grows to fill the screen

# Controls are placed by their design places (an 800 by 552 content area under the menu bar),
# scaled to the window's present size.
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT of the client area
menu=19
click_design() {  # click_design X Y: a click at a design point of the content area
  local x=$(($1 * WIDTH / 800)) y=$((menu + $2 * (HEIGHT - menu) / 552))
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.3
}

# The winning pattern: picked from the chooser by its name.
click_design 120 448
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "$pattern"
xdotool key Return
sleep 0.5
# The fastest calling speed (the slider's right end: a call every 5 seconds), then Start Game.
click_design 721 490
xdotool key End
sleep 0.3
click_design 557 418
# The first number is called at once, the next ones every 5 seconds.
sleep $(((calls - 1) * 5 + 2))

# The whole frame, title bar and borders included.
frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/ {print $4}')
[ "$frame" = "$(xwininfo -root | awk '/Window id/ {print $4}')" ] && frame=$window
mkdir -p "$(dirname "$output")"
import -window "$frame" -strip PNG8:"$output" 2>/dev/null || import -window "$frame" -strip "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
