#!/usr/bin/env bash
# The Wayland back end's lock and overlay under a real compositor: headless sway with
# three outputs, run as a plain user (sway refuses root). Screens are read with grim,
# keys come from wtype (a virtual keyboard), windows from swaymsg.
#   sway.sh KILIT_DENEMESI [ROL_DENEMESI]
# Skipped (77) without sway, grim, wtype or foot.
set -u
DENEME=$1
ROL=${2:-}
source "$(dirname "$0")/sway_ortak.sh"

# 1. The counter above a focused full-screen terminal, which keeps the keyboard.
arkada "$KLASOR/sayac.log" "$DENEME" sayac 6 HEADLESS-1
bekle 3 _dosyada "$KLASOR/sayac.log" "sayac HEADLESS-1" || hata "sayaç ilk çıkışta değil: $(cat "$KLASOR/sayac.log")"
bekle 4 _renkte HEADLESS-1 780 20 "176 48 48" || hata "sayaç tam ekran terminalin üstünde değil: $(renk HEADLESS-1 780 20)"
tusla "once" -k Return
bekle 3 _dosyada "$YAZILAN" once || hata "sayaç varken terminal yazılanı almadı"

oncekiler
# 2. Locked: every output covered, the terminal gets nothing, Turkish letters reach the lock.
arkada "$KLASOR/kilit.log" "$DENEME" kilit 60 HEADLESS-1
KILIT=$ARKA
bekle 3 _dosyada "$KLASOR/kilit.log" kilitlendi || hata "kilitlenmedi: $(cat "$KLASOR/kilit.log")"
bekle 3 tum_ekranlar "$LOCK" || hata "her çıkış kilitle kaplı değil"
tusla "ığşİ" -k Return
bekle 3 _dosyada "$KLASOR/kilit.log" "yazi ığşİ" || hata "Türkçe harfler kilide ulaşmadı: $(tail -n 2 "$KLASOR/kilit.log")"
tusla "kilitli" -k Return
sleep 0.5
_dosyada "$YAZILAN" kilitli && hata "kilitliyken terminal yazılanı aldı"

# 3. The lock killed: the outputs stay covered and the terminal still gets nothing.
{ kill -KILL "$KILIT"; wait "$KILIT"; } 2>/dev/null
sleep 1
hicbiri_onceki_gibi_degil || hata "kilit ölünce bir çıkışta terminal ya da masaüstü göründü"
tusla "olu" -k Return
sleep 0.5
_dosyada "$YAZILAN" olu && hata "kilit ölünce terminal yazılanı aldı"

# 4. A new lock takes over within 3 s and unlocks cleanly: the terminal types again.
arkada "$KLASOR/kilit2.log" "$DENEME" kilit 2 HEADLESS-1
bekle 3 _dosyada "$KLASOR/kilit2.log" kilitlendi || hata "yeniden kilitlenmedi: $(cat "$KLASOR/kilit2.log")"
bekle 3 tum_ekranlar "$LOCK" || hata "yeniden kilitte her çıkış kaplı değil"
bekle 5 _dosyada "$KLASOR/kilit2.log" acildi || hata "kilit açılmadı"
sleep 0.5
tusla "sonra" -k Return
bekle 3 _dosyada "$YAZILAN" sonra || hata "kilit açılınca terminal yazılanı almadı"

