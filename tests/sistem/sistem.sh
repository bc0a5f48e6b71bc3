# Sourced by the real-system tests: boots a root made by kok.sh in a container
# (systemd-nspawn, private network: loopback only), on an overlay so the cached root stays
# clean, and drives it from outside with nsenter. Every wait is bounded; the container,
# its overlay and its folders go away on exit, whatever happened.
#
#   sistem_baslat KOK               boot; waits for systemd (sistem_hazir_bekle)
#   icerde CMD...                   as root inside (stdin passes through)
#   kullanici USER CMD...           as USER in its X session (DISPLAY, its authority)
#   kullanici_arka USER LOG CMD...  the same in the background; prints the PID inside
#   dosya_oku PATH / dosya_yaz PATH [MODE [OWNER]] < data
#   bekle SECONDS CMD...            until CMD succeeds, at most SECONDS
#   oturum_bekle USER [SECONDS]     USER's X11 session active in logind; prints its id
#   kullanici_ekle USER / oturum_ac USER [SECONDS]  another seat user; log it in instead
#   paket_kur DEB                   apt-get install of the file inside, offline
#   birim_durumu UNIT               systemctl is-active UNIT (inside)
#   istemci_birimi USER / istemci_pid USER / istemci_hazirla USER
#   ayar_yaz USER JSON              the client's settings in USER's home, unsigned
#   kasa_baslat [ARGS] / kasa_komut LINE / kasa_bekle TEXT [SECONDS] / kasa_gunlugu
#   pencere_bul USER TITLE [PID] / geometri USER ID / birincil_ekran USER
#   kilit_durumu USER / kilitli_mi USER [SECONDS] / kilit_acik_mi USER [SECONDS]
#   ekran_goruntusu USER FILE       PNG of the display (imagemagick: VEK_SISTEM_EK)
#   sistem_yeniden_baslat           reboot, the overlay kept
#   sistem_kapat                    poweroff, bounded; kills nspawn by its PID if it hangs
#   sistem_gerekenler               skip (77) without root or the container tools
#   adim NAME CMD...                one step of a test: PASS or FAIL, HATA=1 on failure
#
# SISTEM_SURE: bound of one icerde/kullanici command in seconds (60).

SISTEM_NSPAWN=""
SISTEM_PID1=""
SISTEM_KLASOR=""
SISTEM_BEKCI=""
SISTEM_KAYIT_DOSYASI=""
SISTEM_KASA_ISARET=0
SISTEM_YOL=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
SISTEM_KAYIT=/run/tarvento-vek-sistem
VEK_KIMLIK=${VEK_KIMLIK:-com.tarvento.tarventoVek}

sistem_not() { echo "[sistem $(date +%T)] $*" >&2; }

# Root and the container tools, or the test is skipped (77).
sistem_gerekenler() {
  [ "$(id -u)" = 0 ] || { echo "SKIP: root değil"; exit 77; }
  local arac
  for arac in mmdebstrap systemd-nspawn nsenter setpriv; do
    command -v "$arac" >/dev/null || { echo "SKIP: $arac yok (apt-get install mmdebstrap systemd-container)"; exit 77; }
  done
}

# One step, PASS or FAIL with its time; HATA=1 after any failure. On a failure it prints
# what the next look needs: adim_ayrintisi, which a test may define anew (by default the
# seat's unit, the sessions and the seat user's programs, $KUL).
HATA=0
adim() {  # adim NAME CMD...
  local ad=$1 basla=$SECONDS
  shift
  if "$@"; then
    echo "PASS: $ad ($((SECONDS - basla)) s)"
  else
    echo "FAIL: $ad ($((SECONDS - basla)) s)"
    adim_ayrintisi 2>&1 | sed 's/^/  | /' | head -n 70
    HATA=1
    return 1
  fi
}
birim_ayrintisi() {
  icerde systemctl status --no-pager -n 15 "$(istemci_birimi "$KUL")"
  icerde loginctl list-sessions --no-legend
  icerde ps -u "$KUL" -o pid=,stat=,args=
}
adim_ayrintisi() { birim_ayrintisi; }

# Waits until CMD succeeds, at most SECONDS (fractions allowed).
bekle() {  # bekle SECONDS CMD...
  local sure=$1
  shift
  local son=$(($(date +%s%N) + ${sure%.*} * 1000000000))
  while :; do
    "$@" && return 0
    [ "$(date +%s%N)" -lt "$son" ] || return 1
    sleep 0.2
  done
}

