#!/usr/bin/env bash
# The seat against local stand-ins of the maker's outside services: a client built to
# trust the test CA and to find the ownership service and the cloud store at
# 127.0.0.1:47830 (build-hizmet/), the demo services (hizmet-sim) and the demo cashier,
# under Xvfb (1920x1080) in a private network namespace. Checks what the seat does with
# each answer and saves screenshots into docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VEK_IZOLE:-}" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B build-hizmet -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_TESTS=OFF \
    -DVEK_KESU_HOST=127.0.0.1:47830 -DVEK_BULUT_HOST=127.0.0.1:47830 \
    -DVEK_EK_CA="$PWD/tests/cloud/tls/ca.pem" >/dev/null
  cmake --build build-hizmet
  export VEK_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$@"
fi
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh
B=build-hizmet/bin
EKRAN=docs/screenshots
HATA=0

hizmet_baslat() {  # hizmet_baslat [options...]; commands through fd 8
  HIZMET_GUNLUK=$(mktemp)
  HIZMET_BORU=$(mktemp -u)
  mkfifo "$HIZMET_BORU"
  $B/hizmet-sim --port 47830 "$@" < "$HIZMET_BORU" > "$HIZMET_GUNLUK" 2>&1 &
  BASLATILANLAR+=("$!")
  exec 8> "$HIZMET_BORU"
  for _ in $(seq 100); do grep -q dinliyor "$HIZMET_GUNLUK" && return 0; sleep 0.05; done
  echo "hizmet-sim açılmadı"; cat "$HIZMET_GUNLUK"; exit 1
}
hizmet_komut() { echo "$*" >&8; }

bekle() {  # bekle DESCRIPTION SECONDS COMMAND...
  local ne=$1 sure=$2
  shift 2
  local son=$((SECONDS + sure))
  while [ $SECONDS -le $son ]; do
    if "$@" >/dev/null 2>&1; then echo "ok   $ne"; return 0; fi
    sleep 0.2
  done
  echo "HATA $ne"
  HATA=1
}
ayar_var() { grep -q -- "$1" "$AYAR_KLASORU/ayar.json"; }
ayar_yok() { ! grep -q -- "$1" "$AYAR_KLASORU/ayar.json"; }
gunlukte() { grep -q -- "$1" "$AYAR_KLASORU/baglanti.log"; }
kasada() { grep -q -- "$1" "$KASA_GUNLUK"; }
hizmette() { grep -q -- "$1" "$HIZMET_GUNLUK"; }
istemci_baslat() {
  $B/tarvento_vek & BASLATILANLAR+=("$!")
  pencere_bekle "tarvento VEK" 20 >/dev/null
}
sahne_bitir() {
  temizle
  BASLATILANLAR=()
  exec 7>&- 8>&- || true
}

# A picture for the promotion that carries one.
GORSELLER=$(mktemp -d)
convert -size 1200x180 gradient:'#0E7C86-#1B2333' -font DejaVu-Sans-Bold -pointsize 64 \
  -fill white -gravity center -annotate +0+0 'YARIŞ KOLTUKLARI SALONDA' "$GORSELLER/yaris.png"

# 1. Promotions from the local document: a text, a picture, and an ended one never shown.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
hizmet_baslat --reklamlar tools/hizmet-sim/ornek-reklamlar.json --gorseller "$GORSELLER" --surum 99.0.0
kasa_baslat $B/kasa-sim --duyuru-araligi 300 --salon "Demo Salon"
istemci_baslat
bekle "reklam belgesi okundu" 20 hizmette "GET /v1/projects/tarvento-vek/.*/ayar/reklamlar"
bekle "görsel indirildi" 20 hizmette "GET /gorsel/yaris.png"
bekle "kasaya bağlandı" 20 kasada '"tip":"durum"'
# The rotation moves every 8 s: catch the text and the picture.
sleep 2; import -window root $EKRAN/reklam-kilit-1.png
sleep 8; import -window root $EKRAN/reklam-kilit-2.png
kasa_komut "ac 60"
bekle "oturum açıldı" 10 kasada "session opened"
sleep 2; import -window root $EKRAN/reklam-panel.png
sahne_bitir

# 2. No document (404): the built-in rotation.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
hizmet_baslat
kasa_baslat $B/kasa-sim --duyuru-araligi 300 --salon "Demo Salon"
istemci_baslat
bekle "reklam belgesi 404" 20 hizmette ">> 404"
bekle "kasaya bağlandı" 20 kasada '"tip":"durum"'
sleep 2; import -window root $EKRAN/reklam-yerlesik-kilit.png
kasa_komut "ac 60"
sleep 3; import -window root $EKRAN/reklam-yerlesik-panel.png
sahne_bitir

