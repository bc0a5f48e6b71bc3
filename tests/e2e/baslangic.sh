#!/usr/bin/env bash
# The real client under Xvfb: window, settings file, single instance, closing period.
set -u
ISTEMCI=$1
cd "$(dirname "$0")"
source ./xvfb.sh
xvfb_baslat || exit 1

HATA=0
hata() { echo "HATA: $*"; HATA=1; }

yeni_ev() {
  export HOME
  HOME=$(mktemp -d)
  unset XDG_DATA_HOME
  export XDG_RUNTIME_DIR=$HOME/run
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  AYAR=$HOME/.local/share/com.tarvento.tarventoVek/tarvento_vek/ayar.json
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

# 2. A second copy ends at once with 0 and leaves the file alone.
once=$(md5sum < "$AYAR")
timeout 30 "$ISTEMCI"; kod=$?
[ "$kod" = 0 ] || hata "ikinci kopya çıkış kodu $kod"
[ "$(md5sum < "$AYAR")" = "$once" ] || hata "ikinci kopya ayar dosyasını değiştirdi"
kill -0 "$ilk" 2>/dev/null || hata "ilk kopya kapandı"
kill "$ilk"; wait "$ilk" 2>/dev/null

# 3. A closing period in the future: exit 0 without a window, file unchanged.
yeni_ev
mkdir -p "$(dirname "$AYAR")"
gelecek=$(date -d '+20 minutes' +%Y-%m-%dT%H:%M:%S.000)
printf '{"kasaAdres":"","kod":"123456","gevsek":false,"pc":true,"salon":"","kapaliBitis":"%s","anahtar":"a"}' "$gelecek" > "$AYAR"
timeout 30 "$ISTEMCI" & kapali=$!
BASLATILANLAR+=("$kapali")
wait "$kapali"; kod=$?
[ "$kod" = 0 ] || hata "kapalı süre içinde çıkış kodu $kod"
grep -q "\"kapaliBitis\":\"$gelecek\"" "$AYAR" || hata "kapalı süre silindi: $(cat "$AYAR")"

# 4. A closing period in the past is cleared and saved; the client runs.
gecmis=$(date -d '-1 minute' +%Y-%m-%dT%H:%M:%S.000)
printf '{"kasaAdres":"","kod":"123456","gevsek":false,"pc":true,"salon":"","kapaliBitis":"%s","anahtar":"a"}' "$gecmis" > "$AYAR"
"$ISTEMCI" & son=$!
BASLATILANLAR+=("$son")
pencere_bekle "tarvento VEK" 30 >/dev/null || hata "geçmiş kapalı süreyle pencere görünmedi"
grep -q '"kapaliBitis":null' "$AYAR" || hata "geçmiş kapalı süre temizlenmedi: $(cat "$AYAR")"

[ "$HATA" = 0 ] && echo "e2e başlangıç: tamam"
exit "$HATA"
