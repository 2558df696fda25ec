#!/usr/bin/env bash
# Installs the Debian packages the app, the stand-in service and the tests need.
# Does nothing when every package is already present; uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite libgl-dev
  qt6-svg-dev qt6-positioning-dev qt6-multimedia-dev qt6-webengine-dev
  qt6-httpserver-dev qt6-websockets-dev
  libzxing-dev libqrencode-dev
  fonts-open-sans fonts-material-design-icons-iconfont
  xvfb xauth
  clang libclang-rt-14-dev  # libFuzzer for scripts/fuzz.sh
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
