#!/usr/bin/env bash
# The suite on Debian 13 (trixie) from any Debian machine with mmdebstrap, as root: a
# trixie root made once with mmdebstrap from the mirror this machine's apt uses, the
# project's packages installed in it by scripts/install-deps.sh, kept in
# /var/cache/tarvento-vek-debian13 (keyed by the suite, the mirror and install-deps.sh).
# The checkout is copied into the root (/vek; its build folders stay in the root, so a
# rerun builds only what changed) and run there with chroot, in a mount
# namespace of its own: /proc, /sys, /dev and a private /tmp go away with it, whatever
# happens. The package made by the release build inside is left in
# build-debian13/paket/, where the host's sistem.debian13 finds it.
#
#   debian13.sh [PRESET...]      build and test these presets (release asan); the
#                                system tests (label sistem) run on the host instead
#   debian13.sh paket            only the release build and its package
#   debian13.sh kabuk CMD...     CMD in the copied checkout inside the root
#
# VEK_DEBIAN13_SUITE: another suite (bookworm for a fresh Debian 12).
# VEK_DEBIAN13_TAZE=1: a throwaway root with nothing but apt, as a fresh machine has,
#   removed afterwards; nothing is installed in it beforehand.
# VEK_DEBIAN13_ONBELLEK: where the roots are kept. VEK_SISTEM_AYNA: the Debian mirror.
set -euo pipefail
KAYNAK=$(cd "$(dirname "$0")/.." && pwd)
SUITE=${VEK_DEBIAN13_SUITE:-trixie}
ONBELLEK=${VEK_DEBIAN13_ONBELLEK:-/var/cache/tarvento-vek-debian13}
TAZE=${VEK_DEBIAN13_TAZE:-0}
PAKET_KLASORU=$KAYNAK/build-debian13/paket
# Raised when what kok_yap puts into a root changes: the cached roots are made anew.
KOK_SURUMU=1

not() { echo "[debian13 $(date +%T)] $*" >&2; }
[ "$(id -u)" = 0 ] || { echo "debian13: root gerekli (chroot, mount)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || { echo "debian13: mmdebstrap yok (apt-get install mmdebstrap)" >&2; exit 2; }

# The mirror this machine's apt already uses, from its sources (as tests/sistem/kok.sh).
ayna_bul() {
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *//p' | tr ' ' '\n'
    sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null || true; } |
    sed -n 's|/debian/*$||p' | head -n1
}
AYNA=${VEK_SISTEM_AYNA:-$(ayna_bul)}
[ -n "$AYNA" ] || { echo "debian13: apt kaynaklarında Debian aynası yok (VEK_SISTEM_AYNA)" >&2; exit 2; }
KAYNAKLAR=("deb $AYNA/debian $SUITE main" "deb $AYNA/debian $SUITE-updates main"
  "deb $AYNA/debian-security $SUITE-security main")

# Runs a command inside the root: a mount namespace of its own (private propagation), so
# the mounts end with the last process in it, also when this script is killed.
ic() {  # ic ROOT CMD...
  local kok=$1
  shift
  touch "$kok/etc/resolv.conf"
  unshare --mount --propagation private -- bash -euc '
    kok=$1; shift
    mount --rbind /dev "$kok/dev"
    mount -t proc proc "$kok/proc"
    mount --rbind /sys "$kok/sys"
    mount -t tmpfs -o mode=1777,size=8g tmpfs "$kok/tmp"
    mount --bind /etc/resolv.conf "$kok/etc/resolv.conf"
    exec chroot "$kok" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive \
      ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} "$@"' \
    ic "$kok" "$@"
}

# A bare root (apt, nothing of the project), made in DIR.
kok_yap() {  # kok_yap DIR
  local basla=$SECONDS
  timeout 900 mmdebstrap --mode=root --variant=apt --format=directory \
    --include=ca-certificates --skip=cleanup/apt/lists \
    "$SUITE" "$1" "${KAYNAKLAR[@]}" >"$1.log" 2>&1 ||
    { tail -n 30 "$1.log" >&2; echo "debian13: mmdebstrap başarısız" >&2; return 1; }
  rm -f "$1.log"
  not "$SUITE kökü yapıldı: $((SECONDS - basla)) s"
}

