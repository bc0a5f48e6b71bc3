#!/usr/bin/env bash
# The real client under Xvfb: window, settings file, single instance, closing period,
# and what a customer at the seat's desktop can try against them.
# baslangic.sh CLIENT AYAR_IMZALA KASA_SIM
set -u
ISTEMCI=$1
IMZALA=$2
KASA_SIM=$3
cd "$(dirname "$0")"
source ./xvfb.sh
source ./kasa_sim.sh
xvfb_baslat || exit 1

HATA=0
hata() { echo "HATA: $*"; HATA=1; }

yeni_ev() {
  export HOME
  HOME=$(mktemp -d)
  unset XDG_DATA_HOME
  export XDG_RUNTIME_DIR=$HOME/run
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  DESTEK=$HOME/.local/share/com.tarvento.tarventoVek
  AYAR=$DESTEK/tarvento_vek/ayar.json
  GUNLUK=$DESTEK/tarvento_vek/baglanti.log
}
imzali() { "$IMZALA" "$DESTEK" "$1" || hata "imzalı ayar yazılamadı"; }
durdur() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }
# A line of the client's greeting on the single-instance port, or nothing.
selam() {
  timeout 3 bash -c 'exec 3<>/dev/tcp/127.0.0.1/47809 && IFS= read -r -t 2 satir <&3 && echo "$satir"' 2>/dev/null
}

# 1. First start: window within a second, signed settings with a new seat key.
yeni_ev
bas=$(date +%s%N)
"$ISTEMCI" & ilk=$!
BASLATILANLAR+=("$ilk")
if id=$(pencere_bekle "tarvento VEK" 30); then
  echo "pencere göründü: $(( ($(date +%s%N) - bas) / 1000000 )) ms"
else
  hata "pencere görünmedi"
