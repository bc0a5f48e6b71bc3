#!/usr/bin/env bash
# CPU time per second of wall time of the client under Xvfb at 1920x1080, beside a
# plain Qt window with a static label (the floor), measured in the same run.
#   bench/cpu.sh [SECONDS] [VIEW...]   views: kilit (default), mini, panel
# MONITOR=3: three 1920x1080 monitors side by side, the primary in the middle (the lock
# on it, covers on the other two).
# Runs in a network namespace of its own when possible (the demo cashier uses the
# fixed ports). YAPI: the build folder (default build/, the release preset's).
set -euo pipefail
cd "$(dirname "$0")/.."
export YAPI=${YAPI:-build}
SURE=${1:-30}
shift || true
GORUNUMLER=("${@:-kilit}")
if [ -z "${VEK_IZOLE:-}" ]; then
  cmake --build "$YAPI" --target tarvento_vek kasa-sim bench_taban >/dev/null
  export VEK_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$SURE" "${GORUNUMLER[@]}"
fi
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh
source bench/olcum.sh

if [ "${MONITOR:-1}" = 3 ]; then
  xvfb_baslat 5760x1080x24 || exit 1
  xrandr --setmonitor sol 1920/508x1080/286+0+0 screen >/dev/null
  xrandr --setmonitor '*orta' 1920/508x1080/286+1920+0 none >/dev/null
  xrandr --setmonitor sag 1920/508x1080/286+3840+0 none >/dev/null
else
  xvfb_baslat 1920x1080x24 || exit 1
fi
"$YAPI/bin/bench_taban" & taban=$!
BASLATILANLAR+=("$taban")
pencere_bekle taban 10 >/dev/null
sleep 2
TABAN=$(olc "$taban" "$SURE")
kill "$taban"

demo_ev
kasa_baslat "$YAPI/bin/kasa-sim" --duyuru-araligi 1000 --onay-gecikme -1 --sessiz
"$YAPI/bin/tarvento_vek" & istemci=$!
BASLATILANLAR+=("$istemci")
pencere_bekle "tarvento VEK" 10 >/dev/null
kasa_bekle "is seat 1" 15 || true

printf '%-28s %8s\n' "ölçüm ($SURE s)" "% çekirdek"
printf '%-28s %8s\n' "taban (durgun Qt penceresi)" "$TABAN"
for g in "${GORUNUMLER[@]}"; do
  case "$g" in
    kilit) sleep 3 ;;
    panel) kasa_komut "ac 600"; sleep 2 ;;
    mini) kasa_komut "ac 600"; sleep 23 ;;  # the panel collapses after 20 s
  esac
  printf '%-28s %8s\n' "istemci: $g" "$(olc "$istemci" "$SURE")"
done
