#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client. Without a display it runs
# under a private Xvfb for a while and saves a screenshot to build/ekran.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

ISTEMCI=build/bin/tarvento_vek

if [ -n "${DISPLAY:-}" ]; then
  exec "$ISTEMCI"
fi

SURE=${VEK_CALISMA_SURESI:-15}
source tests/e2e/xvfb.sh
xvfb_baslat 1920x1080x24
echo "Xvfb $DISPLAY üzerinde çalışıyor ($SURE s)"
"$ISTEMCI" & istemci=$!
BASLATILANLAR+=("$istemci")
pencere_bekle "tarvento VEK" 15 >/dev/null || { echo "pencere görünmedi"; exit 1; }
sleep 3
import -window root build/ekran.png
echo "ekran görüntüsü: build/ekran.png"
sleep "$((SURE > 3 ? SURE - 3 : 0))"
