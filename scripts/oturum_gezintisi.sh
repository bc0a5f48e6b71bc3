#!/usr/bin/env bash
# Walks a session through the real client by pointer and keyboard (xdotool) under Xvfb:
# order with a basket, messages both ways, games; screenshots into docs/screenshots.
# The panel buttons are clicked at their places on a 1920x1080 display.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VEK_IZOLE:-}" ]; then export VEK_IZOLE=1; exec bash tests/e2e/ag_izole.sh bash "$0" "$@"; fi
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
kasa_baslat build/bin/kasa-sim --duyuru-araligi 300 --onay-gecikme -1 --masa "Masa 7"
build/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 20 >/dev/null
kasa_bekle "is seat 1" 20
kasa_komut "ac 60"
sleep 3
xdotool mousemove 1660 385 click 1; sleep 1.5
xdotool mousemove 730 423 click 1; sleep 0.3
xdotool mousemove 730 423 click 1; sleep 0.3
xdotool mousemove 978 423 click 1; sleep 1
import -window root docs/screenshots/oturum-siparis.png
xdotool mousemove 1218 761 click 1; sleep 1.5
kasa_bekle '"tip":"siparis"' 5 && echo "sipariş kasaya ulaştı: $(grep -o '<< {"tip":"siparis"[^}]*}}' "$KASA_GUNLUK" | tail -1)"
kasa_komut "mesaj Siparişiniz hazırlanıyor, birazdan masanızda."
sleep 1
xdotool mousemove 1660 445 click 1; sleep 1.5
xdotool type --delay 40 "Bir çay daha alabilir miyim?"
xdotool key Return; sleep 1
kasa_komut "mesaj Tabii, hemen getiriyoruz."
sleep 1.5
import -window root docs/screenshots/oturum-mesaj.png
kasa_bekle '"tip":"mesaj","metin":"Bir' 5 && echo "mesaj kasaya ulaştı"
kill "$KASA_PID" 2>/dev/null || true
# Games: a fresh seat whose Steam library holds Counter-Strike 2 (a manifest is all the
# seat looks for), the panel's "Oyunlar": installed games first, the rest dimmed.
temizle
BASLATILANLAR=()
exec 7>&-
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
mkdir -p "$HOME/.local/share/Steam/steamapps"
echo '"AppState" {}' > "$HOME/.local/share/Steam/steamapps/appmanifest_730.acf"
kasa_baslat build/bin/kasa-sim --duyuru-araligi 300 --onay-gecikme -1 --masa "Masa 7"
build/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 20 >/dev/null
kasa_bekle "is seat 1" 20
kasa_komut "ac 60"
sleep 3
xdotool mousemove 1729 505 click 1; sleep 1.5
import -window root docs/screenshots/oturum-oyunlar.png
