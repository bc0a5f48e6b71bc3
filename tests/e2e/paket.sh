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

# 2. Exactly these files, nothing of the tests, benchmarks or macOS; the opt-in
# hardening only as examples, nothing in /etc/X11 or /etc/sysctl.d.
beklenen=$(sort <<EOF
./etc/xdg/autostart/tarvento-vek.desktop
./usr/bin/kasa-sim
./usr/bin/tarvento_vek
./usr/lib/systemd/system/tarvento-vek@.service
./usr/lib/systemd/system/tarvento-vek@.timer
./usr/libexec/tarvento-vek/baslat
./usr/libexec/tarvento-vek/ekran
./usr/libexec/tarvento-vek/servis
./usr/share/applications/$KIMLIK.desktop
./usr/share/icons/hicolor/512x512/apps/tarvento-vek.png
./usr/share/polkit-1/rules.d/40-tarvento-vek.rules
./usr/share/tarvento-vek/sertlestirme/90-tarvento-vek-klavye.conf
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
grep -qx /etc/xdg/autostart/tarvento-vek.desktop "$GECICI/kontrol/conffiles" 2>/dev/null ||
  hata "autostart girdisi conffiles içinde değil"

dpkg-deb -x "$DEB" "$KOK"
for program in usr/bin/tarvento_vek usr/bin/kasa-sim usr/libexec/tarvento-vek/{baslat,servis,ekran}; do
  [ -x "$KOK/$program" ] || hata "$program çalıştırılabilir değil"
done
for program in usr/bin/tarvento_vek usr/bin/kasa-sim; do
  ! readelf -d "$KOK/$program" | grep -q '(RPATH)\|(RUNPATH)' ||
    hata "$program kütüphane yolu taşıyor: $(readelf -d "$KOK/$program" | grep PATH)"
done

# 3. Start-up entries: what they start exists in the package.
BIRIM=$KOK/usr/lib/systemd/system/tarvento-vek@.service
ZAMANLAYICI=$KOK/usr/lib/systemd/system/tarvento-vek@.timer
deger() { sed -n "s/^$2=//p" "$1"; }
# A system service per seat user, run as that user; crashes and kills come back within
# 2 s with no start limit, a clean exit (staff closed it, another copy runs) does not,
# and the timer brings it back later.
while IFS='|' read -r dosya anahtar istenen; do
  [ "$(deger "$dosya" "$anahtar")" = "$istenen" ] || hata "$(basename "$dosya"): $anahtar='$(deger "$dosya" "$anahtar")', beklenen '$istenen'"
done <<EOF
$BIRIM|User|%i
$BIRIM|Restart|on-failure
$BIRIM|RestartSec|2
$BIRIM|StartLimitIntervalSec|0
$BIRIM|ExecStartPre|+/usr/libexec/tarvento-vek/ekran %i
$BIRIM|EnvironmentFile|-/run/tarvento-vek/%i.ortam
$BIRIM|ExecStart|/usr/libexec/tarvento-vek/servis
$BIRIM|Wants|tarvento-vek@%i.timer
$BIRIM|RestartForceExitStatus|SIGHUP SIGINT SIGTERM SIGPIPE
$ZAMANLAYICI|OnUnitInactiveSec|2min
EOF
grep -q '^SuccessExitStatus=\|^RestartPreventExitStatus=' "$BIRIM" &&
  hata "çıkış kodu kuralları değiştirilmiş: $(grep ExitStatus "$BIRIM")"
grep -q 'graphical-session\|^\[Install\]' "$BIRIM" "$ZAMANLAYICI" &&
  hata "sistem birimi kullanıcı oturumuna ya da kuruluma bağlanmış"
if command -v systemd-analyze >/dev/null; then
  # Against the unpacked root, as instances for a seat user "masa": the programs the
  # service runs must be there. Unknown keys and bad values are only warned about, so
  # any output is a failure.
  mkdir -p "$GECICI/birim"
  sed "s|^\(ExecStart=\)|\1$KOK|; s|^\(ExecStartPre=+\)|\1$KOK|" "$BIRIM" >"$GECICI/birim/tarvento-vek@.service"
  cp "$ZAMANLAYICI" "$GECICI/birim/"
  ln -s tarvento-vek@.service "$GECICI/birim/tarvento-vek@masa.service"
  ln -s tarvento-vek@.timer "$GECICI/birim/tarvento-vek@masa.timer"
  systemd-analyze --man=no --generators=no verify \
    "$GECICI"/birim/tarvento-vek@masa.{service,timer} >"$GECICI/dogrula.log" 2>&1
  [ $? = 0 ] && [ ! -s "$GECICI/dogrula.log" ] || hata "systemd-analyze verify: $(cat "$GECICI/dogrula.log")"
else
  hata "systemd-analyze yok (scripts/install-deps.sh systemd paketini kurar)"
fi
KURAL=$KOK/usr/share/polkit-1/rules.d/40-tarvento-vek.rules
if command -v node >/dev/null; then
  node "$(pwd)/polkit_kurali.js" "$KURAL" || hata "polkit kuralı"
else
  echo "node yok: polkit kuralı sınanmadı (scripts/install-deps.sh nodejs kurar)"
fi
for masaustu in "$KOK/etc/xdg/autostart/tarvento-vek.desktop" "$KOK/usr/share/applications/$KIMLIK.desktop"; do
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$masaustu" || hata "$(basename "$masaustu") geçersiz"
  fi
  calistir=$(deger "$masaustu" Exec)
  [ -x "$KOK$calistir" ] || hata "$(basename "$masaustu"): Exec '$calistir' pakette yok"
  [ -f "$KOK/usr/share/icons/hicolor/512x512/apps/$(deger "$masaustu" Icon).png" ] ||
    hata "$(basename "$masaustu"): simge '$(deger "$masaustu" Icon)' pakette yok"
done
BASLAT=$KOK$(deger "$KOK/etc/xdg/autostart/tarvento-vek.desktop" Exec)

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
# file, from logind (a stand-in loginctl) and the process table (a stand-in /proc).
EKRAN=$KOK/usr/libexec/tarvento-vek/ekran
mkdir -p "$GECICI/sahte"
if [ "$(id -u)" != 0 ]; then
  echo "root değil: ekran adımı sınanmadı (sahte süreçlerin sahibi değiştirilemez)"
else
cat >"$GECICI/sahte/loginctl" <<'EOF'
#!/bin/sh
case "$1 $2" in
  "show-user masa") echo "$SAHTE_OTURUM" ;;
  "show-session 7") printf 'Name=masa\nType=%s\nRemote=%s\nState=active\nDisplay=%s\n' \
    "$SAHTE_TUR" "$SAHTE_UZAK" "$SAHTE_EKRAN" ;;
  *) exit 1 ;;
