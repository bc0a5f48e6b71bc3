#!/usr/bin/env bash
# A system test (koltuk.sh by default) with a package built elsewhere: the one .deb in
# DIR (scripts/debian13.sh leaves the package it built inside a Debian 13 root there), as
# VEK_SISTEM_DEB. Skipped (77) while DIR has none, unless VEK_SISTEM_PAKET_GEREKLI=1 (CI,
# right after making it).
# hazir_paket.sh DIR [--betik SCRIPT] ARGS...
set -u
KLASOR=${1:?paket klasörü}
shift
BETIK=koltuk.sh
if [ "${1:-}" = --betik ]; then
  BETIK=$2
  shift 2
fi
debler=("$KLASOR"/*.deb)
if [ ! -f "${debler[0]}" ]; then
  echo "$KLASOR içinde paket yok (bash scripts/debian13.sh yapar)"
  [ "${VEK_SISTEM_PAKET_GEREKLI:-0}" = 1 ] && exit 1
  exit 77
fi
[ ${#debler[@]} = 1 ] || { echo "HATA: $KLASOR içinde birden çok paket: ${debler[*]}"; exit 1; }
echo "paket: ${debler[0]} ($(date -r "${debler[0]}" '+%F %T'))"
VEK_SISTEM_DEB=${debler[0]} exec bash "$(dirname "$0")/$BETIK" "$@"