# A process that runs (a zombie no longer does).
_canli() {
  local durum
  durum=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$durum" ] && [ "$durum" != Z ]
}

# Ends one recorded container by its PIDs, after checking that they still are what was
# recorded (nspawn on this overlay; PID 1 in the container's own PID namespace), and
# removes its overlay and folder. Killing PID 1 ends everything in the container.
_kap_sok() {  # _kap_sok RECORD
  local kayit=$1 sahip nspawn pid1 ad klasor
  read -r sahip nspawn pid1 ad klasor <"$kayit" || return 0
  if [ -n "$nspawn" ] && tr '\0' ' ' 2>/dev/null <"/proc/$nspawn/cmdline" | grep -qF -- "-D $klasor/birlesik"; then
    kill -KILL "$nspawn" 2>/dev/null
  fi
  if [ "$pid1" != - ] && [ "$(readlink "/proc/$pid1/ns/pid" 2>/dev/null)" = "$ad" ]; then
    kill -KILL "$pid1" 2>/dev/null
    bekle 10 sh -c "[ ! -e /proc/$pid1 ]" || sistem_not "PID 1 ($pid1) bitmedi"
  fi
  bekle 10 sh -c "umount '$klasor/birlesik' 2>/dev/null || ! mountpoint -q '$klasor/birlesik'" ||
    sistem_not "overlay ayrılamadı: $klasor/birlesik"
  mountpoint -q "$klasor/birlesik" || rm -rf "$klasor"
  rm -f "$kayit"
}

# Containers of runs killed before they could clean up (their shell is gone).
sistem_artiklari_temizle() {
  local kayit sahip
  for kayit in "$SISTEM_KAYIT"/*; do
    [ -f "$kayit" ] || continue
    read -r sahip _ <"$kayit"
    _canli "$sahip" && continue
    sistem_not "önceki çalışmanın kabı kaldırılıyor ($kayit)"
    _kap_sok "$kayit"
  done
}

sistem_baslat() {  # sistem_baslat KOK
  local kok=$1 basla=$SECONDS
  [ -f "$kok/.hazir" ] || { echo "HATA: $kok bir kok.sh kökü değil" >&2; return 1; }
  mkdir -p "$SISTEM_KAYIT"
  sistem_artiklari_temizle
  SISTEM_KLASOR=$(mktemp -d /var/tmp/tarvento-vek-sistem.XXXXXX)
  mkdir -p "$SISTEM_KLASOR"/{ust,is,birlesik}
  trap sistem_kapat EXIT
  trap 'exit 130' INT TERM
  if ! mount -t overlay overlay \
    -o "lowerdir=$kok,upperdir=$SISTEM_KLASOR/ust,workdir=$SISTEM_KLASOR/is" "$SISTEM_KLASOR/birlesik"; then
    echo "HATA: overlay bağlanamadı" >&2
    return 1
  fi
  SISTEM_KAYIT_DOSYASI=$SISTEM_KAYIT/$$
  _kap_calistir || return 1
  # nspawn dies with this shell (pdeathsig), but the container's PID 1 would not: a
  # watcher in a session of its own ends it when this shell is gone, killed or not.
  setsid bash -c "$(declare -f bekle sistem_not _canli _kap_sok)
    for _ in \$(seq 28800); do _canli $$ || break; sleep 0.5; done
    [ -f '$SISTEM_KAYIT_DOSYASI' ] && _kap_sok '$SISTEM_KAYIT_DOSYASI'" </dev/null >/dev/null 2>&1 &
  SISTEM_BEKCI=$!
  sistem_not "kap açıldı: nspawn $SISTEM_NSPAWN, PID 1 $SISTEM_PID1"
  sistem_hazir_bekle 90 || return 1
  sistem_not "systemd hazır: $((SECONDS - basla)) s"
}

# nspawn on the mounted overlay, its PID 1 found and both recorded for the watcher.
_kap_calistir() {
  setpriv --pdeathsig KILL -- systemd-nspawn -q -b --private-network --register=no --keep-unit \
    --console=pipe -M vek-sistem -D "$SISTEM_KLASOR/birlesik" \
    </dev/null >>"$SISTEM_KLASOR/konsol.log" 2>&1 &
  SISTEM_NSPAWN=$!
  echo "$$ $SISTEM_NSPAWN - - $SISTEM_KLASOR" >"$SISTEM_KAYIT_DOSYASI"
  if ! bekle 20 _pid1_bul; then
    echo "HATA: kabın PID 1'i bulunamadı" >&2
    tail -n 30 "$SISTEM_KLASOR/konsol.log" >&2
    return 1
  fi
  echo "$$ $SISTEM_NSPAWN $SISTEM_PID1 $(readlink "/proc/$SISTEM_PID1/ns/pid") $SISTEM_KLASOR" >"$SISTEM_KAYIT_DOSYASI"
}

# A reboot of the container: everything written inside stays (the overlay is kept), the
# system boots again from scratch.
sistem_yeniden_baslat() {
  local basla=$SECONDS
  SISTEM_SURE=10 icerde systemctl --no-block reboot >/dev/null 2>&1
  bekle 60 sh -c "! kill -0 $SISTEM_NSPAWN 2>/dev/null" || {
    echo "HATA: kap yeniden başlamak için kapanmadı" >&2
    return 1
  }
  wait "$SISTEM_NSPAWN" 2>/dev/null
  SISTEM_PID1=""
  _kap_calistir || return 1
  sistem_hazir_bekle 90 || return 1
  sistem_not "yeniden açıldı: $((SECONDS - basla)) s"
}

# PID 1 of the container: nspawn's child running systemd.
_pid1_bul() {
  local c
  for c in $(cat /proc/"$SISTEM_NSPAWN"/task/*/children 2>/dev/null); do
    [ "$(cat /proc/"$c"/comm 2>/dev/null)" = systemd ] && SISTEM_PID1=$c && return 0
  done
  return 1
}

