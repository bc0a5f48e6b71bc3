#!/usr/bin/env bash
# The benchmarks that make sense on a Wayland seat, under headless sway (one 1920 x 1080
# output, the pixman renderer), beside the floor: bench_taban as a plain Qt Wayland
# window. Start-up to the first frame on the output, resident memory after 10 s, CPU of
# the lock screen and of the mini counter. Needs sway and grim (Debian 13), and a build
# with the Wayland back end; as root it runs everything as nobody (sway refuses root).
#   bash bench/sway.sh            (BIN: the build's bin folder, default build/bin)
# From Debian 12: bash scripts/debian13.sh kabuk bash bench/sway.sh
# Figures are printed, never asserted. Run it on a quiet machine.
set -uo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VEK_IZOLE:-}" ]; then
  export VEK_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$@"
fi
BIN=$(realpath "${BIN:-build/bin}")
for arac in sway grim swaymsg python3; do
  command -v "$arac" >/dev/null || { echo "sway.sh: $arac yok" >&2; exit 2; }
done
source bench/olcum.sh
BEKLEME=10
CPU_SURE=30
ACILIS_TEKRAR=7

dur() { echo "sway.sh: $*" >&2; exit 1; }
SWAY_CIKISLARI=1
SWAY_AYARI='output HEADLESS-1 resolution 1920x1080 position 0,0
output * background #000000 solid_color
default_border none'
source tests/wayland/sway_baslat.sh

