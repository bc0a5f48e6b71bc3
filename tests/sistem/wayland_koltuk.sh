#!/usr/bin/env bash
# A Wayland seat on a real Debian 13 system: the package installed with apt into a booted
# container where the seat user masa1 is logged in by the system on sway (headless, two
# outputs), a logind session of type wayland as a display manager makes one. The client
# runs under its own account and reaches the compositor only through the root step's
# access-list entries; it locks the session with the compositor's lock, a session opened
# from the cashier gives the customer's terminal the keyboard, the end locks again, and
# after kill -9 the outputs stay covered until systemd's restart locks again.
# VEK_SISTEM_DEB: the Debian 13 package (hazir_paket.sh --betik wayland_koltuk.sh DIR
# finds it). VEK_SISTEM_ONBELLEK: where the roots are kept.
set -u
DEB=${VEK_SISTEM_DEB:?paket (VEK_SISTEM_DEB)}
ONBELLEK=${VEK_SISTEM_ONBELLEK:-/var/cache/tarvento-vek-sistem}
BURASI=$(cd "$(dirname "$0")" && pwd)
KUL=masa1

source "$BURASI/sistem.sh"
sistem_gerekenler
adim_ayrintisi() {
  birim_ayrintisi
  icerde tail -n 20 "$VERI/baglanti.log"
}
son() {
  [ "$HATA" = 0 ] && echo "sistem (Wayland): tamam" || echo "sistem (Wayland): HATA"
  exit "$HATA"
}
trap 'sistem_kapat' EXIT
VERI=/var/lib/tarvento-vek/$VEK_KIMLIK/tarvento_vek

echo "paket: $DEB ($(date -r "$DEB" '+%F %T'))"
kok_hazirla() {
  KOK=$(VEK_SISTEM_EK="sway foot grim wtype ${VEK_SISTEM_EK:-}" bash "$BURASI/kok.sh" trixie "$ONBELLEK" "$DEB" |
    tail -n1) && [ -d "$KOK" ]
}
adim "kök (trixie, sway)" kok_hazirla || son
adim "açılış" sistem_baslat "$KOK" || son

# The root's display manager logs the seat user in on X11: this seat has none.
adim "X11 girişi kapalı" icerde systemctl disable --now lightdm.service || son
UID_KUL=$(icerde id -u "$KUL")
CALISMA=/run/user/$UID_KUL
# A salon's compositor, for every user: no bindings at all, the Turkish layout, two outputs.
sway_ayari() {
  dosya_yaz /etc/sway/config 644 <<'KONF'
output HEADLESS-1 resolution 1024x768 position 0,0
output HEADLESS-2 resolution 1024x768 position 1024,0
output * background #000000 solid_color
input * xkb_layout tr
default_border none
xwayland disable
KONF
}
adim "sway ayarı (/etc/sway/config)" sway_ayari || son
# Logged in by the system, as a display manager does: a PAM session of type wayland.
wayland_girisi() {
  icerde systemd-run -q --unit=vek-wayland-oturumu --uid="$KUL" -p PAMName=login \
    -p Environment=XDG_SESSION_TYPE=wayland \
    -p Environment="WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=2 WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1" \
    -p StandardOutput=file:/run/vek-sway.log -p StandardError=file:/run/vek-sway.log \
    /usr/bin/sway || return 1
  bekle 30 _wayland_oturumu
}
_wayland_oturumu() {
  local id
  id=$(icerde loginctl show-user "$KUL" -p Display --value 2>/dev/null) && [ -n "$id" ] &&
    [ "$(icerde loginctl show-session "$id" -p Type --value)" = wayland ] &&
    icerde sh -c "ls $CALISMA/wayland-[0-9]* >/dev/null 2>&1 && ls $CALISMA/sway-ipc.*.sock >/dev/null 2>&1"
}
adim "otomatik giriş: $KUL Wayland oturumu (sway)" wayland_girisi || son