# systemd reached its default target; a degraded system is reported, not refused.
sistem_hazir_bekle() {  # sistem_hazir_bekle [SECONDS]
  local son=$((SECONDS + ${1:-90})) durum=""
  # Right after the start systemctl may find no manager to ask yet: asked again.
  while [ $SECONDS -lt $son ]; do
    durum=$(SISTEM_SURE=30 icerde timeout 25 systemctl is-system-running --wait 2>/dev/null)
    case $durum in
      running) return 0 ;;
      degraded)
        sistem_not "systemd: degraded: $(icerde systemctl --failed --no-legend --plain | awk '{print $1}' | tr '\n' ' ')"
        return 0 ;;
      stopping | maintenance) break ;;
    esac
    sleep 0.5
  done
  echo "HATA: systemd hazır değil: '$durum'" >&2
  tail -n 30 "$SISTEM_KLASOR/konsol.log" >&2
  return 1
}

sistem_kapat() {
  trap - EXIT
  [ -n "$SISTEM_BEKCI" ] && kill "$SISTEM_BEKCI" 2>/dev/null
  SISTEM_BEKCI=""
  [ -n "$SISTEM_NSPAWN" ] || { [ -n "$SISTEM_KLASOR" ] && rm -rf "$SISTEM_KLASOR"; return 0; }
  local basla=$SECONDS
  if kill -0 "$SISTEM_NSPAWN" 2>/dev/null && [ -n "$SISTEM_PID1" ]; then
    SISTEM_SURE=10 icerde systemctl --no-block poweroff >/dev/null 2>&1
    bekle 30 sh -c "! kill -0 $SISTEM_NSPAWN 2>/dev/null" ||
      sistem_not "kap 30 s içinde kapanmadı, nspawn ($SISTEM_NSPAWN) ve PID 1 öldürülüyor"
  fi
  [ -n "${SISTEM_KONSOL_KOPYA:-}" ] && cp "$SISTEM_KLASOR/konsol.log" "$SISTEM_KONSOL_KOPYA" 2>/dev/null
  _kap_sok "$SISTEM_KAYIT_DOSYASI"
  wait "$SISTEM_NSPAWN" 2>/dev/null
  sistem_not "kap kapandı: $((SECONDS - basla)) s"
  SISTEM_NSPAWN=""
  SISTEM_PID1=""
}

# As root inside, with a clean environment (nothing of this machine's leaks in).
icerde() {  # icerde CMD...
  timeout -k 5 "${SISTEM_SURE:-60}" nsenter -t "$SISTEM_PID1" -a \
    env -i PATH="$SISTEM_YOL" HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
}

dosya_oku() { icerde cat "$1"; }

dosya_yaz() {  # dosya_yaz PATH [MODE [OWNER]] < data
  icerde sh -c 'umask 077; cat >"$1" && chmod "$2" "$1" && { [ -z "$3" ] || chown "$3" "$1"; }' \
    sh "$1" "${2:-644}" "${3:-}"
}

