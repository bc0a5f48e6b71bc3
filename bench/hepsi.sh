#!/usr/bin/env bash
# Every benchmark of the client in one table, beside the floor: a plain Qt window with
# a static label (bench_taban), measured in the same run on the same Xvfb display
# (1920x1080). Builds the release preset first and runs in a network namespace of its
# own when possible (the demo cashier uses the fixed ports).
#   bash bench/hepsi.sh
# YAPI: the build folder (default build/, the release preset's); another one is
# configured like it when it has no build yet.
# Figures are printed, never asserted; the verdict column compares them with the
# targets. Run it on a quiet machine: other builds running alongside skew the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
export YAPI=${YAPI:-build}
if [ -z "${VEK_IZOLE:-}" ]; then
  if [ ! -f "$YAPI/CMakeCache.txt" ]; then
    if [ "$YAPI" = build ]; then
      cmake --preset release >/dev/null
    else
      cmake -S . -B "$YAPI" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
  fi
  cmake --build "$YAPI" -j2 --target tarvento_vek kasa-sim bench_taban bench_acilis \
    bench_durum_gecikmesi bench_pencere_gecikmesi bench_yakalama >/dev/null
  export VEK_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$@"
fi
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh
source bench/olcum.sh
BIN=$YAPI/bin
ACILIS_TUR=3
ACILIS_TEKRAR=5
BEKLEME=10   # seconds on the lock screen before the memory is read
CPU_SURE=30
DEGISIM=200
ILK_KARE=70     # changes watched from outside for the first complete frame
IZLEME_SURE=60  # seconds of screen watching at one frame a second, per frame size
KARE=50         # frames per size for the capture times

