#!/usr/bin/env bash
# Runs a command in a network namespace of its own (only a loopback interface), so
# fixed ports (47800, 47801, 47809) never meet a cashier or client running on this
# machine. Without the rights for that, it runs the command as it is.
if unshare -n true 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
exec "$@"
