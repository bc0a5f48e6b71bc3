#!/usr/bin/env bash
# The Debian package as a seat gets it: made from this build folder, unpacked into a
# temporary root (never installed on this machine), its files and start-up entries
# checked, and the installed client started from there under Xvfb.
# paket.sh CPACK BUILD_DIR VERSION BUNDLE_ID
set -u
CPACK=$1
YAPI=$2
SURUM=$3
KIMLIK=$4
cd "$(dirname "$0")"
source ./xvfb.sh

HATA=0
hata() { echo "HATA: $*"; HATA=1; }

GECICI=$(mktemp -d)
trap 'temizle; rm -rf "$GECICI"' EXIT
KOK=$GECICI/kok

# 1. The package itself.
if ! "$CPACK" --config "$YAPI/CPackConfig.cmake" -G DEB -B "$GECICI/cikti" >"$GECICI/cpack.log" 2>&1; then
  cat "$GECICI/cpack.log"
  echo "HATA: paket yapılamadı"
  exit 1
fi
DEB=$GECICI/cikti/tarvento-vek_${SURUM}_$(dpkg --print-architecture).deb
[ -f "$DEB" ] || { ls "$GECICI/cikti"; echo "HATA: $DEB yok"; exit 1; }
[ "$(dpkg-deb -f "$DEB" Package)" = tarvento-vek ] || hata "paket adı: $(dpkg-deb -f "$DEB" Package)"
[ "$(dpkg-deb -f "$DEB" Version)" = "$SURUM" ] || hata "sürüm: $(dpkg-deb -f "$DEB" Version)"
# Library dependencies are worked out from the binaries, not written by hand.
for bagimlilik in libqt6widgets6 libqt6websockets6 libqrencode4 libc6 polkitd; do
  dpkg-deb -f "$DEB" Depends | grep -q "\b$bagimlilik\b" ||
    hata "Depends içinde $bagimlilik yok: $(dpkg-deb -f "$DEB" Depends)"
done

# 2. Exactly these files, nothing of the tests, benchmarks or macOS; the keyboard exits
# of the X server off (a conffile), the SysRq snippet only as an example.
beklenen=$(sort <<EOF
./etc/X11/xorg.conf.d/90-tarvento-vek-klavye.conf
./usr/bin/kasa-sim
./usr/bin/tarvento_vek
./usr/lib/systemd/system/tarvento-vek-oyun@.service
./usr/lib/systemd/system/tarvento-vek-temizlik@.service
./usr/lib/systemd/system/tarvento-vek@.service
./usr/lib/systemd/system/tarvento-vek@.timer
./usr/lib/sysusers.d/tarvento-vek.conf
./usr/libexec/tarvento-vek/ekran
./usr/libexec/tarvento-vek/oyun
./usr/libexec/tarvento-vek/temizlik
./usr/share/icons/hicolor/512x512/apps/tarvento-vek.png
./usr/share/polkit-1/rules.d/40-tarvento-vek.rules
./usr/share/tarvento-vek/ornek/ev-sifirla
./usr/share/tarvento-vek/ornek/masaustu.list
./usr/share/tarvento-vek/sertlestirme/90-tarvento-vek-sysrq.conf
EOF
)
dosyalar=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$dosyalar" = "$beklenen" ] || hata "paketteki dosyalar farklı:
$(diff <(echo "$beklenen") <(echo "$dosyalar"))"
yabanci=$(dpkg-deb -c "$DEB" | awk '$2 != "root/root"')
[ -z "$yabanci" ] || hata "root'a ait olmayan girdiler: $yabanci"
mkdir -p "$GECICI/kontrol"
dpkg-deb -e "$DEB" "$GECICI/kontrol"
[ "$(cat "$GECICI/kontrol/conffiles" 2>/dev/null)" = /etc/X11/xorg.conf.d/90-tarvento-vek-klavye.conf ] ||
  hata "conffiles: $(cat "$GECICI/kontrol/conffiles" 2>/dev/null)"
for betik in preinst postinst prerm postrm; do
  [ -x "$GECICI/kontrol/$betik" ] && sh -n "$GECICI/kontrol/$betik" || hata "$betik yok ya da bozuk"
done
# The autostart entry of older versions goes with the upgrade.
grep -q 'rm_conffile /etc/xdg/autostart/tarvento-vek.desktop' "$GECICI/kontrol/preinst" ||
  hata "eski autostart girdisi kaldırılmıyor"

dpkg-deb -x "$DEB" "$KOK"
for program in usr/bin/tarvento_vek usr/bin/kasa-sim usr/libexec/tarvento-vek/{ekran,oyun,temizlik}; do
  [ -x "$KOK/$program" ] || hata "$program çalıştırılabilir değil"
done
for program in usr/bin/tarvento_vek usr/bin/kasa-sim; do
  ! readelf -d "$KOK/$program" | grep -q '(RPATH)\|(RUNPATH)' ||
    hata "$program kütüphane yolu taşıyor: $(readelf -d "$KOK/$program" | grep PATH)"
done
[ "$(grep -v '^#' "$KOK/usr/lib/sysusers.d/tarvento-vek.conf")" = 'u tarvento-vek - "tarvento VEK seat client" /var/lib/tarvento-vek /usr/sbin/nologin' ] ||
  hata "sysusers: $(cat "$KOK/usr/lib/sysusers.d/tarvento-vek.conf")"

