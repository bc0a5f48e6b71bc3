#!/usr/bin/env bash
# The lock under a real window manager (openbox) on Xvfb, driven by the demo cashier.
# The window manager's keys are bound here, so it is known what they would do: Alt+Tab
# switches windows, Ctrl+Alt+Right switches desktops, Super+E runs a command that
# appends to a file. While locked none of them acts and no key reaches the "game"
# (xev), yet the lock's own member fields and the staff dialog take typing; the
# window is on every desktop, also after a desktop is added and after the window
# manager restarts. In the mini counter the keys belong to the game and the window
# manager again; when the lock comes back, so does the block.
# The seat is a racing rig: three monitors side by side (one wide screen split into
# monitors), the primary in the middle. Locked, every monitor is under a window of
# the client; in a session only the panel is left, on the primary. Monitors removed,
# added and a new primary chosen at run time are followed, and a cover moved or
# unmapped by another program comes back. Another program cannot
# take the pointer while locked, and the lock's own tabs still answer clicks.
# In a session a focused full-screen "game" keeps the focus and the keys, yet the
# panel and the mini counter stay in sight above it (their pixels on the screen), as
# do a cashier message and the warning before the end; the time-up lock covers it,
# and a game that holds the keyboard and the pointer then is told of as fighting it.
# The lock is no window of the window manager's: it takes the focus itself, and
# another program's window mapped over it is under it again at once.
set -u
ISTEMCI=$1
KASA_SIM=$2
TUTUCU=$3  # tries another program's keyboard or pointer grab
cd "$(dirname "$0")"
source ./xvfb.sh
source ./kasa_sim.sh
# No X tool may hang the test: a display that stops answering, or a wait that never
# comes true, becomes a failure that says where it stood.
for arac in xdotool xprop xwininfo import xrandr; do
  eval "$arac() { timeout 10 $(type -P "$arac") \"\$@\"; }"
  export -f "${arac?}"
done
xvfb_baslat 5760x1080x24 || exit 1
# The monitor that takes the screen's output replaces the output's own whole-screen one.
monitor() {  # monitor NAME X [output]; a NAME starting with * is the primary
  xrandr --setmonitor "$1" "1920/508x1080/286+$2+0" "${3:-none}"
}
monitor sol 0 screen && monitor '*orta' 1920 && monitor sag 3840 || {
  echo "HATA: monitörler kurulamadı"
  exit 1
}
KILIT="1920 0 1920 1080"  # the primary monitor

HATA=0
hata() { echo "HATA: $*"; HATA=1; }