# USER's graphical session: id, display, authority, runtime folder; empty when none.
oturum_bilgisi() {  # oturum_bilgisi USER -> "ID DISPLAY UID"
  local kul=$1 id bilgi
  id=$(icerde loginctl show-user "$kul" -p Display --value 2>/dev/null) || return 1
  [ -n "$id" ] || return 1
  bilgi=$(icerde loginctl show-session "$id" -p Type -p State -p Display -p Active 2>/dev/null) || return 1
  _deger() { sed -n "s/^$1=//p" <<<"$bilgi"; }
  [ "$(_deger Type)" = x11 ] && [ "$(_deger State)" = active ] && [ "$(_deger Active)" = yes ] &&
    [ -n "$(_deger Display)" ] || return 1
  echo "$id $(_deger Display) $(icerde id -u "$kul")"
}

oturum_bekle() {  # oturum_bekle USER [SECONDS]
  local bilgi
  bekle "${2:-60}" oturum_bilgisi "$1" >/dev/null || {
    echo "HATA: $1 için etkin X11 oturumu yok: $(icerde loginctl list-sessions --no-legend 2>&1)" >&2
    return 1
  }
  bilgi=$(oturum_bilgisi "$1")
  echo "${bilgi%% *}"
}

# As USER, inside its X session: its environment, its session's cgroup (so whatever it
# starts belongs to that session, as the customer's programs do), its groups.
kullanici() {  # kullanici USER CMD...
  local kul=$1 bilgi id ekran uid ev grup
  shift
  bilgi=$(oturum_bilgisi "$kul") || { echo "HATA: $kul oturumu yok" >&2; return 125; }
  read -r id ekran uid <<<"$bilgi"
  ev=$(icerde getent passwd "$kul" | cut -d: -f6)
  grup=$(icerde systemctl show -p ControlGroup --value "session-$id.scope")
  timeout -k 5 "${SISTEM_SURE:-60}" nsenter -t "$SISTEM_PID1" -a env -i PATH="$SISTEM_YOL" \
    HOME="$ev" USER="$kul" LOGNAME="$kul" SHELL=/bin/bash LANG=C.UTF-8 TERM=dumb \
    DISPLAY="$ekran" XAUTHORITY="$ev/.Xauthority" XDG_RUNTIME_DIR="/run/user/$uid" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=/run/user/$uid/bus" XDG_SESSION_ID="$id" \
    XDG_SESSION_TYPE=x11 XDG_SEAT=seat0 \
    sh -c 'for k in /sys/fs/cgroup /sys/fs/cgroup/systemd /sys/fs/cgroup/unified; do
        [ -n "$1" ] && [ -w "$k$1/cgroup.procs" ] && echo $$ >"$k$1/cgroup.procs" 2>/dev/null
      done
      kul=$2; shift 2
      cd "$HOME" && exec setpriv --reuid="$kul" --regid="$kul" --init-groups -- "$@"' \
    sh "$grup" "$kul" "$@"
}

kullanici_arka() {  # kullanici_arka USER LOGFILE_INSIDE CMD... -> PID inside
  local kul=$1 gunluk=$2
  shift 2
  kullanici "$kul" sh -c 'g=$1; shift; setsid "$@" </dev/null >"$g" 2>&1 & echo $!' sh "$gunluk" "$@"
}

# Another seat user, and the seat's login moved to a user (LightDM restarted: the old
# session ends).
kullanici_ekle() {  # kullanici_ekle USER
  icerde useradd --create-home --shell /bin/bash --user-group "$1"
}
oturum_ac() {  # oturum_ac USER [SECONDS]: prints the new session's id
  icerde sed -i "s/^autologin-user=.*/autologin-user=$1/" /etc/lightdm/lightdm.conf.d/50-vek-sistem.conf &&
    icerde systemctl restart lightdm && oturum_bekle "$1" "${2:-60}"
}

paket_kur() {  # paket_kur DEB
  local ad basla=$SECONDS
  ad=/var/tmp/$(basename "$1")
  dosya_yaz "$ad" 644 <"$1" || return 1
  SISTEM_SURE=300 icerde env DEBIAN_FRONTEND=noninteractive apt-get install -y \
    -o Acquire::Retries=0 -o Dpkg::Use-Pty=0 "$ad" >"${SISTEM_KLASOR}/apt.log" 2>&1
  local kod=$?
  [ $kod = 0 ] || { tail -n 30 "$SISTEM_KLASOR/apt.log" >&2; return $kod; }
  sistem_not "paket kuruldu: $((SECONDS - basla)) s"
}