# 3. The units.
BIRIM=$KOK/usr/lib/systemd/system/tarvento-vek@.service
OYUN=$KOK/usr/lib/systemd/system/tarvento-vek-oyun@.service
TEMIZLIK_BIRIMI=$KOK/usr/lib/systemd/system/tarvento-vek-temizlik@.service
ZAMANLAYICI=$KOK/usr/lib/systemd/system/tarvento-vek@.timer
deger() { sed -n "s/^$2=//p" "$1"; }
# A system service per seat user, run under the client's own account, started with the
# system; every end but a clean one comes back within 2 s with no start limit, a hang
# within the watchdog's 5 s; a clean exit (staff closed it) waits for the timer.
while IFS='|' read -r dosya anahtar istenen; do
  [ "$(deger "$dosya" "$anahtar")" = "$istenen" ] || hata "$(basename "$dosya"): $anahtar='$(deger "$dosya" "$anahtar")', beklenen '$istenen'"
done <<EOF
$BIRIM|User|tarvento-vek
$BIRIM|Type|notify
$BIRIM|NotifyAccess|main
$BIRIM|WatchdogSec|5
$BIRIM|WatchdogSignal|SIGKILL
$BIRIM|Restart|always
$BIRIM|RestartPreventExitStatus|0
$BIRIM|RestartSec|2
$BIRIM|StartLimitIntervalSec|0
$BIRIM|ExecStartPre|+/usr/libexec/tarvento-vek/ekran %I $KIMLIK
$BIRIM|EnvironmentFile|-/run/tarvento-vek/%I.ortam
$BIRIM|ExecStart|/usr/bin/tarvento_vek
$BIRIM|StateDirectoryMode|0700
$BIRIM|RuntimeDirectory|tarvento-vek-istemci
$BIRIM|Wants|tarvento-vek@%i.timer
$BIRIM|WantedBy|multi-user.target
$BIRIM|DefaultDependencies|no
$OYUN|ExecStart|/usr/libexec/tarvento-vek/oyun %i
$OYUN|KillMode|control-group
$OYUN|User|
$TEMIZLIK_BIRIMI|Type|oneshot
$TEMIZLIK_BIRIMI|ExecStart|/usr/libexec/tarvento-vek/temizlik %I
$TEMIZLIK_BIRIMI|TimeoutStartSec|60
$TEMIZLIK_BIRIMI|User|
$ZAMANLAYICI|OnUnitInactiveSec|2min
EOF
if command -v systemd-analyze >/dev/null; then
  # Against the unpacked root, as instances for a seat user "masa": the programs the
  # units run must be there. Unknown keys and bad values are only warned about, so any
  # output is a failure, but for the account this machine lacks.
  mkdir -p "$GECICI/birim"
  for d in "$BIRIM" "$OYUN" "$TEMIZLIK_BIRIMI"; do
    sed "s|^\(ExecStart=\)|\1$KOK|; s|^\(ExecStartPre=+\)|\1$KOK|" "$d" >"$GECICI/birim/$(basename "$d")"
  done
  cp "$ZAMANLAYICI" "$GECICI/birim/"
  ln -s tarvento-vek@.service "$GECICI/birim/tarvento-vek@masa.service"
  ln -s tarvento-vek@.timer "$GECICI/birim/tarvento-vek@masa.timer"
  ln -s tarvento-vek-oyun@.service "$GECICI/birim/tarvento-vek-oyun@1.service"
  ln -s tarvento-vek-temizlik@.service "$GECICI/birim/tarvento-vek-temizlik@masa.service"
  systemd-analyze --man=no --generators=no verify \
    "$GECICI"/birim/tarvento-vek@masa.{service,timer} "$GECICI"/birim/tarvento-vek-oyun@1.service \
    "$GECICI"/birim/tarvento-vek-temizlik@masa.service \
    >"$GECICI/dogrula.log" 2>&1
  sonuc=$?
  if getent passwd tarvento-vek >/dev/null; then
    [ -s "$GECICI/dogrula.log" ] && sonuc=1
  fi
  [ $sonuc = 0 ] || hata "systemd-analyze verify: $(cat "$GECICI/dogrula.log")"
else
  hata "systemd-analyze yok (scripts/install-deps.sh systemd paketini kurar)"
fi
KURAL=$KOK/usr/share/polkit-1/rules.d/40-tarvento-vek.rules
if command -v node >/dev/null; then
  node "$(pwd)/polkit_kurali.js" "$KURAL" || hata "polkit kuralı"
else
  echo "node yok: polkit kuralı sınanmadı (scripts/install-deps.sh nodejs kurar)"
fi

# The launch agent for macOS is made beside the package, not in it.
if command -v python3 >/dev/null; then
  python3 - "$YAPI/packaging/macos/$KIMLIK.plist" "$KIMLIK" <<'EOF' || hata "launchd ajanı hatalı"
import plistlib, sys
with open(sys.argv[1], "rb") as f:
    p = plistlib.load(f)
assert p["Label"] == sys.argv[2], p["Label"]
assert p["KeepAlive"] == {"SuccessfulExit": False}, p["KeepAlive"]
assert p["RunAtLoad"] is True
assert p["ProgramArguments"][0].endswith("/Contents/MacOS/tarvento_vek"), p["ProgramArguments"]
assert isinstance(p["ThrottleInterval"], int)
EOF
fi

# 4. The demo cashier from the package.
yardim=$(timeout 10 "$KOK/usr/bin/kasa-sim" --help 2>&1) || hata "kasa-sim --help: $yardim"
grep -q -- '--kod' <<<"$yardim" || hata "kasa-sim --help seçenekleri listelemedi: $yardim"

# 5. The root step of the service: the seat user's display and its X server's authority
# file, from logind (a stand-in loginctl) and the process table (a stand-in /proc); the
# hardware identity; the settings of an older version. The client's account stands in
# as "daemon" (this machine has no tarvento-vek).
EKRAN=$KOK/usr/libexec/tarvento-vek/ekran
OYUN_ADIMI=$KOK/usr/libexec/tarvento-vek/oyun
mkdir -p "$GECICI/sahte"
# The stand-in users below must reach their files in here.
chmod 755 "$GECICI"
if [ "$(id -u)" != 0 ]; then
  echo "root değil: ekran ve oyun adımları sınanmadı (sahiplikler değiştirilemez)"
