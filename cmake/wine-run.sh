#!/bin/bash
# Runs a Windows program under Wine in the build's own prefix.
#   STATS_WINEPREFIX  the prefix (default: build/wineprefix beside this tree)
# The prefix is made once, under a lock: several first runs on a new prefix
# race otherwise. It gets no crash debugger (a crash then exits non-zero
# instead of hanging in a dialog) and a virtual desktop (without a window
# manager every hidden or destroyed top-level window waits two seconds).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export WINEPREFIX="${STATS_WINEPREFIX:-$here/../build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.stats-ready" ]; then
    env -u DISPLAY wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f >/dev/null 2>&1
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /d 0 /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    wineserver -w || true
    touch "$WINEPREFIX/.stats-ready"
  fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
