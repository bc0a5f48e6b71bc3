# Sourced by the real-window tests: starts a private Xvfb on a free display and
# stops it (and everything the test started) on exit.
XVFB_PID=""
BASLATILANLAR=()

xvfb_baslat() {
  local dosya
  dosya=$(mktemp)
  # Only the abstract socket: the tests run in network namespaces of their own, where
  # every server picks display 0, and a socket file under /tmp/.X11-unix would let a
  # client of one test reach another test's server. No reset when the last client
  # leaves, so a client starting just then is not turned away. XVFB_EK: more options (e.g.
  # "-extension MIT-SHM" for a server without shared memory).
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080x24}" -nolisten tcp -nolisten unix -noreset \
    ${XVFB_EK:-} 3>"$dosya" >/dev/null 2>&1 &
  XVFB_PID=$!
  sunucu_bekle Xvfb "$dosya"
}

# A nested X server in a window of the current display (Xephyr), for a demo seat that
# keeps its full-screen window and keyboard grab inside that window; DISPLAY becomes
# the nested one. Never grabs the host's keyboard.
ic_ekran_baslat() {
  local dosya
  dosya=$(mktemp)
  Xephyr -displayfd 3 -screen "${1:-1366x768}" -title "tarvento VEK demo" -no-host-grab \
    -nolisten tcp -noreset 3>"$dosya" >/dev/null 2>&1 &
  XVFB_PID=$!
  sunucu_bekle Xephyr "$dosya"
}

# Reads the display number a server just started wrote to $2, makes it DISPLAY and
# waits until the server answers, not only listens, before anything is started on it.
sunucu_bekle() {
  local ad=$1 dosya=$2
  for _ in $(seq 400); do
    [ -s "$dosya" ] && break
    sleep 0.05
  done
  local ekran
  ekran=":$(head -n1 "$dosya")"
  rm -f "$dosya"
  if [ "$ekran" = ":" ]; then
    echo "HATA: $ad başlamadı" >&2
    return 1
  fi
  export DISPLAY=$ekran
  for _ in $(seq 100); do
    timeout 5 xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "HATA: $ad $DISPLAY cevap vermiyor" >&2
  return 1
}

temizle() {
  for p in "${BASLATILANLAR[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap temizle EXIT

# Waits until a window with exactly this title exists; prints its id.
pencere_bekle() {
  local ad=$1 sure=${2:-10}
  local son=$((SECONDS + sure))
  while [ $SECONDS -le $son ]; do
    local id
    # A display that stops answering must end the wait, not hang it.
    for id in $(timeout 5 xdotool search --onlyvisible --name "^${ad}\$" 2>/dev/null); do
      if timeout 5 xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}