# Waits (at most $1 seconds) until the command in the other arguments succeeds.
kosul_bekle() {
  local son=$((SECONDS + $1))
  shift
  while [ $SECONDS -le $son ]; do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

demo_ev
IZLEME=$(mktemp)
exec {IZ_FD}>"$IZLEME"
BASH_XTRACEFD=$IZ_FD
PS4='+ ${SECONDS}s ${LINENO}: '
set -x
(
  sleep "${BEKCI_SURE:-150}" </dev/null >/dev/null 2>&1 &
  uyku=$!
  trap 'kill $uyku 2>/dev/null; exit 0' TERM
  wait "$uyku"
  echo "HATA: test ${BEKCI_SURE:-150} s içinde bitmedi; son adımlar:"
  tail -n 25 "$IZLEME"
  echo "--- istemci:"
  grep -E '^\[(kesu|vek)\]' "$HOME/istemci.log" 2>/dev/null | tail -20
  kill -TERM $$
) >&2 &
BASLATILANLAR+=("$!")
WM=$HOME/wm
mkdir -p "$WM"
IZ=$WM/calistirildi  # one line per run of the Execute binding
cat > "$WM/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <desktops><number>2</number></desktops>
  <keyboard>
    <keybind key="A-Tab"><action name="NextWindow"><dialog>no</dialog></action></keybind>
    <keybind key="C-A-Right">
      <action name="GoToDesktop"><to>right</to><wrap>no</wrap></action>
    </keybind>
    <keybind key="W-e">
      <action name="Execute"><command>sh -c 'echo x &gt;&gt; $IZ'</command></action>
    </keybind>
  </keyboard>
  <applications>
    <application title="tamoyun"><fullscreen>yes</fullscreen><focus>yes</focus></application>
  </applications>
</openbox_config>
EOF

WM_PID=""
wm_hazir() {
  local kontrol
  kontrol=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/{print $NF}')
  [ -n "$kontrol" ] && xprop -id "$kontrol" _NET_WM_NAME >/dev/null 2>&1
}
wm_baslat() {
  openbox --sm-disable --config-file "$WM/rc.xml" >>"$WM/gunluk" 2>&1 &
  WM_PID=$!
  BASLATILANLAR+=("$WM_PID")
  kosul_bekle 10 wm_hazir || return 1
  # The first synthetic key switches the server's keyboard device, and the window
  # manager re-reads its bindings then; a key sent meanwhile would slip past it.
  xdotool key shift
  sleep 0.5
}
wm_durdur() {
  kill "$WM_PID"
  # A window manager that ignores the request must not hold the test.
  (sleep 5 && kill -9 "$WM_PID" 2>/dev/null) &
  wait "$WM_PID" 2>/dev/null
  kosul_bekle 5 bash -c '! kill -0 '"$WM_PID"' 2>/dev/null'
}

calistirma_sayisi() { [ -f "$IZ" ] && wc -l < "$IZ" || echo 0; }
masaustu() { xdotool get_desktop; }
etkin() { xdotool getactivewindow 2>/dev/null; }
etkin_mi() { [ "$(etkin)" = "$1" ]; }
# The lock is no window of the window manager's: it holds the X server's input focus
# itself, and the window manager's active window stays whatever it was.
odak() { xdotool getwindowfocus -f 2>/dev/null; }
odakta_mi() { [ "$(odak)" = "$1" ]; }
# Is the point under a window of the client (a cover, or the lock in its frame)?
istemcide_mi() {  # istemcide_mi X Y
  local w
  xdotool mousemove "$1" "$2"
  w=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [ -n "$w" ] || return 1
  xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $ISTEMCI_PID\$" && return 0
  # The window manager's frame around the lock (the root window holds every window).
  [ "$(printf '0x%x' "$w")" != "$(xwininfo -root | awk '/Window id:/{print $4}')" ] &&
    xwininfo -tree -id "$w" 2>/dev/null | grep -q "$(printf '0x%x' "$id") "
}
hepsi_ortulu() { istemcide_mi 960 540 && istemcide_mi 2880 540 && istemcide_mi 4800 540; }
# For a failure: what is under each monitor's centre, and whether it is covered 3 s later.
ortu_durumu() {
  local x w
  for x in 960 2880 4800; do
    xdotool mousemove "$x" 540
    w=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    printf '%s: %s "%s" pid %s; ' "$x" "$w" "$(xdotool getwindowname "$w" 2>/dev/null)" \
      "$(xprop -id "$w" _NET_WM_PID 2>/dev/null | awk '/=/{print $NF}')"
  done
  echo "örtü: $(ortu_sayisi), 3 s sonra $(kosul_bekle 3 hepsi_ortulu && echo örtülü || echo açık)"
}
yanlar_bos() { ! istemcide_mi 960 540 && ! istemcide_mi 4800 540; }
ortu_sayisi() { xdotool search --onlyvisible --name '^tarvento VEK örtü$' 2>/dev/null | wc -l; }
# Another program's grab: 3 is "someone else holds it".
tutulamaz() { "$TUTUCU" "$1" >/dev/null; [ $? = 3 ]; }
# The lock's tab row, as pixels.
sekmeler() { import -window root -crop 560x56+3058+284 +repage png:- 2>/dev/null | md5sum; }
sekmeler_degisti() { [ "$(sekmeler)" != "$SEKME0" ]; }
gorunur_mu() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
her_masaustunde_mi() {
  xprop -id "$1" _NET_WM_DESKTOP 2>/dev/null | grep -q '= 4294967295$'
}
# The window is shown on each desktop in turn (what a desktop switch really leaves).
her_masaustunde_gorunur() {
  local id=$1 n d
  n=$(xdotool get_num_desktops)
  for d in $(seq 0 $((n - 1))); do
    xdotool set_desktop "$d"
    kosul_bekle 3 bash -c "[ \"\$(xdotool get_desktop)\" = $d ]" || return 1
    kosul_bekle 3 gorunur_mu "$id" || { echo "masaüstü $d: görünmüyor"; return 1; }
  done
  xdotool set_desktop 0
}
oyun_tuslari() { grep -c '^KeyPress' "$OYUN_IZ"; }
# What the screen shows in a rectangle (X Y W H): a colour's share, and a fingerprint.
bolge() { import -window root -crop "${3}x${4}+${1}+${2}" +repage png:- 2>/dev/null; }
renk_payi() {  # renk_payi COLOUR X Y W H
  local r=$1
  shift
  bolge "$@" | convert - -fuzz 6% -fill black +opaque "$r" -fill white -opaque "$r" \
    -format '%[fx:mean]' info:
}
renk_var() { awk -v p="$(renk_payi "$@")" 'BEGIN { exit !(p > 0.001) }'; }
iz() { bolge "$@" | md5sum; }
# The client's counter is drawn there: its dark bar colour (the game is white), and
# its clock moves.
sayac_gorunur() {  # sayac_gorunur X Y W H
  local b0
  renk_var "#1B2333" "$@" || return 1
  b0=$(iz "$@")
  kosul_bekle 3 bash -c '[ "$(import -window root -crop "$3x$4+$1+$2" +repage png:- 2>/dev/null | md5sum)" != "$5" ]' \
    _ "$@" "$b0"
}
tam_etkin() { etkin_mi "$tam"; }
tam_tuslar() { grep -c '^KeyPress' "$TAM_IZ"; }
# The full-screen game gets a typed key.
tam_tus_alir() {  # tam_tus_alir WHEN
  local t0
  t0=$(tam_tuslar)
  xdotool key b
  kosul_bekle 3 bash -c "[ \$(grep -c '^KeyPress' '$TAM_IZ') -gt $t0 ]" ||
    hata "$1: tam ekran oyun tuş almadı"
}
PANEL="3476 16 348 1048"
MINI="3520 0 320 92"
OTURUM="3476 0 364 1064"  # the panel and the mini counter
ROZET="3493 420 150 55"   # the panel's "write to the cashier" button, with its badge
kilit_satirlari() { grep -c '^\[kesu\] tuşlar kilit penceresinde' "$ISTEMCI_IZ"; }

wm_baslat || { hata "openbox açılmadı: $(cat "$WM/gunluk")"; exit 1; }

# BILESIK=picom: a compositing manager draws the screen (the client's windows included).
if [ "${BILESIK:-}" = picom ]; then
  picom --backend xrender --no-fading-openclose >"$WM/bilesik" 2>&1 &
  BILESIK_PID=$!
  BASLATILANLAR+=("$BILESIK_PID")
  sleep 1
  kill -0 "$BILESIK_PID" || { hata "picom açılmadı: $(tail -5 "$WM/bilesik")"; exit 1; }
fi

# The "game": a small window that logs every key it gets.
OYUN_IZ=$HOME/oyun.log
stdbuf -oL xev -name oyun -geometry 300x200+100+400 -event keyboard >"$OYUN_IZ" 2>&1 &
BASLATILANLAR+=("$!")
oyun=$(pencere_bekle oyun 10) || { hata "oyun penceresi görünmedi"; exit 1; }

kasa_baslat "$KASA_SIM" --duyuru-araligi 200 --onay-gecikme -1
kasa_bekle "ws://127.0.0.1:47800/kesu" || hata "kasa açılmadı"
ISTEMCI_IZ=$HOME/istemci.log
"$ISTEMCI" 2>"$ISTEMCI_IZ" &
ISTEMCI_PID=$!
BASLATILANLAR+=("$ISTEMCI_PID")
id=$(pencere_bekle "tarvento VEK" 15) || { hata "pencere görünmedi"; exit 1; }
kasa_bekle "is seat 1" 10 || hata "istemci kasaya bağlanmadı"
geometri_bekle "$id" "$KILIT" 5 || hata "kilit birincil monitörü kaplamıyor: $(geometri "$id")"
kosul_bekle 3 hepsi_ortulu || hata "kilitliyken açık monitör var: $(ortu_durumu)"
kosul_bekle 5 bash -c "grep -q '^\[kesu\] tuşlar kilit penceresinde' '$ISTEMCI_IZ'" ||
  hata "klavye tutulmadı: $(grep kesu "$ISTEMCI_IZ")"
kosul_bekle 5 odakta_mi "$id" || hata "kilit odakta değil: $(odak)"

# --- Locked: the window manager's keys do nothing, the game gets no key.
kilitli_tuslar() {  # kilitli_tuslar WHEN
  local o0 d0 c0 casus casus_pid
  # Focus handed to the game by another program: the keys still come to the lock.
  o0=$(oyun_tuslari)
  xdotool windowfocus "$oyun" 2>/dev/null
  xdotool key F9
  kosul_bekle 3 odakta_mi "$id" || hata "$1: kilit odakta değil: $(odak)"
  # Every change of the active window is recorded while the window manager's keys go out.
  d0=$(masaustu)
  c0=$(calistirma_sayisi)
  casus=$(mktemp)
  xprop -root -spy _NET_ACTIVE_WINDOW >"$casus" 2>/dev/null &
  casus_pid=$!
  BASLATILANLAR+=("$casus_pid")
  sleep 0.3
  xdotool key super+e
  xdotool key alt+Tab
  xdotool key ctrl+alt+Right
  sleep 1
  kill "$casus_pid"
  [ "$(oyun_tuslari)" = "$o0" ] || hata "$1: oyun tuş aldı: $(grep -A2 KeyPress "$OYUN_IZ" | tail -3)"
  [ "$(calistirma_sayisi)" = "$c0" ] || hata "$1: Super+E komutu çalıştı"
  [ "$(masaustu)" = "$d0" ] || hata "$1: masaüstü değişti ($d0 -> $(masaustu))"
  if [ "$(grep 'window id' "$casus" | sort -u | wc -l)" -gt 1 ]; then
    hata "$1: etkin pencere değişti: $(sort -u "$casus" | tr '\n' ' ')"
  fi
  odakta_mi "$id" || hata "$1: kilit odakta değil: $(odak)"
}
kilitli_tuslar "kilitli"

# A full-screen window another program maps over the lock is under it again at once.
if ms=$("$TUTUCU" ustte "$id"); then
  echo "üstüne açılan tam ekran pencerenin eşlenmesinden kilidin yeniden üstte olmasına: $ms ms"
else
  hata "üstüne açılan pencere 1 s içinde kilidin altına inmedi ($ms)"
fi

# Typing into the lock's member fields reaches the cashier; keys another program sends
# there (XSendEvent) do not.
# (The blocked keys above went to the lock itself, so the fields are emptied first.)
xdotool mousemove 3336 444 click 1
xdotool key ctrl+a BackSpace
"$TUTUCU" gonder "$id" 55 || hata "tuşlar gönderilemedi"
xdotool type --delay 30 "987654"
xdotool mousemove 3336 568 click 1
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "4321"
xdotool key Return
kasa_bekle '"tip":"uyeGiris","uyeNo":"987654","sifre":"4321"' 5 ||
  hata "üye girişi kasaya ulaşmadı: $(grep uyeGiris "$KASA_GUNLUK")"

# --- The pointer: another program cannot take it, and the lock's tabs still switch.
tutulamaz isaretci || hata "kilitliyken başka program işaretçiyi tuttu"
grep -q '^\[kesu\] işaretçi kilit penceresinde' "$ISTEMCI_IZ" || hata "işaretçi tutulmadı"
xdotool mousemove 2880 900
sleep 0.3
SEKME0=$(sekmeler)
xdotool mousemove 3483 312 click 1 mousemove 2880 900
kosul_bekle 3 sekmeler_degisti || hata "'Süre iste' sekmesi tıklamayla açılmadı"
SEKME0=$(sekmeler)
xdotool mousemove 3193 312 click 1 mousemove 2880 900
kosul_bekle 3 sekmeler_degisti || hata "'Üye girişi' sekmesine dönülmedi"

# The staff dialog is a window of its own; it takes typing while the lock holds the keys.
xdotool mousemove 3760 1018 click 1
if pencere_bekle "Yetkili girişi" 5 >/dev/null; then
  sleep 0.5
  xdotool type --delay 30 "0000"
  xdotool key Return
  kasa_bekle '"tip":"yetkili"' 5 || hata "yetkili kodu kasaya ulaşmadı"
  sleep 0.5
  xdotool key Escape
  kosul_bekle 5 bash -c '! xdotool search --onlyvisible --name "^Yetkili girişi$" >/dev/null' ||
    hata "yetkili penceresi kapanmadı"
else
  hata "yetkili penceresi açılmadı"
fi

# --- A popup's close must not open a gap: the staff field's menu, Escape, then at once
# the window manager's keys. The keyboard is the client's at every probe.
xdotool mousemove 3760 1018 click 1
if dlg=$(pencere_bekle "Yetkili girişi" 5); then
  sleep 0.5
  c0=$(calistirma_sayisi)
  d0=$(masaustu)
  xdotool mousemove --window "$dlg" 210 154 click 3
  tutulamaz klavye || hata "alanın menüsü açıkken klavye boşta"
  xdotool key Escape super+e alt+Tab ctrl+alt+Right
  tutulamaz klavye || hata "Escape ve pencere yöneticisi tuşlarından sonra klavye boşta"
  sleep 1
  tutulamaz klavye || hata "bir saniye sonra klavye boşta"
  [ "$(calistirma_sayisi)" = "$c0" ] || hata "menüden sonra Super+E komutu çalıştı"
  [ "$(masaustu)" = "$d0" ] || hata "menüden sonra masaüstü değişti"
  xdotool search --onlyvisible --name "^Yetkili girişi$" >/dev/null && xdotool key Escape
  kosul_bekle 5 bash -c '! xdotool search --onlyvisible --name "^Yetkili girişi$" >/dev/null' ||
    hata "yetkili penceresi kapanmadı"
else
  hata "yetkili penceresi ikinci kez açılmadı"
fi
kosul_bekle 3 odakta_mi "$id" || hata "yetkili penceresinden sonra kilit odakta değil: $(odak)"

# --- Monitors change while locked: one removed and added back, then a new primary.
xrandr --delmonitor sag
kosul_bekle 3 bash -c '[ "$(xdotool search --onlyvisible --name "^tarvento VEK örtü$" | wc -l)" = 1 ]' ||
  hata "kaldırılan monitörde örtü kaldı (örtü: $(ortu_sayisi))"
monitor sag 3840
kosul_bekle 3 hepsi_ortulu || hata "eklenen monitör örtülmedi: $(ortu_durumu)"
xrandr --delmonitor sag
monitor '*sag' 3840
geometri_bekle "$id" "3840 0 1920 1080" 3 || hata "kilit yeni birincile geçmedi: $(geometri "$id")"
kosul_bekle 3 hepsi_ortulu || hata "birincil değişince açık monitör var: $(ortu_durumu)"
xrandr --delmonitor orta
monitor '*orta' 1920
geometri_bekle "$id" "$KILIT" 3 || hata "kilit ortaya dönmedi: $(geometri "$id")"
kosul_bekle 3 hepsi_ortulu || hata "birincil geri gelince açık monitör var: $(ortu_durumu)"
[ "$(ortu_sayisi)" = 2 ] || hata "örtü sayısı $(ortu_sayisi), 2 olmalı"

# --- A cover moved or unmapped by another program is back within the guard's second;
# the game raised on that monitor stays under it.
sol=$(for o in $(xdotool search --name '^tarvento VEK örtü$'); do
  [ "$(geometri "$o")" = "0 0 1920 1080" ] && echo "$o"
done | head -n1)
if [ -n "$sol" ]; then
  xdotool windowmove "$sol" 100 100
  geometri_bekle "$sol" "0 0 1920 1080" 2 || hata "taşınan örtü yerine dönmedi: $(geometri "$sol")"
  xdotool windowunmap "$sol"
  kosul_bekle 2 gorunur_mu "$sol" || hata "gizlenen örtü geri gelmedi"
  xdotool windowraise "$oyun"
  kosul_bekle 2 istemcide_mi 250 500 || hata "oyun sol monitörün örtüsünün üstünde"
  # Destroyed outright (not a close request): a new cover in its place.
  xdotool windowclose "$sol"
  kosul_bekle 3 hepsi_ortulu || hata "yok edilen örtünün yerine yenisi gelmedi: $(ortu_durumu)"
else
  hata "sol monitörün örtüsü yok"
fi

# --- Every desktop: also after a desktop is added and after the window manager restarts.
her_masaustunde_mi "$id" || hata "kilit her masaüstünde değil: $(xprop -id "$id" _NET_WM_DESKTOP)"
her_masaustunde_gorunur "$id" || hata "kilit bir masaüstünde görünmüyor"
xdotool set_num_desktops 3
kosul_bekle 3 bash -c '[ "$(xdotool get_num_desktops)" = 3 ]' || hata "masaüstü eklenmedi"
her_masaustunde_mi "$id" || hata "masaüstü eklenince: $(xprop -id "$id" _NET_WM_DESKTOP)"
her_masaustunde_gorunur "$id" || hata "masaüstü eklenince kilit bir masaüstünde görünmüyor"

wm_durdur
wm_baslat || hata "openbox yeniden açılmadı: $(tail -5 "$WM/gunluk")"
kosul_bekle 5 gorunur_mu "$id" || hata "yeniden başlayan openbox sonrası kilit görünmüyor"
kosul_bekle 3 her_masaustunde_mi "$id" ||
  hata "yeniden başlayan openbox sonrası: $(xprop -id "$id" _NET_WM_DESKTOP)"
her_masaustunde_gorunur "$id" || hata "yeniden başlayan openbox sonrası bir masaüstünde görünmüyor"
# The grab ended while the window was re-parented; the guard's next step takes it back.
sleep 2
kilitli_tuslar "openbox yeniden başlayınca"

# --- Session: the panel, collapsed to the mini counter by its own button.
kasa_komut "ac 60"
geometri_bekle "$id" "$PANEL" 5 || hata "yan panel yerinde değil: $(geometri "$id")"
kosul_bekle 3 yanlar_bos || hata "oturumda yan monitörler örtülü (örtü: $(ortu_sayisi))"
tutulamaz isaretci && hata "oturumda işaretçi hâlâ tutuluyor"

# A full-screen game opens and takes the focus; the panel stays in sight above it.
TAM_IZ=$HOME/tamoyun.log
stdbuf -oL xev -name tamoyun -geometry 400x300+2200+300 -event keyboard >"$TAM_IZ" 2>&1 &
BASLATILANLAR+=("$!")
tam=$(pencere_bekle tamoyun 10) || { hata "tam ekran oyun görünmedi"; exit 1; }
kosul_bekle 5 bash -c 'xprop -id '"$tam"' _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN' ||
  hata "oyun tam ekran değil: $(xprop -id "$tam" _NET_WM_STATE)"
kosul_bekle 5 tam_etkin || hata "tam ekran oyun etkin değil: $(etkin)"
sleep 0.5
kosul_bekle 3 sayac_gorunur $PANEL || hata "panel tam ekran oyunun altında kaldı"
tam_etkin || hata "panel oyundan odağı aldı: $(etkin)"
ROZET0=$(iz $ROZET)
tam_tus_alir "panel açıkken"

# The panel's own button still answers, and the game keeps the focus.
xdotool mousemove --window "$id" 318 35 click 1
geometri_bekle "$id" "$MINI" 5 || hata "mini sayaç yerinde değil: $(geometri "$id")"
kosul_bekle 3 sayac_gorunur $MINI || hata "mini sayaç tam ekran oyunun altında kaldı"
tam_etkin || hata "tıklama oyundan odağı aldı: $(etkin)"
tam_tus_alir "mini sayaçta"
# Dragged by its bar, though no window manager moves it.
xdotool mousemove --window "$id" 100 50 mousedown 1 sleep 0.2 mousemove_relative -- -150 40 \
  sleep 0.2 mousemove_relative -- -150 0 sleep 0.2 mouseup 1
suruklendi() { [ "$(geometri "$id" | cut -d' ' -f1)" -lt 3400 ]; }
kosul_bekle 3 suruklendi ||
  hata "mini sayaç sürüklenmedi: $(geometri "$id")"
tam_etkin || hata "sürükleme oyundan odağı aldı: $(etkin)"

# What must not be missed: a cashier message (the panel opens with the badge on its
# button) and the warning before the end (the warning colour).
kasa_komut "mesaj Merhaba"
geometri_bekle "$id" "$PANEL" 5 || hata "mesaj gelince panel açılmadı: $(geometri "$id")"
kosul_bekle 3 bash -c '[ "$(import -window root -crop "$3x$4+$1+$2" +repage png:- 2>/dev/null | md5sum)" != "$5" ]' \
  _ $ROZET "$ROZET0" || hata "yeni mesaj işareti görünmüyor"
kosul_bekle 3 sayac_gorunur $PANEL || hata "mesajla açılan panel oyunun altında"
kasa_komut "kalan 240"
kosul_bekle 5 renk_var "#F59E0B" $OTURUM || hata "süre uyarısı görünmüyor"
tam_etkin || hata "mesaj ve uyarı oyundan odağı aldı: $(etkin)"
tam_tus_alir "uyarıdan sonra"

# A view that takes typing (the order) takes the focus; closed, it gives it back.
istemci_etkin() { [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$ISTEMCI_PID" ]; }
xdotool mousemove --window "$id" 94 371 click 1
kosul_bekle 5 istemci_etkin || hata "sipariş odağı almadı: $(etkin)"
geometri_bekle "$id" "2450 230 860 620" 5 || hata "sipariş ortada değil: $(geometri "$id")"
xdotool mousemove --window "$id" 832 28 click 1
kosul_bekle 5 tam_etkin || hata "sipariş kapanınca odak oyuna dönmedi: $(etkin)"
kosul_bekle 3 sayac_gorunur $OTURUM || hata "sipariş kapanınca sayaç oyunun altında"
tam_tus_alir "sipariş kapanınca"
kosul_bekle 3 bash -c "grep -q '^\[kesu\] tuşlar bırakıldı' '$ISTEMCI_IZ'" ||
  hata "oturumda klavye bırakılmadı"

xdotool windowactivate "$oyun" 2>/dev/null
kosul_bekle 3 etkin_mi "$oyun" || hata "oyun etkinleşmedi: $(etkin)"
o0=$(oyun_tuslari)
xdotool key a
kosul_bekle 3 bash -c "[ \$(grep -c '^KeyPress' '$OYUN_IZ') -gt $o0 ]" || hata "oyun tuş almadı"
grep -q 'keysym 0x61, a)' "$OYUN_IZ" || hata "oyuna 'a' gelmedi"
c0=$(calistirma_sayisi)
xdotool key super+e
kosul_bekle 3 bash -c "[ \"\$( [ -f '$IZ' ] && wc -l < '$IZ' || echo 0)\" -gt $c0 ]" ||
  hata "oturumda Super+E çalışmadı"
xdotool key alt+Tab
kosul_bekle 3 bash -c "! [ \"\$(xdotool getactivewindow)\" = $oyun ]" ||
  hata "oturumda Alt+Tab pencere değiştirmedi"
d0=$(masaustu)
xdotool key ctrl+alt+Right
kosul_bekle 3 bash -c "! [ \"\$(xdotool get_desktop)\" = $d0 ]" ||
  hata "oturumda Ctrl+Alt+Right masaüstü değiştirmedi"
kosul_bekle 3 gorunur_mu "$id" || hata "mini sayaç öbür masaüstünde görünmüyor"
xdotool set_desktop 0

# --- The session closes: the lock and the block are back.
n0=$(kilit_satirlari)
kasa_komut "kapat"
geometri_bekle "$id" "$KILIT" 5 || hata "oturum kapanınca kilit geri gelmedi: $(geometri "$id")"
kosul_bekle 3 hepsi_ortulu || hata "oturum kapanınca açık monitör var: $(ortu_durumu)"
kosul_bekle 5 bash -c "[ \$(grep -c '^\[kesu\] tuşlar kilit penceresinde' '$ISTEMCI_IZ') -gt $n0 ]" ||
  hata "oturum kapanınca klavye tutulmadı"
kilitli_tuslar "oturum kapanınca"

# --- Time runs out in a session: every monitor is covered again within 3 s.
kasa_komut "ac 60"
geometri_bekle "$id" "$PANEL" 5 || hata "ikinci oturumda panel yok: $(geometri "$id")"
xdotool windowactivate "$tam" 2>/dev/null
kosul_bekle 3 tam_etkin || hata "ikinci oturumda tam ekran oyun etkinleşmedi: $(etkin)"
kosul_bekle 3 sayac_gorunur $PANEL || hata "ikinci oturumda panel oyunun altında"
# The game holds the keyboard and the pointer as the time runs out: the lock cannot
# take them and tells of the program that fights it, once for each; when that program
# is gone (the clean-up ends it; here it lets go itself), the lock holds both.
TUTAN_IZ=$(mktemp)
"$TUTUCU" ikisi 10 >"$TUTAN_IZ" & BASLATILANLAR+=("$!")
kosul_bekle 3 grep -q tutuldu "$TUTAN_IZ" || hata "oyun klavyeyi ve işaretçiyi tutamadı: $(cat "$TUTAN_IZ")"
n0=$(kilit_satirlari)
kasa_komut "kalan 1"
geometri_bekle "$id" "$KILIT" 5 || hata "süre bitince kilit gelmedi: $(geometri "$id")"
kosul_bekle 3 hepsi_ortulu || hata "süre bitince açık monitör var: $(ortu_durumu)"
savasan() { grep -c "^\[kesu\] kilitle savaşan program: başka bir program $1 tutuyor" "$ISTEMCI_IZ"; }
kosul_bekle 6 bash -c "[ \$(grep -c '^\[kesu\] kilitle savaşan program' '$ISTEMCI_IZ') -ge 2 ]" ||
  hata "tutan oyun bildirilmedi: $(grep kesu "$ISTEMCI_IZ" | tail -4)"
[ "$(savasan klavyeyi)" = 1 ] && [ "$(savasan işaretçiyi)" = 1 ] ||
  hata "savaşan program bildirimleri: $(grep savaşan "$ISTEMCI_IZ")"
kosul_bekle 10 bash -c "[ \$(grep -c '^\[kesu\] tuşlar kilit penceresinde' '$ISTEMCI_IZ') -gt $n0 ]" ||
  hata "oyun bırakınca kilit klavyeyi tutmadı"
tutulamaz klavye || hata "oyun bırakınca klavye boşta"
tutulamaz isaretci || hata "oyun bırakınca işaretçi boşta"

if [ "${BILESIK:-}" = picom ] && ! kill -0 "$BILESIK_PID"; then
  hata "picom oturum boyunca çalışmadı: $(tail -5 "$WM/bilesik")"
fi
if [ "$HATA" != 0 ]; then
  echo "--- istemci:"; grep -E '^\[(kesu|vek)\]' "$ISTEMCI_IZ" | tail -20
  echo "--- openbox:"; tail -5 "$WM/gunluk"
fi
[ "$HATA" = 0 ] && echo "pencere yöneticisi altında kilit: tamam${BILESIK:+ ($BILESIK ile)}"
exit "$HATA"