# The checkout (what git tracks and what it would add) into ROOT/vek, with the files'
# times, so the build folders already in the root rebuild only what changed. A file whose
# content differs from the last copy gets the present time: its own may be older than the
# last build (copied with its time kept, say), and the build would miss it.
kopyala() {  # kopyala ROOT
  local hedef=$1/vek ozet=$1/vek-kopya.sha256
  mkdir -p "$hedef"
  find "$hedef" -mindepth 1 -maxdepth 1 ! -name 'build*' -exec rm -rf {} +
  git -c safe.directory="$KAYNAK" -C "$KAYNAK" ls-files -z --cached --others --exclude-standard |
    (cd "$KAYNAK" && xargs -0 -r sh -c 'for f; do [ -f "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$KAYNAK" --null -T - -cf - | tar -C "$hedef" -xf -
  (cd "$hedef" && find . -path './build*' -prune -o -type f -print0 | sort -z |
    xargs -0 -r sha256sum) >"$ozet.yeni"
  if [ -f "$ozet" ]; then
    comm -13 <(sort "$ozet") <(sort "$ozet.yeni") | cut -c67- |
      (cd "$hedef" && xargs -r -d '\n' touch --)
  fi
  mv "$ozet.yeni" "$ozet"
}

if [ "$TAZE" = 1 ]; then
  mkdir -p /var/tmp
  KOK=$(mktemp -d /var/tmp/tarvento-vek-taze.XXXXXX)
  trap 'rm -rf "$KOK"' EXIT
  rmdir "$KOK"
  kok_yap "$KOK"
else
  anahtar=$({
    echo "$SUITE|$AYNA|$KOK_SURUMU"
    sha256sum <"$KAYNAK/scripts/install-deps.sh"
  } | sha256sum | cut -c1-16)
  KOK=$ONBELLEK/$SUITE-$anahtar
  mkdir -p "$ONBELLEK"
  exec 9>"$ONBELLEK/.kilit"
  # One run at a time: two would share the build folders in the root.
  flock -w 3600 9 || { echo "debian13: önbellek kilidi alınamadı" >&2; exit 1; }
  if [ -f "$KOK/.hazir" ]; then
    not "$SUITE kökü önbellekte: $KOK"
  else
    basla=$SECONDS
    rm -rf "$KOK.yapim"
    trap 'rm -rf "$KOK.yapim" "$KOK.yapim.log"' EXIT
    kok_yap "$KOK.yapim"
    mkdir -p "$KOK.yapim/vek/scripts"
    cp "$KAYNAK/scripts/install-deps.sh" "$KOK.yapim/vek/scripts/"
    ic "$KOK.yapim" bash /vek/scripts/install-deps.sh
    ic "$KOK.yapim" apt-get clean
    touch "$KOK.yapim/.hazir"
    mv "$KOK.yapim" "$KOK"
    trap - EXIT
    not "$SUITE kökü hazır (paketler kuruldu): $((SECONDS - basla)) s, $(du -sh "$KOK" | cut -f1)"
    # The previous roots of this suite go (their build folders with them).
    for eski in "$ONBELLEK/$SUITE"-*; do
      [ "$eski" = "$KOK" ] || rm -rf "$eski"
    done
  fi
fi

basla=$SECONDS
kopyala "$KOK"
not "checkout kopyalandı: $((SECONDS - basla)) s"

if [ "${1:-}" = kabuk ]; then
  shift
  ic "$KOK" bash -c 'cd /vek && exec "$@"' kabuk "$@"
  exit
fi

if [ "${1:-}" = paket ]; then
  PRESETLER=(release)
  ic "$KOK" bash -c 'cd /vek && bash scripts/install-deps.sh >/dev/null &&
    cmake --preset release >/dev/null && cmake --build --preset release'
else
  PRESETLER=("$@")
  [ ${#PRESETLER[@]} -gt 0 ] || PRESETLER=(release asan)
  # scripts/test.sh inside, without the system tests: they boot containers and run from
  # the host, with the package made here.
  ic "$KOK" env VEK_DEBIAN13=0 VEK_TEST_HARIC=sistem VEK_TEST_PRESETLER="${PRESETLER[*]}" \
    bash -c 'cd /vek && exec bash scripts/test.sh'
fi

# The package of this release, for the host's sistem.debian13.
if [[ " ${PRESETLER[*]} " == *" release "* ]]; then
  rm -rf "$KOK/vek/build/debian13-paket"
  ic "$KOK" cpack --config /vek/build/CPackConfig.cmake -G DEB -B /vek/build/debian13-paket >/dev/null
  mkdir -p "$PAKET_KLASORU"
  rm -f "$PAKET_KLASORU"/*.deb
  cp "$KOK"/vek/build/debian13-paket/*.deb "$PAKET_KLASORU/"
  for deb in "$PAKET_KLASORU"/*.deb; do
    not "paket: $deb"
    not "  Depends: $(dpkg-deb -f "$deb" Depends)"
  done
fi
