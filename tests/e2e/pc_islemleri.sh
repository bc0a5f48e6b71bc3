#!/usr/bin/env bash
# The three host operations on the real client under Xvfb, driven by the demo cashier's
# console: screen frames (two windows of known colours on the screen), power through a
# fake login manager (python3-dbusmock's logind template) on a private bus that stands
# for the system bus, and games from the games screen: a Steam game through a fake
# "steam" on PATH with a fake library folder, a local game that leaves a marker, and
# targets that must never run.
set -u
ISTEMCI=$1
KASA_SIM=$2
cd "$(dirname "$0")"
source ./xvfb.sh
source ./kasa_sim.sh
xvfb_baslat 1920x1080x24 || exit 1

HATA=0
hata() { echo "HATA: $*"; HATA=1; }
kosul_bekle() {  # kosul_bekle SECONDS COMMAND...
  local son=$((SECONDS + $1))
  shift
  while [ $SECONDS -le $son ]; do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# "r g b" of a pixel of a picture file.
renk() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
renk_yakin() {  # renk_yakin FILE X Y "R G B"
  local gercek
  gercek=$(renk "$1" "$2" "$3")
  awk -v a="$gercek" -v b="$4" 'BEGIN{split(a,x," "); split(b,y," ");
    for (i = 1; i <= 3; i++) if (x[i] - y[i] > 40 || y[i] - x[i] > 40) exit 1}' ||
    { echo "($2,$3) $gercek, beklenen $4"; return 1; }
}
gunluk() { cat "$AYAR_KLASORU/baglanti.log" 2>/dev/null; }
gunlukte() { gunluk | grep -qF -- "$1"; }

demo_ev

# ---- the stand-ins: a bus for the login manager, Steam, games ----
VERI_YOLU_ADRESI=$HOME/veri-yolu
dbus-daemon --session --nofork --print-address=1 >"$VERI_YOLU_ADRESI" 2>/dev/null &
VERI_YOLU_PID=$!
BASLATILANLAR+=("$VERI_YOLU_PID")
kosul_bekle 10 test -s "$VERI_YOLU_ADRESI" || { hata "dbus-daemon başlamadı"; exit 1; }
export DBUS_SYSTEM_BUS_ADDRESS
DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$VERI_YOLU_ADRESI")
LOGIND_IZ=$HOME/logind.log
/usr/bin/python3 -m dbusmock --template logind -l "$LOGIND_IZ" >/dev/null 2>&1 &
BASLATILANLAR+=("$!")
logind_var() {
  dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.login1 2>/dev/null | grep -q true
}
kosul_bekle 15 logind_var || { hata "sahte oturum yöneticisi başlamadı"; exit 1; }

mkdir -p "$HOME/bin" "$HOME/Oyunlar" "$HOME/kareler"
isaret_birakan() {  # isaret_birakan SCRIPT MARKER
  printf '#!/bin/sh\n{ pwd; echo "$#"; for a in "$@"; do echo "$a"; done; } > "%s"\n' "$2" > "$1"
  chmod +x "$1"
}
isaret_birakan "$HOME/bin/steam" "$HOME/steam.iz"
export PATH="$HOME/bin:$PATH"
STEAM=$HOME/.local/share/Steam
mkdir -p "$STEAM/steamapps" "$HOME/Oyun Diski/steamapps"
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n\t"1"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n}\n' \
  "$STEAM" "$HOME/Oyun Diski" > "$STEAM/steamapps/libraryfolders.vdf"
echo '"AppState" {}' > "$HOME/Oyun Diski/steamapps/appmanifest_730.acf"
isaret_birakan "$HOME/Oyunlar/yaris.sh" "$HOME/yaris.iz"
# What the game holds open: none of the client's sockets (its single-instance port among
# them, which would keep a restarted client from starting).
echo "ls -l /proc/\$\$/fd > \"$HOME/yaris.fd\"" >> "$HOME/Oyunlar/yaris.sh"
isaret_birakan "$HOME/Oyunlar/silinecek.sh" "$HOME/silinecek.iz"
KABUK="$HOME/Oyunlar/kotu;touch kabuk.iz"  # run by a shell in its folder: a marker there
isaret_birakan "$KABUK" "$HOME/kabuk.iz"