# The output's colour at a point, from one pixel of it.
renk() { calistir grim -g "$1,$2 1x1" -t ppm - 2>/dev/null | tail -c 3 | od -An -tu1 | tr -s ' ' | sed 's/^ //'; }
SIYAH="0 0 0"
# Milliseconds from start to the first frame at the output's centre (its colour no longer
# ONCE), PROGRAM then ended and the centre back to SONRA. A client that locked the
# session leaves it locked when it ends (sway shows red until a client locks again).
ilk_kare() {  # ilk_kare ONCE SONRA PROGRAM...
  local once=$1 sonra=$2 bas son pid
  shift 2
  bas=$(date +%s%N)
  arkada /dev/null "$@"
  pid=$ARKA
  for _ in $(seq 2000); do
    [ "$(renk 960 540)" != "$once" ] && break
    sleep 0.002
  done
  son=$(date +%s%N)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  for _ in $(seq 500); do [ "$(renk 960 540)" = "$sonra" ] && break; sleep 0.01; done
  [ "$(renk 960 540)" = "$sonra" ] || echo "sway.sh: $1 bittikten sonra ekran $(renk 960 540)" >&2
  awk -v a="$bas" -v b="$son" 'BEGIN{printf "%.1f", (b - a) / 1e6}'
}
KIRMIZI="255 0 0"
medyan() { tr -s ' \n' '\n' <<<"$1" | grep . | sort -g | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }
rss_mb() { awk '/^VmRSS:/{printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# The client's home: the demo pairing code; the demo cashier beside it.
AYAR=$KLASOR/.local/share/com.tarvento.tarventoVek/tarvento_vek
"${OLARAK[@]}" mkdir -p "$AYAR"
printf '{"kod":"123456","pc":true}' | "${OLARAK[@]}" tee "$AYAR/ayar.json" >/dev/null
KASA_BORU=$KLASOR/kasa.boru
mkfifo "$KASA_BORU"
"$BIN/kasa-sim" --duyuru-araligi 1000 --onay-gecikme -1 --sessiz <"$KASA_BORU" >"$KLASOR/kasa.log" 2>&1 &
BASLATILANLAR+=("$!")
exec 7>"$KASA_BORU"
sleep 0.5

# 1. The floor: start-up (after one warm-up start), then memory and CPU. Before the
# client ever runs: its lock stays when it ends.
echo "taban: açılış ${ACILIS_TEKRAR} kez, bellek ve işlemci" >&2
ilk_kare "$SIYAH" "$SIYAH" "$BIN/bench_taban" >/dev/null
TABAN_TUM=""
for _ in $(seq "$ACILIS_TEKRAR"); do TABAN_TUM+="$(ilk_kare "$SIYAH" "$SIYAH" "$BIN/bench_taban") "; done
arkada /dev/null "$BIN/bench_taban"
taban=$ARKA
sleep "$BEKLEME"
TABAN_RSS=$(rss_mb "$taban")
TABAN_CPU=$(olc "$taban" "$CPU_SURE")
kill "$taban"; wait "$taban" 2>/dev/null

# 2. The client's start-up: from the first start on, the session stays locked between
# starts, so each later start is seen when the red goes.
echo "istemci: açılış ${ACILIS_TEKRAR} kez" >&2
ilk_kare "$SIYAH" "$KIRMIZI" "$BIN/tarvento_vek" >/dev/null
ISTEMCI_TUM=""
for _ in $(seq "$ACILIS_TEKRAR"); do ISTEMCI_TUM+="$(ilk_kare "$KIRMIZI" "$KIRMIZI" "$BIN/tarvento_vek") "; done

# 3. The client on the lock screen, then in the mini counter.
echo "istemci: kilit ekranında bellek ve işlemci, sonra mini sayaç" >&2
arkada "$KLASOR/istemci.log" "$BIN/tarvento_vek"
istemci=$ARKA
for _ in $(seq 200); do grep -q "is seat 1" "$KLASOR/kasa.log" && break; sleep 0.05; done
grep -q "is seat 1" "$KLASOR/kasa.log" || dur "istemci kasaya bağlanmadı: $(tail -n 5 "$KLASOR/istemci.log")"
sleep "$BEKLEME"
ISTEMCI_RSS=$(rss_mb "$istemci")
ISTEMCI_KILIT_CPU=$(olc "$istemci" "$CPU_SURE")
echo "ac 600" >&7
# The panel folds into the mini counter after 20 s without a press: the centre is free.
for _ in $(seq 300); do [ "$(renk 960 540)" = "$SIYAH" ] && [ "$(renk 1800 40)" != "$SIYAH" ] && break; sleep 0.1; done
[ "$(renk 1800 40)" != "$SIYAH" ] || dur "mini sayaç görünmedi"
sleep 22
[ "$(renk 1800 600)" = "$SIYAH" ] || dur "panel mini sayaca dönmedi"
ISTEMCI_MINI_CPU=$(olc "$istemci" "$CPU_SURE")
kill "$istemci"; wait "$istemci" 2>/dev/null

TABAN_ACILIS=$(medyan "$TABAN_TUM")
ISTEMCI_ACILIS=$(medyan "$ISTEMCI_TUM")
oran() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", a / b}'; }
cat <<TABLO
Headless sway $(sway --version | awk '{print $3}'), one 1920 x 1080 output, pixman; Qt $(qtpaths6 --qt-version 2>/dev/null || echo ?); $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)

| measure | client | floor | client / floor |
|---|---|---|---|
| start-up to the first frame on the output (median of $ACILIS_TEKRAR, after one warm-up start; seen through one-pixel screen copies, a few ms coarse) | $ISTEMCI_ACILIS ms | $TABAN_ACILIS ms | $(oran "$ISTEMCI_ACILIS" "$TABAN_ACILIS") |
| resident memory after ${BEKLEME} s (client: the lock) | $ISTEMCI_RSS MB | $TABAN_RSS MB | $(oran "$ISTEMCI_RSS" "$TABAN_RSS") |
| CPU of one core, lock screen animating (${CPU_SURE} s) | $ISTEMCI_KILIT_CPU % | $TABAN_CPU % | — |
| CPU of one core, mini counter (${CPU_SURE} s) | $ISTEMCI_MINI_CPU % | $TABAN_CPU % | — |
TABLO
