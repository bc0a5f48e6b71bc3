#!/usr/bin/env bash
# Installs everything the client, its tools and its tests need on Debian 12 or 13.
# The names are those both releases have; what differs is worked out from apt.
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
  clang
  # making and checking the Debian package (systemd-analyze checks its units; the
  # clean-up is tried on a throwaway user)
  dpkg-dev file desktop-file-utils python3 systemd passwd
  # a Wayland seat's socket for the client's account (access lists)
  acl
  # the package on a real Debian system booted in a container
  mmdebstrap systemd-container
)
# The package's polkit rule is JavaScript; its test runs it with node. Any node will do,
# so Debian's is installed only when there is none.
if ! command -v node >/dev/null 2>&1; then PACKAGES+=(nodejs); fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
GUNCEL=0
guncelle() { [ "$GUNCEL" = 1 ] || { $SUDO apt-get update -qq; GUNCEL=1; }; }

# clang's sanitizer and fuzzer runtime is packaged per clang major version
# (libclang-rt-14-dev on Debian 12, -19- on 13): the one of the clang installed, or else
# of the clang apt would install.
clang_surumu() {
  if dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q "install ok installed"; then
    dpkg-query -W -f='${Depends}' clang
  else
    apt-cache depends clang 2>/dev/null
  fi | grep -o 'clang-[0-9]\+' | head -n1 | cut -d- -f2
}
if [ "${1:-}" = calistir ]; then
  PACKAGES=("${CALISTIR[@]}")
else
  n=$(clang_surumu)
  if [ -z "$n" ]; then guncelle; n=$(clang_surumu); fi
  [ -n "$n" ] || { echo "install-deps: apt bir clang paketi bilmiyor" >&2; exit 1; }
  PACKAGES+=("libclang-rt-$n-dev")
fi

# The Wayland back end and its test under headless sway, where the release has every
# piece (Debian 13; Debian 12 has no Qt 6 layer-shell library).
WAYLAND=(qt6-wayland qt6-wayland-dev qt6-wayland-private-dev qt6-base-private-dev
  liblayershellqtinterface-dev wayland-protocols
  sway grim wtype foot)
apt_biliyor() { apt-cache show "$1" >/dev/null 2>&1; }
if [ "${1:-}" != calistir ]; then
  hepsi=1
  for p in "${WAYLAND[@]}"; do apt_biliyor "$p" || hepsi=0; done
  if [ "$hepsi" = 0 ] && [ "$GUNCEL" = 0 ] && ! apt_biliyor sway; then
    guncelle
    hepsi=1
    for p in "${WAYLAND[@]}"; do apt_biliyor "$p" || hepsi=0; done
  fi
  if [ "$hepsi" = 1 ]; then PACKAGES+=("${WAYLAND[@]}"); fi
fi

# A name that only other packages provide counts as present when one of them is
# installed (libqt6opengl6-dev on Debian 13, where qt6-base-dev holds its files).
saglananlar=$(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null |
  sed -n 's/^install ok installed|//p' | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" &&
    ! grep -qxF "$p" <<<"$saglananlar"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
guncelle
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