kasa_baslat "$KASA_SIM" --duyuru-araligi 200 --onay-gecikme -1 --ekran-klasoru "$HOME/kareler"
kasa_bekle "ws://127.0.0.1:47800/kesu" || hata "kasa açılmadı"
ISTEMCI_IZ=$HOME/istemci.log
"$ISTEMCI" 2>"$ISTEMCI_IZ" & ISTEMCI_PID=$!
BASLATILANLAR+=("$ISTEMCI_PID")
id=$(pencere_bekle "tarvento VEK" 20) || { hata "pencere görünmedi"; exit 1; }
kasa_bekle "is seat 1" 20 || { hata "istemci kasaya bağlanmadı"; exit 1; }

# ---- power ----
kasa_komut "guc kapat"
kosul_bekle 10 grep -q "PowerOff False" "$LOGIND_IZ" || hata "PowerOff gelmedi"
kasa_komut "guc yenidenBaslat"
kosul_bekle 10 grep -q "Reboot False" "$LOGIND_IZ" || hata "Reboot gelmedi"
[ "$(grep -c . "$LOGIND_IZ")" = 2 ] || hata "oturum yöneticisine giden: $(cat "$LOGIND_IZ")"
gunlukte "kasadan güç komutu: kapat" && gunlukte "kasadan güç komutu: yeniden başlat" ||
  hata "güç komutları günlükte yok"
# The login manager says no: written down, the seat goes on.
dbus-send --system --print-reply --dest=org.freedesktop.login1 /org/freedesktop/login1 \
  org.freedesktop.DBus.Mock.AddMethod string:org.freedesktop.login1.Manager string:PowerOff \
  string:b string: string:"raise dbus.exceptions.DBusException('Interactive authentication required.', name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')" \
  >/dev/null || hata "sahte oturum yöneticisi ayarlanamadı"
kasa_komut "guc kapat"
kosul_bekle 10 gunlukte "güç komutu yapılamadı: Interactive authentication required." ||
  hata "ret günlükte yok: $(gunluk | tail -n 3)"
grep -qF "[vek] güç komutu yapılamadı: Interactive authentication required." "$ISTEMCI_IZ" ||
  hata "ret ayıklama satırı yok"
kill -0 "$ISTEMCI_PID" 2>/dev/null || hata "istemci kapandı"
geometri_bekle "$id" "0 0 1920 1080" 2 || hata "kilit yerinde değil: $(geometri "$id")"

# ---- screen ----
kasa_komut "ac 60"
geometri_bekle "$id" "1556 16 348 1048" 5 || hata "yan panel yerinde değil: $(geometri "$id")"
# Two windows of known colours beside the panel: red on the left, blue beside it.
xlogo -geometry 700x800+0+0 -bg '#ff0000' -fg '#ff0000' & BASLATILANLAR+=("$!")
xlogo -geometry 700x800+700+0 -bg '#0000ff' -fg '#0000ff' & BASLATILANLAR+=("$!")
sleep 1
kasa_komut "ekran kucuk"
kasa_bekle "screen frame, .* (small), 960x540 JPEG, saved to" 10 || hata "küçük kare gelmedi"
KARE=$(grep -o "saved to .*" "$KASA_GUNLUK" | tail -n1 | cut -c10-)
[ "$(identify -format '%m %w %h' "$KARE" 2>/dev/null)" = "JPEG 960 540" ] ||
  hata "küçük kare: $(identify "$KARE" 2>&1)"
