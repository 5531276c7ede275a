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

# The X server takes the first free display number itself and names it.
numberfile="$(mktemp "${TMPDIR:-/tmp}/stats-screen-display.XXXXXX")"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$numberfile" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
number="$(tr -dc '0-9' <"$numberfile")"
rm -f "$numberfile"
if [ -z "$number" ]; then
  echo "with_screen.sh: no X server could be started" >&2
  kill "$xvfb_pid" 2>/dev/null
  exit 1
fi
export DISPLAY=":$number"
wineserver -p >/dev/null 2>&1 || true
"$@"
status=$?
wineserver -k >/dev/null 2>&1 || true
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $status
