#!/usr/bin/env bash
# A Debian root for the real-system tests: systemd as init, LightDM logging a seat user
# in on Xorg with the dummy driver (openbox session), and everything the given packages
# need already in apt's cache, so `apt install ./x.deb` works inside without a network.
# Made once with mmdebstrap and kept in CACHE_DIR, keyed by the suite, the package list,
# the seat users, this script and the packages' dependency fields; prints the root's path
# as the last line of stdout.
# kok.sh SUITE CACHE_DIR DEB...
# VEK_SISTEM_KULLANICILAR: seat users, the first logged in automatically ("masa1").
# VEK_SISTEM_EK: more packages for the root (e.g. "imagemagick").
# VEK_SISTEM_AYNA: the Debian mirror (default: the one this machine's apt uses).
set -u
SUITE=${1:?suite}
ONBELLEK=${2:?önbellek klasörü}
shift 2
DEBLER=("$@")
KULLANICILAR=${VEK_SISTEM_KULLANICILAR:-masa1}
# The mirror this machine's apt already uses, from its sources.
ayna_bul() {
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs: *//p' | tr ' ' '\n'
    sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null; } |
    sed -n 's|/debian/*$||p' | head -n1
}
AYNA=${VEK_SISTEM_AYNA:-$(ayna_bul)}
[ -n "$AYNA" ] || { echo "kok: apt kaynaklarında Debian aynası yok (VEK_SISTEM_AYNA)" >&2; exit 2; }
BURASI=$(cd "$(dirname "$0")" && pwd)

PAKETLER=(systemd systemd-sysv dbus libpam-systemd polkitd passwd
  lightdm lightdm-gtk-greeter xserver-xorg-core xserver-xorg-video-dummy openbox
  xauth x11-utils x11-xserver-utils xdotool xinput python3 gdb procps iproute2 psmisc
  ca-certificates)
# shellcheck disable=SC2206
PAKETLER+=(${VEK_SISTEM_EK:-})

for deb in "${DEBLER[@]}"; do
  [ -f "$deb" ] || { echo "kok: $deb yok" >&2; exit 2; }
done

# What decides the root's content; the package itself may change freely as long as what
# it pulls in stays the same.
anahtar=$({
  echo "$SUITE|$AYNA|$KULLANICILAR"
  printf '%s\n' "${PAKETLER[@]}" | sort
  sha256sum <"$BURASI/kok.sh"
  for deb in "${DEBLER[@]}"; do
    for alan in Pre-Depends Depends Recommends; do
      echo "$alan: $(dpkg-deb -f "$deb" "$alan")"
    done
  done
} | sha256sum | cut -c1-16)
KOK=$ONBELLEK/$SUITE-$anahtar

mkdir -p "$ONBELLEK"
exec 9>"$ONBELLEK/.kilit"
# One build at a time; a second run waits for the first and then reuses its root.
flock -w 1800 9 || { echo "kok: önbellek kilidi alınamadı" >&2; exit 1; }

basla=$SECONDS
if [ -f "$KOK/.hazir" ]; then
  touch "$KOK/.hazir" "$KOK"
  echo "kok: önbellekte ($KOK), $((SECONDS - basla)) s" >&2
  echo "$KOK"
  exit 0
fi

YAPIM=$KOK.yapim
GECICI=$(mktemp -d)
trap 'rm -rf "$GECICI"; [ -n "${YAPIM:-}" ] && rm -rf "$YAPIM"' EXIT
rm -rf "$YAPIM"
i=0
for deb in "${DEBLER[@]}"; do
  cp "$deb" "$GECICI/paket$i.deb"
  i=$((i + 1))
done

