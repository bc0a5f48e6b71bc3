#!/usr/bin/env bash
# A seat on a real Debian system: the package made from this build folder, installed
# with apt into a booted container where LightDM has logged the seat user masa1 in on
# Xorg, paired with the demo cashier inside; a session opened and closed from the
# cashier, and the seat locked again.
# koltuk.sh CPACK BUILD_DIR [SUITE]
# VEK_SISTEM_DEB: use this package instead of making one. VEK_SISTEM_ONBELLEK: where
# the roots are kept (/var/cache/tarvento-vek-sistem).
set -u
CPACK=${1:?cpack}
YAPI=${2:?yapı klasörü}
SUITE=${3:-bookworm}
ONBELLEK=${VEK_SISTEM_ONBELLEK:-/var/cache/tarvento-vek-sistem}
BURASI=$(cd "$(dirname "$0")" && pwd)
KUL=masa1

# Needs root and the container tools; without them the test is skipped (77).
[ "$(id -u)" = 0 ] || { echo "SKIP: root değil"; exit 77; }
for arac in mmdebstrap systemd-nspawn nsenter setpriv; do
  command -v "$arac" >/dev/null || { echo "SKIP: $arac yok (apt-get install mmdebstrap systemd-container)"; exit 77; }
done

source "$BURASI/sistem.sh"

HATA=0
adim() {  # adim NAME CMD...: one step, PASS or FAIL with its time
  local ad=$1 basla=$SECONDS
  shift
  if "$@"; then
    echo "PASS: $ad ($((SECONDS - basla)) s)"
  else
    echo "FAIL: $ad ($((SECONDS - basla)) s)"
    HATA=1
    return 1
  fi
}
son() {
  [ "$HATA" = 0 ] && echo "sistem ($SUITE): tamam" || echo "sistem ($SUITE): HATA"
  exit "$HATA"
}

GECICI=$(mktemp -d)
trap 'sistem_kapat; rm -rf "$GECICI"' EXIT

paket_yap() {
  if [ -n "${VEK_SISTEM_DEB:-}" ]; then
    DEB=$VEK_SISTEM_DEB
  else
    "$CPACK" --config "$YAPI/CPackConfig.cmake" -G DEB -B "$GECICI/cikti" >"$GECICI/cpack.log" 2>&1 ||
      { tail -n 20 "$GECICI/cpack.log"; return 1; }
    DEB=$(ls "$GECICI"/cikti/tarvento-vek_*.deb 2>/dev/null | head -n1)
  fi
  [ -f "$DEB" ]
}
adim "paket ($(basename "${VEK_SISTEM_DEB:-cpack}"))" paket_yap || son

kok_hazirla() { KOK=$(bash "$BURASI/kok.sh" "$SUITE" "$ONBELLEK" "$DEB" | tail -n1) && [ -d "$KOK" ]; }
adim "kök ($SUITE)" kok_hazirla || son
adim "açılış" sistem_baslat "$KOK" || son
sessiz() { "$@" >/dev/null; }
adim "otomatik giriş: $KUL X11 oturumu" sessiz oturum_bekle "$KUL" 60 || son
adim "apt install ./$(basename "$DEB")" paket_kur "$DEB" || son

# The seat provisioned the way an installer does it: the cashier's address and the
# pairing code in an unsigned settings file.
adim "ayar dosyası" ayar_yaz "$KUL" '{"kasaAdres":"127.0.0.1:47800","kod":"123456","pc":true,"salon":"Demo Salon"}' || son
adim "kasa-sim" kasa_baslat --duyuru-araligi 500 --onay-gecikme 100 || son
# A unit that never reports ready is a failure, but what the client does is still
# worth seeing.
adim "$(istemci_birimi "$KUL") etkin" istemci_hazirla "$KUL" 30
sistem_not "istemci: PID $(istemci_pid "$KUL"), hesap $(icerde ps -o user= -p "$(istemci_pid "$KUL")" 2>/dev/null)"
adim "istemci penceresi" sessiz bekle 30 pencere_bul "$KUL" "tarvento VEK" || son
adim "kasaya bağlandı" kasa_bekle "is seat 1" 30 || son
adim "kilit ekranı" kilitli_mi "$KUL" 10 || son

kasa_komut "ac 60"
adim "oturum açıldı: kilit kalktı" kilit_acik_mi "$KUL" 10 || son
kasa_komut "kapat"
adim "bitti: kilitli" kilitli_mi "$KUL" 10

son
