#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test, then the same
# with the address and undefined-behaviour sanitizers (asan preset). On Debian 12, as root
# with mmdebstrap at hand, then the same again on Debian 13 inside a root of its own
# (scripts/debian13.sh) and the package built there on a booted Debian 13
# (sistem.debian13), also on a Wayland seat (sistem.debian13.wayland). Prints the time of
# every part.
# VEK_DEBIAN13=0: Debian 12 only. VEK_TEST_PRESETLER: other presets ("release asan").
# VEK_TEST_HARIC: labels left out (ctest -LE), e.g. "sistem".
set -euo pipefail
cd "$(dirname "$0")/.."
sure() { echo "test.sh: $1: $(((SECONDS - $2) / 60)) min $(((SECONDS - $2) % 60)) s" >&2; }
basla=$SECONDS
read -r -a PRESETLER <<<"${VEK_TEST_PRESETLER:-release asan}"
HARIC=()
[ -z "${VEK_TEST_HARIC:-}" ] || HARIC=(-LE "$VEK_TEST_HARIC")

surum=$(. /etc/os-release && echo "${VERSION_ID:-}")
DEBIAN13=0
if [ "${VEK_DEBIAN13:-1}" != 0 ] && [ "$surum" = 12 ] && [ "$(id -u)" = 0 ] &&
  [[ " ${PRESETLER[*]} " == *" release "* ]]; then
  DEBIAN13=1
fi

b=$SECONDS
bash scripts/install-deps.sh
sure install-deps "$b"
for p in "${PRESETLER[@]}"; do
  b=$SECONDS
  cmake --preset "$p"
  cmake --build --preset "$p"
  sure "$p derleme" "$b"
  b=$SECONDS
  if [ "$DEBIAN13" = 1 ] && [ "$p" = release ]; then
    # Its package is built on Debian 13 below; an older one left there is not tested.
    ctest --preset "$p" -j "$(nproc)" "${HARIC[@]}" -E '^sistem\.debian13(\.wayland)?$'
  else
    ctest --preset "$p" -j "$(nproc)" "${HARIC[@]}"
  fi
  sure "$p testler" "$b"
done

if [ "$DEBIAN13" = 1 ]; then
  b=$SECONDS
  bash scripts/debian13.sh "${PRESETLER[@]}"
  sure "Debian 13 (kök, derleme, testler, paket)" "$b"
  b=$SECONDS
  VEK_SISTEM_PAKET_GEREKLI=1 ctest --preset release -R '^sistem\.debian13(\.wayland)?$' "${HARIC[@]}"
  sure "sistem.debian13, sistem.debian13.wayland" "$b"
fi
sure toplam "$basla"
