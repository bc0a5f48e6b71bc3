#!/usr/bin/env bash
# A seat on a real Debian system: the package made from this build folder, installed
# with apt into a booted container where LightDM has logged the seat user masa1 in on
# Xorg, paired with the demo cashier inside; a session opened and closed from the
# cashier, and the seat locked again. Then, as the customer would from the seat user's
# session, every way the seat user's account could switch the seat off, each followed
# by the cashier's "bitti" and the seat locked within 10 s; a seat user with a dash in
# its name; an upgrade, a removal, a purge and a new install.
# koltuk.sh CPACK BUILD_DIR [SUITE]
# VEK_SISTEM_DEB: use this package instead of making one. VEK_SISTEM_ONBELLEK: where
# the roots are kept (/var/cache/tarvento-vek-sistem).
set -u
CPACK=${1:?cpack}
YAPI=${2:?yapı klasörü}
SUITE=${3:-bookworm}
ONBELLEK=${VEK_SISTEM_ONBELLEK:-/var/cache/tarvento-vek-sistem}
BURASI=$(cd "$(dirname "$0")" && pwd)
KUL=masa1

source "$BURASI/sistem.sh"
sistem_gerekenler

son() {
  [ "$HATA" = 0 ] && echo "sistem ($SUITE): tamam" || echo "sistem ($SUITE): HATA"
  exit "$HATA"
}

GECICI=$(mktemp -d)
trap 'sistem_kapat; rm -rf "$GECICI"' EXIT

paket_yap() {
  if [ -n "${VEK_SISTEM_DEB:-}" ]; then
    DEB=$VEK_SISTEM_DEB
  else
    "$CPACK" --config "$YAPI/CPackConfig.cmake" -G DEB -B "$GECICI/cikti" >"$GECICI/cpack.log" 2>&1 ||
      { tail -n 20 "$GECICI/cpack.log"; return 1; }
    DEB=$(ls "$GECICI"/cikti/tarvento-vek_*.deb 2>/dev/null | head -n1)
  fi
  [ -f "$DEB" ]
}
adim "paket ($(basename "${VEK_SISTEM_DEB:-cpack}"))" paket_yap || son

kok_hazirla() { KOK=$(bash "$BURASI/kok.sh" "$SUITE" "$ONBELLEK" "$DEB" | tail -n1) && [ -d "$KOK" ]; }
adim "kök ($SUITE)" kok_hazirla || son
adim "açılış" sistem_baslat "$KOK" || son
sessiz() { "$@" >/dev/null; }
adim "otomatik giriş: $KUL X11 oturumu" sessiz oturum_bekle "$KUL" 60 || son

# Without the package the X server ends on Ctrl+Alt+Backspace once the customer switches
# the option on: what the package's setting must stop (LightDM logs the user in again).
xorg_pid() { icerde pgrep -x Xorg | head -n1; }
zap() {  # zap USER: Ctrl+Alt+Backspace as the customer sends it
  kullanici "$1" setxkbmap -option terminate:ctrl_alt_bksp || return 1
  # The X server may end while the keys go in.
  kullanici "$1" xdotool key ctrl+alt+BackSpace >/dev/null 2>&1
  sleep 2
}
zap_oncesi() {
  local once
  once=$(xorg_pid)
  zap "$KUL" || { echo "tuşlar gönderilemedi" >&2; return 1; }
  [ "$(xorg_pid)" != "$once" ] || return 1
  # LightDM logs the user in automatically only when it starts.
  icerde systemctl restart lightdm && sessiz oturum_bekle "$KUL" 60
}
adim "paketsiz: Ctrl+Alt+Backspace X sunucusunu bitirir" zap_oncesi

