#!/bin/bash
# Runs a command on a screen of its own: a private X server as large as the
# screen (or two heads), the Wine prefix of that screen and DPI
# (screen_prefix.sh) with its server kept up for the whole command and
# stopped after it.
#   with_screen.sh WIDTHxHEIGHT[+WIDTHxHEIGHT] DPI COMMAND...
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

# Starts an X server (the command's words; it names its display number on
# descriptor 3) and sets `number` to that number, empty when it did not start.
servers=()
start_x() {
  local numberfile
  numberfile="$(mktemp "${TMPDIR:-/tmp}/stats-screen-display.XXXXXX")"
  "$@" -displayfd 3 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
  servers+=($!)
  for _ in $(seq 100); do
    [ -s "$numberfile" ] && break
    kill -0 "${servers[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  number="$(tr -dc '0-9' <"$numberfile")"
  rm -f "$numberfile"
}
stop_x() {
  for ((i = ${#servers[@]} - 1; i >= 0; i--)); do
    kill "${servers[i]}" 2>/dev/null
    wait "${servers[i]}" 2>/dev/null
  done
}

# One screen, WIDTHxHEIGHT: an X server as large. Two heads,
# WIDTHxHEIGHT+WIDTHxHEIGHT (the primary first, the second at its right,
# tops aligned): a nested server with a screen per head joined by Xinerama,
# as two monitors are, inside one large enough for both.
number=""
if [[ "$size" == *+* ]]; then
  if ! command -v Xephyr >/dev/null; then
    echo "with_screen.sh: two heads need Xephyr (xserver-xephyr)" >&2
    exit 77
  fi
  first="${size%%+*}"
  second="${size#*+}"
  width=$((${first%x*} + ${second%x*}))
  height=$((${first#*x} > ${second#*x} ? ${first#*x} : ${second#*x}))
  start_x Xvfb -screen 0 "${width}x${height}x24"
  if [ -n "$number" ]; then
    DISPLAY=":$number" start_x Xephyr -screen "$first+0+0" -screen "$second+${first%x*}+0" +xinerama
  fi
else
  start_x Xvfb -screen 0 "${size}x24"
fi
if [ -z "$number" ]; then
  echo "with_screen.sh: no X server could be started" >&2
  stop_x
  exit 1
fi
export DISPLAY=":$number"
wineserver -p >/dev/null 2>&1 || true
"$@"
status=$?
wineserver -k >/dev/null 2>&1 || true
stop_x
exit $status
