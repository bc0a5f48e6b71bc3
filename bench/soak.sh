#!/usr/bin/env bash
# Soak: the client built with the address and undefined-behaviour sanitizers, under
# Xvfb, against the demo cashier, which is driven at random for MINUTES minutes
# (default 10): dropped links, every message kind the cashier sends, floods and
# hostile frames. Bounded; never part of the test run.
#   bash bench/soak.sh [MINUTES]
#   VEK_SOAK_TOHUM=N repeats a run's choices; VEK_SOAK_ISTEMCI=PATH soaks another build
#   of the client (the sanitizer checks then find nothing to read).
#   VEK_SOAK_KLASOR=DIR the logs and report (default build/soak), so soaks can run side
#   by side; VEK_SOAK_ASAN_DIZIN=DIR the sanitizer build (default build-asan) and
#   VEK_SOAK_DIZIN=DIR the build kasa-sim comes from (default build), configured if new;
#   VEK_SOAK_SARICI="CMD ARGS" starts the client under CMD (e.g. "heaptrack -o FILE").
# Checks, reported in KLASOR/rapor.txt and as the exit status: the client never
# dies and the sanitizers report nothing; after every dropped link the seat says hello
# again within 4 s (3 s retry plus slack); the cashier keeps seeing one seat; memory
# stays flat: sampled every 10 s from the second minute on, the averages of the first and
# last 5 minutes within 5 % or 1 MB, and on runs of an hour or more a straight-line trend
# under 1 MB/h. Without sanitizers a run under 15 minutes is not worth much there: the
# client hands free heap pages back every 5 minutes, and a flood's stay until then.
# Which memory: in a build without sanitizers the resident size. In the sanitizer build
# the allocator's live bytes (bench/soak_yigin.c), and no leak from LeakSanitizer, run
# once at the end while the client still runs. Its resident size is shown, not judged:
# it is mostly the allocator's own keeping (the quarantine of freed blocks, every size
# class's free blocks held up to the most that class ever had, and the stack depot, which
# keeps every new call stack of an allocation or a free for good), and it climbs for
# hours after start-up while the live bytes stay flat.
# Never sends the power command: the seat really acts on it.
set -euo pipefail
trap 'echo "soak.sh: satır $LINENO başarısız (çıkış $?)" >&2' ERR
cd "$(dirname "$0")/.."
DAKIKA=${1:-10}
[[ "$DAKIKA" =~ ^[0-9]+$ ]] && [ "$DAKIKA" -ge 1 ] && [ "$DAKIKA" -le 600 ] ||
  { echo "kullanım: bench/soak.sh [DAKİKA 1..600]" >&2; exit 2; }
if [ -z "${VEK_IZOLE:-}" ]; then
  # The presets' cache variables by hand, so that any folder can hold the build.
  if [ -z "${VEK_SOAK_ISTEMCI:-}" ]; then
    ASAN_DIZIN=${VEK_SOAK_ASAN_DIZIN:-build-asan}
    [ -f "$ASAN_DIZIN/CMakeCache.txt" ] || cmake -S . -B "$ASAN_DIZIN" -G Ninja \
      -DCMAKE_BUILD_TYPE=Debug -DVEK_ASAN=ON -DVEK_UNITY=ON >/dev/null
    cmake --build "$ASAN_DIZIN" -j2 --target tarvento_vek >/dev/null
    VEK_SOAK_ISTEMCI=$ASAN_DIZIN/bin/tarvento_vek
  fi
  DIZIN=${VEK_SOAK_DIZIN:-build}
  [ -f "$DIZIN/CMakeCache.txt" ] || cmake -S . -B "$DIZIN" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$DIZIN" -j2 --target kasa-sim >/dev/null
  export VEK_SOAK_ISTEMCI VEK_SOAK_KASA
  VEK_SOAK_ISTEMCI=$(realpath "$VEK_SOAK_ISTEMCI")
  VEK_SOAK_KASA=$(realpath "$DIZIN/bin/kasa-sim")
  export VEK_IZOLE=1
  exec bash tests/e2e/ag_izole.sh bash "$0" "$@"
fi
source tests/e2e/xvfb.sh
source tests/e2e/kasa_sim.sh