# As the seat user, in that session: its display, its compositor's commands.
wl() {
  local soket ipc
  soket=$(icerde sh -c "cd $CALISMA && ls -d wayland-[0-9]* | grep -v lock | head -n1")
  ipc=$(icerde sh -c "ls $CALISMA/sway-ipc.*.sock | head -n1")
  icerde env -i PATH="$SISTEM_YOL" HOME="/home/$KUL" LANG=C.UTF-8 XDG_RUNTIME_DIR="$CALISMA" \
    WAYLAND_DISPLAY="$soket" SWAYSOCK="$ipc" setpriv --reuid="$KUL" --regid="$KUL" --init-groups -- "$@"
}
# The colour at the centre of one output.
renk() {  # renk OUTPUT
  wl grim -t ppm -o "$1" - 2>/dev/null | python3 -c '
import sys
v = sys.stdin.buffer.read()
p = v.split(maxsplit=4)
w, h = int(p[1]), int(p[2])
i = (h // 2 * w + w // 2) * 3
print(p[4][i], p[4][i + 1], p[4][i + 2])'
}
# The customer's full-screen terminal on the first output, writing what it is typed.
YAZILAN=/var/tmp/vek-yazilan.txt
terminal_ac() {
  wl swaymsg focus output HEADLESS-1 >/dev/null
  icerde systemd-run -q --unit=vek-terminal --uid="$KUL" \
    -E XDG_RUNTIME_DIR="$CALISMA" -E WAYLAND_DISPLAY="$(icerde sh -c "cd $CALISMA && ls -d wayland-[0-9]* | grep -v lock | head -n1")" \
    /usr/bin/foot -e sh -c "cat >$YAZILAN" || return 1
  bekle 10 _foot_acik || return 1
  wl swaymsg fullscreen enable >/dev/null
}
_foot_acik() { wl swaymsg -t get_tree 2>/dev/null | grep -q '"app_id": "foot"'; }
# wtype drops the first key of each call: padded with a key that does nothing.
yaz() { wl wtype -k Shift_L "$1" -k Return >/dev/null 2>&1; }
_yazildi() { icerde grep -qF -- "$1" "$YAZILAN" 2>/dev/null; }
yazilmadi() {  # yazilmadi WORD: typed, and the terminal did not get it
  yaz "$1"
  sleep 1
  ! _yazildi "$1"
}
yazildi() { yaz "$1" && bekle 5 _yazildi "$1"; }
adim "müşterinin tam ekran terminali" terminal_ac || son
TERMINAL=$(renk HEADLESS-1)
adim "kilitsiz: terminal yazılanı alır" yazildi kilitsiz || son
_kapli() { [ "$(renk HEADLESS-1)" != "$TERMINAL" ] && [ "$(renk HEADLESS-2)" != "0 0 0" ]; }
_acik() { [ "$(renk HEADLESS-1)" = "$TERMINAL" ]; }

adim "eski sürümün ayar dosyası" ayar_yaz "$KUL" '{"kasaAdres":"127.0.0.1:47800","kod":"123456","pc":true,"salon":"Demo Salon"}' || son
adim "apt install ./$(basename "$DEB")" paket_kur "$DEB" || son
adim "kasa-sim" kasa_baslat --duyuru-araligi 500 --onay-gecikme 100 || son
adim "$(istemci_birimi "$KUL") etkin" istemci_hazirla "$KUL" 60 || son
_kendi_hesabinda() {
  local pid
  pid=$(istemci_pid "$KUL") || return 1
  [ "$(icerde ps -o user= -p "$pid")" = tarvento-vek ] &&
    icerde sh -c "tr '\\0' '\\n' </proc/$pid/environ" | grep -qx "WAYLAND_DISPLAY=$CALISMA/wayland-[0-9]*"
}
adim "istemci kendi hesabında, bileşik sunucunun soketiyle" _kendi_hesabinda
adim "kasaya bağlandı" kasa_bekle "is seat 1" 30 || son
_gunlukte() { icerde grep -qF -- "$1" "$VERI/baglanti.log" 2>/dev/null; }
adim "günlükte: oturum kilidi ve üst katman" bekle 10 _gunlukte "Wayland: oturum kilidi ve üst katman var"
adim "kilit iki çıkışı da kaplar" bekle 10 _kapli
adim "kilitliyken terminal yazılanı almaz" yazilmadi kilitte
# The seat user can neither signal nor trace the client.
sinyal_yok() { ! wl kill -STOP "$(istemci_pid "$KUL")" 2>/dev/null; }
adim "masa kullanıcısı istemciye sinyal gönderemez" sinyal_yok
kasa_komut "ac 60"
adim "oturum: kilit kalkar, terminal ekranda" bekle 10 _acik
adim "oturumda terminal yazılanı alır" yazildi oturumda
kasa_komut "kapat"
adim "süre bitti: 3 s içinde kilitli" bekle 3 _kapli
adim "süre bitince terminal yazılanı almaz" yazilmadi bitince

# kill -9: the compositor keeps every output covered; systemd starts the client again
# and it locks again.
eski=$(istemci_pid "$KUL")
icerde kill -KILL "$eski"
sleep 1
adim "istemci ölünce çıkışlar kapalı kalır" _kapli
adim "istemci ölünce terminal yazılanı almaz" yazilmadi olunce
_yeni_istemci() { local p; p=$(istemci_pid "$KUL") && [ "$p" != "$eski" ]; }
adim "systemd istemciyi yeniden başlattı" bekle 15 _yeni_istemci
_ikinci_selam() { [ "$(kasa_gunlugu | grep -c 'is seat 1')" -ge 2 ]; }
adim "yeniden başlayan istemci kasaya bağlandı" bekle 20 _ikinci_selam
adim "yeniden başlayan istemci kilitler" bekle 5 _kapli
kasa_komut "ac 60"
_oturum_sonra() { bekle 10 _acik && yazildi sonra; }
adim "yeniden başlayan istemcide oturum: terminal yazılanı alır" _oturum_sonra

son
