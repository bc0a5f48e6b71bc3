#!/usr/bin/env bash
# Screenshots of the real client under Xvfb (1920x1080), driven by the demo cashier,
# into docs/screenshots. Runs in a network namespace of its own when possible.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VEK_IZOLE:-}" ]; then
  cmake --build --preset release >/dev/null
  export VEK_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$@"
fi
KOK=$(pwd)
HEDEF=$KOK/docs/screenshots
mkdir -p "$HEDEF"
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh
xvfb_baslat 1920x1080x24 || exit 1

cek() {
  sleep "${2:-1.5}"
  import -window root "$HEDEF/$1.png"
  echo "$HEDEF/$1.png"
}
DURUM='"tip":"durum","cihaz":"pc","salon":"Demo Salon","masa":"Masa 7"'

demo_ev
build/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 10 >/dev/null
cek kilit-baglaniyor 2

kasa_baslat build/bin/kasa-sim --duyuru-araligi 300 --onay-gecikme -1 --masa "Masa 7"
kasa_bekle "is seat 1" 15
cek kilit-bosta-uye
kasa_komut "ham {$DURUM,\"durum\":\"kilitli\"}"
cek kilit-bosta
kasa_komut "ham {$DURUM,\"durum\":\"kilitli\",\"talep\":true,\"cagri\":true}"
cek kilit-talep
kasa_komut "ham {$DURUM,\"durum\":\"bitti\",\"gecen\":3600}"
cek kilit-kapandi
# A session: the panel, the mini counter, time up, paused, maintenance.
kasa_komut "ac 60"
cek oturum-panel 2
kasa_komut "mesaj Çayınız hazır, masanıza getiriyoruz."
cek oturum-panel-mesaj 2
sleep 21
cek oturum-mini 1
kasa_komut "kalan 200"
cek oturum-mini-uyari 2
kasa_komut "duraklat"
cek oturum-duraklatildi 2
kasa_komut "devam"
kasa_komut "kalan 1"
cek oturum-suredoldu 3
kasa_komut "kilitle"
kasa_komut "bakim 10"
cek bakim 2
kasa_komut "bakimbitir"

# Details of a session, sent as records of their own.
ACIK="$DURUM,\"durum\":\"acik\",\"sureli\":true,\"uyariDk\":5,\"uye\":\"Demo Üye\",\"bakiye\":5000"
kasa_komut "ham {$ACIK,\"kalan\":2400,\"gecen\":1200,\"toplam\":2500}"
cek oturum-panel-bakiye 2
kasa_komut "ham {$ACIK,\"kalan\":290,\"gecen\":3300,\"toplam\":5500,\"molaTalep\":true}"
cek oturum-panel-uyari 2
sleep 20
cek oturum-mini-uyari 1
kasa_komut "ham {$ACIK,\"kalan\":1800,\"gecen\":1800,\"toplam\":3000,\"okunmamis\":2}"
sleep 21
cek oturum-mini-okunmamis 1
kasa_komut "ham {$ACIK,\"kalan\":0,\"gecen\":3600,\"toplam\":6000,\"siparisTutari\":1500,\"ekSureRed\":true}"
cek oturum-suredoldu-red 3
kasa_komut "ham {$ACIK,\"kalan\":1500,\"gecen\":2100,\"toplam\":3500}"
sleep 2
kasa_komut "koptur"
kill "$KASA_PID"
cek oturum-mini-koptu 2
# The panel while the link is lost: opened from the mini counter's icon.
read -r X Y W H < <(geometri "")
xdotool mousemove $((X + W - 26)) $((Y + H / 2)) click 1
cek oturum-panel-koptu 2
xdotool mousemove 10 1070

# The lock screen while the link is lost: a cashier locks the seat, then goes away.
kasa_baslat build/bin/kasa-sim --duyuru-araligi 300 --onay-gecikme -1 --masa "Masa 7"
kasa_bekle "is seat 1" 30
kasa_komut "ham {$DURUM,\"durum\":\"kilitli\"}"
sleep 2
kasa_komut "koptur"
kill "$KASA_PID"
cek kilit-koptu 2

# A racing rig: three monitors, the lock on the primary (middle), covers beside it;
# on a display of its own, the picture shrunk to 1920 wide.
kill "${BASLATILANLAR[0]}"
wait "${BASLATILANLAR[0]}" 2>/dev/null || true
BASLATILANLAR+=("$XVFB_PID")
xvfb_baslat 5760x1080x24 || exit 1
xrandr --setmonitor sol 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor '*orta' 1920/508x1080/286+1920+0 none >/dev/null
xrandr --setmonitor sag 1920/508x1080/286+3840+0 none >/dev/null
build/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 10 >/dev/null
kasa_baslat build/bin/kasa-sim --duyuru-araligi 300 --onay-gecikme -1 --masa "Masa 7"
kasa_bekle "is seat 1" 15
sleep 2
import -window root -resize 1920x360 "$HEDEF/kilit-uc-monitor.png"
echo "$HEDEF/kilit-uc-monitor.png"