dur() { echo "hepsi.sh: $*" >&2; exit 1; }
rss_mb() { awk '/^VmRSS:/{printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
yuk() { cut -d' ' -f1-3 /proc/loadavg; }
oran() { awk -v a="$1" -v b="$2" 'BEGIN{if (b > 0) printf "%.2f", a / b; else print "—"}'; }
# karar VALUE LIMIT -> met / missed
karar() { awk -v a="$1" -v s="$2" 'BEGIN{print (a <= s) ? "met" : "missed"}'; }

YUK_BAS=$(yuk)
xvfb_baslat 1920x1080x24 || exit 1
demo_ev
kasa_baslat "$BIN/kasa-sim" --duyuru-araligi 1000 --onay-gecikme -1 --sessiz
kasa_bekle "ws://127.0.0.1:47800/kesu" 10 || dur "kasa-sim açılmadı"

# 1. Start-up: process start to the window mapped, median of several starts. One
# start of each first, not counted: the first start after boot or a build reads its
# libraries and fonts from disk. Floor and client take turns in rounds, so a drift in
# the machine's speed during the run weighs on both alike.
echo "açılış: taban ve istemci, ${ACILIS_TUR} tur × ${ACILIS_TEKRAR}'er kez" >&2
"$BIN/bench_acilis" 1 taban "$BIN/bench_taban" >/dev/null || dur "taban penceresi açılmadı"
"$BIN/bench_acilis" 1 "tarvento VEK" "$BIN/tarvento_vek" >/dev/null || dur "istemci penceresi açılmadı"
TABAN_ACILIS_TUM=""
ISTEMCI_ACILIS_TUM=""
for _ in $(seq "$ACILIS_TUR"); do
  tur=$("$BIN/bench_acilis" "$ACILIS_TEKRAR" taban "$BIN/bench_taban") || dur "taban penceresi açılmadı"
  TABAN_ACILIS_TUM+="$(grep -v medyan <<<"$tur") "
  tur=$("$BIN/bench_acilis" "$ACILIS_TEKRAR" "tarvento VEK" "$BIN/tarvento_vek") ||
    dur "istemci penceresi açılmadı"
  ISTEMCI_ACILIS_TUM+="$(grep -v medyan <<<"$tur") "
done
medyan() { tr -s ' \n' '\n' <<<"$1" | grep . | sort -g | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }
TABAN_ACILIS=$(medyan "$TABAN_ACILIS_TUM")
ISTEMCI_ACILIS=$(medyan "$ISTEMCI_ACILIS_TUM")

# 2. The floor: memory after the same wait, then CPU.
echo "taban: bellek ve işlemci" >&2
"$BIN/bench_taban" & taban=$!
BASLATILANLAR+=("$taban")
pencere_bekle taban 20 >/dev/null || dur "taban penceresi görünmedi"
sleep "$BEKLEME"
TABAN_RSS=$(rss_mb "$taban")
TABAN_CPU=$(olc "$taban" "$CPU_SURE")
kill "$taban"
wait "$taban" 2>/dev/null || true

# 3. The client on the lock screen (memory, CPU), then in the mini counter (CPU).
echo "istemci: kilit ekranında bellek ve işlemci, sonra mini sayaç" >&2
onceki=$(grep -c "is seat 1" "$KASA_GUNLUK" || true)
"$BIN/tarvento_vek" & istemci=$!
BASLATILANLAR+=("$istemci")
pencere=$(pencere_bekle "tarvento VEK" 20) || dur "istemci penceresi görünmedi"
for _ in $(seq 400); do  # the start-up runs above greeted too: wait for a new hello
  [ "$(grep -c "is seat 1" "$KASA_GUNLUK" || true)" -gt "$onceki" ] && break
  sleep 0.05
done
[ "$(grep -c "is seat 1" "$KASA_GUNLUK" || true)" -gt "$onceki" ] || dur "istemci kasaya bağlanmadı"
geometri_bekle "$pencere" "0 0 1920 1080" 10 || dur "kilit ekranı kaplamıyor: $(geometri "$pencere")"
sleep "$BEKLEME"
ISTEMCI_RSS=$(rss_mb "$istemci")
ISTEMCI_KILIT_CPU=$(olc "$istemci" "$CPU_SURE")
kasa_komut "ac 600"
# The panel collapses into the mini counter after 20 s without a press.
geometri_bekle "$pencere" "1600 0 320 92" 40 || dur "mini sayaç yerinde değil: $(geometri "$pencere")"
sleep 2
ISTEMCI_MINI_CPU=$(olc "$istemci" "$CPU_SURE")

# 4. Screen watching: the cashier asks for a frame every second for a minute, small
# frames, then full-size ones; a busy picture under the mini counter, harder on JPEG
# than the client's own screens. CPU of the client meanwhile.
echo "istemci: ekran izlenirken işlemci (${IZLEME_SURE} s küçük, ${IZLEME_SURE} s büyük kare)" >&2
"$BIN/bench_yakalama" --resim & resim=$!
BASLATILANLAR+=("$resim")
pencere_bekle resim 20 >/dev/null || dur "resim penceresi görünmedi"
sleep 2
izle() {  # izle "ekran kucuk" -> percent of one core over IZLEME_SURE seconds
  local komut=$1 a b
  kasa_komut "$komut"
  sleep 1
  a=$(cpu "$istemci")
  for _ in $(seq "$IZLEME_SURE"); do
    kasa_komut "$komut"
    sleep 1
  done
  b=$(cpu "$istemci")
  awk -v a="$a" -v b="$b" -v s="$IZLEME_SURE" 'BEGIN{printf "%.2f", (b - a) * 100 / s}'
}
onceki_kare=$(grep -c "screen frame, " "$KASA_GUNLUK" || true)
IZLEME_KUCUK_CPU=$(izle "ekran kucuk")
IZLEME_BUYUK_CPU=$(izle "ekran")
sleep 2
KARE_SAYISI=$(( $(grep -c "screen frame, " "$KASA_GUNLUK" || true) - onceki_kare ))
KUCUK_BOY=$(grep -o "screen frame, [0-9]* bytes (small), [0-9x]* JPEG" "$KASA_GUNLUK" | tail -n1 |
  awk '{print $3 " bytes base64, " $6}')
BUYUK_BOY=$(grep -o "screen frame, [0-9]* bytes, [0-9x]* JPEG" "$KASA_GUNLUK" | tail -n1 |
  awk '{print $3 " bytes base64, " $5}')
kill "$resim" "$istemci"
wait "$resim" 2>/dev/null || true
wait "$istemci" 2>/dev/null || true
kill "$KASA_PID" 2>/dev/null || true

# 5. Capture and encoding time, and the UI thread meanwhile, in a process of its own.
echo "ekran karesi: $KARE küçük, $KARE büyük" >&2
YAKALAMA=$(timeout 300 "$BIN/bench_yakalama" "$KARE") || dur "bench_yakalama: $YAKALAMA"
kare_sayi() { grep "$1" <<<"$YAKALAMA" | grep -o "$2 [0-9.]* ms" | head -n1 | awk '{print $(NF-1)}'; }
KUCUK_MEDYAN=$(kare_sayi "küçük kare" "medyan")
KUCUK_P99=$(kare_sayi "küçük kare" "p99")
BUYUK_MEDYAN=$(kare_sayi "büyük kare" "medyan")
BUYUK_P99=$(kare_sayi "büyük kare" "p99")
DURMA=$(grep "kare (" <<<"$YAKALAMA" | grep -o "en uzun durması [0-9.]* ms" | awk '{print $4}' |
  sort -g | tail -n1)
BOS_DURMA=$(grep "kare yokken" <<<"$YAKALAMA" | grep -o "[0-9.]* ms" | awk '{print $1}')

# 6. "durum" frame to the view decision, and to the real window arranged.
echo "durum -> görünüm: $DEGISIM değişim, ilk tam kare $ILK_KARE değişim" >&2
KARAR=$(timeout 120 "$BIN/bench_durum_gecikmesi" "$DEGISIM") || dur "bench_durum_gecikmesi: $KARAR"
PENCERE=$(timeout 900 "$BIN/bench_pencere_gecikmesi" "$DEGISIM" "$ILK_KARE") ||
  dur "bench_pencere_gecikmesi: $PENCERE"
sayi() { grep -o "$1 [0-9.]* ms" <<<"$2" | head -n1 | awk '{print $2}'; }
KARAR_MEDYAN=$(sayi medyan "$KARAR")
KARAR_P99=$(sayi p99 "$KARAR")
PENCERE_SATIR=$(grep '^durum -> pencere yerleşti' <<<"$PENCERE")
PENCERE_MEDYAN=$(sayi medyan "$PENCERE_SATIR")
PENCERE_P99=$(sayi p99 "$PENCERE_SATIR")
ILK_SATIR=$(grep '^durum -> ilk tam kare' <<<"$PENCERE")
ILK_MEDYAN=$(sayi medyan "$ILK_SATIR")
ILK_P99=$(sayi p99 "$ILK_SATIR")
ILK_YOK=$(grep -o 'yakalanamayan: [0-9]*' <<<"$ILK_SATIR" | awk '{print $2}')
# The slowest change: the largest median and the largest p99 over the kinds of change.
en_kotu() {  # en_kotu "pencere yerleşti"|"ilk tam kare" medyan|p99
  grep "^  .*$1 medyan" <<<"$PENCERE" | grep -o "$2 [0-9.]* ms" | awk '{print $2}' | sort -g |
    tail -n1
}
PENCERE_EN_MEDYAN=$(en_kotu "pencere yerleşti" medyan)
PENCERE_EN_P99=$(en_kotu "pencere yerleşti" p99)
ILK_EN_MEDYAN=$(en_kotu "ilk tam kare" medyan)
ILK_EN_P99=$(en_kotu "ilk tam kare" p99)
# met when both figures are within their limits
iki_karar() { awk -v a="$1" -v b="$2" -v s="$3" -v t="$4" \
  'BEGIN{print (a != "" && b != "" && a <= s && b <= t) ? "met" : "missed"}'; }

# 7. The lock screen on three monitors (the lock on the middle one, covers beside it),
# on a display of its own.
echo "kilit ekranı, üç monitör: ${CPU_SURE} s" >&2
ISTEMCI_KILIT3_CPU=$(MONITOR=3 bash bench/cpu.sh "$CPU_SURE" kilit | awk '/istemci: kilit/{print $NF}')
YUK_SON=$(yuk)

SINIR_ACILIS=$(awk -v t="$TABAN_ACILIS" 'BEGIN{print 1.3 * t}')
SINIR_RSS=$(awk -v t="$TABAN_RSS" 'BEGIN{print 1.4 * t}')
cat <<EOF

| measure | client | floor | client / floor | target | verdict |
|---|---|---|---|---|---|
| start-up to window shown (median of $((ACILIS_TUR * ACILIS_TEKRAR)) in $ACILIS_TUR alternating rounds, after one warm-up start) | $ISTEMCI_ACILIS ms | $TABAN_ACILIS ms | $(oran "$ISTEMCI_ACILIS" "$TABAN_ACILIS") | ≤ 1.3 × floor | $(karar "$ISTEMCI_ACILIS" "$SINIR_ACILIS") |
| resident memory after ${BEKLEME} s on the lock screen | $ISTEMCI_RSS MB | $TABAN_RSS MB | $(oran "$ISTEMCI_RSS" "$TABAN_RSS") | ≤ 1.4 × floor | $(karar "$ISTEMCI_RSS" "$SINIR_RSS") |
| CPU of one core, lock screen animating (${CPU_SURE} s) | $ISTEMCI_KILIT_CPU % | $TABAN_CPU % | — | ≤ 2.5 % | $(karar "$ISTEMCI_KILIT_CPU" 2.5) |
| CPU of one core, mini counter (${CPU_SURE} s) | $ISTEMCI_MINI_CPU % | $TABAN_CPU % | — | ≤ 0.2 % | $(karar "$ISTEMCI_MINI_CPU" 0.2) |
| CPU of one core, lock screen on three monitors (${CPU_SURE} s, lock on the middle one, static covers beside it) | $ISTEMCI_KILIT3_CPU % | $TABAN_CPU % | — | ≤ 5 % | $(karar "$ISTEMCI_KILIT3_CPU" 5) |
| "durum" frame to window arranged, every change incl. back to the lock ($DEGISIM changes; slowest kind of change: median $PENCERE_EN_MEDYAN ms, p99 $PENCERE_EN_P99 ms) | median $PENCERE_MEDYAN ms, p99 $PENCERE_P99 ms | — | — | median ≤ 10 ms, p99 ≤ 33 ms, each kind | $(iki_karar "$PENCERE_EN_MEDYAN" "$PENCERE_EN_P99" 10 33) |
| "durum" frame to the new view's first complete frame at its geometry, seen from outside ($ILK_KARE changes; slowest kind: median $ILK_EN_MEDYAN ms, p99 $ILK_EN_P99 ms; none complete within 120 ms: $ILK_YOK) | median $ILK_MEDYAN ms, p99 $ILK_P99 ms | — | — | median ≤ 16 ms, p99 ≤ 33 ms, each kind | $( [ "${ILK_YOK:-1}" = 0 ] && iki_karar "$ILK_EN_MEDYAN" "$ILK_EN_P99" 16 33 || echo missed) |
| "durum" frame to view decision ($DEGISIM changes) | median $KARAR_MEDYAN ms, p99 $KARAR_P99 ms | — | — | — | — |
| screen frame, small (960 wide), capture + scale + JPEG ($KARE frames, 1920 x 1080 busy picture) | median $KUCUK_MEDYAN ms, p99 $KUCUK_P99 ms | — | — | well under 100 ms | $(karar "$KUCUK_P99" 100) |
| screen frame, full size (1920 wide, never enlarged) ($KARE frames) | median $BUYUK_MEDYAN ms, p99 $BUYUK_P99 ms | — | — | well under 100 ms | $(karar "$BUYUK_P99" 100) |
| longest the UI thread waited while frames were made (5 ms timer) | $DURMA ms | $BOS_DURMA ms without frames | — | the clock never blocked | — |
| CPU of one core while watched, 1 small frame/s (${IZLEME_SURE} s, mini counter) | $IZLEME_KUCUK_CPU % | $ISTEMCI_MINI_CPU % unwatched | — | — | — |
| CPU of one core while watched, 1 full-size frame/s (${IZLEME_SURE} s) | $IZLEME_BUYUK_CPU % | $ISTEMCI_MINI_CPU % unwatched | — | — | — |

Start-up, each run (ms): client $(tr -s ' \n' ' ' <<<"$ISTEMCI_ACILIS_TUM")· floor $(tr -s ' \n' ' ' <<<"$TABAN_ACILIS_TUM")
Window arrangement and first complete frame by kind of change (panel->mini: from the customer's press):
$(grep '^  ' <<<"$PENCERE")
Screen frames: $YAKALAMA
Frames the cashier got while watched: $KARE_SAYISI (last small: $KUCUK_BOY; last full-size: $BUYUK_BOY); CPU per watched minute: $(awk -v p="$IZLEME_KUCUK_CPU" 'BEGIN{printf "%.2f", p * 60 / 100}') s small, $(awk -v p="$IZLEME_BUYUK_CPU" 'BEGIN{printf "%.2f", p * 60 / 100}') s full-size.
Machine: $(nproc) cores, Xvfb 1920x1080x24, release build; load average at start $YUK_BAS, at end $YUK_SON.
EOF
