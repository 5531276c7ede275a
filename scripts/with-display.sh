#!/bin/bash
# Runs a command with an X display for Wine's windows: the caller's DISPLAY
# when it has one, otherwise a private Xvfb that ends with the command. The
# Wine server of the build's prefix is started before and stopped after, so
# the tests neither pay Wine's start-up each time nor wait for its services.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export WINEPREFIX="${STATS_WINEPREFIX:-$here/../build/wineprefix}"
export STATS_WINEPREFIX="$WINEPREFIX"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    break
  done
fi
# Make the prefix, then keep one server up for the whole run.
"$here/../cmake/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1 || true
"$@"
status=$?
wineserver -k >/dev/null 2>&1 || true
[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
exit $status
