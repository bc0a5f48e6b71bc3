# Sourced by the real-window tests: starts a private Xvfb on a free display and
# stops it (and everything the test started) on exit.
XVFB_PID=""
BASLATILANLAR=()

xvfb_baslat() {
  local dosya
  dosya=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080x24}" -nolisten tcp 3>"$dosya" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$dosya" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(cat "$dosya")"
  rm -f "$dosya"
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
    for id in $(xdotool search --onlyvisible --name "^${ad}\$" 2>/dev/null); do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}
