#!/bin/bash
# Runs a command on a screen of its own: a private X server as large as the
# screen, the Wine prefix of that screen and DPI (screen_prefix.sh) with its
# server kept up for the whole command and stopped after it.
#   with_screen.sh WIDTHxHEIGHT DPI COMMAND...
# The command sees STATS_WINEPREFIX and DISPLAY. Nothing is shared with the
# other Wine cases: no desktop, no running object table, no server.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
size="$1"
dpi="$2"
shift 2
prefix="$("$here/screen_prefix.sh" "$size" "$dpi")" || exit 1
export STATS_WINEPREFIX="$prefix" WINEPREFIX="$prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=""
# Parallel runs may pick the same free number: the loser's server exits at
# once and the next number is tried.
for n in $(seq 150 250); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
    export DISPLAY=":$n"
    break
  fi
  xvfb_pid=""
done
if [ -z "$xvfb_pid" ]; then
  echo "with_screen.sh: no X server could be started" >&2
  exit 1
fi
wineserver -p >/dev/null 2>&1 || true
"$@"
status=$?
wineserver -k >/dev/null 2>&1 || true
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $status