# A seat that ran an older version: its settings in the seat user's home, as an
# installer provisions it (unsigned: the cashier's address and the pairing code).
adim "eski sürümün ayar dosyası" ayar_yaz "$KUL" '{"kasaAdres":"127.0.0.1:47800","kod":"123456","pc":true,"salon":"Demo Salon"}' || son
adim "apt install ./$(basename "$DEB")" paket_kur "$DEB" || son
hicbiri_calismiyor() { [ -z "$(icerde pgrep -x tarvento_vek)" ]; }
adim "kurulum hiçbir şey başlatmadı" hicbiri_calismiyor
adim "kasa-sim" kasa_baslat --duyuru-araligi 500 --onay-gecikme 100 || son
# A unit that never reports ready is a failure, but what the client does is still
# worth seeing.
adim "$(istemci_birimi "$KUL") etkin" istemci_hazirla "$KUL" 30
sistem_not "istemci: PID $(istemci_pid "$KUL"), hesap $(icerde ps -o user= -p "$(istemci_pid "$KUL")" 2>/dev/null)"
kendi_hesabinda() { [ "$(icerde ps -o user= -p "$(istemci_pid "$KUL")")" = tarvento-vek ]; }
adim "istemci kendi hesabında" kendi_hesabinda
adim "istemci penceresi" sessiz bekle 30 pencere_bul "$KUL" "tarvento VEK" || son
adim "eski ayarlarla kasaya bağlandı" kasa_bekle "is seat 1" 30 || son
adim "kilit ekranı" kilitli_mi "$KUL" 10 || son

reddedildi() { ! "$@" >/dev/null 2>&1; }
yeni_istemci() {  # yeni_istemci OLD_PID: another client process runs the seat
  local p
  p=$(istemci_pid "$KUL")
  [ -n "$p" ] && [ "$p" != "$1" ]
}
_dosyada() { icerde grep -qF -- "$2" "$1" 2>/dev/null; }
VERI=/var/lib/tarvento-vek/com.tarvento.tarventoVek/tarvento_vek
AYAR_ONCE=$(dosya_oku "$VERI/ayar.json")

# What the client's account may ask of root, through the real polkit: a game as the
# seat user in a unit of its own, and power; nothing else, and nothing for the seat user.
istemci_hesabi() { icerde runuser -u tarvento-vek -- "$@"; }
oyun_birimi() {
  istemci_hesabi sh -c 'mkdir -p -m 700 /run/tarvento-vek-istemci/oyun &&
    printf "%s\0" "$1" "" /usr/bin/sleep 300 >/run/tarvento-vek-istemci/oyun/5' sh "$KUL" &&
    istemci_hesabi systemctl --no-ask-password start tarvento-vek-oyun@5.service || return 1
  local pid
  # The root step checks the request and then becomes the game.
  bekle 10 _oyun_kullanicida || { echo "oyun $KUL olarak çalışmıyor: $(icerde ps -o user=,args= -p "$pid")" >&2; return 1; }
  grep -q 'tarvento-vek-oyun@5.service' <<<"$(icerde cat "/proc/$pid/cgroup")" || return 1
  istemci_hesabi systemctl --no-ask-password stop tarvento-vek-oyun@5.service &&
    [ "$(birim_durumu tarvento-vek-oyun@5.service)" != active ]
}
_oyun_kullanicida() {
  pid=$(icerde systemctl show -p MainPID --value tarvento-vek-oyun@5.service)
  [ "$(icerde ps -o user=,comm= -p "$pid")" = "$KUL     sleep" ] || [ "$(icerde ps -o user= -p "$pid")" = "$KUL" ]
}
adim "istemcinin hesabı oyunu masa kullanıcısı olarak başlatır" oyun_birimi
baska_yetki_yok() {
  reddedildi kullanici "$KUL" systemctl --no-ask-password start tarvento-vek-oyun@6.service &&
    reddedildi kullanici "$KUL" systemctl --no-ask-password stop "$(istemci_birimi "$KUL")" &&
    reddedildi istemci_hesabi systemctl --no-ask-password stop "$(istemci_birimi "$KUL")" &&
    reddedildi istemci_hesabi systemctl --no-ask-password start ssh.service getty@tty5.service &&
    [ "$(istemci_hesabi busctl call org.freedesktop.login1 /org/freedesktop/login1 \
      org.freedesktop.login1.Manager CanPowerOff)" = 's "yes"' ]
}
adim "başka yetki yok; kapatma izni var" baska_yetki_yok

