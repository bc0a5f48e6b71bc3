#!/usr/bin/env bash
# The client on a Wayland seat, against the demo cashier: headless sway with three
# outputs and the customer's full-screen terminal on the first, where the lock and the
# session views go.
#   istemci.sh TARVENTO_VEK KASA_SIM SANAL_ISARETCI
# VEK_WAYLAND_RESIMLER=DIR keeps a screenshot of each view there.
# Skipped (77) without sway, grim, wtype or foot.
set -u
ISTEMCI=$1
KASA_SIM=$2
ISARETCI=$3
source "$(dirname "$0")/sway_ortak.sh"
isaretci_baslat || { echo "sanal işaretçi başlamadı"; exit 1; }
source "$(dirname "$0")/../e2e/kasa_sim.sh"

# The seat's settings: the demo pairing code, in the home of the seat's user.
AYAR=$KLASOR/.local/share/com.tarvento.tarventoVek/tarvento_vek
"${OLARAK[@]}" mkdir -p "$AYAR"
printf '{"kod":"123456","pc":true}' | "${OLARAK[@]}" tee "$AYAR/ayar.json" >/dev/null
PIN='Şğ4İı'
kasa_baslat "$KASA_SIM" --duyuru-araligi 200 --onay-gecikme -1 --pin "$PIN"
kasa_bekle "ws://127.0.0.1:47800/kesu" || hata "kasa açılmadı"
resim() {
  [ -n "${VEK_WAYLAND_RESIMLER:-}" ] || return 0
  mkdir -p "$VEK_WAYLAND_RESIMLER"
  calistir grim - >"$VEK_WAYLAND_RESIMLER/$1.png" 2>/dev/null
}
TERMINAL=$(renk HEADLESS-1 100 300)
oncekiler

# 1. Locked from the start: every output covered, the terminal gets nothing.
arkada "$KLASOR/istemci.log" "$ISTEMCI"
ISTEMCI_PID=$ARKA
kasa_bekle "is seat 1" 15 || hata "istemci kasaya bağlanmadı: $(tail -n 5 "$KLASOR/istemci.log")"
bekle 5 hicbiri_onceki_gibi_degil || hata "kilit her çıkışı kaplamadı"
resim kilit
_gunlukte() { grep -qF "$1" "$AYAR/baglanti.log" 2>/dev/null; }
bekle 3 _gunlukte "Wayland: oturum kilidi ve üst katman var" ||
  hata "günlükte Wayland satırı yok: $(tail -n 5 "$KLASOR/istemci.log")"
tusla "kilitte" -k Return
sleep 0.5
_dosyada "$YAZILAN" kilitte && hata "kilitliyken terminal yazılanı aldı: $(tail -n 8 "$KLASOR/istemci.log")"
tikla 100 300
sleep 0.5
_tiklandi && hata "kilitliyken terminal tıklamayı aldı"
# The staff dialog, opened by a click on the gear at the lock's foot, inside the lock.
KILIT_ORTA=$(renk HEADLESS-1 400 300)
tikla 767 499
_degisti() { [ "$(renk HEADLESS-1 400 300)" != "$KILIT_ORTA" ]; }
bekle 3 _degisti || hata "dişliye tıklayınca yetkili penceresi açılmadı"
resim yetkili
tusla -k Escape
_kilit_gibi() { [ "$(renk HEADLESS-1 400 300)" = "$KILIT_ORTA" ]; }
bekle 3 _kilit_gibi || hata "Esc yetkili penceresini kapatmadı"
# The member login typed with the Turkish layout reaches the cashier exactly.
tusla -k Tab -k Tab -k Tab "987654" -k Tab -M ctrl a -m ctrl -k BackSpace "şğİı4321" -k Return
resim uye
kasa_bekle '"tip":"uyeGiris","uyeNo":"987654","sifre":"şğİı4321"' 5 ||
  hata "üye girişi kasaya ulaşmadı: $(grep uyeGiris "$KASA_GUNLUK" | tail -n 2)"
# Screen frames for the cashier through the compositor's screen copy: every output, at
# the width asked for (960 for a small frame of the 2400-wide desktop).
kasa_komut "ekran kucuk"
kasa_bekle "seat 1: screen frame, .* 960x240 JPEG" 10 ||
  hata "ekran karesi gelmedi: $(grep -E 'screen frame|ekran' "$KASA_GUNLUK" | tail -n 2)"

# 2. A session: the panel at the right edge of the first output, above the full-screen
# terminal, which gets the keyboard back; the other outputs are free.
kasa_komut "ac 60"
_panelde() { [ "$(renk HEADLESS-1 100 300)" = "$TERMINAL" ] && [ "$(renk HEADLESS-1 600 300)" != "$TERMINAL" ]; }
bekle 5 _panelde || hata "panel terminalin üstünde, sağ kenarda değil: $(renk HEADLESS-1 100 300) / $(renk HEADLESS-1 600 300)"
_digerleri_acik() { _renkte HEADLESS-2 700 20 "${ONCE[1]}" && _renkte HEADLESS-3 700 20 "${ONCE[2]}"; }
bekle 3 _digerleri_acik || hata "oturumda diğer çıkışlar kapalı kaldı"
resim panel
# After a click on the lock sway hands the keyboard back to the window the pointer goes
# to, not to the one that had it: the customer moves the mouse into the game.
imlec git 90 300
imlec git 100 300
bekle 3 _terminal_odakta || hata "imleç gelince terminal odağı almadı"
tusla "oturumda" -k Return
bekle 3 _dosyada "$YAZILAN" oturumda || hata "oturumda terminal yazılanı almadı"
tikla 100 300
bekle 3 _tiklandi || hata "oturumda terminal tıklamayı almadı"