renk_yakin "$KARE" 175 200 "255 0 0" || hata "küçük karede kırmızı yok"
renk_yakin "$KARE" 525 200 "0 0 255" || hata "küçük karede mavi yok"
kasa_komut "ekran"
kasa_bekle "screen frame, [0-9]* bytes, 1920x1080 JPEG" 10 || hata "büyük kare 1920 geniş gelmedi"
KARE=$(grep -o "saved to .*" "$KASA_GUNLUK" | tail -n1 | cut -c10-)
renk_yakin "$KARE" 350 400 "255 0 0" || hata "büyük karede kırmızı yok"
renk_yakin "$KARE" 1050 400 "0 0 255" || hata "büyük karede mavi yok"
[ "$(gunluk | grep -c 'kasa ekranı izlemeye başladı')" = 1 ] || hata "izleme bir kez başlamalıydı"
# Watching ends 15 s after the last request: the next request starts it anew.
sleep 16
kasa_komut "ekran kucuk"
kasa_bekle "seat 1: screen frame, .*, saved to $HOME/kareler/seat-1-3.jpg" 10 ||
  hata "üçüncü kare gelmedi"
[ "$(gunluk | grep -c 'kasa ekranı izlemeye başladı')" = 2 ] || hata "izleme 15 s sonra bitmedi"

# ---- games ----
kasa_komut "oyunlar [$(printf '%s,' \
  '{"id":"cs2","ad":"Counter-Strike 2","kategori":"Aksiyon","kaynak":"steam","hedef":"730"}' \
  '{"id":"yok","ad":"Yüklü Olmayan","kategori":"Aksiyon","kaynak":"steam","hedef":"999"}' \
  '{"id":"fortnite","ad":"Fortnite","kategori":"Aksiyon","kaynak":"epic","hedef":"Fortnite"}' \
  "{\"id\":\"yaris\",\"ad\":\"Yarış\",\"kategori\":\"Aksiyon\",\"kaynak\":\"yerel\",\"hedef\":\"$HOME/Oyunlar/yaris.sh\"}" \
  "{\"id\":\"silinecek\",\"ad\":\"Silinecek\",\"kategori\":\"Aksiyon\",\"kaynak\":\"yerel\",\"hedef\":\"$HOME/Oyunlar/silinecek.sh\"}" \
  "{\"id\":\"kabuk\",\"ad\":\"Kabuk\",\"kategori\":\"Aksiyon\",\"kaynak\":\"yerel\",\"hedef\":\"$KABUK\"}" |
  sed 's/,$//')]"
kasa_bekle "seat 1: rules sent" 5 || hata "oyun listesi gitmedi"

# The games screen (860 x 620 in the middle of the display): the search field, then the
# first card's "Aç" once the search leaves one game.
OYUNLAR="530 230 860 620"
oyunlari_ac() {
  # The mini counter's "Paneli aç" at its right end.
  if [ "$(geometri "$id")" = "1600 0 320 92" ]; then xdotool mousemove 1894 46 click 1; fi
  geometri_bekle "$id" "1556 16 348 1048" 5 || { hata "panel açılmadı: $(geometri "$id")"; return 1; }
  xdotool mousemove 1729 505 click 1
  geometri_bekle "$id" "$OYUNLAR" 5 || { hata "oyunlar açılmadı: $(geometri "$id")"; return 1; }
  sleep 0.5
}
oyun_bas() {  # oyun_bas SEARCH
  xdotool mousemove 1263 318 click 1
  sleep 0.2
  xdotool type --delay 30 "$1"
  sleep 0.5
  xdotool mousemove 773 438 click 1
}
oyunlari_ac || exit 1
import -window root "$HOME/oyunlar.png"
# Not installed, so dimmed and without a working "Aç": nothing is started.
for ara in "Olmayan" "Fortnite" "Kabuk"; do
  xdotool mousemove 1263 318 click 1 key ctrl+a BackSpace
  oyun_bas "$ara"
  sleep 0.5
done
[ "$(geometri "$id")" = "$OYUNLAR" ] || hata "kurulu olmayan bir oyun açıldı: $(geometri "$id")"
grep -q "game started" "$KASA_GUNLUK" && hata "kurulu olmayan oyun kasaya bildirildi"