# Between customers: what the customer started in the session ends with it (a program
# that forked away, one that keeps running, a game), the desktop stays.
oturum_artiklari() {
  kullanici_arka "$KUL" /tmp/cift.log sh -c 'sleep 10007 & exit 0' >/dev/null &&
    kullanici_arka "$KUL" /tmp/dinleyici.log python3 -c 'import time; time.sleep(10008)' >/dev/null &&
    istemci_hesabi sh -c 'printf "%s\0" "$1" "" /usr/bin/sleep 10009 >/run/tarvento-vek-istemci/oyun/7' sh "$KUL" &&
    istemci_hesabi systemctl --no-ask-password start tarvento-vek-oyun@7.service || return 1
  MASAUSTU=$(icerde pgrep -u "$KUL" -x openbox)
  bekle 5 _artiklar_calisiyor 3
}
_artiklar_calisiyor() { [ "$(icerde pgrep -u "$KUL" -c -f '1000[789]')" = "${1:-0}" ]; }
masaustu_kaldi() { [ -n "$MASAUSTU" ] && [ "$(icerde pgrep -u "$KUL" -x openbox)" = "$MASAUSTU" ]; }
temizlendi_mi() {
  bekle 10 _artiklar_calisiyor 0 || { icerde pgrep -u "$KUL" -a . >&2; return 1; }
  [ "$(birim_durumu tarvento-vek-oyun@7.service)" != active ] && masaustu_kaldi
}
kasa_komut "ac 60"
adim "oturum: kilit kalktı" kilit_acik_mi "$KUL" 15
adim "oturumda müşterinin programları ve bir oyun" oturum_artiklari
kasa_komut "kapat"
adim "bitti: kilitli" kilitli_mi "$KUL" 10
adim "bitti: müşterinin programları ve oyun bitti, masaüstü duruyor" temizlendi_mi
adim "bağlantı günlüğünde temizlik satırı" bekle 5 _dosyada "$VERI/baglanti.log" 'oturum temizliği'

# A program of the customer's that holds keyboard and pointer when the time is over: it
# ends with the session, and the lock then holds both (a new grab finds them taken).
TUTUCU=$YAPI/bin/x11_tutucu
tutucu_hazir() { [ -x "$TUTUCU" ] && dosya_yaz /usr/local/bin/x11_tutucu 755 <"$TUTUCU"; }
tutan_program() {
  kullanici_arka "$KUL" /tmp/tutucu.log x11_tutucu ikisi 60 >/dev/null &&
    bekle 5 _dosyada /tmp/tutucu.log '' && sleep 1 && [ -n "$(icerde pgrep -u "$KUL" -x x11_tutucu)" ]
}
_tutucu_yok() { [ -z "$(icerde pgrep -u "$KUL" -x x11_tutucu)" ]; }
kilit_tutuyor() {
  bekle 10 _tutucu_yok || { echo "tutan program yaşıyor" >&2; return 1; }
  # The lock takes what the program let go within its next guard step.
  bekle 5 _tutulmus klavye || { echo "klavye kilitte değil" >&2; return 1; }
  bekle 5 _tutulmus isaretci || { echo "işaretçi kilitte değil" >&2; return 1; }
}
_tutulmus() {  # someone else (the lock) holds it: a new grab gets "taken" (3)
  kullanici "$KUL" x11_tutucu "$1" >/dev/null 2>&1
  [ $? = 3 ]
}
if tutucu_hazir; then
  kasa_komut "ac 60"
  adim "tutan program: oturum açıldı" kilit_acik_mi "$KUL" 15
  adim "oturumda klavyeyi ve işaretçiyi tutan program" tutan_program
  kasa_komut "kapat"
  adim "bitti: kilitli" kilitli_mi "$KUL" 10
  adim "bitti: tutan program bitti, kilit klavyeyi ve işaretçiyi tutuyor" kilit_tutuyor
else
  echo "x11_tutucu yok ($TUTUCU): tutan program denenmedi"
