#!/usr/bin/env bash
# Every view change of the real client under Xvfb, many times, watched from outside
# (gecis_izleyici): the screen captured the moment the window is seen at its new
# geometry must already show the new view complete: the same picture as 300 ms later
# but for what moves by itself (clocks, the animation), and no unpainted (black) area;
# and no geometry on the way. Changes: lock -> panel -> mini counter -> panel -> order
# window -> panel -> lock, lock -> maintenance bar -> lock, lock -> panel -> mini
# counter -> lock, and mini counter -> panel when little time is left -> lock when the
# time is up.
#   gecisler.sh CLIENT KASA_SIM WATCHER   (GECIS_TUR rounds, 20 by default)
set -u
ISTEMCI=$1
KASA_SIM=$2
IZLEYICI=$3
TUR=${GECIS_TUR:-20}
cd "$(dirname "$0")"
source ./xvfb.sh
source ./kasa_sim.sh
xvfb_baslat 1920x1080x24 || exit 1

HATA=0
hata() { echo "HATA: $*"; HATA=1; }
KAYIT=$(mktemp -d)

demo_ev
kasa_baslat "$KASA_SIM" --duyuru-araligi 200 --onay-gecikme -1
kasa_bekle "ws://127.0.0.1:47800/kesu" || hata "kasa açılmadı"
"$ISTEMCI" & istemci=$!
BASLATILANLAR+=("$istemci")
id=$(pencere_bekle "tarvento VEK" 10) || { hata "pencere görünmedi"; exit 1; }
kasa_bekle "is seat 1" 10 || hata "istemci kasaya bağlanmadı"
geometri_bekle "$id" "0 0 1920 1080" 5 || hata "kilit ekranı kaplamıyor"
sleep 1

IZ_CIKTI=$(mktemp)
"$IZLEYICI" "$istemci" "tarvento VEK" 900 "$KAYIT" > "$IZ_CIKTI" & BASLATILANLAR+=("$!")
sleep 0.5

KILIT="0 0 1920 1080"
PANEL="1556 16 348 1048"
MINI="1600 0 320 92"
BAKIM="1600 0 320 80"
SIPARIS="530 230 860 620"  # the order window, centred
SAYI=0
KOTU=0
declare -A ADET=()
# gecis NAME "x y w h" command...: runs the command, waits for the watcher's line for
# that geometry and judges it.
gecis() {
  local ad=$1 hedef=$2
  shift 2
  local once satir
  once=$(wc -l < "$IZ_CIKTI")
  "$@"
  for _ in $(seq 140); do
    satir=$(tail -n +"$((once + 1))" "$IZ_CIKTI" | grep "^gecis $hedef " | tail -n1)
    [ -n "$satir" ] && break
    sleep 0.05
  done
  if [ -z "$satir" ]; then
    hata "$ad: pencere 7 s içinde $hedef olmadı ($(geometri "$id"))"
    return 1
  fi
  SAYI=$((SAYI + 1))
  ADET[$ad]=$(( ${ADET[$ad]:-0} + 1 ))
  if [ "${satir##* }" != tam ]; then
    KOTU=$((KOTU + 1))
    hata "$ad: ilk kare eksik ($satir)"
  fi
  # A geometry on the way (the window at the old place with the new view, or back).
  local ara
  ara=$(tail -n +"$((once + 1))" "$IZ_CIKTI" | grep "^ara " | tr '\n' ' ')
  [ -z "$ara" ] || hata "$ad: arada başka yerleşimler: $ara"
  sleep 0.1
}
tikla() { xdotool mousemove "$1" "$2" click 1; }

for tur in $(seq "$TUR"); do
  gecis "kilit->panel" "$PANEL" kasa_komut "ac"
  gecis "panel->mini" "$MINI" tikla 1874 52
  gecis "mini->panel" "$PANEL" tikla 1893 45
  gecis "panel->sipariş" "$SIPARIS" tikla 1650 386
  gecis "sipariş->panel" "$PANEL" tikla 1362 258
  gecis "panel->kilit" "$KILIT" kasa_komut "kilitle"
  gecis "kilit->bakim" "$BAKIM" kasa_komut "bakim 5"
  gecis "bakim->kilit" "$KILIT" kasa_komut "bakimbitir"
  gecis "kilit->panel" "$PANEL" kasa_komut "ac"
  gecis "panel->mini" "$MINI" tikla 1874 52
  gecis "mini->kilit" "$KILIT" kasa_komut "kilitle"
  gecis "kilit->panel" "$PANEL" kasa_komut "ac"
  gecis "panel->mini" "$MINI" tikla 1874 52
  # Little time left: the panel opens; then the time is up and the lock comes back.
  gecis "mini->panel" "$PANEL" kasa_komut "kalan 4"
  gecis "süre doldu" "$KILIT" true
  kasa_komut "kilitle"
  sleep 0.5
  [ "$HATA" = 0 ] || [ "$tur" -lt 2 ] || break
done

echo "geçişler: $SAYI, ilk karesi eksik: $KOTU"
for ad in "${!ADET[@]}"; do echo "  $ad: ${ADET[$ad]}"; done
if [ "$HATA" != 0 ]; then
  echo "kasa günlüğünün sonu:"
  tail -n 15 "$KASA_GUNLUK"
fi
if [ "$KOTU" -gt 0 ]; then
  echo "eksik kareler (PPM): $KAYIT"
  ls "$KAYIT"
fi
[ "$HATA" = 0 ] && echo "geçişlerin ilk kareleri: tamam"
exit "$HATA"
