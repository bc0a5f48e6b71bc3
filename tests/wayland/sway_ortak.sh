# Sourced by the tests under a real Wayland compositor: headless sway with three
# outputs, run as a plain user (sway refuses root), a customer's full-screen terminal on
# the first output that writes what it is typed to $YAZILAN. Screens are read with grim,
# keys come from wtype (a virtual keyboard), windows from swaymsg.
# Skips (77) without sway, grim, wtype or foot.
for arac in sway grim wtype foot swaymsg python3; do
  command -v "$arac" >/dev/null || { echo "$arac yok: atlandı"; exit 77; }
done
HATA=0
hata() { echo "HATA: $*"; HATA=1; }
SWAY_CIKISLARI=3
SWAY_AYARI='output HEADLESS-1 resolution 800x600 position 0,0
output HEADLESS-2 resolution 800x600 position 800,0
output HEADLESS-3 resolution 800x600 position 1600,0
output * background #000000 solid_color
input * xkb_layout tr
default_border none'
source "$(dirname "${BASH_SOURCE[0]}")/sway_baslat.sh"

# The colour at a point of one output ("r g b").
renk() {  # renk OUTPUT X Y
  calistir grim -t ppm -o "$1" - 2>/dev/null | python3 -c '
import sys
v = sys.stdin.buffer.read()
p = v.split(maxsplit=4)
w, h = int(p[1]), int(p[2])
d = p[4]
x, y = int(sys.argv[1]), int(sys.argv[2])
i = (y * w + x) * 3
print(d[i], d[i + 1], d[i + 2])' "$2" "$3"
}
bekle() {  # bekle SECONDS CMD...
  local son=$((SECONDS + $1))
  shift
  while [ $SECONDS -le $son ]; do "$@" && return 0; sleep 0.1; done
  return 1
}
_renkte() { [ "$(renk "$1" "$2" "$3")" = "$4" ]; }
_dosyada() { grep -qF -- "$2" "$1" 2>/dev/null; }
# wtype drops the first key of each call: pad with a key that does nothing here.
tusla() { calistir wtype -k Shift_L "$@" >/dev/null 2>&1; }
# The pointer: a virtual pointer device that lives for the whole test (sanal_isaretci,
# when the test has one as $ISARETCI), fed one command per line.
ISARETCI_GIRIS=""
isaretci_baslat() {
  [ -n "${ISARETCI:-}" ] || return 1
  ISARETCI_GIRIS=$KLASOR/isaretci.boru
  mkfifo "$ISARETCI_GIRIS" && chmod 666 "$ISARETCI_GIRIS"
  arkada "$KLASOR/isaretci.log" sh -c 'exec "$1" 2400 600 <"$2"' sh "$ISARETCI" "$ISARETCI_GIRIS"
  exec 8>"$ISARETCI_GIRIS"  # 7 is the demo cashier's
}
imlec() { echo "$*" >&8; sleep 0.05; }
tikla() { imlec git "$1" "$2" && imlec bas && imlec birak; }
surukle() {  # surukle X Y TO_X TO_Y: pressed, moved in ten steps, released
  local i
  imlec git "$1" "$2" && imlec bas || return 1
  for i in 1 2 3 4 5 6 7 8 9 10; do
    imlec git $(($1 + ($3 - $1) * i / 10)) $(($2 + ($4 - $2) * i / 10))
  done
  imlec birak
}
# A click the terminal got: it reports buttons (xterm's mode 1000) as ESC [ M.
_tiklandi() { grep -q $'\e\[M' "$YAZILAN" 2>/dev/null; }
LOCK="30 42 60"
tum_ekranlar() {  # tum_ekranlar COLOUR: every output shows it at its centre
  local o
  for o in HEADLESS-1 HEADLESS-2 HEADLESS-3; do _renkte "$o" 700 20 "$1" || return 1; done
}
# What each output showed before (the terminal, the desktop).
ONCE=()
oncekiler() { local o; ONCE=(); for o in HEADLESS-1 HEADLESS-2 HEADLESS-3; do ONCE+=("$(renk "$o" 700 20)"); done; }
hicbiri_onceki_gibi_degil() {
  local i=0 o
  for o in HEADLESS-1 HEADLESS-2 HEADLESS-3; do
    [ "$(renk "$o" 700 20)" != "${ONCE[$i]}" ] || return 1
    i=$((i + 1))
  done
}

# A terminal of the customer's on the first output, writing what it is typed and every
# click it gets (raw, so nothing waits for a line's end).
calistir swaymsg focus output HEADLESS-1 >/dev/null 2>&1
YAZILAN=$KLASOR/terminal.txt
arkada /dev/null foot -e sh -c "stty raw -echo; printf '\\033[?1000h'; cat >$YAZILAN"
_terminal_acik() { calistir swaymsg -t get_tree 2>/dev/null | grep -q '"app_id": "foot"'; }
# The keyboard's focus on the terminal, as sway says.
_terminal_odakta() {
  calistir swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def gez(n):
    if n.get("focused") and n.get("app_id") == "foot": sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []): gez(c)
gez(json.load(sys.stdin)); sys.exit(1)'
}
bekle 5 _terminal_acik || hata "terminal açılmadı"
calistir swaymsg fullscreen enable >/dev/null 2>&1