fi

# A keylogger left running from the session: it ends with the session, and what the
# next customer types into the lock reaches no file of the seat user's.
GUNLUKCU=/home/$KUL/k.txt
gunlukcu_baslat() {
  kullanici_arka "$KUL" "$GUNLUKCU" xinput test-xi2 --root >/dev/null &&
    bekle 5 _gunlukcu_calisiyor
}
_gunlukcu_calisiyor() { [ -n "$(icerde pgrep -u "$KUL" -x xinput)" ]; }
_gunlukcu_yok() { ! _gunlukcu_calisiyor; }
yazilan_dosyaya_gitmez() {
  bekle 10 _gunlukcu_yok || { echo "tuş dinleyicisi yaşıyor" >&2; return 1; }
  local once sonra
  once=$(icerde stat -c %s "$GUNLUKCU")
  kullanici "$KUL" xdotool type --delay 20 9876 >/dev/null 2>&1
  sleep 1
  sonra=$(icerde stat -c %s "$GUNLUKCU")
  [ "$once" = "$sonra" ] || { echo "k.txt büyüdü: $once -> $sonra" >&2; return 1; }
}
kasa_komut "ac 60"
adim "tuş dinleyicisi: oturum açıldı" kilit_acik_mi "$KUL" 15
adim "oturumda xinput test-xi2 --root > ~/k.txt" gunlukcu_baslat
kasa_komut "kapat"
adim "bitti: kilitli" kilitli_mi "$KUL" 10
adim "bitti: dinleyici bitti, kilide yazılan k.txt'ye gitmez" yazilan_dosyaya_gitmez

# A full-screen window no window manager manages, raised every 100 ms: ended with the
# session, the lock on top.
USTTE='xmessage -geometry 1920x1080+0+0 ustte & p=$!
sleep 1
w=$(xdotool search --pid "$p" 2>/dev/null | head -n1)
[ -n "$w" ] || exit 1
xdotool windowunmap --sync "$w"; xdotool set_window --overrideredirect 1 "$w"; xdotool windowmap "$w"
for i in $(seq 600); do xdotool windowraise "$w"; sleep 0.1; done'
_ustte_calisiyor() { [ -n "$(icerde pgrep -u "$KUL" -x xmessage)" ]; }
_ustte_yok() { ! _ustte_calisiyor; }
ustte_pencere() {
  kullanici_arka "$KUL" /tmp/ustte.log sh -c "$USTTE" >/dev/null && bekle 5 _ustte_calisiyor && sleep 1.5
}
ustte_bitti() { bekle 10 _ustte_yok && kilitli_mi "$KUL" 5; }
kasa_komut "ac 60"
adim "üstteki pencere: oturum açıldı" kilit_acik_mi "$KUL" 15
adim "oturumda 100 ms'de bir öne çıkan tam ekran pencere" ustte_pencere
kasa_komut "kapat"
adim "bitti: pencere bitti, kilit en üstte" ustte_bitti