# 3. The panel folds into the mini counter at the top right (after 20 s without a press);
# paused, the lock-type screen covers every output; resumed, the session view is back.
_minide() { [ "$(renk HEADLESS-1 700 40)" != "$TERMINAL" ] && [ "$(renk HEADLESS-1 600 300)" = "$TERMINAL" ]; }
bekle 25 _minide || hata "mini sayaç sağ üstte değil: $(renk HEADLESS-1 700 40) / $(renk HEADLESS-1 600 300)"
resim mini
# Dragged by its label, the counter follows the pointer, then goes back for what follows.
surukle 530 60 230 260
_tasindi() { [ "$(renk HEADLESS-1 700 40)" = "$TERMINAL" ] && [ "$(renk HEADLESS-1 400 250)" != "$TERMINAL" ]; }
bekle 3 _tasindi || hata "sürüklenen sayaç taşınmadı: $(renk HEADLESS-1 700 40) / $(renk HEADLESS-1 400 250)"
resim mini-tasindi
surukle 230 260 530 60
bekle 3 _minide || hata "sayaç geri sürüklenemedi"
kasa_komut "duraklat"
bekle 3 hicbiri_onceki_gibi_degil || hata "duraklatınca her çıkış kaplı değil"
resim duraklatildi
kasa_komut "devam"
_oturumda() { _minide || _panelde; }
bekle 5 _oturumda || hata "devam edince sayaç dönmedi"
tusla "devamda" -k Return
bekle 3 _dosyada "$YAZILAN" devamda || hata "devam edince terminal yazılanı almadı"

# 4. Time up under the focused full-screen terminal: locked again within 3 s.
kasa_komut "kapat"
bekle 3 hicbiri_onceki_gibi_degil || hata "süre bitince 3 s içinde kilitlenmedi"
resim sure-doldu
tusla "bitince" -k Return
sleep 0.5
_dosyada "$YAZILAN" bitince && hata "süre bitince terminal yazılanı aldı"
kasa_komut "kilitle"

# 5. Maintenance: the bar at the top right, the terminal types.
kasa_komut "bakim 5"
bekle 5 _minide || hata "bakım çubuğu sağ üstte değil"
resim bakim
tusla "bakimda" -k Return
bekle 3 _dosyada "$YAZILAN" bakimda || hata "bakımda terminal yazılanı almadı"
kasa_komut "bakimbitir"
bekle 3 hicbiri_onceki_gibi_degil || hata "bakım bitince kilitlenmedi"

# 6. The client killed: the outputs stay covered; started again, it locks within 3 s.
{ kill -KILL "$ISTEMCI_PID"; wait "$ISTEMCI_PID"; } 2>/dev/null
sleep 1
hicbiri_onceki_gibi_degil || hata "istemci ölünce bir çıkış açıldı"
tusla "olunce" -k Return
sleep 0.5
_dosyada "$YAZILAN" olunce && hata "istemci ölünce terminal yazılanı aldı"
arkada "$KLASOR/istemci2.log" "$ISTEMCI"
_ikinci_kez() { [ "$(grep -c "is seat 1" "$KASA_GUNLUK")" -ge 2 ]; }
bekle 10 _ikinci_kez || hata "yeniden başlayan istemci kasaya bağlanmadı"
bekle 3 hicbiri_onceki_gibi_degil || hata "yeniden başlayan istemci kilitlemedi"
kasa_komut "ac 60"
bekle 5 _panelde || hata "yeniden başlayan istemcide panel görünmedi"
tusla "sonra" -k Return
bekle 3 _dosyada "$YAZILAN" sonra || hata "yeniden başlayan istemcide oturumda terminal yazılanı almadı"

# 7. Time up again; the staff dialog of the time-up screen, its PIN typed with the
# Turkish layout: the cashier accepts only exactly that PIN.
kasa_komut "kapat"
bekle 3 hicbiri_onceki_gibi_degil || hata "ikinci kez süre bitince kilitlenmedi"
sleep 0.5
DOLDU_ORTA=$(renk HEADLESS-1 400 300)
tikla 767 499
_dialog_acik() { [ "$(renk HEADLESS-1 400 300)" != "$DOLDU_ORTA" ]; }
bekle 3 _dialog_acik || hata "süre bitince dişliye tıklayınca yetkili penceresi açılmadı"
tusla "$PIN" -k Return
kasa_bekle 'staff check for ".*" accepted' 5 ||
  hata "yetkili PIN'i kasaya aynen ulaşmadı: $(grep 'staff check' "$KASA_GUNLUK" | tail -n 2)"

[ "$HATA" = 0 ] && echo "wayland istemcisi: tamam"
exit "$HATA"
