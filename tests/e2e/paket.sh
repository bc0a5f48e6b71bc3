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
for bagimlilik in libqt6widgets6 libqt6websockets6 libqrencode4 libc6; do
  dpkg-deb -f "$DEB" Depends | grep -q "\b$bagimlilik\b" ||
    hata "Depends içinde $bagimlilik yok: $(dpkg-deb -f "$DEB" Depends)"
done

# 2. Exactly these files, nothing of the tests, benchmarks or macOS.
beklenen="./etc/xdg/autostart/tarvento-vek.desktop
./usr/bin/kasa-sim
./usr/bin/tarvento_vek
./usr/lib/systemd/user/tarvento-vek.service
./usr/lib/systemd/user/tarvento-vek.timer
./usr/libexec/tarvento-vek/baslat
./usr/share/applications/$KIMLIK.desktop
./usr/share/icons/hicolor/512x512/apps/tarvento-vek.png"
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
for program in usr/bin/tarvento_vek usr/bin/kasa-sim usr/libexec/tarvento-vek/baslat; do
  [ -x "$KOK/$program" ] || hata "$program çalıştırılabilir değil"
done
for program in usr/bin/tarvento_vek usr/bin/kasa-sim; do
  ! readelf -d "$KOK/$program" | grep -q '(RPATH)\|(RUNPATH)' ||
    hata "$program kütüphane yolu taşıyor: $(readelf -d "$KOK/$program" | grep PATH)"
done

# 3. Start-up entries: what they start exists in the package.
BIRIM=$KOK/usr/lib/systemd/user/tarvento-vek.service
ZAMANLAYICI=$KOK/usr/lib/systemd/user/tarvento-vek.timer
deger() { sed -n "s/^$2=//p" "$1"; }
# Crashes are restarted, a clean exit (staff closed it, another copy runs) is not;
# it belongs to the graphical session, and the timer brings it back later.
while IFS='|' read -r dosya anahtar istenen; do
  [ "$(deger "$dosya" "$anahtar")" = "$istenen" ] || hata "$(basename "$dosya"): $anahtar='$(deger "$dosya" "$anahtar")', beklenen '$istenen'"
done <<EOF
$BIRIM|Restart|on-failure
$BIRIM|ExecStart|/usr/bin/tarvento_vek
$BIRIM|PartOf|graphical-session.target
$BIRIM|WantedBy|graphical-session.target
$BIRIM|Wants|tarvento-vek.timer
$ZAMANLAYICI|PartOf|graphical-session.target
EOF
grep -q '^SuccessExitStatus=\|^RestartPreventExitStatus=\|^RestartForceExitStatus=.*\b0\b' "$BIRIM" &&
  hata "çıkış kodu kuralları değiştirilmiş: $(grep ExitStatus "$BIRIM")"
[ "$(deger "$BIRIM" StartLimitBurst)" -ge 3 ] 2>/dev/null || hata "StartLimitBurst yok ya da çok küçük"
[ "$(deger "$BIRIM" RestartSec)" -le 5 ] 2>/dev/null || hata "RestartSec yok ya da uzun"
[ -n "$(deger "$ZAMANLAYICI" OnUnitInactiveSec)" ] || hata "zamanlayıcı hiç tetiklenmez"
if command -v systemd-analyze >/dev/null; then
  # Against the unpacked root: the program the service starts must be there. Unknown
  # keys and bad values are only warned about, so any output is a failure.
  mkdir -p "$GECICI/birim"
  sed "s|^ExecStart=|ExecStart=$KOK|" "$BIRIM" >"$GECICI/birim/tarvento-vek.service"
  cp "$ZAMANLAYICI" "$GECICI/birim/"
  XDG_RUNTIME_DIR=$GECICI systemd-analyze --user --man=no --generators=no verify \
    "$GECICI"/birim/* >"$GECICI/dogrula.log" 2>&1
  [ $? = 0 ] && [ ! -s "$GECICI/dogrula.log" ] || hata "systemd-analyze verify: $(cat "$GECICI/dogrula.log")"
else
  echo "systemd-analyze yok: birim doğrulaması atlandı"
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

# 5. The launcher of the session entries, with a stand-in systemctl.
xvfb_baslat || exit 1
export HOME
HOME=$GECICI/ev
unset XDG_DATA_HOME XAUTHORITY
export XDG_RUNTIME_DIR=$HOME/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$GECICI/sahte"
export SAHTE_GUNLUK=$GECICI/systemctl.log
cat >"$GECICI/sahte/systemctl" <<'EOF'
#!/bin/sh
echo "$*" >>"$SAHTE_GUNLUK"
exit "$SAHTE_SONUC"
EOF
chmod +x "$GECICI/sahte/systemctl"
export PATH=$GECICI/sahte:$PATH

# With a user manager the service is started, and the client is not started beside it.
SAHTE_SONUC=0 timeout 20 "$BASLAT"; kod=$?
[ "$kod" = 0 ] || hata "servis varken başlatıcı çıkış kodu $kod"
[ "$(cat "$SAHTE_GUNLUK" 2>/dev/null)" = "--user import-environment DISPLAY
--user start tarvento-vek.service" ] || hata "systemctl çağrıları: $(cat "$SAHTE_GUNLUK" 2>/dev/null)"

# Without one the installed client starts directly; a second start ends with 0.
SAHTE_SONUC=1 "$BASLAT" & ilk=$!
BASLATILANLAR+=("$ilk")
pencere_bekle "tarvento VEK" 30 >/dev/null || hata "kurulu istemcinin penceresi görünmedi"
SAHTE_SONUC=1 timeout 30 "$BASLAT"; kod=$?
[ "$kod" = 0 ] || hata "ikinci başlatma çıkış kodu $kod"
kill -0 "$ilk" 2>/dev/null || hata "ilk istemci kapandı"
[ -f "$HOME/.local/share/$KIMLIK/tarvento_vek/ayar.json" ] || hata "kurulu istemci ayar dosyasını yazmadı"
kill "$ilk"

[ "$HATA" = 0 ] && echo "paket: tamam"
exit "$HATA"