fi
for _ in $(seq 600); do [ -s "$AYAR" ] && break; sleep 0.05; done
icerik=$(cat "$AYAR" 2>/dev/null)
[[ "$icerik" =~ \"anahtar\":\"([A-Za-z0-9_-]{43})\" ]] || hata "43 karakterlik anahtar yok: $icerik"
[[ "$icerik" =~ ,\"imza\":\"[0-9a-f]{64}\"\}$ ]] || hata "imza sonda değil: $icerik"
izin=$(stat -c %a "$AYAR")
[ "$izin" = 600 ] || hata "ayar.json izinleri $izin"
# The port greets every connection with the program and its user.
[ "$(selam)" = "tarvento_vek $(id -un)" ] || hata "tekil port selamı: '$(selam)'"

# 2. A second copy ends at once with 0 and leaves the files alone.
once=$(cat "$AYAR" "$GUNLUK" 2>/dev/null | md5sum)
bas=$SECONDS
timeout 30 "$ISTEMCI"; kod=$?
[ "$kod" = 0 ] || hata "ikinci kopya çıkış kodu $kod"
[ $((SECONDS - bas)) -le 3 ] || hata "ikinci kopya $((SECONDS - bas)) s sürdü"
[ "$(cat "$AYAR" "$GUNLUK" 2>/dev/null | md5sum)" = "$once" ] || hata "ikinci kopya dosyalara dokundu"
kill -0 "$ilk" 2>/dev/null || hata "ilk kopya kapandı"
durdur "$ilk"

# 3. A closing period staff set (signed, 20 minutes ahead): exit 0 without a window,
# file unchanged.
yeni_ev
gelecek=$(date -d '+20 minutes' +%Y-%m-%dT%H:%M:%S.000)
imzali "{\"kod\":\"123456\",\"pc\":true,\"anahtar\":\"a\",\"kapaliBitis\":\"$gelecek\"}"
once=$(md5sum <"$AYAR")
timeout 30 "$ISTEMCI" & kapali=$!
BASLATILANLAR+=("$kapali")
wait "$kapali"; kod=$?
[ "$kod" = 0 ] || hata "kapalı süre içinde çıkış kodu $kod"
[ "$(md5sum <"$AYAR")" = "$once" ] || hata "kapalı süre dosyası değişti: $(cat "$AYAR")"

# Starts the client that must not stay away, waits for its window and the saved file.
acilmali() {  # acilmali WHAT
  "$ISTEMCI" & son=$!
  BASLATILANLAR+=("$son")
  pencere_bekle "tarvento VEK" 30 >/dev/null || hata "$1: pencere görünmedi"
  for _ in $(seq 100); do grep -q '"kapaliBitis":null' "$AYAR" && break; sleep 0.05; done
  grep -q '"kapaliBitis":null' "$AYAR" || hata "$1: kapalı süre temizlenmedi: $(cat "$AYAR")"
  durdur "$son"
}

# 4. The customer's edit: the same file with "imza" deleted and the period set to 2099.
sed -e 's/,"imza":"[0-9a-f]*"//' -e "s/\"kapaliBitis\":\"[^\"]*\"/\"kapaliBitis\":\"2099-01-01T00:00:00.000\"/" \
  "$AYAR" >"$AYAR.yeni" && mv "$AYAR.yeni" "$AYAR"
grep -q '2099' "$AYAR" && ! grep -q imza "$AYAR" || hata "düzenleme yapılamadı: $(cat "$AYAR")"
acilmali "imzasız 2099"
grep -q ' imzasız ayar dosyası: kapaliBitis yok sayıldı$' "$GUNLUK" || hata "imzasız dosya günlüğe yazılmadı"
grep -q '"kod":"123456"' "$AYAR" || hata "imzasız dosyanın eşleşmesi kayboldu: $(cat "$AYAR")"

# 5. A signed closing period a day ahead (the clock was moved back): void.
yeni_ev
imzali "{\"kod\":\"123456\",\"anahtar\":\"a\",\"kapaliBitis\":\"$(date -d '+1 day' +%Y-%m-%dT%H:%M:%S.000)\"}"
acilmali "bir gün ileride"
grep -q 'geçersiz sayıldı' "$GUNLUK" || hata "ilerideki kapalı süre günlüğe yazılmadı"

# 6. A closing period in the past is cleared and saved; the client runs.
yeni_ev
imzali "{\"kod\":\"123456\",\"anahtar\":\"a\",\"kapaliBitis\":\"$(date -d '-1 minute' +%Y-%m-%dT%H:%M:%S.000)\"}"
acilmali "geçmiş kapalı süre"

# 7. Another program on the single-instance port before the client starts: the seat
# comes up anyway, locked and linked to the cashier, and takes the port once it is free.
yeni_ev
mkdir -p "$(dirname "$AYAR")"
printf '{"kod":"123456","pc":true}' >"$AYAR"
timeout 120 python3 -c '
import socket, time
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 47809))
s.listen(8)
s.settimeout(0.2)
tutulan = []
while True:
    try:
        tutulan.append(s.accept()[0])
    except socket.timeout:
        pass
' & isgalci=$!
BASLATILANLAR+=("$isgalci")
for _ in $(seq 100); do timeout 1 bash -c '</dev/tcp/127.0.0.1/47809' 2>/dev/null && break; sleep 0.05; done
kasa_baslat "$KASA_SIM" --duyuru-araligi 300 --kod 123456
"$ISTEMCI" & yedek=$!
BASLATILANLAR+=("$yedek")
pencere_bekle "tarvento VEK" 30 >/dev/null || hata "port tutulurken pencere görünmedi"
kasa_bekle '"tip":"merhaba"' 20 || hata "port tutulurken kasaya bağlanmadı"
grep -q 'tekil kopya portu 127.0.0.1:47809 başka bir program tarafından tutuluyor (tarvento VEK selamı gelmedi)' "$GUNLUK" ||
  hata "işgalci günlüğe yazılmadı: $(cat "$GUNLUK" 2>/dev/null)"
[ -z "$(selam)" ] || hata "işgalci selam verdi"
# A second copy started meanwhile cannot tell the first through the port: the data
# folder's lock does, and it ends at once with 0 (for systemd a clean end).
timeout 30 "$ISTEMCI"; kod=$?
[ "$kod" = 0 ] || hata "işgalci varken ikinci kopya çıkış kodu $kod"
[ "$(grep -c 'başka bir program tarafından tutuluyor' "$GUNLUK")" = 1 ] ||
  hata "ikinci kopya ayarları okudu: $(grep 'başka bir program' "$GUNLUK")"
kill -0 "$yedek" 2>/dev/null || hata "ikinci kopya ilkini kapattı"
# The squatter gone, the first copy's retry takes the port.
durdur "$isgalci"
for _ in $(seq 80); do [ -n "$(selam)" ] && break; sleep 0.1; done
[ "$(selam)" = "tarvento_vek $(id -un)" ] || hata "boşalan port alınmadı"
grep -q 'tekil kopya portu 127.0.0.1:47809 alındı' "$GUNLUK" || hata "portun alınması günlüğe yazılmadı"
kill -0 "$yedek" 2>/dev/null || hata "port beklerken istemci kapandı"
# From then on a second copy is a second copy: it ends at once.
timeout 30 "$ISTEMCI"; kod=$?
[ "$kod" = 0 ] || hata "port alındıktan sonra ikinci kopya çıkış kodu $kod"
kill -0 "$yedek" 2>/dev/null || hata "ikinci kopya ilkini kapattı"

[ "$HATA" = 0 ] && echo "e2e başlangıç: tamam"
exit "$HATA"
