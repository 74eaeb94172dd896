#!/usr/bin/env bash
# Starts the program, or explains how to when there is no display to show it on.
set -euo pipefail
exe="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
  echo "Velloran needs a display, and none is set (DISPLAY is empty); start it under a virtual one with: xvfb-run -s '-screen 0 1920x1080x24' $exe"
  exit 1
fi
exec "$exe"