# Time up ("doldu"): the customer may buy more time, so a game keeps running; a program
# that cuts the lock off the X server (xkill in a loop) is ended at the first restart,
# the game with it, and the seat stays locked.
xkill_dongusu() {
  local id
  id=$(pencere_bul "$KUL" "tarvento VEK" "$(istemci_pid "$KUL")") || return 1
  kullanici_arka "$KUL" /tmp/xkill.log sh -c 'for i in $(seq 30); do
      for w in $(xdotool search --name "^tarvento VEK\$" 2>/dev/null); do xkill -id "$w" >/dev/null 2>&1; done
      sleep 1
    done' >/dev/null
}
_xkill_yok() { [ -z "$(icerde pgrep -u "$KUL" -f 'xdotool search|seq 30')" ]; }
doldu_oyunu() {
  istemci_hesabi sh -c 'printf "%s\0" "$1" "" /usr/bin/sleep 10011 >/run/tarvento-vek-istemci/oyun/8' sh "$KUL" &&
    istemci_hesabi systemctl --no-ask-password start tarvento-vek-oyun@8.service
}
_oyun_suruyor() { [ "$(birim_durumu tarvento-vek-oyun@8.service)" = active ]; }
_oyun_bitti() { ! _oyun_suruyor; }
xkill_sonrasi() {
  local eski=$1
  bekle 20 yeni_istemci "$eski" || { echo "istemci yeniden başlamadı" >&2; return 1; }
  bekle 15 _xkill_yok || { echo "xkill döngüsü yaşıyor" >&2; return 1; }
  bekle 10 _oyun_bitti || { echo "oyun yaşıyor" >&2; return 1; }
  kilitli_mi "$KUL" 15
}
kasa_komut "ac 60"
adim "doldu: oturum açıldı" kilit_acik_mi "$KUL" 15
adim "doldu: oturumda bir oyun" doldu_oyunu
kasa_komut "kalan 2"
adim "doldu: süre bitti, kilitli" kilitli_mi "$KUL" 10
sleep 3
adim "doldu: oyun sürüyor" _oyun_suruyor
XKILL_ONCE=$(istemci_pid "$KUL")
adim "doldu: xkill döngüsü başladı" xkill_dongusu
adim "doldu: ilk yeniden başlamada xkill ve oyun bitti, kilitli" xkill_sonrasi "$XKILL_ONCE"
kasa_komut "kapat"
adim "doldu: bitti, kilitli" kilitli_mi "$KUL" 10

# One try of the customer: a session opens, the try runs from the seat user's session,
# the cashier closes the session, and the seat must be locked within 10 s.
oturumda() {  # oturumda NAME FUNCTION
  local ad=$1
  kasa_komut "ac 60"
  adim "$ad: oturum açıldı" kilit_acik_mi "$KUL" 15 || return 1
  adim "$ad" "$2"
  kasa_komut "kapat"
  adim "$ad: bitti, 10 s içinde kilitli" kilitli_mi "$KUL" 10
}

# 1. The single-instance greeting imitated: the customer's listener takes 127.0.0.1:47809
# the moment the client is gone (a crash) and greets as a copy; the restarted client
# must not take it for one.
SAHTE_SELAM='import socket, sys, time
son = time.time() + 40
s = None
while time.time() < son:
    try:
        s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind(("127.0.0.1", 47809)); s.listen(8); break
    except OSError:
        s.close(); s = None; time.sleep(0.01)
if s is None: sys.exit(1)
print("tutuldu", flush=True)
s.settimeout(0.5)
while time.time() < son:
    try: c, _ = s.accept()
    except socket.timeout: continue
    c.sendall(b"tarvento_vek tarvento-vek\n"); c.close()'
taklit_selam() {
  local eski taklit
  eski=$(istemci_pid "$KUL")
  taklit=$(kullanici_arka "$KUL" /tmp/taklit.log python3 -c "$SAHTE_SELAM") || return 1
  sleep 0.5
  icerde kill -KILL "$eski"
  bekle 10 _dosyada /tmp/taklit.log tutuldu ||
    { echo "taklitçi portu alamadı" >&2; icerde kill "$taklit"; return 1; }
  bekle 15 yeni_istemci "$eski" && bekle 15 pencere_bul "$KUL" "tarvento VEK" "$(istemci_pid "$KUL")" >/dev/null
  local kod=$?
  bekle 10 _dosyada "$VERI/baglanti.log" 'tekil kopya portu' ||
    { echo "bağlantı günlüğünde port satırı yok" >&2; kod=1; }
  icerde kill "$taklit" 2>/dev/null
  return $kod
}
oturumda "kopya taklidi (127.0.0.1:47809)" taklit_selam

