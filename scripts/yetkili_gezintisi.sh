#!/usr/bin/env bash
# The staff dialog and the setup screen in the real client under Xvfb (1920x1080),
# driven by pointer and keyboard (xdotool); screenshots into docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VEK_IZOLE:-}" ]; then export VEK_IZOLE=1; exec bash tests/e2e/ag_izole.sh bash "$0" "$@"; fi
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh
YETKILI_SIMGESI="1840 1018"  # bottom-right corner of the lock screen

# Offline: the cashier accepted the seat's code, then went away; that code is the staff
# code now.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
kasa_baslat build/bin/kasa-sim --duyuru-araligi 300
build/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 20 >/dev/null
kasa_bekle '^>> {"tip":"durum"' 20
kill "$KASA_PID"
sleep 5
xdotool mousemove $YETKILI_SIMGESI click 1; sleep 1.5
xdotool type --delay 40 "999999"; xdotool key Return; sleep 1
import -window root docs/screenshots/yetkili-cevrimdisi-hata.png
xdotool key ctrl+a BackSpace; xdotool type --delay 40 "123456"; xdotool key Return; sleep 2
import -window root docs/screenshots/kurulum-yetkili.png
temizle
BASLATILANLAR=()

# Online with a code the cashier refuses: setup with the heard cashier and the warning.
xvfb_baslat 1920x1080x24 || exit 1
demo_ev '{"kod":"111111","pc":true}'
kasa_baslat build/bin/kasa-sim --duyuru-araligi 300 --onay-gecikme -1 --kod 123456
build/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 20 >/dev/null
kasa_bekle '"tip":"hata"' 20 || true
sleep 2
import -window root docs/screenshots/kurulum-red.png
kasa_komut "kod 111111"   # the cashier accepts the seat's code now
# A refused code is offered again only after a long pause: the seat is started anew.
ISTEMCI=${BASLATILANLAR[-1]}
kill "$ISTEMCI"
wait "$ISTEMCI" 2>/dev/null || true
build/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 20 >/dev/null
sleep 8
xdotool mousemove $YETKILI_SIMGESI click 1; sleep 1.5
xdotool type --delay 40 "0000"; xdotool key Return; sleep 2
import -window root docs/screenshots/yetkili-cevrimici-hata.png