KLASOR=$(realpath -m "${VEK_SOAK_KLASOR:-$PWD/build/soak}")
# Emptied first: only a folder that is new, empty or an earlier soak's.
if [ -d "$KLASOR" ] && [ -n "$(ls -A "$KLASOR")" ] && [ ! -e "$KLASOR/eylemler.log" ]; then
  echo "soak.sh: $KLASOR bir soak klasörü değil" >&2
  exit 2
fi
rm -rf "$KLASOR"
mkdir -p "$KLASOR"
RAPOR=$KLASOR/rapor.txt
KASA_LOG=$KLASOR/kasa.log
RSS_LOG=$KLASOR/rss.txt
EYLEM_LOG=$KLASOR/eylemler.log
TOHUM=${VEK_SOAK_TOHUM:-$(( (RANDOM << 15) | RANDOM ))}
RANDOM=$TOHUM
echo "soak: $DAKIKA dk, tohum $TOHUM, kayıtlar $KLASOR" >&2

an() { awk '{print $1}' /proc/uptime; }
BASLANGIC=$(an)
gecen() { awk -v b="$BASLANGIC" -v s="$(an)" 'BEGIN{printf "%.0f", s - b}'; }
eylem() { printf '%6s %s\n' "$(gecen)" "${1:0:200}" >> "$EYLEM_LOG"; }
kasa() { eylem "$*"; printf '%s\n' "$*" >&7; }
dur() { echo "soak: $*" >&2; exit 1; }

xvfb_baslat 1920x1080x24 || exit 1
demo_ev
AYAR=$AYAR_KLASORU/ayar.json

# The cashier's output, each line stamped with the monotonic clock (seconds).
BORU=$KLASOR/kasa.boru
mkfifo "$BORU"
"$VEK_SOAK_KASA" --duyuru-araligi 1000 --onay-gecikme 1500 --kapanis-gecikme 5000 \
  < "$BORU" > >(exec perl -MTime::HiRes=clock_gettime,CLOCK_MONOTONIC \
    -ne 'BEGIN{$|=1} printf "%.3f %s", clock_gettime(CLOCK_MONOTONIC), $_' > "$KASA_LOG") 2>&1 &
KASA_PID=$!
BASLATILANLAR+=("$KASA_PID")
exec 7> "$BORU"

ISTEMCI_YOLU=$VEK_SOAK_ISTEMCI
SANITIZER=""
# Not grep -q: nm cut off mid-list would fail the pipe.
if nm -D "$ISTEMCI_YOLU" 2>/dev/null | grep ' __asan_init$' >/dev/null; then SANITIZER=1; fi
YIGIN=$KLASOR/yigin
if [ -n "$SANITIZER" ]; then
  # halt_on_error: the first finding ends the client, and the soak sees it die. Leaks
  # are looked for once, at the end, while the client still runs (bench/soak_yigin.c),
  # not at exit, where Qt's process-lifetime memory would count.
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:leak_check_at_exit=0:quarantine_size_mb=32:log_path=$KLASOR/asan${VEK_SOAK_ASAN_EK:+:$VEK_SOAK_ASAN_EK}"
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$KLASOR/ubsan"
  cc -shared -fPIC -O1 -pthread -o "$KLASOR/soak_yigin.so" bench/soak_yigin.c
  # The sanitizer's runtime must come first.
  export LD_PRELOAD
  LD_PRELOAD="$(ldd "$ISTEMCI_YOLU" | awk '/libasan/{print $3}'):$KLASOR/soak_yigin.so"
  export VEK_YIGIN_DOSYA=$YIGIN
fi
# shellcheck disable=SC2086
${VEK_SOAK_SARICI:-} "$ISTEMCI_YOLU" > "$KLASOR/istemci.log" 2>&1 &
ISTEMCI=$!
SARICI=$ISTEMCI
BASLATILANLAR+=("$ISTEMCI")
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS LD_PRELOAD VEK_YIGIN_DOSYA
if [ -n "${VEK_SOAK_SARICI:-}" ]; then
  # The client is a child of the wrapper: memory and liveness are read from it.
  ad=$(basename "$ISTEMCI_YOLU" | cut -c1-15)
  ISTEMCI=""
  for _ in $(seq 300); do
    for p in $(ps -o pid= --ppid "$SARICI" 2>/dev/null); do
      [ "$(cat "/proc/$p/comm" 2>/dev/null)" = "$ad" ] && ISTEMCI=$p
    done
    [ -n "$ISTEMCI" ] && break
    sleep 0.1
  done
  [ -n "$ISTEMCI" ] || dur "sarıcının altında istemci bulunamadı"
  BASLATILANLAR+=("$ISTEMCI")