# 3. Reported stolen: locked for good, pairing dropped; "sahipsiz" later frees it.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
hizmet_baslat --sahiplik calinti
hizmet_komut 'sahiplik calinti "Pist Simülasyon"'
kasa_baslat $B/kasa-sim --duyuru-araligi 300
istemci_baslat
bekle "sahiplik soruldu" 20 hizmette "POST /api/kesu-makine"
bekle "çalıntı kaydedildi" 10 ayar_var '"calinti":true'
bekle "eşleşme bırakıldı" 10 ayar_var '"kod":""'
bekle "günlükte çalıntı" 10 gunlukte "KESU: makine kayıp / çalıntı bildirildi, kilitlendi"
sleep 2; import -window root $EKRAN/calinti.png
hizmet_komut "sahiplik sahipsiz"
# The stolen screen is the setup view, which asks every 15 s.
bekle "çalıntı kalktı" 40 ayar_yok '"calinti":true'
bekle "günlükte kilit açıldı" 5 gunlukte "KESU: firma makinenin kilidini açtı"
bekle "günlükte boşa çıktı" 5 gunlukte "KESU: makinenin sahipliği bitti, VEK boşa çıktı"
sleep 2; import -window root $EKRAN/calinti-sonra-sahipsiz.png
sahne_bitir

# 4. A firm's simulator: rental form with the QR code; then a rental pairs it by key.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev '{"pc":false}'
hizmet_baslat
hizmet_komut 'sahiplik sahipli "Pist Simülasyon" K7Q2M9XA "Sim-04"'
kasa_baslat $B/kasa-sim --duyuru-araligi 1000 --salon "Hız Salonu" --cihaz sim
istemci_baslat
bekle "firmaya ait" 20 gunlukte "KESU: makine Pist Simülasyon firmasına ait"
sleep 2; import -window root $EKRAN/kurulum-kiralik.png
hizmet_komut 'kira K-1042 kira-anahtari-demo-7f3a "Hız Salonu"'
bekle "kiralık bağlantı günlükte" 40 gunlukte "KESU: kiralama K-1042 · Hız Salonu kasasına kendiliğinden bağlanılıyor"
bekle "merhabada kira ve anahtar" 20 kasada '"kira":"K-1042".*"anahtar":"kira-anahtari-demo-7f3a"'
bekle "kasa kira ile tanıdı" 10 kasada "rental key, kira K-1042"
sleep 3; import -window root $EKRAN/kiralik-bagli.png
sahne_bitir

# 5. Registered to another firm: the blocked box with the firm's pairing code as a QR.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
hizmet_baslat
hizmet_komut 'sahiplik baskasinin "Pist Simülasyon" K7Q2M9XA'
kasa_baslat $B/kasa-sim --duyuru-araligi 300
istemci_baslat
bekle "engel kaydedildi" 20 ayar_var '"engelFirma":"Pist Simülasyon"'
bekle "günlükte engel" 5 gunlukte "KESU: bu bilgisayar Pist Simülasyon firmasına kayıtlı, kullanılamaz"
sleep 2; import -window root $EKRAN/kurulum-engelli.png
bekle "ekrandaki QR eşleştirme adresini veriyor" 5 \
  bash -c "zbarimg --raw -q $EKRAN/kurulum-engelli.png | grep -qx 'https://tarvento.com/kesu-eslestir?k=K7Q2M9XA'"
bekle "boş kodla merhaba yok" 1 bash -c "! grep -q '\"tip\":\"merhaba\",\"kod\":\"\"' $KASA_GUNLUK"
sahne_bitir

# 6. Nobody owns it yet, but the service offers a firm pairing code: setup with the QR.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev '{"pc":false}'
hizmet_baslat
hizmet_komut 'sahiplik sahipsiz "" K7Q2M9XA'
kasa_baslat $B/kasa-sim --duyuru-araligi 300
istemci_baslat
bekle "sahiplik soruldu" 20 hizmette "POST /api/kesu-makine"
sleep 4; import -window root $EKRAN/kurulum-kesu-kodu.png
sahne_bitir

[ $HATA -eq 0 ] && echo "hepsi tamam" || { echo "bazı adımlar tutmadı"; exit 1; }