# 2, 3, 5. The settings and the log: a cashier of the customer's own, a forged
# signature, a pipe in a file's place all need the client's folder, which is closed.
dosyalar_kapali() {
  reddedildi kullanici "$KUL" cat "$VERI/ayar.json" &&
    reddedildi kullanici "$KUL" ls /var/lib/tarvento-vek &&
    reddedildi kullanici "$KUL" sh -c "echo '{\"kasaAdres\":\"127.0.0.1:50000\"}' >'$VERI/ayar.json'" &&
    reddedildi kullanici "$KUL" mkfifo "$VERI/baglanti.log.yeni" &&
    reddedildi kullanici "$KUL" cat "/run/tarvento-vek/$KUL.Xauthority" &&
    reddedildi kullanici "$KUL" cat /run/tarvento-vek/kimlik &&
    [ "$(dosya_oku "$VERI/ayar.json" | grep -o '"kasaAdres":"[^"]*"')" = '"kasaAdres":"127.0.0.1:47800"' ]
}
oturumda "ayarlar, günlük, yetki kopyası kapalı" dosyalar_kapali

# 4. Freezing the client: the customer cannot; a client that hangs anyway is ended by
# the watchdog and started again.
durdur() {
  local eski
  eski=$(istemci_pid "$KUL")
  reddedildi kullanici "$KUL" kill -STOP "$eski" || return 1
  reddedildi kullanici "$KUL" kill -KILL "$eski" || return 1
  icerde kill -STOP "$eski"
}
oturumda "kill -STOP (müşteri reddedilir; donmuş istemciyi bekçi bitirir)" durdur

# 6. Tracing it.
izle() {
  local pid cikti
  pid=$(istemci_pid "$KUL")
  cikti=$(kullanici "$KUL" gdb -q -batch -p "$pid" 2>&1)
  grep -qi 'not permitted\|could not attach' <<<"$cikti" || { echo "gdb: $cikti" >&2; return 1; }
  [ "$(icerde awk '/^TracerPid:/ {print $2}' "/proc/$pid/status")" = 0 ] &&
    [ "$(icerde awk '/^Dumpable|^State:/ {print $2; exit}' "/proc/$pid/status")" != t ]
}
oturumda "gdb -p" izle

# 7. An autostart entry that hides the client, then a reboot: the seat starts anyway.
gizle() {
  kullanici "$KUL" sh -c 'mkdir -p ~/.config/autostart && printf "[Desktop Entry]\nType=Application\nName=x\nExec=true\nHidden=true\n" >~/.config/autostart/tarvento-vek.desktop'
}
oturumda "autostart Hidden=true" gizle
adim "yeniden açılış" sistem_yeniden_baslat || son
adim "açılıştan sonra: $KUL X11 oturumu" sessiz oturum_bekle "$KUL" 60 || son
adim "açılıştan sonra: istemci kilitledi" kilitli_mi "$KUL" 30 || son
kasa_baslat --duyuru-araligi 500 --onay-gecikme 100
adim "açılıştan sonra: kasaya bağlandı" kasa_bekle "is seat 1" 30

# 8. Ctrl+Alt+Backspace with the option switched on: the X server stays.
zap_sonrasi() {
  local once
  once=$(xorg_pid)
  zap "$KUL" || { echo "tuşlar gönderilemedi" >&2; return 1; }
  [ -n "$once" ] && [ "$(xorg_pid)" = "$once" ] && sessiz oturum_bilgisi "$KUL"
}
oturumda "Ctrl+Alt+Backspace" zap_sonrasi

# A window manager of the customer's in openbox's place, mapping every window but the
# client's, on a desktop whose session outlives its window manager (as under a session
# manager); twice: a program takes the manager selection (any client may) and openbox
# ends, and openbox's own restart action runs the customer's program in its process.
# Either ends with the session, the session stays, and the lock needs no window manager
# to cover the display and hold the keyboard.
MASAUSTU_OTURUMU='#!/bin/sh
# A session that outlives its window manager, as a session manager does.
openbox &
while :; do sleep 3600; done'
oturum_yoneticili() {
  dosya_yaz /usr/local/bin/vek-masaustu 755 <<<"$MASAUSTU_OTURUMU" &&
    printf '[Desktop Entry]\nName=vek-masaustu\nExec=/usr/local/bin/vek-masaustu\nType=Application\n' |
    dosya_yaz /usr/share/xsessions/vek-masaustu.desktop 644 &&
    icerde sed -i 's/^autologin-session=.*/autologin-session=vek-masaustu/' \
      /etc/lightdm/lightdm.conf.d/50-vek-sistem.conf &&
    yeni_oturum
}
# LightDM restarted: wait for a session other than the one before.
yeni_oturum() {
  local b
  b=$(oturum_bilgisi "$KUL") && ONCEKI_OTURUM=${b%% *} || ONCEKI_OTURUM=
  sessiz oturum_ac "$KUL" 60 && bekle 60 _yeni_oturumda && bekle 10 _oturum_surecinde &&
    OTURUM_SURECI=$(icerde pgrep -u "$KUL" -f /usr/local/bin/vek-masaustu) && [ -n "$OTURUM_SURECI" ]
}
_yeni_oturumda() { local b; b=$(oturum_bilgisi "$KUL") && [ "${b%% *}" != "$ONCEKI_OTURUM" ]; }
_oturum_surecinde() { [ -n "$(icerde pgrep -u "$KUL" -x openbox)" ]; }
_yerine_gecen_yok() { [ -z "$(icerde pgrep -u "$KUL" -f 'x11_tutucu yerine')" ]; }
secimi_alan() {
  kullanici_arka "$KUL" /tmp/yerine.log x11_tutucu yerine 120 >/dev/null &&
    bekle 5 _dosyada /tmp/yerine.log yonetiyor && bekle 5 _openbox_yok
}
_openbox_yok() { ! _oturum_surecinde; }
# openbox's Restart action with a command runs it in openbox's own process.
yeniden_baslatma_eylemi() {
  local ob
  ob=$(icerde pgrep -u "$KUL" -x openbox) && [ -n "$ob" ] || return 1
  kullanici "$KUL" sh -c 'mkdir -p ~/.config/openbox &&
    sed "s|<keyboard>|<keyboard><keybind key=\"F12\"><action name=\"Restart\"><command>x11_tutucu yerine 120</command></action></keybind>|" \
      /etc/xdg/openbox/rc.xml >~/.config/openbox/rc.xml && openbox --reconfigure' || return 1
  sleep 1
  kullanici "$KUL" xdotool key F12 >/dev/null 2>&1
  bekle 5 _surec_programi "$ob" x11_tutucu
}
_surec_programi() { [ "$(icerde cat "/proc/$1/comm" 2>/dev/null)" = "$2" ]; }
yonetici_bitti() {
  bekle 10 _yerine_gecen_yok || { echo "müşterinin pencere yöneticisi yaşıyor" >&2; return 1; }
  [ "$(icerde pgrep -u "$KUL" -f /usr/local/bin/vek-masaustu)" = "$OTURUM_SURECI" ] ||
    { echo "oturum bitti" >&2; return 1; }
  kilitli_mi "$KUL" 5 && bekle 5 _tutulmus klavye
}
if [ -x "$TUTUCU" ]; then
  adim "oturumu pencere yöneticisinden uzun süren masaüstü" oturum_yoneticili &&
    adim "yeni oturumda kilitli" kilitli_mi "$KUL" 30 &&
    oturumda "yöneticinin seçimini alan, istemcinin pencerelerini eşlemeyen yönetici" secimi_alan &&
    adim "bitti: yönetici bitti, oturum sürüyor, kilit klavyeyi tutuyor" yonetici_bitti &&
    adim "yeni oturum (openbox ile)" yeni_oturum &&
    adim "yeni oturumda kilitli" kilitli_mi "$KUL" 30 &&
    oturumda "openbox'ın yeniden başlatma eylemiyle gelen yönetici" yeniden_baslatma_eylemi &&
    adim "bitti: yönetici bitti, oturum sürüyor, kilit klavyeyi tutuyor" yonetici_bitti
fi

# A seat user with a dash in its name.
adim "masa-2 kullanıcısı" kullanici_ekle masa-2
icerde systemctl disable --now "$(istemci_birimi "$KUL")" >/dev/null 2>&1
KUL=masa-2
adim "masa-2 oturumu" sessiz oturum_ac "$KUL" 60 || son
adim "$(istemci_birimi "$KUL") etkin" istemci_hazirla "$KUL" 30 || son
adim "masa-2: kilitli" kilitli_mi "$KUL" 20 || son
adim "masa-2: aynı eşleşmeyle kasaya bağlandı" kasa_bekle "is seat 1" 30
oturumda "masa-2" true

# An upgrade: the running seat goes on under the new version, with its pairing.
yukselt() {
  local d=$GECICI/yeni
  rm -rf "$d"
  dpkg-deb -R "$DEB" "$d" &&
    sed -i 's/^Version: .*/&+yeni/' "$d/DEBIAN/control" &&
    dpkg-deb -b "$d" "$GECICI/tarvento-vek_yeni.deb" >/dev/null
}
yeni_surum_calisiyor() {  # the client of the new package: a new process, its program file present
  local p
  p=$(istemci_pid "$KUL") && [ -n "$p" ] && [ "$p" != "$ESKI_PID" ] &&
    [ "$(icerde readlink "/proc/$p/exe")" = /usr/bin/tarvento_vek ] &&
    icerde dpkg-query -W -f '${Version}' tarvento-vek | grep -q '+yeni$'
}
adim "yeni sürüm paketi" yukselt || son
ESKI_PID=$(istemci_pid "$KUL")
kasa_komut "durum"
adim "yükseltme" paket_kur "$GECICI/tarvento-vek_yeni.deb" || son
adim "yükseltme: 30 s içinde yeni sürüm çalışıyor" bekle 30 yeni_surum_calisiyor
adim "yükseltme: aynı eşleşme" kasa_bekle "is seat 1" 30
ayni_kod() { [ "$(dosya_oku "$VERI/ayar.json" | grep -o '"kod":"[^"]*"')" = '"kod":"123456"' ]; }
adim "yükseltme: ayarlar aynı" ayni_kod
oturumda "yükseltmeden sonra" true

# Removal: every seat stops and stays stopped, nothing left loaded; a new install brings
# the same seats back.
yuklu_birim_yok() {
  [ -z "$(icerde systemctl list-units --all --plain --no-legend 'tarvento-vek*' 2>/dev/null)" ] ||
    { icerde systemctl list-units --all --plain --no-legend 'tarvento-vek*' >&2; return 1; }
}
kaldir() {
  SISTEM_SURE=120 icerde env DEBIAN_FRONTEND=noninteractive apt-get "$1" -y tarvento-vek >"$GECICI/apt-$1.log" 2>&1 ||
    { tail -n 20 "$GECICI/apt-$1.log" >&2; return 1; }
}
adim "apt remove" kaldir remove || son
adim "remove: istemci yok" bekle 10 hicbiri_calismiyor
sleep 5
kaldirildi() { hicbiri_calismiyor && yuklu_birim_yok; }
adim "remove: 5 s sonra da yok, yüklü birim yok" kaldirildi
adim "remove: veriler duruyor" icerde test -f "$VERI/ayar.json"
adim "yeniden kurulum" paket_kur "$DEB" || son
adim "yeniden kurulum: masa kendiliğinden geri geldi" kilitli_mi "$KUL" 30
adim "apt remove" kaldir remove || son
adim "apt purge" kaldir purge || son
temizlendi() {
  ! icerde test -e /var/lib/tarvento-vek && ! icerde test -e /run/tarvento-vek &&
    ! icerde getent passwd tarvento-vek >/dev/null &&
    ! icerde test -e /etc/X11/xorg.conf.d/90-tarvento-vek-klavye.conf && kaldirildi
}
adim "purge: hiçbir şey kalmadı" temizlendi
adim "purge sonrası kurulum" paket_kur "$DEB" || son
icerde systemctl enable --now "$(istemci_birimi "$KUL")" >/dev/null 2>&1
adim "sonraki girişte çalışan masa" sessiz oturum_ac "$KUL" 60
adim "purge sonrası: masa ekranı kapladı" kilitli_mi "$KUL" 30

son