fi

# The seat's last link event: "bagli" after a greeting, "kopuk" after a drop.
baglanti() {
  grep -a -E '^[0-9.]+ [^ ]+ is seat [0-9]+ |^[0-9.]+ seat [0-9]+ dropped ' "$KASA_LOG" | tail -n1 |
    awk '{print (/ dropped /) ? "kopuk" : "bagli"}'
}
bagli_bekle() {  # bagli_bekle SECONDS
  local son=$((SECONDS + $1))
  while [ $SECONDS -le "$son" ]; do
    [ "$(baglanti)" = bagli ] && return 0
    sleep 0.1
  done
  return 1
}
kod_bekle() {  # the seat has stored the new pairing code
  local son=$((SECONDS + 5))
  while [ $SECONDS -le "$son" ]; do
    grep -q "\"kod\":\"$1\"" "$AYAR" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

pencere_bekle "tarvento VEK" 60 >/dev/null || dur "istemci penceresi görünmedi"
bagli_bekle 60 || dur "istemci kasaya bağlanmadı"

# Seconds, resident MB; in the sanitizer build also the allocator's live, held, free and
# unmapped MB.
( while kill -0 "$ISTEMCI" 2>/dev/null; do
    printf '%s %s %s\n' "$(gecen)" "$(awk '/^VmRSS:/{printf "%.1f", $2 / 1024}' "/proc/$ISTEMCI/status" 2>/dev/null)" \
      "$(awk '{printf "%.1f %.1f %.1f %.1f", $1 / 1048576, $2 / 1048576, $3 / 1048576, $4 / 1048576}' "$YIGIN" 2>/dev/null)"
    sleep 10
  done ) > "$RSS_LOG" &
BASLATILANLAR+=("$!")

# ---- what the cashier sends ----
KOD=123456
BASKA_KOD=654321
TAZE_KOD=200000
kod_gonder() {
  kasa "kod $KOD"
  kod_bekle "$KOD" || eylem "! koltuk yeni kodu kaydetmedi"
}
kod_degistir() {
  [ "$(baglanti)" = bagli ] || return 0  # a seat away would miss it and be refused
  local yeni=$BASKA_KOD
  BASKA_KOD=$KOD
  KOD=$yeni
  kod_gonder
}
# Picks into SECIM; no subshell, so that the seed alone decides every choice.
sec() {
  local a=("$@")
  SECIM=${a[RANDOM % ${#a[@]}]}
}
uzun() {  # uzun N CHAR -> N copies
  local s
  printf -v s '%*s' "$1" ''
  printf '%s' "${s// /$2}"
}

MESAJLAR=("Siparişiniz hazırlanıyor." "Çay geliyor" "İyi oyunlar! 🎮" "Lütfen masayı temiz tutun"
  "$(uzun 990 ş)" "<b>kalın</b> & 'tırnak' \"çift\"" "%s %n {}" "x")
DUYURULAR=("Bu akşam turnuva var!" "Kampanya: 3 saat al 1 saat bedava" "$(uzun 999 ğ)"
  "Yeni oyunlar yüklendi" "\\u0000 \\ud800")
# Ill-formed, wrongly typed, out-of-range and unknown frames. None of them is a valid
# power command, rejection or new pairing code: those would end or unpair the seat.
HAM=(
  '{"tip":' '[1,2,3' 'nul' '}{' '{"tip":"durum"}}' '"yalnız metin"' '42' 'null' '[]' '{}'
  '{"tip":null}' '{"tip":123}' '{"tip":["durum"]}' '{"tip":"bilinmeyenTur","x":1}' '{"tip":""}'
  '{"tip":"durum","durum":5,"kalan":"çok","gecen":true,"sureli":"true","okunmamis":1.5,"tutar":"10"}'
  '{"tip":"durum","durum":"acik","sureli":true,"kalan":1e308,"gecen":-1e308,"tutar":18446744073709551615,"okunmamis":-9223372036854775808,"uyariDk":99999999999}'
  '{"tip":"durum","durum":"acik","sureli":true,"kalan":-5,"uyariDk":-3}'
  '{"tip":"durum","durum":"duraklatildi","kalan":9223372036854775807,"gecen":9223372036854775807}'
  '{"tip":"durum","durum":"bitti","kalan":1e400}'
  '{"tip":"durum","durum":{"durum":"acik"},"salon":[1],"masa":{},"cihaz":7}'
  '{"tip":"durum","durum":"acik\u0000","salon":"\ud83d\ude00\u202e","masa":"\t\r\b"}'
  '{"tip":"bakim","dakika":"15"}' '{"tip":"bakim","dakika":-2147483649}' '{"tip":"bakim","dakika":0.5}'
  '{"tip":"mesajlar","liste":"x"}' '{"tip":"mesajlar","liste":[1,"a",null,{"metin":5,"kasadan":"evet"}]}'
  '{"tip":"menu","urunler":{"a":1}}' '{"tip":"menu","urunler":[{"id":1,"ad":null,"fiyat":"9","kategori":[]}]}'
  '{"tip":"menu","urunler":[{"id":"a","ad":"A","fiyat":-99999999999999,"kategori":"K"}]}'
  '{"tip":"kurallar","duyuru":123,"oyunlar":"yok"}'
  '{"tip":"kurallar","oyunlar":[{"id":"x","ad":{},"kategori":null,"kaynak":"steam","hedef":1}]}'
  '{"tip":"uyeSonuc","ok":"true","mesaj":7}' '{"tip":"yetkiliSonuc","ok":1}'
  '{"tip":"tuz","deger":{"a":1}}' '{"tip":"yeniKod","kod":"12345"}' '{"tip":"yeniKod","kod":1234567}'
  '{"tip":"yeniKod","kod":null}' '{"tip":"ekranIste","kucuk":"evet"}' '{"tip":"bakimBitir","fazla":[[[]]]}'
  '{"tip":"\ud800"}' '{"tip":"durum","durum":"acik","kalan":"\ud800"}'
  '{"tip":"durum","tip":"menu","urunler":[]}' '{"tip":"mesajlar","liste":[{"metin":"a","kasadan":true}],"liste":5}'
)
hostile() {
  local n=$((RANDOM % 8))
  case $n in
    0 | 1 | 2) sec "${HAM[@]}"; kasa "ham $SECIM" ;;
    3) kasa "ham {\"tip\":\"durum\",\"durum\":\"acik\",\"salon\":\"$(uzun $((1000 + RANDOM % 55000)) a)\"}" ;;
    4) kasa "ham {\"tip\":\"mesajlar\",\"liste\":[{\"metin\":\"$(uzun $((1000 + RANDOM % 27000)) ç)\",\"kasadan\":true}]}" ;;
    5) local d=$((100 + RANDOM % 25000))
       kasa "ham {\"tip\":\"durum\",\"durum\":$(uzun "$d" '[')$(uzun "$d" ']')}" ;;
    6) local d=$((100 + RANDOM % 9000))
       kasa "ham $(uzun "$d" '{"a":')1$(uzun "$d" '}')" ;;
    7) # Control characters and bytes that are not UTF-8, raw on the line.
       eylem "ham <ikili>"
       printf 'ham {"tip":"mesajlar","liste":[{"metin":"\x01\x02\x1b[31m\x7f\xc3\x28\xff\xfe\xed\xa0\x80","kasadan":true}]}\n' >&7
       printf 'ham \x01\x02\x03\xff\xfe{\x00}\n' >&7 ;;
  esac
}
sel() {  # many frames at once
  local n=$((200 + RANDOM % 400)) i satirlar=""
  if [ $((RANDOM % 6)) = 0 ]; then
    n=12000  # past the seat's queue limit if it falls behind: it may drop the link
    eylem "sel: $n boş çerçeve"
    printf -v satirlar '%.0sham {}\n' $(seq "$n")
  else
    eylem "sel: $n çerçeve"
    for ((i = 0; i < n; i++)); do
      case $((i % 4)) in
        0) satirlar+="ham {\"tip\":\"durum\",\"durum\":\"acik\",\"sureli\":true,\"kalan\":$((RANDOM)),\"gecen\":$i,\"okunmamis\":$((i % 3))}"$'\n' ;;
        1) satirlar+="ham {\"tip\":\"kurallar\",\"duyuru\":\"sel $i\",\"oyunlar\":[]}"$'\n' ;;
        2) sec "${HAM[@]}"; satirlar+="ham $SECIM"$'\n' ;;
        3) satirlar+="ham {\"tip\":\"mesajlar\",\"liste\":[{\"metin\":\"sel $i\",\"kasadan\":true}]}"$'\n' ;;
      esac
    done
  fi
  printf '%s' "$satirlar" >&7
  kasa "servis"  # the cashier's own record again
}
reddet_ve_geri_al() {
  # The refusal forces setup and bars the seat's current code for ten minutes, even
  # if the cashier sends that code again later; a code never used before and a fresh
  # record bring the seat back. Only on a live link, or the seat would stay unpaired.
  [ "$(baglanti)" = bagli ] || return 0
  kasa "reddet Soak: geçici red"
  sleep 0.5
  TAZE_KOD=$((TAZE_KOD + 1))
  KOD=$TAZE_KOD
  kod_gonder
  kasa "servis"
}
koptur() {
  kasa "koptur"
  sleep 0.5
  bagli_bekle 15 || eylem "! 15 s içinde yeniden bağlanmadı"
}
oturum() {
  case $((RANDOM % 16)) in
    0) kasa "ac" ;;
    1) kasa "ac $((1 + RANDOM % 180))" ;;
    2) kasa "duraklat" ;;
    3) kasa "devam" ;;
    4) kasa "kapat" ;;
    5) kasa "kilitle" ;;
    6) kasa "ekle $((1 + RANDOM % 60))" ;;
    7) kasa "kalan $((RANDOM % 7200))" ;;
    8) sec talep mola devam ekSure; kasa "red $SECIM" ;;
    9) kasa "servis" ;;
    10) sec "" 1 15 120 0 -5 100000; kasa "bakim $SECIM" ;;
    11) kasa "bakimbitir" ;;
    12) sec "${MESAJLAR[@]}"; kasa "mesaj $SECIM" ;;
    13) sec "${DUYURULAR[@]}"; kasa "duyuru $SECIM" ;;
    14) sec "" kucuk; kasa "ekran $SECIM" ;;
    15) kasa "masalar" ;;
  esac
}