esac
EOF
cat >"$GECICI/sahte/id" <<'EOF'
#!/bin/sh
[ "$2" = masa ] || exit 1
case $1 in -u) echo 4242 ;; -g) echo 4343 ;; esac
EOF
chmod +x "$GECICI/sahte/loginctl" "$GECICI/sahte/id"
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
mkdir -p "$GECICI/calisma/4242"

ekran_sina() {  # ekran_sina WHAT SESSION TYPE REMOTE DISPLAY -> env file in $ORTAM ("" = none)
  local ad=$1
  rm -rf "$GECICI/run"
  SAHTE_OTURUM=$2 SAHTE_TUR=$3 SAHTE_UZAK=$4 SAHTE_EKRAN=$5 \
    VEK_CALISMA_KLASORU=$GECICI/run VEK_PROC=$SAHTE_PROC VEK_CALISMA_KOKU=$GECICI/calisma \
    PATH=$GECICI/sahte:$PATH "$EKRAN" masa 2>"$GECICI/ekran.log" || hata "ekran ($ad) hata verdi"
  ORTAM=$(cat "$GECICI/run/masa.ortam" 2>/dev/null)
}
ekran_sina "X11 oturumu" 7 x11 no :0
[ "$ORTAM" = "DISPLAY=:0
XAUTHORITY=$GECICI/run/masa.Xauthority
XDG_RUNTIME_DIR=$GECICI/calisma/4242" ] || hata "ekran ortamı: $ORTAM"
[ "$(cat "$GECICI/run/masa.Xauthority" 2>/dev/null)" = gercek-kok ] ||
  hata "yetki dosyası root'un X sunucusundan alınmadı: $(cat "$GECICI/run/masa.Xauthority" 2>/dev/null)"
[ "$(stat -c '%u:%g %a' "$GECICI/run/masa.Xauthority")" = "0:4343 640" ] ||
  hata "yetki dosyası izinleri: $(stat -c '%u:%g %a' "$GECICI/run/masa.Xauthority")"
[ "$(stat -c '%u %a' "$GECICI/run" "$GECICI/run/masa.ortam" | tr '\n' ' ')" = "0 755 0 644 " ] ||
  hata "ortam dosyası izinleri: $(stat -c '%u %a' "$GECICI/run" "$GECICI/run/masa.ortam")"
# Rootless Xorg (run by the user) counts when no root server has that display.
chown 4242 "$SAHTE_PROC/300"
ekran_sina "kullanıcının X sunucusu" 7 x11 no :0.0
[ "$(cat "$GECICI/run/masa.Xauthority" 2>/dev/null)" = kullanici ] || hata "kullanıcının X sunucusunun yetki dosyası alınmadı"
grep -qx 'DISPLAY=:0.0' <<<"$ORTAM" || hata "ekran :0.0 yazılmadı: $ORTAM"
chown 0 "$SAHTE_PROC/300"
# A server whose authority file is a link: the display, but no file.
ekran_sina "bağlantı" 7 x11 no :1
[ "$ORTAM" = "DISPLAY=:1
XDG_RUNTIME_DIR=$GECICI/calisma/4242" ] || hata "bağlantı olan yetki dosyası alındı: $ORTAM"
while IFS='|' read -r ad oturum tur uzak ekran; do
  ekran_sina "$ad" "$oturum" "$tur" "$uzak" "$ekran"
  [ -z "$ORTAM" ] || hata "$ad: ortam yazıldı: $ORTAM"
done <<EOF
grafik oturum yok||x11|no|:0
Wayland|7|wayland|no|:0
uzak oturum|7|x11|yes|:0
geçersiz ekran|7|x11|no|:0;touch /tmp/x
EOF
fi

# 6. The session's launcher, with a stand-in systemctl: the system service of this user.
xvfb_baslat || exit 1
export HOME
HOME=$GECICI/ev
unset XDG_DATA_HOME XAUTHORITY
export XDG_RUNTIME_DIR=$HOME/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$GECICI/sahte-systemctl"
rm -f "$GECICI/sahte/id" "$GECICI/sahte/loginctl"
export SAHTE_GUNLUK=$GECICI/systemctl.log
cat >"$GECICI/sahte-systemctl/systemctl" <<'EOF'
#!/bin/sh
echo "$*" >>"$SAHTE_GUNLUK"
exit "$SAHTE_SONUC"
EOF
chmod +x "$GECICI/sahte-systemctl/systemctl"
export PATH=$GECICI/sahte-systemctl:$PATH

# With systemd the user's instance is started, never asking for a password, and the
# client is not started beside it.
mkdir -p "$GECICI/systemd"
export VEK_SYSTEMD_DIZINI=$GECICI/systemd
SAHTE_SONUC=0 timeout 20 "$BASLAT"; kod=$?
[ "$kod" = 0 ] || hata "servis varken başlatıcı çıkış kodu $kod"
[ "$(cat "$SAHTE_GUNLUK" 2>/dev/null)" = "--no-ask-password start $(systemd-escape --template=tarvento-vek@.service "$(id -un)")" ] ||
  hata "systemctl çağrıları: $(cat "$SAHTE_GUNLUK" 2>/dev/null)"
# When systemd refuses (staff masked the service), nothing starts in its place.
SAHTE_SONUC=1 timeout 20 "$BASLAT"; kod=$?
[ "$kod" != 0 ] || hata "maskelenmiş servisle başlatıcı başarı bildirdi"
[ ! -e "$HOME/.local/share/$KIMLIK" ] || hata "maskelenmiş servis yerine istemci başladı"

# The service's main process: nothing without a display, else the client itself (the
# same process, so systemd sees its exit status and signals).
SERVIS=$KOK/usr/libexec/tarvento-vek/servis
(unset DISPLAY; timeout 10 "$SERVIS" 2>/dev/null); kod=$?
[ "$kod" = 0 ] || hata "ekransız servis çıkış kodu $kod"
[ ! -e "$HOME/.local/share/$KIMLIK" ] || hata "ekransız servis istemciyi başlattı"
"$SERVIS" & servis=$!
BASLATILANLAR+=("$servis")
pencere_bekle "tarvento VEK" 30 >/dev/null || hata "servisin istemcisi görünmedi"
[ "$(readlink "/proc/$servis/exe")" = "$(readlink -f "$KOK/usr/bin/tarvento_vek")" ] ||
  hata "servis istemciye dönüşmedi: $(readlink "/proc/$servis/exe")"
kill -KILL "$servis"; wait "$servis" 2>/dev/null; kod=$?
[ "$kod" = 137 ] || hata "öldürülen istemcinin çıkış durumu $kod"

# Without systemd the installed client starts directly; a second start ends with 0.
export VEK_SYSTEMD_DIZINI=$GECICI/yok
SAHTE_SONUC=1 "$BASLAT" & ilk=$!
BASLATILANLAR+=("$ilk")
pencere_bekle "tarvento VEK" 30 >/dev/null || hata "kurulu istemcinin penceresi görünmedi"
SAHTE_SONUC=1 timeout 30 "$BASLAT"; kod=$?
[ "$kod" = 0 ] || hata "ikinci başlatma çıkış kodu $kod"
kill -0 "$ilk" 2>/dev/null || hata "ilk istemci kapandı"
[ -f "$HOME/.local/share/$KIMLIK/tarvento_vek/ayar.json" ] || hata "kurulu istemci ayar dosyasını yazmadı"
kill "$ilk"

# 7. The opt-in hardening: what the README tells salon owners to copy.
SERT=$KOK/usr/share/tarvento-vek/sertlestirme
for secenek in DontVTSwitch DontZap DontZoom; do
  grep -q "^ *Option \"$secenek\" \"true\"" "$SERT/90-tarvento-vek-klavye.conf" || hata "$secenek yok"
done
grep -q '^Section "ServerFlags"' "$SERT/90-tarvento-vek-klavye.conf" || hata "ServerFlags bölümü yok"
[ "$(grep -v '^#' "$SERT/90-tarvento-vek-sysrq.conf" | grep -v '^$')" = "kernel.sysrq = 0" ] ||
  hata "sysrq parçası: $(cat "$SERT/90-tarvento-vek-sysrq.conf")"

[ "$HATA" = 0 ] && echo "paket: tamam"
exit "$HATA"
