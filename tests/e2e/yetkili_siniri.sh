#!/usr/bin/env bash
# Staff PIN tries on the real client under Xvfb, against the demo cashier: twelve wrong
# PINs in a row reach the cashier at most six times (the lockout starts at the fifth
# failure), and a client ended with kill -9 and started again is still locked out.
set -u
ISTEMCI=$1
KASA_SIM=$2
cd "$(dirname "$0")"
source ./xvfb.sh
source ./kasa_sim.sh
xvfb_baslat 1920x1080x24 || exit 1

HATA=0
hata() { echo "HATA: $*"; HATA=1; }
ulasan() { grep -c '"tip":"yetkili"' "$KASA_GUNLUK"; }

demo_ev
kasa_baslat "$KASA_SIM" --duyuru-araligi 200 --onay-gecikme 100 --pin 4321
kasa_bekle "ws://127.0.0.1:47800/kesu" || hata "kasa açılmadı"

baslat() {
  "$ISTEMCI" & ISTEMCI_PID=$!
  BASLATILANLAR+=("$ISTEMCI_PID")
  pencere_bekle "tarvento VEK" 10 >/dev/null || { hata "pencere görünmedi"; exit 1; }
}
# N wrong PINs typed into the staff dialog, each after the answer to the one before
# (or 2 s without one: a locked-out dialog sends nothing).
yanlis_pinler() {  # yanlis_pinler N
  xdotool mousemove 1840 1018 click 1
  pencere_bekle "Yetkili girişi" 5 >/dev/null || { hata "yetkili penceresi açılmadı"; return 1; }
  sleep 0.3
  local i once son
  for i in $(seq "$1"); do
    once=$(ulasan)
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 "0000"
    xdotool key Return
    son=$((SECONDS + 2))
    while [ $SECONDS -le $son ] && [ "$(ulasan)" = "$once" ]; do sleep 0.05; done
    sleep 0.2
  done
  xdotool key Escape
}

baslat
kasa_bekle "is seat 1" 10 || hata "istemci kasaya bağlanmadı"
sleep 1
yanlis_pinler 12
n=$(ulasan)
echo "12 yanlış koddan kasaya ulaşan: $n"
[ "$n" -ge 4 ] && [ "$n" -le 6 ] || hata "kasaya $n deneme ulaştı (4..6 beklenirdi)"

kill -KILL "$ISTEMCI_PID"
wait "$ISTEMCI_PID" 2>/dev/null
baslat
kasa_bekle "is seat 2\|is seat 1" 10 >/dev/null
sleep 2
yanlis_pinler 3
m=$(ulasan)
echo "kill -9 ve yeniden başlatmadan sonra 3 yanlış koddan kasaya ulaşan: $((m - n))"
[ "$m" = "$n" ] || hata "yeniden başlayan istemci kilitli değil: $((m - n)) deneme daha ulaştı"

[ "$HATA" = 0 ] && echo "yetkili deneme sınırı: tamam"
exit "$HATA"
