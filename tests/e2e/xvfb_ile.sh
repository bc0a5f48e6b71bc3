#!/usr/bin/env bash
# Runs one command on a private Xvfb without a window manager, then stops the server.
set -u
cd "$(dirname "$0")"
source ./xvfb.sh
xvfb_baslat 1280x800x24 || exit 1
"$@"
kod=$?
exit "$kod"