birim_durumu() { icerde systemctl is-active "$1" 2>/dev/null; }

istemci_birimi() { echo "tarvento-vek@$(icerde systemd-escape "$1").service"; }

istemci_pid() {  # istemci_pid USER: the client's main PID inside (empty when not running)
  local pid
  pid=$(icerde systemctl show -p MainPID --value "$(istemci_birimi "$1")" 2>/dev/null)
  [ -n "$pid" ] && [ "$pid" != 0 ] && echo "$pid"
}

# The seat's service running: as the package left it, or enabled and started by root
# the way a salon does (a unit without install rules is only started). Never waits on
# systemd's job itself: the start is bounded here.
istemci_hazirla() {  # istemci_hazirla USER [SECONDS]
  local birim
  birim=$(istemci_birimi "$1")
  if [ "$(birim_durumu "$birim")" = active ]; then
    sistem_not "$birim zaten çalışıyor"
    return 0
  fi
  sistem_not "$birim: systemctl enable --now"
  icerde systemctl enable --now --no-block "$birim" 2>&1 | head -n 1 | sed 's/^/  /' >&2
  if [ "$(icerde systemctl is-enabled "$birim" 2>/dev/null)" = static ]; then
    sistem_not "$birim: systemctl start"
    icerde systemctl start --no-block "$birim"
  fi
  bekle "${2:-30}" _birim_etkin "$birim" || {
    echo "HATA: $birim etkin değil ($(birim_durumu "$birim")): $(icerde systemctl status --no-pager -n 20 "$birim" 2>&1)" >&2
    return 1
  }
}
_birim_etkin() { [ "$(birim_durumu "$1")" = active ]; }

# The client's settings in USER's home, as an installer provisions a seat: unsigned.
ayar_yaz() {  # ayar_yaz USER JSON
  local klasor ev
  ev=$(icerde getent passwd "$1" | cut -d: -f6)
  klasor=$ev/.local/share/$VEK_KIMLIK/tarvento_vek
  icerde setpriv --reuid="$1" --regid="$1" --init-groups -- \
    sh -c 'umask 077; mkdir -p "$1" && chmod 700 "$(dirname "$1")" "$1" && printf "%s" "$2" >"$1/ayar.json"' \
    sh "$klasor" "$2"
}

# The demo cashier inside, on loopback, as a unit of the container's systemd; commands
# go to its standard input through a FIFO it holds open itself.
kasa_baslat() {  # kasa_baslat [KASA_SIM_ARGS...]
  icerde sh -c 'rm -f /run/kasa-sim.giris /run/kasa-sim.log; mkfifo -m 600 /run/kasa-sim.giris' || return 1
  icerde systemd-run -q --unit=vek-kasa-sim --collect -p StandardOutput=file:/run/kasa-sim.log \
    -p StandardError=file:/run/kasa-sim.log \
    /bin/sh -c 'exec /usr/bin/kasa-sim "$@" 0<>/run/kasa-sim.giris' sh "$@" || return 1
  SISTEM_KASA_ISARET=0
  bekle 10 _kasa_dinliyor || { echo "HATA: kasa-sim dinlemiyor: $(kasa_gunlugu | tail -n 5)" >&2; return 1; }
}
_kasa_dinliyor() { icerde ss -Hltn 'sport = :47800' 2>/dev/null | grep -q .; }

kasa_gunlugu() { dosya_oku /run/kasa-sim.log 2>/dev/null; }

# A console line to the cashier; kasa_bekle looks only at what it printed after it.
kasa_komut() {  # kasa_komut LINE
  SISTEM_KASA_ISARET=$(icerde stat -c %s /run/kasa-sim.log 2>/dev/null || echo 0)
  icerde sh -c 'printf "%s\n" "$1" >/run/kasa-sim.giris' sh "$1"
}

kasa_bekle() {  # kasa_bekle TEXT [SECONDS]
  bekle "${2:-10}" _kasa_yazdi "$1" || {
    echo "HATA: kasa-sim '$1' yazmadı; son satırlar: $(kasa_gunlugu | tail -n 5)" >&2
    return 1
  }
}
_kasa_yazdi() { icerde tail -c +"$((SISTEM_KASA_ISARET + 1))" /run/kasa-sim.log 2>/dev/null | grep -qF -- "$1"; }