SON=$(( SECONDS + DAKIKA * 60 ))
OLUM=""
while [ $SECONDS -lt $SON ]; do
  if ! kill -0 "$ISTEMCI" 2>/dev/null; then OLUM="istemci $(gecen). saniyede kapandı"; break; fi
  kill -0 "$KASA_PID" 2>/dev/null || dur "kasa-sim kapandı"
  z=$((RANDOM % 100))
  if ((z < 12)); then koptur
  elif ((z < 17)); then sel
  elif ((z < 35)); then hostile
  elif ((z < 39)); then kod_degistir
  elif ((z < 41)); then reddet_ve_geri_al
  else oturum
  fi
  # A flood may have made the seat drop the link: let it come back first.
  [ "$(baglanti)" = bagli ] || bagli_bekle 15 || eylem "! 15 s içinde yeniden bağlanmadı"
  sleep "$(awk -v r=$RANDOM 'BEGIN{printf "%.2f", 0.2 + r % 180 / 100}')"
done

# ---- end: one seat at the cashier, the client alive and silent ----
if [ -z "$OLUM" ]; then
  bagli_bekle 15 || true
  satir=$(wc -l < "$KASA_LOG")
  kasa "masalar"
  sleep 1
  MASALAR=$(tail -n +"$((satir + 1))" "$KASA_LOG" | grep -a -E '^[0-9.]+ (seat [0-9]+  |no seats)' || true)
  kill -0 "$ISTEMCI" 2>/dev/null || OLUM="istemci $(gecen). saniyede kapandı"