else
cat >"$GECICI/sahte/loginctl" <<'EOF'
#!/bin/sh
# The session shows after SAHTE_GEC questions (a login that comes while the step waits).
n=$(cat "$SAHTE_SAYAC" 2>/dev/null || echo 0)
echo $((n + 1)) >"$SAHTE_SAYAC"
case "$1 $2" in
  "show-user masa") [ "$n" -ge "${SAHTE_GEC:-0}" ] && echo "$SAHTE_OTURUM" ;;
  "show-session 7") printf 'Name=masa\nType=%s\nRemote=%s\nState=active\nDisplay=%s\n' \
    "$SAHTE_TUR" "$SAHTE_UZAK" "$SAHTE_EKRAN" ;;
  *) exit 1 ;;
esac
EOF
cat >"$GECICI/sahte/id" <<'EOF'
#!/bin/sh
[ "$2" = masa ] || exec /usr/bin/id "$@"
case $1 in -u) echo 4242 ;; -g) echo 4343 ;; esac
EOF
cat >"$GECICI/sahte/getent" <<'EOF'
#!/bin/sh
[ "$1 $2" = "passwd masa" ] || exec /usr/bin/getent "$@"
echo "masa:x:4242:4343::$SAHTE_EV:/bin/sh"
EOF
chmod +x "$GECICI/sahte/loginctl" "$GECICI/sahte/id" "$GECICI/sahte/getent"
SAHTE_PROC=$GECICI/proc
sahte_surec() {  # sahte_surec PID OWNER EXE ARGS...
  local d=$SAHTE_PROC/$1 sahip=$2 exe=$3
  shift 3
  mkdir -p "$d"
  ln -sfn "$exe" "$d/exe"
  printf '%s\0' "$@" >"$d/cmdline"
  chown "$sahip" "$d"
}
echo gercek-kok >"$GECICI/xauth-kok"
echo kullanici >"$GECICI/xauth-kullanici"
echo sahte >"$GECICI/xauth-sahte"
ln -s "$GECICI/xauth-kok" "$GECICI/xauth-bag"
# What a customer can start: any program whose command line names an X server and a
# file of their own. Only a real X server program counts.
sahte_surec 100 4242 /usr/bin/python3 /usr/lib/xorg/Xorg :0 -auth "$GECICI/xauth-sahte"
sahte_surec 200 4242 /usr/lib/xorg/Xorg /usr/lib/xorg/Xorg :0 -auth "$GECICI/xauth-kullanici"
sahte_surec 300 0 /usr/lib/xorg/Xorg /usr/lib/xorg/Xorg vt7 :0 -auth "$GECICI/xauth-kok" -nolisten tcp
sahte_surec 400 0 /usr/lib/xorg/Xorg /usr/lib/xorg/Xorg :1 -auth "$GECICI/xauth-bag"
mkdir -p "$GECICI/calisma/4242" "$GECICI/dmi"
printf 'SN 0042\n' >"$GECICI/dmi/product_serial"
printf '4c4c4544-0042\n' >"$GECICI/dmi/product_uuid"
export SAHTE_EV=$GECICI/ev-masa
ESKI=$SAHTE_EV/.local/share/$KIMLIK/tarvento_vek
VERI=$GECICI/veri