# A mapped (viewable) window with exactly this title on USER's display, of process PID
# (its _NET_WM_PID) when given; prints its id.
pencere_bul() {  # pencere_bul USER TITLE [PID]
  local id
  for id in $(kullanici "$1" xdotool search --onlyvisible ${3:+--pid "$3"} --name "^$2\$" 2>/dev/null); do
    kullanici "$1" xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && { echo "$id"; return 0; }
  done
  return 1
}

# "x y w h" of a window, absolute.
geometri() {  # geometri USER ID
  kullanici "$1" xwininfo -id "$2" 2>/dev/null | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# "x y w h" of the primary monitor (RandR), else of the whole screen.
birincil_ekran() {  # birincil_ekran USER
  local m
  m=$(kullanici "$1" xrandr --listmonitors 2>/dev/null | awk '$2 ~ /^\+?\*/ {
      split($3, a, "[/x+]"); print a[5], a[6], a[1], a[3]; exit }')
  [ -n "$m" ] || m=$(kullanici "$1" xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print "0 0", w, h}')
  echo "$m"
}

# The seat is locked when the running client's window (by the unit's main PID, when the
# unit runs) is mapped, covers the primary monitor and is the topmost mapped window at
# that monitor's centre (it, or the frame holding it).
kilit_durumu() {  # kilit_durumu USER: 0 when locked; says why not on stdout
  local kul=$1 id ekran ust pid x y w h
  pid=$(istemci_pid "$kul")
  id=$(pencere_bul "$kul" "tarvento VEK" "$pid") || { echo "istemci penceresi yok${pid:+ (PID $pid)}"; return 1; }
  ekran=$(birincil_ekran "$kul")
  [ "$(geometri "$kul" "$id")" = "$ekran" ] ||
    { echo "pencere ekranı kaplamıyor: $(geometri "$kul" "$id") (ekran $ekran)"; return 1; }
  read -r x y w h <<<"$ekran"
  ust=$(ust_pencere "$kul" $((x + w / 2)) $((y + h / 2))) || { echo "en üstteki pencere bulunamadı"; return 1; }
  [ "$ust" = "$(printf '0x%x' "$id")" ] ||
    kullanici "$kul" xwininfo -id "$ust" -tree 2>/dev/null | grep -qi "$(printf '0x%x' "$id") " ||
    { echo "en üstte başka pencere: $(kullanici "$kul" xwininfo -id "$ust" 2>/dev/null | sed -n 's/^xwininfo: Window id: //p')"; return 1; }
}

# The topmost mapped child of the root over the point X,Y (xwininfo lists the root's
# children topmost first).
ust_pencere() {  # ust_pencere USER X Y
  kullanici "$1" sh -c '
    for w in $(xwininfo -root -children | awk "/^ +0x/ {print \$1}"); do
      xwininfo -id "$w" 2>/dev/null | awk -v mx="$1" -v my="$2" "
        /Absolute upper-left X/ {x=\$NF} /Absolute upper-left Y/ {y=\$NF}
        /^ *Width:/ {w=\$NF} /^ *Height:/ {h=\$NF} /Map State:/ {m=\$NF}
        END {exit !(m == \"IsViewable\" && x <= mx && mx < x + w && y <= my && my < y + h)}" &&
        { echo "$w"; exit 0; }
    done
    exit 1' sh "$2" "$3"
}

kilitli_mi() {  # kilitli_mi USER [SECONDS]: locked within SECONDS (10)
  bekle "${2:-10}" _kilitli "$1" || { echo "kilitli değil: $(kilit_durumu "$1")" >&2; return 1; }
}
_kilitli() { kilit_durumu "$1" >/dev/null; }

# In a session the client's window is no longer the full-screen lock.
kilit_acik_mi() {  # kilit_acik_mi USER [SECONDS]
  bekle "${2:-10}" _kilit_acik "$1" || { echo "kilit açılmadı" >&2; return 1; }
}
_kilit_acik() { pencere_bul "$1" "tarvento VEK" "$(istemci_pid "$1")" >/dev/null && ! _kilitli "$1"; }

# A screenshot of USER's display copied out to FILE (needs imagemagick in the root).
ekran_goruntusu() {  # ekran_goruntusu USER FILE
  kullanici "$1" import -window root png:- >"$2"
}
