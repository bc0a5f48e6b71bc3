#!/usr/bin/env bash
# Installs everything the client, its tools and its tests need on Debian 12.
# Safe to run again: does nothing when every package is already present.
set -euo pipefail

# What building and running the client with its demo cashier needs
# (`install-deps.sh calistir`, used by scripts/run.sh).
CALISTIR=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-websockets-dev libqt6opengl6-dev
  qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev libxcb1-dev libxcb-shm0-dev
  nlohmann-json3-dev libqrencode-dev
  # the service's watchdog and readiness
  libsystemd-dev
  xvfb xserver-xephyr xdotool x11-utils imagemagick iproute2 util-linux
  fonts-dejavu-core ca-certificates
  # xeyes, the demo's local game
  x11-apps
)
# Everything else the tests, the tools and the checks need.
PACKAGES=(
  "${CALISTIR[@]}"
  libgtest-dev libgmock-dev googletest
  zbar-tools openbox openssl
  # a compositing manager for the window-manager test
  picom
  # monitors carved out of one wide test screen (xrandr --setmonitor)
  x11-xserver-utils
  # host operations: a private bus with a fake login manager
  dbus-daemon dbus-bin python3-dbusmock
  clang libclang-rt-14-dev
  # making and checking the Debian package (systemd-analyze checks its units)
  dpkg-dev file desktop-file-utils python3 systemd
  # the package on a real Debian system booted in a container
  mmdebstrap systemd-container
)
# The package's polkit rule is JavaScript; its test runs it with node. Any node will do,
# so Debian's is installed only when there is none.
if ! command -v node >/dev/null 2>&1; then PACKAGES+=(nodejs); fi
if [ "${1:-}" = calistir ]; then PACKAGES=("${CALISTIR[@]}"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