ekran_sina() {  # ekran_sina WHAT SESSION TYPE REMOTE DISPLAY [WAIT] -> $ORTAM, $OYUN_ORTAMI, $KOD
  local ad=$1
  rm -rf "$GECICI/run" "$GECICI/sayac"
  mkdir -p "$VERI"
  SAHTE_OTURUM=$2 SAHTE_TUR=$3 SAHTE_UZAK=$4 SAHTE_EKRAN=$5 SAHTE_SAYAC=$GECICI/sayac \
    VEK_BEKLEME=${6:-0} VEK_CALISMA_KLASORU=$GECICI/run VEK_PROC=$SAHTE_PROC \
    VEK_CALISMA_KOKU=$GECICI/calisma VEK_DMI=$GECICI/dmi VEK_VERI_KLASORU=$VERI \
    VEK_ISTEMCI_HESABI=daemon PATH=$GECICI/sahte:$PATH \
    timeout 30 "$EKRAN" masa "$KIMLIK" 2>"$GECICI/ekran.log"
  KOD=$?
  ORTAM=$(cat "$GECICI/run/masa.ortam" 2>/dev/null)
  OYUN_ORTAMI=$(cat "$GECICI/run/masa.oyun" 2>/dev/null)
}
izin() { stat -c '%u:%g %a' "$@" | tr '\n' ' ' | sed 's/ $//'; }
ekran_sina "X11 oturumu" 7 x11 no :0
[ "$KOD" = 0 ] || hata "ekran (X11 oturumu) çıkış kodu $KOD: $(cat "$GECICI/ekran.log")"
[ "$ORTAM" = "DISPLAY=:0
XAUTHORITY=$GECICI/run/masa.Xauthority
VEK_MASA=masa" ] || hata "ekran ortamı: $ORTAM"
[ "$OYUN_ORTAMI" = "DISPLAY=:0
XAUTHORITY=$GECICI/run/masa.masa.Xauthority
XDG_RUNTIME_DIR=$GECICI/calisma/4242" ] || hata "oyun ortamı: $OYUN_ORTAMI"
[ "$(cat "$GECICI/run/masa.Xauthority" 2>/dev/null)" = gercek-kok ] ||
  hata "yetki dosyası root'un X sunucusundan alınmadı: $(cat "$GECICI/run/masa.Xauthority" 2>/dev/null)"
# The client's copy for its account's group only; the seat user's own copy for games.
DAEMON_GID=$(getent group daemon | cut -d: -f3)
[ "$(izin "$GECICI/run/masa.Xauthority" "$GECICI/run/masa.masa.Xauthority")" = "0:$DAEMON_GID 640 4242:4343 600" ] ||
  hata "yetki dosyası izinleri: $(izin "$GECICI/run/masa.Xauthority" "$GECICI/run/masa.masa.Xauthority")"
[ "$(izin "$GECICI/run" "$GECICI/run/masa.ortam" "$GECICI/run/masa.oyun")" = "0:0 755 0:0 644 0:0 644" ] ||
  hata "ortam dosyası izinleri: $(izin "$GECICI/run" "$GECICI/run/masa.ortam" "$GECICI/run/masa.oyun")"
# The identity only root reads, handed to the client's account alone.
[ "$(cat "$GECICI/run/kimlik")" = "seri=SN 0042
uuid=4c4c4544-0042" ] || hata "kimlik dosyası: $(cat "$GECICI/run/kimlik")"
[ "$(izin "$GECICI/run/kimlik")" = "0:$DAEMON_GID 640" ] || hata "kimlik izinleri: $(izin "$GECICI/run/kimlik")"
# A login that comes while the step waits.
SAHTE_GEC=2 ekran_sina "bekleyince gelen oturum" 7 x11 no :0 5
[ "$KOD" = 0 ] && grep -qx 'DISPLAY=:0' <<<"$ORTAM" || hata "beklerken gelen oturum alınmadı ($KOD): $ORTAM"
# Rootless Xorg (run by the user) counts when no root server has that display.
chown 4242 "$SAHTE_PROC/300"
ekran_sina "kullanıcının X sunucusu" 7 x11 no :0.0
[ "$(cat "$GECICI/run/masa.Xauthority" 2>/dev/null)" = kullanici ] || hata "kullanıcının X sunucusunun yetki dosyası alınmadı"
grep -qx 'DISPLAY=:0.0' <<<"$ORTAM" || hata "ekran :0.0 yazılmadı: $ORTAM"
chown 0 "$SAHTE_PROC/300"
# A server whose authority file is a link: the display, but no file.
ekran_sina "bağlantı" 7 x11 no :1
[ "$ORTAM" = "DISPLAY=:1
VEK_MASA=masa" ] || hata "bağlantı olan yetki dosyası alındı: $ORTAM"
# No usable session in time: nothing written, a failure the service retries.
while IFS='|' read -r ad oturum tur uzak ekran; do
  ekran_sina "$ad" "$oturum" "$tur" "$uzak" "$ekran"
  [ -z "$ORTAM" ] && [ "$KOD" = 1 ] || hata "$ad: çıkış kodu $KOD, ortam: $ORTAM"
done <<EOF
grafik oturum yok||x11|no|:0
Wayland, soketsiz|7|wayland|no|
grafik olmayan|7|tty|no|
uzak oturum|7|x11|yes|:0
geçersiz ekran|7|x11|no|:0;touch /tmp/x
EOF
# A Wayland session: the compositor's socket (the lowest-numbered of the user's own with
# a lock file), reached by the client's account through access-list entries on the
# runtime folder and the socket alone; games get the name inside the folder.
soket_yap() {  # soket_yap NAME OWNER
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$GECICI/calisma/4242/$1"
  chown "$2" "$GECICI/calisma/4242/$1"
  touch "$GECICI/calisma/4242/$1.lock"
}
chmod 700 "$GECICI/calisma/4242"
soket_yap wayland-0 0        # not the user's
soket_yap wayland-2 4242
soket_yap wayland-10 4242
ln -s wayland-2 "$GECICI/calisma/4242/wayland-1"
touch "$GECICI/calisma/4242/wayland-1.lock"
ekran_sina "Wayland oturumu" 7 wayland no ""
[ "$KOD" = 0 ] || hata "ekran (Wayland) çıkış kodu $KOD: $(cat "$GECICI/ekran.log")"
[ "$ORTAM" = "WAYLAND_DISPLAY=$GECICI/calisma/4242/wayland-2
VEK_MASA=masa" ] || hata "Wayland ortamı: $ORTAM"
[ "$OYUN_ORTAMI" = "WAYLAND_DISPLAY=wayland-2
XDG_RUNTIME_DIR=$GECICI/calisma/4242" ] || hata "Wayland oyun ortamı: $OYUN_ORTAMI"
[ "$(getfacl -cp "$GECICI/calisma/4242" 2>/dev/null | grep -x 'user:daemon:--x')" ] &&
  [ "$(getfacl -cp "$GECICI/calisma/4242/wayland-2" 2>/dev/null | grep -x 'user:daemon:rw-')" ] ||
  hata "Wayland soketine izin: $(getfacl -cp "$GECICI/calisma/4242" "$GECICI/calisma/4242/wayland-2" 2>&1)"
[ -z "$(getfacl -cps "$GECICI/calisma/4242/wayland-10" "$GECICI/calisma/4242/wayland-0" 2>/dev/null)" ] ||
  hata "başka sokete izin verildi"
rm -rf "$GECICI/calisma/4242"
mkdir -p "$GECICI/calisma/4242"

# An unescaped dash in the instance name arrives as a slash: refused with a hint.
VEK_CALISMA_KLASORU=$GECICI/run timeout 10 "$EKRAN" "masa/2" "$KIMLIK" 2>"$GECICI/ekran.log"
[ $? = 1 ] && grep -q systemd-escape "$GECICI/ekran.log" || hata "kaçışsız tireli ad: $(cat "$GECICI/ekran.log")"

# The settings of an older version in the user's home: taken once, read as the user.
# What the user can put there instead (a pipe, a link to root's files) is no settings.
eski_ayar() {  # eski_ayar KIND: file | fifo | link
  rm -rf "$SAHTE_EV" "$VERI"
  mkdir -p "$ESKI"
  case $1 in
    file) echo '{"kasaAdres":"10.0.0.5:47800","kod":"123456"}' >"$ESKI/ayar.json" ;;
    fifo) mkfifo "$ESKI/ayar.json" ;;
    link) ln -s "$GECICI/gizli" "$ESKI/ayar.json" ;;
  esac
  chown -R 4242:4343 "$SAHTE_EV"
  chmod 700 "$SAHTE_EV"
}
echo '{"kasaAdres":"gizli"}' >"$GECICI/gizli"
chmod 600 "$GECICI/gizli"
TASINAN=$VERI/$KIMLIK/tarvento_vek/ayar.json
eski_ayar file
ekran_sina "eski ayarlar" 7 x11 no :0
grep -q 123456 "$TASINAN" 2>/dev/null || hata "eski ayarlar alınmadı"
[ "$(izin "$TASINAN" "$(dirname "$TASINAN")")" = "$(id -u daemon):$DAEMON_GID 600 $(id -u daemon):$DAEMON_GID 700" ] ||
  hata "alınan ayarların izinleri: $(izin "$TASINAN" "$(dirname "$TASINAN")")"
# Once: the client's own settings are never replaced by the user's file again.
echo '{"kasaAdres":"istemcinin"}' >"$TASINAN"
ekran_sina "ikinci kez" 7 x11 no :0
grep -q istemcinin "$TASINAN" || hata "eski ayarlar ikinci kez alındı"
rm -f "$TASINAN"
ekran_sina "işaretten sonra" 7 x11 no :0
[ ! -e "$TASINAN" ] || hata "işaretten sonra eski ayarlar yeniden alındı"
for tur in fifo link; do
  eski_ayar $tur
  ekran_sina "eski ayar yerine $tur" 7 x11 no :0
  [ "$KOD" = 0 ] || hata "eski ayar yerine $tur: çıkış kodu $KOD"
  [ ! -e "$TASINAN" ] || hata "eski ayar yerine $tur alındı: $(cat "$TASINAN")"
done

# 6. The root step of a game unit: the request only from the client's account, only for
# a running seat, run as the seat user with the session's environment and nothing of
# the caller's. "nobody" stands in for the seat user, "daemon" for the client's account.
ISTEK=$GECICI/istemci/oyun
mkdir -p "$ISTEK" "$GECICI/oyun-cikti"
chown -R daemon "$GECICI/istemci"
chmod 777 "$GECICI/oyun-cikti"
cat >"$GECICI/oyun-cikti/oyun.sh" <<'EOF'
#!/bin/sh
{ id -u; pwd; for a in "$@"; do printf '[%s]' "$a"; done; echo; env | sort; } >"$(dirname "$0")/cikti"
EOF
chmod 755 "$GECICI/oyun-cikti/oyun.sh"
mkdir -p "$GECICI/run"
printf 'DISPLAY=:5\nXAUTHORITY=/yetki\nLD_PRELOAD=/kotu.so\n' >"$GECICI/run/nobody.oyun"
cat >"$GECICI/sahte/systemctl" <<'EOF'
#!/bin/sh
[ "$1 $2" = "is-active --quiet" ] && [ "$3" = "tarvento-vek@$SAHTE_CALISAN.service" ]
EOF
chmod +x "$GECICI/sahte/systemctl"
oyun_sina() {  # oyun_sina N [FIELDS...]: a request the client's account wrote -> $KOD
  local n=$1
  shift
  rm -f "$GECICI/oyun-cikti/cikti"
  [ $# = 0 ] || { printf '%s\0' "$@" >"$ISTEK/$n"; chown daemon "$ISTEK/$n"; }
  LD_PRELOAD= KOTU=1 VEK_ISTEK_KLASORU=$ISTEK VEK_ISTEMCI_HESABI=daemon VEK_CALISMA_KLASORU=$GECICI/run \
    VEK_SYSTEMCTL=$GECICI/sahte/systemctl SAHTE_CALISAN=${SAHTE_CALISAN:-nobody} \
    timeout 20 "$OYUN_ADIMI" "$n" >/dev/null 2>"$GECICI/oyun.log"
  KOD=$?
}
oyun_sina 7 nobody "$GECICI/oyun-cikti" "$GECICI/oyun-cikti/oyun.sh" "iki kelime" '$(id)' ';x' ''
cikti=$(cat "$GECICI/oyun-cikti/cikti" 2>/dev/null)
[ "$KOD" = 0 ] && [ "$(sed -n 1p <<<"$cikti")" = "$(id -u nobody)" ] ||
  hata "oyun koltuk kullanıcısı olarak çalışmadı ($KOD): $(cat "$GECICI/oyun.log") $cikti"
[ "$(sed -n 2p <<<"$cikti")" = "$GECICI/oyun-cikti" ] || hata "oyunun klasörü: $(sed -n 2p <<<"$cikti")"
[ "$(sed -n 3p <<<"$cikti")" = '[iki kelime][$(id)][;x][]' ] || hata "oyunun argümanları: $(sed -n 3p <<<"$cikti")"
grep -qx 'DISPLAY=:5' <<<"$cikti" && grep -qx 'XAUTHORITY=/yetki' <<<"$cikti" &&
  grep -qx 'USER=nobody' <<<"$cikti" || hata "oyunun ortamı eksik: $cikti"
! grep -q 'LD_PRELOAD\|KOTU\|VEK_' <<<"$cikti" || hata "oyuna yabancı ortam geçti: $cikti"
[ ! -e "$ISTEK/7" ] || hata "istek dosyası kaldı"
# Refused, each with a line, nothing run.
hatali_istek() {  # hatali_istek WHAT
  [ "$KOD" != 0 ] && [ ! -e "$GECICI/oyun-cikti/cikti" ] && [ -s "$GECICI/oyun.log" ] ||
    hata "oyun adımı kabul etti: $1 ($KOD)"
}
oyun_sina 8 root / "$GECICI/oyun-cikti/oyun.sh"; hatali_istek "root adına"
oyun_sina 8 daemon / "$GECICI/oyun-cikti/oyun.sh"; hatali_istek "istemcinin hesabı adına"
oyun_sina 8 yokboyle / "$GECICI/oyun-cikti/oyun.sh"; hatali_istek "olmayan kullanıcı"
oyun_sina 8 nobody / oyun.sh; hatali_istek "tam yol olmayan program"
SAHTE_CALISAN=masa oyun_sina 8 nobody / "$GECICI/oyun-cikti/oyun.sh"; hatali_istek "masası çalışmayan kullanıcı"
oyun_sina 8 nobody; hatali_istek "eksik istek"
oyun_sina 9; hatali_istek "olmayan istek"
oyun_sina '../7'; hatali_istek "numara olmayan istek"
printf '%s\0' nobody / "$GECICI/oyun-cikti/oyun.sh" >"$ISTEK/10"
oyun_sina 10; hatali_istek "root'un yazdığı istek"
ln -s "$GECICI/gizli" "$ISTEK/11"
oyun_sina 11; hatali_istek "bağlantı olan istek"
rm -f "$ISTEK"/*

# 6c. The clean-up after a session: the desktop as it was when the seat last became idle
# stays (PID and start time), so does a program the salon lists; everything else of the
# seat user ends, politely and then by force. The seat user is a system user made for
# this test alone, so no process of anyone else can be ended by it; the client's account
# stands in as "daemon".
TEMIZLIK=$KOK/usr/libexec/tarvento-vek/temizlik
TK=tvk-deneme-$$
TK_EV=$GECICI/ev-temizlik
kul_sil() {  # every process of the test's own user, by PID, then the user
  local p
  getent passwd "$TK" >/dev/null || return 0
  for p in $(kalanlar); do kill -KILL "$p" 2>/dev/null; done
  for _ in $(seq 50); do [ -z "$(kalanlar)" ] && break; sleep 0.1; done
  userdel "$TK" || echo "deneme kullanıcısı $TK silinemedi"
}
trap 'kul_sil; temizle; rm -rf "$GECICI"' EXIT
if ! useradd --system --user-group --no-create-home --home-dir "$TK_EV" --shell /usr/sbin/nologin "$TK"; then
  hata "deneme kullanıcısı $TK yapılamadı: temizlik sınanmadı"
else
TK_UID=$(id -u "$TK")
TK_GID=$(id -g "$TK")
TRUN=$GECICI/trun
TAYAR=$GECICI/tayar
mkdir -p "$TAYAR/masaustu.d" "$GECICI/masaustu-bin" "$GECICI/kopya" "$GECICI/catal"
chmod 777 "$GECICI/catal"
cat >"$GECICI/sahte/tloginctl" <<'EOF'
#!/bin/sh
[ "$1 $2 $3 $4 $5" = "show-user $SAHTE_KUL -p Display --value" ] && echo "$SAHTE_OTURUM"
EOF
cat >"$GECICI/sahte/tsystemctl" <<'EOF'
#!/bin/sh
echo "$*" >>"$SAHTE_IZ"
case "$1 $2" in
  "is-active --quiet") [ "$3" = "$(systemd-escape --template=tarvento-vek@.service "$SAHTE_CALISAN")" ] ;;
  stop\ *) exit 0 ;;
  *) exit 1 ;;
esac
EOF
chmod +x "$GECICI/sahte/tloginctl" "$GECICI/sahte/tsystemctl"
# A program of the desktop list, and the same file at a path the list does not name.
cp /bin/sleep "$GECICI/masaustu-bin/listeli"
cp /bin/sleep "$GECICI/kopya/listeli"
printf '# the salon'"'"'s desktop\n%s\n\nyol/degil\n' "$GECICI/masaustu-bin/listeli" >"$TAYAR/masaustu.d/deneme.list"
# On TERM it starts its next generation and ends: a program that forks while it is ended.
cat >"$GECICI/catal/catal.sh" <<'EOF'
#!/bin/bash
n=$1
trap 'if [ "$n" -lt 4 ]; then : >"${0%/*}/kusak.$((n + 1))"; "$0" $((n + 1)) & fi; exit 0' TERM
: >"${0%/*}/kusak.$n.hazir"
sleep 1000 &
wait
EOF
chmod 755 "$GECICI/catal/catal.sh"

kul() {  # [BEKLE=EXE] kul PROGRAM ARGS...: started as the seat user; its PID in $SON
  local exe=${BEKLE:-$(readlink -f "$(command -v "$1")")}
  setpriv --reuid="$TK_UID" --regid="$TK_GID" --clear-groups -- "$@" </dev/null >/dev/null 2>&1 &
  SON=$!
  disown "$SON"  # ended by the clean-up, not reported by this shell
  for _ in $(seq 100); do
    [ "$(readlink "/proc/$SON/exe" 2>/dev/null)" = "$exe" ] && return 0
    sleep 0.02
  done
  hata "$* başlamadı"
}
canli() {  # not ended (an ended child of this shell stays a zombie until reaped)
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  s=${s##*) }
  [ "${s%% *}" != Z ]
}
kalanlar() {  # the seat user's live processes, sorted
  local d k r _
  for d in /proc/[0-9]*; do
    while read -r k r _; do
      [ "$k" = Uid: ] || continue
      [ "$r" = "$TK_UID" ] && canli "${d##*/}" && echo "${d##*/}"
      break
    done 2>/dev/null <"$d/status"
  done | sort -n | tr '\n' ' '
}
beklenen() { printf '%s\n' "$@" | sort -n | tr '\n' ' '; }
temizlik_sina() {  # temizlik_sina [USER] -> $KOD, $SONUC
  local kim=$TK
  [ $# = 0 ] || kim=$1
  rm -f "$GECICI/tsystemctl.iz"
  SAHTE_OTURUM=${SAHTE_OTURUM:-7} SAHTE_KUL=$TK SAHTE_CALISAN=${SAHTE_CALISAN:-$TK} \
    SAHTE_IZ=$GECICI/tsystemctl.iz VEK_CALISMA_KLASORU=$TRUN VEK_AYAR_KLASORU=$TAYAR \
    VEK_ISTEMCI_HESABI=daemon VEK_SYSTEMCTL=$GECICI/sahte/tsystemctl VEK_LOGINCTL=$GECICI/sahte/tloginctl \
    timeout 30 "$TEMIZLIK" "$kim" 2>"$GECICI/temizlik.log"
  KOD=$?
  SONUC=$(cat "$TRUN/$TK.temizlik" 2>/dev/null | tr '\n' ' ')
}
baslama() { local s; s=$(cat "/proc/$1/stat"); s=${s##*) }; awk '{print $20}' <<<"$s"; }

if [ -n "$(kalanlar)" ]; then
  hata "deneme kullanıcısının başka süreçleri var: $(kalanlar)"
else
# The first idle moment of a session: its desktop is recorded, nothing ends. One of its
# processes waits to run another program in its place (a shell told to exec one).
kul sleep 1001; masaustu=$SON
mkfifo "$GECICI/catal/donus"
chmod 666 "$GECICI/catal/donus"
BEKLE=$(readlink -f /bin/bash) kul bash -c 'exec 3<>"$1"; read -r -u 3 _; exec sleep 1009' bash "$GECICI/catal/donus"
donusen=$SON
temizlik_sina
[ "$KOD" = 0 ] && [ "$SONUC" = "biten 0 oldurulen 0 " ] || hata "ilk temizlik ($KOD): $SONUC $(cat "$GECICI/temizlik.log")"
canli "$masaustu" || hata "ilk temizlik masaüstünü kapattı"
[ "$(head -n1 "$TRUN/$TK.masaustu" 2>/dev/null)" = "oturum 7" ] &&
  grep -qx "$masaustu $(baslama "$masaustu") $(readlink -f /bin/sleep)" "$TRUN/$TK.masaustu" ||
  hata "masaüstü kaydı: $(cat "$TRUN/$TK.masaustu" 2>/dev/null)"
! grep -q stop "$GECICI/tsystemctl.iz" 2>/dev/null || hata "ilk temizlik oyunları durdurdu"
[ "$(izin "$TRUN" "$TRUN/$TK.masaustu" "$TRUN/$TK.temizlik")" = "0:0 755 0:0 600 0:$DAEMON_GID 640" ] ||
  hata "temizlik dosyaları izinleri: $(izin "$TRUN" "$TRUN/$TK.masaustu" "$TRUN/$TK.temizlik")"

# After a session: the desktop's process now running another program, a copy of the
# desktop's program started later, one that ignores TERM, the listed program (kept), the
# listed program with a library of the customer's, the same file at another path.
echo git >"$GECICI/catal/donus"
for _ in $(seq 100); do [ "$(readlink "/proc/$donusen/exe")" = "$(readlink -f /bin/sleep)" ] && break; sleep 0.02; done
kul sleep 1001; benzer=$SON
BEKLE=$(readlink -f /bin/sleep) kul bash -c 'trap "" TERM; exec sleep 1002'; inatci=$SON
kul "$GECICI/masaustu-bin/listeli" 1003; listeli=$SON
BEKLE=$GECICI/masaustu-bin/listeli kul env LD_PRELOAD=/yok/kotu.so "$GECICI/masaustu-bin/listeli" 1004; onyuklemeli=$SON
kul "$GECICI/kopya/listeli" 1005; kopya=$SON
temizlik_sina
[ "$KOD" = 0 ] && [ "$SONUC" = "biten 4 oldurulen 1 " ] || hata "temizlik ($KOD): $SONUC $(cat "$GECICI/temizlik.log")"
[ "$(kalanlar)" = "$(beklenen "$masaustu" "$listeli")" ] ||
  hata "temizlikten sonra kalanlar: $(kalanlar), beklenen masaüstü $masaustu ve listelenen $listeli"
for p in "$donusen" "$benzer" "$inatci" "$onyuklemeli" "$kopya"; do ! canli "$p" || hata "süreç $p kapanmadı"; done
grep -qx 'stop tarvento-vek-oyun@\*.service' "$GECICI/tsystemctl.iz" 2>/dev/null ||
  hata "oyun birimleri durdurulmadı: $(cat "$GECICI/tsystemctl.iz" 2>/dev/null)"
# The desktop as it is now is the next one.
grep -qx "$listeli $(baslama "$listeli") $GECICI/masaustu-bin/listeli" "$TRUN/$TK.masaustu" || hata "yeni masaüstü kaydı: $(cat "$TRUN/$TK.masaustu")"

# A program that forks while it is ended: every generation ends.
BEKLE=$(readlink -f /bin/bash) kul "$GECICI/catal/catal.sh" 0
for _ in $(seq 100); do [ -e "$GECICI/catal/kusak.0.hazir" ] && break; sleep 0.02; done
temizlik_sina
[ "$KOD" = 0 ] && [ -e "$GECICI/catal/kusak.1" ] || hata "çatallanan program ($KOD): $(ls "$GECICI/catal")"
[ "$(kalanlar)" = "$(beklenen "$masaustu" "$listeli")" ] || hata "çatallanandan kalanlar: $(kalanlar)"
grep -qx 'oldurulen 0' "$TRUN/$TK.temizlik" && [ "$(sed -n 's/^biten //p' "$TRUN/$TK.temizlik")" -ge 3 ] ||
  hata "çatallanan programın sonucu: $SONUC"

# A new login (another session): its desktop is recorded, nothing ends.
kul sleep 1006; yeni_oturum=$SON
SAHTE_OTURUM=8 temizlik_sina
[ "$KOD" = 0 ] && [ "$SONUC" = "biten 0 oldurulen 0 " ] && canli "$yeni_oturum" &&
  [ "$(head -n1 "$TRUN/$TK.masaustu")" = "oturum 8" ] || hata "yeni oturum ($KOD): $SONUC"

# Refused, nothing ended.
kul sleep 1007; bekleyen=$SON
for ad in root daemon yokboyle- ../x ''; do
  SAHTE_OTURUM=8 temizlik_sina "$ad"
  [ "$KOD" != 0 ] && [ -s "$GECICI/temizlik.log" ] || hata "temizlik '$ad' için yapıldı ($KOD)"
done
SAHTE_CALISAN=baskasi SAHTE_OTURUM=8 temizlik_sina
[ "$KOD" != 0 ] || hata "masası çalışmayan kullanıcı için temizlik yapıldı"
canli "$bekleyen" || hata "reddedilen temizlik süreç kapattı"

# The home reset, as the seat user: listed paths go and come back from the salon's copy;
# a link on the way out of the home is never followed.
mkdir -p "$TK_EV/Downloads" "$TK_EV/.config/chromium/Default" "$GECICI/disari" "$GECICI/disari2" \
  "$TAYAR/ev-sablonu/.config/chromium/Default" "$TAYAR/ev-sablonu/Belgeler"
echo eski >"$TK_EV/Downloads/indirilen"
echo eski >"$TK_EV/.config/chromium/Default/eski"
echo yeni >"$TAYAR/ev-sablonu/.config/chromium/Default/Preferences"
echo kalmali >"$GECICI/disari/icerik"
echo kalmali >"$GECICI/disari2/kalmali"
ln -s "$GECICI/disari" "$TK_EV/bag"
ln -s "$GECICI/disari2" "$TK_EV/indirilenler"
chown -R "$TK_UID:$TK_GID" "$TK_EV"
chmod 700 "$TK_EV"
printf '%s\n' '# what a customer leaves behind' Downloads .config/chromium bag/icerik indirilenler \
  Belgeler ../kacis /etc a/./b >"$TAYAR/ev-sifirla"
SAHTE_OTURUM=8 temizlik_sina
[ "$KOD" = 0 ] || hata "ev sıfırlama ($KOD): $(cat "$GECICI/temizlik.log")"
[ ! -e "$TK_EV/Downloads" ] || hata "Downloads kaldı"
[ "$(cat "$TK_EV/.config/chromium/Default/Preferences" 2>/dev/null)" = yeni ] &&
  [ ! -e "$TK_EV/.config/chromium/Default/eski" ] || hata "chromium şablondan gelmedi: $(ls -R "$TK_EV/.config")"
[ "$(stat -c %u "$TK_EV/.config/chromium/Default/Preferences" "$TK_EV/Belgeler" 2>/dev/null | sort -u)" = "$TK_UID" ] ||
  hata "şablondan gelenler kullanıcının değil"
[ -L "$TK_EV/bag" ] && [ "$(cat "$GECICI/disari/icerik")" = kalmali ] || hata "bağlantının öbür ucu silindi"
[ ! -e "$TK_EV/indirilenler" ] && [ ! -L "$TK_EV/indirilenler" ] &&
  [ "$(cat "$GECICI/disari2/kalmali")" = kalmali ] || hata "bağlantı olan yol: $(ls -la "$TK_EV")"
for satir in bag/icerik ../kacis /etc a/./b; do
  grep -qF "'$satir'" "$GECICI/temizlik.log" || hata "ev-sifirla '$satir' için bir şey demedi: $(cat "$GECICI/temizlik.log")"
done
[ -d /etc ] || hata "/etc silindi"
rm -f "$TAYAR/ev-sifirla"
fi
fi
fi

# 6b. The installed client started directly (a developer's run, no service): it comes
# up; a second start by the same account finds its copy and ends with 0.
xvfb_baslat || exit 1
export HOME
HOME=$GECICI/ev
unset XDG_DATA_HOME XAUTHORITY VEK_MASA RUNTIME_DIRECTORY NOTIFY_SOCKET
export XDG_RUNTIME_DIR=$HOME/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
"$KOK/usr/bin/tarvento_vek" & ilk=$!
BASLATILANLAR+=("$ilk")
pencere_bekle "tarvento VEK" 30 >/dev/null || hata "kurulu istemcinin penceresi görünmedi"
timeout 30 "$KOK/usr/bin/tarvento_vek"; kod=$?
[ "$kod" = 0 ] || hata "ikinci başlatma çıkış kodu $kod"
kill -0 "$ilk" 2>/dev/null || hata "ilk istemci kapandı"
[ -f "$HOME/.local/share/$KIMLIK/tarvento_vek/ayar.json" ] || hata "kurulu istemci ayar dosyasını yazmadı"
kill "$ilk"

# 7. The keyboard exits of the X server, off on every seat.
KLAVYE=$KOK/etc/X11/xorg.conf.d/90-tarvento-vek-klavye.conf
for secenek in DontVTSwitch DontZap DontZoom; do
  grep -q "^ *Option \"$secenek\" \"true\"" "$KLAVYE" || hata "$secenek yok"
done
grep -q '^Section "ServerFlags"' "$KLAVYE" || hata "ServerFlags bölümü yok"
[ "$(grep -v '^#' "$KOK/usr/share/tarvento-vek/sertlestirme/90-tarvento-vek-sysrq.conf" | grep -v '^$')" = "kernel.sysrq = 0" ] ||
  hata "sysrq parçası: $(cat "$KOK/usr/share/tarvento-vek/sertlestirme/90-tarvento-vek-sysrq.conf")"

[ "$HATA" = 0 ] && echo "paket: tamam"
exit "$HATA"