fi
SIZINTI=""
if [ -z "$OLUM" ] && [ -n "$SANITIZER" ]; then
  touch "$YIGIN.sizinti"
  for _ in $(seq 1200); do
    [ -s "$YIGIN.bitti" ] && break
    sleep 0.1
  done
  SIZINTI=$(cat "$YIGIN.bitti" 2>/dev/null || echo yok)
fi
# Ending the client drops its link too: that drop is not the seat's doing.
SON_SATIR=$(wc -l < "$KASA_LOG")
if [ -z "$OLUM" ]; then
  kill "$ISTEMCI"
  wait "$SARICI" 2>/dev/null || true
else
  kod=0
  wait "$SARICI" 2>/dev/null || kod=$?
  OLUM+=" (çıkış kodu $kod)"
fi
kill "$KASA_PID" 2>/dev/null || true
sleep 0.5  # the stamping reader writes the cashier's last lines

# ---- report ----
HATA=0
{
  echo "Soak of $ISTEMCI_YOLU against kasa-sim: $DAKIKA min, seed $TOHUM"
  echo "Machine: $(nproc) cores, Xvfb 1920x1080x24; load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "Cashier actions: $(grep -c . "$EYLEM_LOG") (eylemler.log), of them drops $(grep -c ' koptur$' "$EYLEM_LOG" || true)," \
    "floods $(grep -c ' sel: ' "$EYLEM_LOG" || true); frames sent to the seat: $(grep -a -c ' >> ' "$KASA_LOG" || true)"
  echo
  echo "1. Client process"
  if [ -n "$OLUM" ]; then echo "   DIED: $OLUM"; HATA=1; else echo "   alive to the end"; fi
  # What the end's request writes (totals, live heap, leaks) is for sections 4 and 5.
  bulgular=$(awk '/^Stats: |ERROR: LeakSanitizer/ { nextfile } { print }' \
    "$KLASOR"/asan.* 2>/dev/null
    cat "$KLASOR"/ubsan.* 2>/dev/null; grep -E 'ERROR: AddressSanitizer|runtime error:|SUMMARY: ' "$KLASOR/istemci.log" || true)
  if [ -n "$bulgular" ]; then
    echo "   sanitizer findings (whole reports: $KLASOR/asan.*, ubsan.*):"
    grep -E 'ERROR|runtime error|SUMMARY|^ +#[0-9] ' <<<"$bulgular" | head -n 24 | cut -c1-200 |
      sed 's/^ */     /' || true
    HATA=1
  else
    echo "   sanitizers: nothing reported"
  fi
  echo
  echo "2. Hello again after each dropped link (cashier's log: drop -> next hello)"
  araliklar=$(awk '
    /^[0-9.]+ seat [0-9]+ dropped / { if (!bekliyor) { t0 = $1; bekliyor = 1 } next }
    /^[0-9.]+ << \{"tip":"merhaba"/ { if (bekliyor) { printf "%.3f\n", $1 - t0; bekliyor = 0 } }
    END { if (bekliyor) print "yok" }' <(head -n "$SON_SATIR" "$KASA_LOG"))
  eksik=$(grep -c yok <<<"$araliklar" || true)
  sureler=$(grep -v yok <<<"$araliklar" | sort -n || true)
  n=$(grep -c . <<<"$sureler" || true)
  if [ "$n" -gt 0 ]; then
    ihlal=$(awk '$1 > 4' <<<"$sureler" | grep -c . || true)
    awk -v n="$n" '{ v[NR] = $1 } END {
      printf "   drops: %d, median %.2f s, max %.2f s, min %.2f s\n", n, v[int((n + 1) / 2)], v[n], v[1] }' <<<"$sureler"
    echo "   over 4 s: $ihlal"
    [ "$ihlal" = 0 ] || HATA=1
  else
    echo "   no drops"
  fi
  if [ "$eksik" != 0 ]; then echo "   a drop with no hello after it"; HATA=1; fi
  if grep -a -q 'wrong pairing code' "$KASA_LOG"; then
    echo "   the cashier refused the seat's pairing code: $(grep -a -c 'wrong pairing code' "$KASA_LOG")"
    HATA=1
  fi
  echo
  echo "3. One seat at the cashier"
  numaralar=$(grep -a -E '^[0-9.]+ [^ ]+ is seat [0-9]+ ' "$KASA_LOG" | grep -oE ' is seat [0-9]+ ' |
    sort | uniq -c | sed 's/^ */   /')
  echo "   greetings by seat number:"
  echo "$numaralar"
  echo "   masalar at the end:"
  printf '%s\n' "${MASALAR:-   (not asked: the client had died)}" | cut -c1-160 | sed 's/^/     /'
  if [ "$(grep -cE ' is seat [0-9]+ ' <<<"$numaralar" || true)" != 1 ] ||
    [ "$(grep -cE ' seat [0-9]+  ' <<<"${MASALAR:-}" || true)" != 1 ]; then
    echo "   MORE THAN ONE SEAT (or none)"
    HATA=1
  fi
  echo
  if [ -n "$SANITIZER" ]; then
    echo "4. Memory, every 10 s: the sanitizer allocator's live bytes (judged) and resident size"
    sutun=3
  else
    echo "4. Resident memory (VmRSS), every 10 s"
    sutun=2
  fi
  awk -v s=$sutun '{ printf "   %4d:%02d  %7.1f MB  ", $1 / 60, $1 % 60, $s
    for (i = 0; i < $s / 10; i++) printf "#"
    if (s == 3) printf "  (resident %.1f, held %.1f MB)", $2, $4
    print "" }' "$RSS_LOG"
  # From the second minute (a third of a short run) on: start-up and first caches are
  # done. Floods move the figure by several MB either way, and the client hands free
  # heap pages back only every 5 minutes, so 5 minutes' average at each end is compared
  # (a third of a run under 15 minutes); over an hour or more the trend counts too.
  awk -v s=$sutun -v uzun=$(( DAKIKA >= 60 )) -v taban=$(( DAKIKA >= 3 ? 120 : DAKIKA * 20 )) '
    $s == "" || $1 < taban { next }
    { n++; t[n] = $1; r[n] = $s; sx += $1; sy += $s; sxx += $1 * $1; sxy += $1 * $s }
    END {
      if (n < 3) { print "   too few samples"; exit 1 }
      k = n >= 90 ? 30 : int(n / 3)
      for (i = 1; i <= k; i++) { bas += r[i]; son += r[n - k + i] }
      bas /= k; son /= k
      egim = (n * sxy - sx * sy) / (n * sxx - sx * sx) * 3600
      printf "   from %d:%02d to %d:%02d (averages of %d samples at each end): %.1f -> %.1f MB, growth %+.1f MB (%+.1f %%); trend %+.2f MB/h\n",
        t[1] / 60, t[1] % 60, t[n] / 60, t[n] % 60, k, bas, son, son - bas, (son - bas) * 100 / bas, egim
      if (son - bas > bas * 0.05 && son - bas > 1) { print "   GROWING (more than 5 % and 1 MB)"; exit 1 }
      if (uzun && egim > 1) { print "   GROWING (trend over 1 MB/h)"; exit 1 }
      print uzun ? "   flat (within 5 % or 1 MB; trend under 1 MB/h)" : "   flat (within 5 % or 1 MB)"
    }' "$RSS_LOG" || HATA=1
  if [ -n "$SANITIZER" ]; then
    echo "   what the allocator holds at the end besides the live bytes:"
    grep -h -E '^Stats: (StackDepot|SizeClassAllocator64|LargeMmapAllocator)|^Global quarantine stats' \
      "$KLASOR"/asan.* 2>/dev/null | cut -c1-150 | sed 's/^/     /' || true
    echo
    echo "5. Leaks: LeakSanitizer once at the end, the client still running (tests/lsan.supp)"
    sizinti=$(awk '/ERROR: LeakSanitizer/ { p = 1 } p' "$KLASOR"/asan.* 2>/dev/null || true)
    if [ -n "$OLUM" ]; then
      echo "   not looked for: the client had died"
    elif [ "$SIZINTI" = yok ]; then
      echo "   LeakSanitizer did not answer within 120 s"
      HATA=1
    elif [ -n "$sizinti" ]; then
      grep -E 'SUMMARY' <<<"$sizinti" | sed 's/^/   /'
      echo "   largest (whole report: $KLASOR/asan.*):"
      grep -E '^(Direct|Indirect) leak|^ +#[0-9] ' <<<"$sizinti" | head -n 40 | cut -c1-200 |
        sed 's/^ */     /' || true
      HATA=1
    else
      echo "   none"
    fi
  fi
  echo
  if [ "$HATA" = 0 ]; then echo "VERDICT: PASS"; else echo "VERDICT: FAIL"; fi
  echo "Logs: $KLASOR (kasa.log stamped with the monotonic clock, eylemler.log, istemci.log, rss.txt)"
} > "$RAPOR"
cat "$RAPOR"
exit "$HATA"
