#!/usr/bin/env bash
# The window guard on the real client under Xvfb, driven by the demo cashier: the
# lock covers the display and snaps back when moved by more than 2 px; a session
# shrinks it to the side panel, then to the mini counter at the top-right.
# With the helper (x11_tutucu) the customer runs a window manager of their own that
# never maps, moves or raises any window: the lock, the staff dialog over it and the
# session views still show and keep their places; and a full-screen window another
# program maps over the lock is under it again at once (the time from its map is
# printed).
set -u
ISTEMCI=$1
KASA_SIM=$2
TUTUCU=${3:-}
cd "$(dirname "$0")"
source ./xvfb.sh
source ./kasa_sim.sh
xvfb_baslat 1920x1080x24 || exit 1

HATA=0
hata() { echo "HATA: $*"; HATA=1; }

if [ -n "$TUTUCU" ]; then
  YONETICI_IZ=$(mktemp)
  "$TUTUCU" yonetici 600 >"$YONETICI_IZ" & BASLATILANLAR+=("$!")
  for _ in $(seq 50); do [ -s "$YONETICI_IZ" ] && break; sleep 0.1; done
  [ "$(cat "$YONETICI_IZ")" = yonetiyor ] || hata "pencere yöneticisi açılmadı: $(cat "$YONETICI_IZ")"
fi

demo_ev
kasa_baslat "$KASA_SIM" --duyuru-araligi 200 --onay-gecikme 100
kasa_bekle "ws://127.0.0.1:47800/kesu" || hata "kasa açılmadı"
"$ISTEMCI" & BASLATILANLAR+=("$!")
id=$(pencere_bekle "tarvento VEK" 10) || { hata "pencere görünmedi"; exit 1; }
kasa_bekle "is seat 1" 10 || hata "istemci kasaya bağlanmadı"

geometri_bekle "$id" "0 0 1920 1080" 3 || hata "kilit ekranı kaplamıyor: $(geometri "$id")"

if [ -n "$TUTUCU" ]; then
  sleep 1  # the guard's first step: the lock holds
  if ms=$("$TUTUCU" ustte "$id"); then
    echo "üstüne açılan tam ekran pencerenin eşlenmesinden kilidin yeniden üstte olmasına: $ms ms"
  else
    hata "üstüne açılan pencere 1 s içinde kilidin altına inmedi ($ms)"
  fi
  # The staff dialog opens over the lock and takes typing all the same.
  xdotool mousemove 1840 1018 click 1
  if pencere_bekle "Yetkili girişi" 5 >/dev/null; then
    sleep 0.5
    xdotool type --delay 30 "0000"
    xdotool key Return
    kasa_bekle '"tip":"yetkili"' 5 || hata "yetkili kodu kasaya ulaşmadı"
    xdotool key Escape
    sleep 0.5
    xdotool search --onlyvisible --name "^Yetkili girişi$" >/dev/null && xdotool key Escape
  else
    hata "yetkili penceresi açılmadı"
  fi
fi

xdotool windowmove "$id" 3 0
geometri_bekle "$id" "0 0 1920 1080" 2 || hata "3 px kayan kilit geri gelmedi: $(geometri "$id")"

xdotool windowmove "$id" 2 0
sleep 1.5
[ "$(geometri "$id")" = "2 0 1920 1080" ] || hata "2 px kayma düzeltilmemeliydi: $(geometri "$id")"

xdotool windowsize "$id" 1000 700
geometri_bekle "$id" "0 0 1920 1080" 2 || hata "küçültülen kilit büyümedi: $(geometri "$id")"

kasa_komut "ac 60"
geometri_bekle "$id" "1556 16 348 1048" 5 || hata "yan panel yerinde değil: $(geometri "$id")"

# Twenty seconds without a press: the mini counter at the top-right.
geometri_bekle "$id" "1600 0 320 92" 25 || hata "mini sayaç yerinde değil: $(geometri "$id")"

kasa_komut "kapat"
geometri_bekle "$id" "0 0 1920 1080" 5 || hata "oturum kapanınca kilit geri gelmedi: $(geometri "$id")"

# Another program of the session destroys the window itself (not a close request):
# a new lock window, in place, within the guard's time; the same in a session, where
# the time-up must still bring the lock back.
yeni_pencere_bekle() {  # $1 = the destroyed id, $2 = geometry, $3 = seconds
  local son=$((SECONDS + $3)) w
  while [ $SECONDS -le $son ]; do
    w=$(pencere_bekle "tarvento VEK" 1) && [ "$w" != "$1" ] && [ "$(geometri "$w")" = "$2" ] &&
      { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
xdotool windowclose "$id"
id=$(yeni_pencere_bekle "$id" "0 0 1920 1080" 3) || hata "yok edilen kilit penceresi geri gelmedi"
kasa_komut "ac 60"
geometri_bekle "$id" "1556 16 348 1048" 5 || hata "yeni pencerede yan panel yok: $(geometri "$id")"
xdotool windowclose "$id"
sleep 0.5
kasa_komut "kapat"
id=$(yeni_pencere_bekle "$id" "0 0 1920 1080" 4) || hata "panel yok edilince oturum sonunda kilit gelmedi"

[ "$HATA" = 0 ] && echo "gerçek pencere koruması: tamam"
exit "$HATA"