# What is done inside the new root, as its root user (mmdebstrap's customize hook).
cat >"$GECICI/ayarla.sh" <<'EOF'
set -eu
kok=$1
gecici=$2
kullanicilar=$3
ic() { chroot "$kok" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

# The packages' dependencies into apt's cache, with the recommends apt installs too;
# nothing else kept there.
ic apt-get clean
for deb in "$gecici"/paket*.deb; do
  [ -f "$deb" ] || continue
  cp "$deb" "$kok/tmp/"
  ic apt-get install -y --download-only -o APT::Install-Recommends=true "/tmp/$(basename "$deb")"
  rm -f "$kok/tmp/$(basename "$deb")"
done

for ad in $kullanicilar; do
  ic useradd --create-home --shell /bin/bash --user-group "$ad"
done
ilk=${kullanicilar%% *}

mkdir -p "$kok/etc/lightdm/lightdm.conf.d"
# A container's seat has no graphics device logind would know of (no udev): LightDM
# must not wait for the seat to become graphical (it does from 1.30 on).
cat >"$kok/etc/lightdm/lightdm.conf.d/50-vek-sistem.conf" <<KONF
[LightDM]
logind-check-graphical=false
[Seat:*]
autologin-user=$ilk
autologin-user-timeout=0
autologin-session=openbox
user-session=openbox
KONF

# No GPU, no input devices and no VTs in the container: the dummy driver at 1920x1080,
# no hotplugging through udev (which does not run in a container).
mkdir -p "$kok/etc/X11/xorg.conf.d"
cat >"$kok/etc/X11/xorg.conf.d/10-vek-dummy.conf" <<'KONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 64000
EndSection
Section "Monitor"
  Identifier "ekran"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
EndSection
Section "Screen"
  Identifier "ekran"
  Device "dummy"
  Monitor "ekran"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1920x1080"
    Virtual 1920 1080
  EndSubSection
EndSection
KONF

# LightDM hands pam_systemd the VT it picked (XDG_VTNR=7), and logind refuses a session
# with a VT number on a seat without VTs, which a container's seat is: the autologin
# stack drops the variable before pam_systemd (a bare name in pam_env's file unsets it).
echo XDG_VTNR >"$kok/etc/security/vek-sistem-vtsiz.conf"
sed -i 's|^@include common-session$|session required pam_env.so readenv=0 conffile=/etc/security/vek-sistem-vtsiz.conf\n&|' \
  "$kok/etc/pam.d/lightdm-autologin"
grep -q vek-sistem-vtsiz "$kok/etc/pam.d/lightdm-autologin"
echo LANG=C.UTF-8 >"$kok/etc/default/locale"

ic systemctl set-default graphical.target
# Nothing of a real machine's upkeep during a test.
for birim in apt-daily.timer apt-daily-upgrade.timer man-db.timer e2scrub_all.timer \
  fstrim.timer logrotate.timer dpkg-db-backup.timer systemd-tmpfiles-clean.timer \
  console-getty.service getty@tty1.service; do
  ic systemctl mask "$birim" >/dev/null 2>&1 || true
done
echo vek-sistem >"$kok/etc/hostname"
EOF

echo "kok: $SUITE kökü yapılıyor ($KOK)" >&2
kaynaklar=("deb $AYNA/debian $SUITE main" "deb $AYNA/debian $SUITE-updates main"
  "deb $AYNA/debian-security $SUITE-security main")
if ! timeout 1500 mmdebstrap --mode=root --variant=apt --format=directory \
  --include="$(IFS=,; echo "${PAKETLER[*]}")" \
  --skip=cleanup/apt/lists --skip=cleanup/apt/cache \
  --customize-hook="bash '$GECICI/ayarla.sh' \"\$1\" '$GECICI' '$KULLANICILAR'" \
  "$SUITE" "$YAPIM" "${kaynaklar[@]}" >"$GECICI/mmdebstrap.log" 2>&1; then
  tail -n 40 "$GECICI/mmdebstrap.log" >&2
  echo "kok: mmdebstrap başarısız" >&2
  exit 1
fi
touch "$YAPIM/.hazir"
mv "$YAPIM" "$KOK"
YAPIM=""
echo "kok: yapıldı ($KOK), $((SECONDS - basla)) s, $(du -sh "$KOK" | cut -f1)" >&2

# Keep the three most recently used roots of this suite, and any a container runs on.
# shellcheck disable=SC2010  # the names are ours: SUITE-hex
ls -1dt "$ONBELLEK/$SUITE"-* 2>/dev/null | grep -v '\.yapim$' | tail -n +4 | while read -r eski; do
  grep -qF "lowerdir=$eski," /proc/mounts || rm -rf "$eski"
done
echo "$KOK"
