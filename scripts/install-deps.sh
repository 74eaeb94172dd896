#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Velloran need.
# Does nothing when every package is already installed.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-speech-dev qt6-declarative-dev
  qt6-speech-speechd-plugin qt6-speech-flite-plugin
  pkg-config libhunspell-dev hunspell-en-us
  libgtest-dev libbenchmark-dev libxcb1-dev
  poppler-utils
  fonts-dejavu-core fonts-liberation2
  xvfb xauth openbox x11-utils xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
