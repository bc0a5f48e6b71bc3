# Sourced by the real-window tests: the demo cashier with a command pipe, and a
# fresh home for the client whose settings hold only the demo pairing code.
KASA_PID=""

kasa_baslat() {  # kasa_baslat KASA_SIM [options...]
  local yol=$1
  shift
  KASA_GUNLUK=$(mktemp)
  KASA_BORU=$(mktemp -u)
  mkfifo "$KASA_BORU"
  "$yol" "$@" < "$KASA_BORU" > "$KASA_GUNLUK" 2>&1 &
  KASA_PID=$!
  BASLATILANLAR+=("$KASA_PID")
  exec 7> "$KASA_BORU"  # keeps the pipe open for commands
}

kasa_komut() { echo "$*" >&7; }

# Waits until the cashier's log has a line matching the pattern.
kasa_bekle() {
  local desen=$1 sure=${2:-10}
  local son=$((SECONDS + sure))
  while [ $SECONDS -le $son ]; do
    grep -q -- "$desen" "$KASA_GUNLUK" && return 0
    sleep 0.05
  done
  return 1
}

demo_ev() {
  export HOME
  HOME=$(mktemp -d)
  unset XDG_DATA_HOME
  export XDG_RUNTIME_DIR=$HOME/run
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  AYAR_KLASORU=$HOME/.local/share/com.tarvento.tarventoVek/tarvento_vek
  mkdir -p "$AYAR_KLASORU"
  printf '%s' "${1:-{\"kod\":\"123456\",\"pc\":true\}}" > "$AYAR_KLASORU/ayar.json"
}

# "x y w h" of a window; "" for the client's window, looked up anew each time.
geometri() {
  local id=$1
  [ -n "$id" ] || id=$(xdotool search --onlyvisible --name '^tarvento VEK$' | head -n1)
  xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

geometri_bekle() {  # geometri_bekle ID "x y w h" seconds
  local son=$((SECONDS + ${3:-3}))
  while [ $SECONDS -le $son ]; do
    [ "$(geometri "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  return 1
}
