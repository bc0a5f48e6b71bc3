#!/usr/bin/env bash
# Only the start-up and memory rows of bench/hepsi.sh, beside the floor, for quick
# measuring while working on them (about a minute).
#   bash bench/acilis_bellek.sh [rounds] [starts per round]
# Builds nothing: run after building tarvento_vek kasa-sim bench_taban bench_acilis.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VEK_IZOLE:-}" ]; then
  export VEK_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$@"
fi
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh
BIN=${BIN:-build/bin}
TUR=${1:-3}
TEKRAR=${2:-5}
BEKLEME=10

dur() { echo "acilis_bellek.sh: $*" >&2; exit 1; }
rss_mb() { awk '/^VmRSS:/{printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
yuk() { cut -d' ' -f1-3 /proc/loadavg; }
oran() { awk -v a="$1" -v b="$2" 'BEGIN{if (b > 0) printf "%.2f", a / b; else print "—"}'; }
medyan() { tr -s ' \n' '\n' <<<"$1" | grep . | sort -g | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

YUK_BAS=$(yuk)
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
kasa_baslat "$BIN/kasa-sim" --duyuru-araligi 1000 --onay-gecikme -1 --sessiz
kasa_bekle "ws://127.0.0.1:47800/kesu" 10 || dur "kasa-sim açılmadı"

"$BIN/bench_acilis" 1 taban "$BIN/bench_taban" >/dev/null || dur "taban açılmadı"
"$BIN/bench_acilis" 1 "tarvento VEK" "$BIN/tarvento_vek" >/dev/null || dur "istemci açılmadı"
TABAN_TUM=""
ISTEMCI_TUM=""
for _ in $(seq "$TUR"); do
  tur=$("$BIN/bench_acilis" "$TEKRAR" taban "$BIN/bench_taban") || dur "taban açılmadı"
  TABAN_TUM+="$(grep -v medyan <<<"$tur") "
  tur=$("$BIN/bench_acilis" "$TEKRAR" "tarvento VEK" "$BIN/tarvento_vek") || dur "istemci açılmadı"
  ISTEMCI_TUM+="$(grep -v medyan <<<"$tur") "
done
TABAN=$(medyan "$TABAN_TUM")
ISTEMCI=$(medyan "$ISTEMCI_TUM")

"$BIN/bench_taban" & taban=$!
BASLATILANLAR+=("$taban")
pencere_bekle taban 20 >/dev/null || dur "taban görünmedi"
sleep "$BEKLEME"
TABAN_RSS=$(rss_mb "$taban")
kill "$taban"
wait "$taban" 2>/dev/null || true

"$BIN/tarvento_vek" & istemci=$!
BASLATILANLAR+=("$istemci")
pencere=$(pencere_bekle "tarvento VEK" 20) || dur "istemci görünmedi"
geometri_bekle "$pencere" "0 0 1920 1080" 10 || dur "kilit ekranı kaplamıyor"
sleep "$BEKLEME"
ISTEMCI_RSS=$(rss_mb "$istemci")
[ -n "${SMAPS_KOPYA:-}" ] && cp "/proc/$istemci/smaps" "$SMAPS_KOPYA" &&
  cp "/proc/$taban/smaps" "$SMAPS_KOPYA.taban" 2>/dev/null || true
kill "$istemci"
wait "$istemci" 2>/dev/null || true

echo "start-up: client $ISTEMCI ms, floor $TABAN ms, $(oran "$ISTEMCI" "$TABAN") × (median of $((TUR * TEKRAR)))"
echo "memory after ${BEKLEME} s: client $ISTEMCI_RSS MB, floor $TABAN_RSS MB, $(oran "$ISTEMCI_RSS" "$TABAN_RSS") ×"
echo "each (ms): client $(tr -s ' \n' ' ' <<<"$ISTEMCI_TUM")· floor $(tr -s ' \n' ' ' <<<"$TABAN_TUM")"
echo "load average: at start $YUK_BAS, at end $(yuk)"