# 5. One window moving between the lock and the overlay layer, as the seat's views do,
# above the customer's full-screen terminal.
if [ -n "$ROL" ]; then
  TERMINAL=$(renk HEADLESS-1 100 300)
  BORU=$KLASOR/rol.boru
  "${OLARAK[@]}" mkfifo "$BORU"
  arkada "$KLASOR/rol.log" sh -c 'exec "$0" HEADLESS-1 <"$1"' "$ROL" "$BORU"
  exec 7>"$BORU"
  _kez() { [ "$(grep -c -- "^tamam $1\$" "$KLASOR/rol.log" 2>/dev/null)" -ge "$2" ]; }
  komut() {  # komut NAME TIMES: sent, and applied for the TIMES-th time
    echo "$1" >&7
    bekle 3 _kez "$1" "$2" || hata "$1 uygulanmadı: $(tail -n 3 "$KLASOR/rol.log")"
    sleep 0.3
  }
  bekle 3 _kez kilit 1 || hata "rol denemesi başlamadı: $(cat "$KLASOR/rol.log")"
  bekle 3 _dosyada "$KLASOR/rol.log" kilitlendi || hata "rol denemesi kilitlemedi"
  bekle 3 tum_ekranlar "$LOCK" || hata "kilitte her çıkış kaplı değil (rol)"
  tusla "rbir" -k Return
  # Once more if the first keys did not come: on a loaded machine the virtual keyboard's
  # first keys after the lock can be lost; where they went is what counts.
  _sonu_rbir() { grep -q "^yazi .*rbir$" "$KLASOR/rol.log" 2>/dev/null; }
  bekle 3 _sonu_rbir || { sleep 1; tusla "rbir" -k Return; }
  bekle 3 _sonu_rbir ||
    hata "kilit penceresi yazılanı almadı: $(tail -n 3 "$KLASOR/rol.log" | tr '\n' ' ') / terminal: $(tail -c 40 "$YAZILAN")"
  _dosyada "$YAZILAN" rbir && hata "kilitliyken terminal yazılanı aldı (rol, ilk)"

  komut panel 1
  bekle 3 _renkte HEADLESS-1 600 300 "176 48 48" || hata "panel sağ kenarda değil: $(renk HEADLESS-1 600 300)"
  _renkte HEADLESS-1 100 300 "$TERMINAL" || hata "panelin yanında terminal görünmüyor: $(renk HEADLESS-1 100 300)"
  _renkte HEADLESS-2 700 20 "${ONCE[1]}" || hata "panel açıkken ikinci çıkış kapalı kaldı"
  tusla "panelde" -k Return
  bekle 3 _dosyada "$YAZILAN" panelde || hata "panel varken terminal yazılanı almadı"

  komut kilit 2
  bekle 3 tum_ekranlar "$LOCK" || hata "yeniden kilitte her çıkış kaplı değil (rol)"
  tusla "riki" -k Return
  bekle 3 _dosyada "$KLASOR/rol.log" "riki" || hata "yeniden kilitte kilit yazılanı almadı"
  _dosyada "$YAZILAN" riki && hata "kilitliyken terminal yazılanı aldı (rol)"

  komut orta 1
  bekle 3 _renkte HEADLESS-1 400 300 "48 176 48" || hata "ortadaki pencere görünmüyor: $(renk HEADLESS-1 400 300)"
  tusla "rortada" -k Return
  bekle 3 _dosyada "$KLASOR/rol.log" "rortada" || hata "ortadaki pencere klavyeyi almadı"
  _dosyada "$YAZILAN" rortada && hata "ortadaki pencere açıkken terminal yazılanı aldı"

  komut mini 1
  bekle 3 _renkte HEADLESS-1 700 40 "176 48 48" || hata "mini sayaç sağ üstte değil: $(renk HEADLESS-1 700 40)"
  bekle 3 _renkte HEADLESS-1 400 300 "$TERMINAL" || hata "mini sayaçta terminal görünmüyor: $(renk HEADLESS-1 400 300)"
  tusla "minide" -k Return
  bekle 3 _dosyada "$YAZILAN" minide || hata "mini sayaç varken terminal yazılanı almadı"

  komut kilit 3
  bekle 3 tum_ekranlar "$LOCK" || hata "üçüncü kilitte her çıkış kaplı değil"
  echo cik >&7
  exec 7>&-
  sleep 1
  tusla "bitince" -k Return
  bekle 3 _dosyada "$YAZILAN" bitince || hata "rol denemesi bitince terminal yazılanı almadı"

  # 6. As on a compositor without the session lock: overlay windows over every output,
  # the main one holding the keyboard.
  arkada "$KLASOR/kilitsiz.log" sh -c 'exec "$0" HEADLESS-1 kilitsiz <"$1"' "$ROL" "$BORU"
  exec 7>"$BORU"
  bekle 3 _dosyada "$KLASOR/kilitsiz.log" "tamam kilit" || hata "kilitsiz deneme başlamadı"
  bekle 3 tum_ekranlar "$LOCK" || hata "kilitsizken her çıkış kaplı değil"
  _dosyada "$KLASOR/kilitsiz.log" kilitlendi && hata "kilitsizken kilit istendi"
  tusla "kucuk" -k Return
  bekle 3 _dosyada "$KLASOR/kilitsiz.log" "yazi kucuk" || hata "kilitsizken kilit penceresi yazılanı almadı"
  _dosyada "$YAZILAN" kucuk && hata "kilitsizken terminal yazılanı aldı"
  echo cik >&7
  exec 7>&-
fi

[ "$HATA" = 0 ] && echo "wayland kilidi: tamam"
exit "$HATA"
