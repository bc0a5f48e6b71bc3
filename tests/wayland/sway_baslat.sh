# Sourced: headless sway (pixman, no input devices) as a plain user, in a folder of its
# own, $KLASOR: as root everything runs as nobody, since sway refuses root. The caller
# gives the outputs as SWAY_CIKISLARI (their number) and SWAY_AYARI (config lines).
# Sets OLARAK and ORTAM (what runs a program there), calistir CMD... and arkada LOG
# CMD... (in the background, ARKA its PID); whatever it started ends at exit.
KLASOR=$(mktemp -d)
chmod 755 "$KLASOR"
BASLATILANLAR=()
temizle() {
  for p in "${BASLATILANLAR[@]}"; do kill -KILL "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$KLASOR"
}
trap temizle EXIT
if [ "$(id -u)" = 0 ]; then
  OLARAK=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chown nobody:nogroup "$KLASOR"
else
  OLARAK=()
fi
ORTAM=(env HOME="$KLASOR" XDG_RUNTIME_DIR="$KLASOR/run" WAYLAND_DISPLAY=wayland-vek
  SWAYSOCK="$KLASOR/run/sway.sock" QT_QPA_PLATFORM=wayland)
calistir() { "${OLARAK[@]}" "${ORTAM[@]}" "$@"; }
# In the background, with $! the program's own PID (a function would be a subshell's).
arkada() {  # arkada LOG CMD...: sets ARKA
  local gunluk=$1
  shift
  "${OLARAK[@]}" "${ORTAM[@]}" "$@" >"$gunluk" 2>&1 &
  ARKA=$!
  BASLATILANLAR+=("$ARKA")
}
"${OLARAK[@]}" mkdir -m 700 "$KLASOR/run"
printf '%s\n' "$SWAY_AYARI" >"$KLASOR/sway.conf"
# The socket's name is ours, so a seat's own compositor is never reached.
arkada "$KLASOR/sway.log" env WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS="$SWAY_CIKISLARI" \
  WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$KLASOR/sway.conf"
# sway picks the display socket's name itself; WAYLAND_DISPLAY=wayland-vek is linked to it.
for _ in $(seq 100); do
  s=$(ls "$KLASOR/run" 2>/dev/null | grep -E '^wayland-[0-9]+$' | head -n1)
  [ -n "$s" ] && [ -S "$KLASOR/run/sway.sock" ] && break
  sleep 0.1
done
[ -n "${s:-}" ] && [ -S "$KLASOR/run/sway.sock" ] || { echo "sway açılmadı"; ls -la "$KLASOR/run"; cat "$KLASOR/sway.log"; exit 1; }
"${OLARAK[@]}" ln -s "$s" "$KLASOR/run/wayland-vek"
