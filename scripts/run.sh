#!/usr/bin/env bash
# Installs what running needs, builds the client and the demo cashier (nothing else),
# and starts them side by side. The client uses a demo home (build-demo/demo-ev) whose
# settings hold only the demo cashier's pairing code, so it finds the cashier on its own.
# On a desktop the demo seat runs inside a window of its own (a nested X server,
# Xephyr, VEK_DEMO_BOYUT or 1366x768), so its full-screen lock and keyboard grab stay
# there; the terminal is the demo cashier's console. Ctrl+C ends all of it.
# Without a display everything runs under a private Xvfb, in a network namespace of
# its own when possible, for VEK_CALISMA_SURESI seconds (default 15); a screenshot is
# saved to build-demo/ekran.png.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VEK_RUN_KUR_TAMAM:-}" ]; then
  bash scripts/install-deps.sh calistir
  # The demo preset: a release build of these two programs only, without debug info.
  cmake --preset demo >/dev/null
  cmake --build --preset demo
fi
export VEK_RUN_KUR_TAMAM=1

if [ -z "${DISPLAY:-}" ] && [ -z "${VEK_RUN_IZOLE:-}" ]; then
  export VEK_RUN_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$@"
fi

KOK=$(pwd)
DEMO_EV=$KOK/build-demo/demo-ev
AYAR_KLASORU=$DEMO_EV/.local/share/com.tarvento.tarventoVek/tarvento_vek
mkdir -p "$AYAR_KLASORU"
# Unsigned on purpose: the client signs it on first start.
[ -f "$AYAR_KLASORU/ayar.json" ] || printf '{"kod":"123456","pc":true}' > "$AYAR_KLASORU/ayar.json"

# Process list, clean-up on exit (by PID) and the X server helpers.
source tests/e2e/xvfb.sh

if [ -n "${DISPLAY:-}" ]; then
  BOYUT=${VEK_DEMO_BOYUT:-1366x768}
  ic_ekran_baslat "$BOYUT" || exit 1
  echo "demo koltuk: $BOYUT boyutunda ayrı bir pencerede (iç ekran $DISPLAY)"
  HOME=$DEMO_EV build-demo/bin/tarvento_vek > build-demo/istemci.log 2>&1 &
  BASLATILANLAR+=("$!")
  cat <<'YARDIM'

Bu terminal demo kasanın konsolu. Komut yazıp Enter'a basın:
  ac 60            60 dakikalık oturum açar (panel, sonra küçük sayaç)
  kalan 65         kalan süreyi 65 saniye yapar (bitince kilit geri gelir)
  mesaj Merhaba    koltuğa kasadan mesaj gönderir
  kapat            oturumu kapatır
  yardim           bütün komutlar
Ctrl+C kasayı, demo koltuğu ve iç ekranı birlikte kapatır.
(İstemcinin çıktısı: build-demo/istemci.log)

YARDIM
  # Its console reads this terminal; waiting for it keeps Ctrl+C (or a kill of this
  # script) able to end everything at once.
  build-demo/bin/kasa-sim --kod 123456 --salon "Demo Salon" 0<&0 &
  KASA=$!
  BASLATILANLAR+=("$KASA")
  trap 'exit 130' INT TERM
  wait "$KASA" || true
  exit 0
fi

build-demo/bin/kasa-sim --kod 123456 --salon "Demo Salon" > build-demo/kasa-sim.log 2>&1 &
BASLATILANLAR+=("$!")
echo "demo kasa: ws://127.0.0.1:47800/kesu (günlük: build-demo/kasa-sim.log)"
SURE=${VEK_CALISMA_SURESI:-15}
xvfb_baslat 1920x1080x24 || exit 1
echo "Xvfb $DISPLAY üzerinde çalışıyor ($SURE s)"
HOME=$DEMO_EV build-demo/bin/tarvento_vek & BASLATILANLAR+=("$!")
pencere_bekle "tarvento VEK" 15 >/dev/null || { echo "pencere görünmedi"; exit 1; }
sleep 4
import -window root build-demo/ekran.png
echo "ekran görüntüsü: build-demo/ekran.png"
sleep "$((SURE > 4 ? SURE - 4 : 0))"
echo "son kasa günlüğü:"; tail -n 5 build-demo/kasa-sim.log
echo "bağlantı günlüğü:"; tail -n 5 "$AYAR_KLASORU/baglanti.log" 2>/dev/null || true