xdotool mousemove 1263 318 click 1 key ctrl+a BackSpace
oyun_bas "Counter"
geometri_bekle "$id" "1600 0 320 92" 5 || hata "oyun açılınca mini sayaç gelmedi: $(geometri "$id")"
kasa_bekle "seat 1: game started: cs2" 5 || hata "kasa oyunun açıldığını duymadı"
kosul_bekle 5 grep -q "steam://rungameid/730" "$HOME/steam.iz" || hata "steam çağrılmadı"
[ "$(cat "$HOME/steam.iz" 2>/dev/null)" = "$HOME
1
steam://rungameid/730" ] || hata "steam çağrısı: $(cat "$HOME/steam.iz" 2>/dev/null)"
gunlukte "oyun açılıyor: Counter-Strike 2" || hata "oyun günlükte yok"

oyunlari_ac || exit 1
oyun_bas "yar"
geometri_bekle "$id" "1600 0 320 92" 5 || hata "yerel oyun açılınca mini sayaç gelmedi"
kasa_bekle "seat 1: game started: yaris" 5 || hata "kasa yerel oyunu duymadı"
kosul_bekle 5 test -s "$HOME/yaris.iz" || hata "yerel oyun çalışmadı"
[ "$(cat "$HOME/yaris.iz" 2>/dev/null)" = "$HOME/Oyunlar
0" ] || hata "yerel oyun: $(cat "$HOME/yaris.iz" 2>/dev/null)"
kosul_bekle 5 test -s "$HOME/yaris.fd" || hata "yerel oyunun açık dosyaları okunamadı"
grep -q "socket:" "$HOME/yaris.fd" && hata "oyun istemcinin soketlerini devraldı: $(grep socket: "$HOME/yaris.fd")"

# Listed as installed, gone when pressed: the customer is told, the cashier is not.
rm -f "$HOME/Oyunlar/silinecek.sh"
oyunlari_ac || exit 1
oyun_bas "Silinecek"
sleep 1
import -window root "$HOME/oyun-hatasi.png"
[ "$(geometri "$id")" = "$OYUNLAR" ] || hata "açılamayan oyun ekranı kapattı: $(geometri "$id")"
grep -q "game started: silinecek" "$KASA_GUNLUK" && hata "açılamayan oyun kasaya bildirildi"
grep -qF "[vek] oyun açılmadı: yerel $HOME/Oyunlar/silinecek.sh: dosya yok" "$ISTEMCI_IZ" ||
  hata "açılamayan oyunun ayıklama satırı yok"
[ -e "$HOME/silinecek.iz" ] && hata "silinen oyun çalıştı"
[ -e "$HOME/kabuk.iz" ] || [ -e "$HOME/Oyunlar/kabuk.iz" ] && hata "kabuk karakterli hedef çalıştı"
kill -0 "$ISTEMCI_PID" 2>/dev/null || hata "istemci kapandı"
# VEK_EKRAN_KLASORU=DIR keeps the pictures of the games screen and what the game held open.
if [ -n "${VEK_EKRAN_KLASORU:-}" ]; then
  cp "$HOME/oyunlar.png" "$HOME/oyun-hatasi.png" "$HOME/yaris.fd" "$VEK_EKRAN_KLASORU/"
fi

# ---- the bus gone: written down, the seat goes on ----
kill "$VERI_YOLU_PID" 2>/dev/null
sleep 0.5
kasa_komut "guc yenidenBaslat"
kosul_bekle 20 bash -c "[ \$(grep -c 'güç komutu yapılamadı' '$AYAR_KLASORU/baglanti.log') = 2 ]" ||
  hata "veri yolu yokken günlükte satır yok: $(gunluk | tail -n 2)"
kill -0 "$ISTEMCI_PID" 2>/dev/null || hata "istemci kapandı"

[ "$HATA" = 0 ] && echo "ev sahibi işlemleri: tamam"
exit "$HATA"
