#!/bin/bash
# Makes (once) and prints the Wine prefix of one screen: the build's own
# prefix copied, with the virtual desktop's size (or, for two heads, none)
# and the DPI set in its registry where the system keeps them.
#   screen_prefix.sh WIDTHxHEIGHT[+WIDTHxHEIGHT] DPI
# The copy shares the build prefix's files by hard links (Wine only reads
# them; the registry, which it rewrites, is copied), so a new screen costs a
# fraction of a second instead of a whole wineboot.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
size="$1"
dpi="$2"
base="${STATS_WINEPREFIX:-$here/../../../../build/wineprefix}"
prefix="$(dirname "$base")/wineprefixes/$size-$dpi"
mkdir -p "$(dirname "$prefix")"
# The build prefix first, made as every Wine run makes it.
if [ ! -f "$base/.stats-ready" ]; then
  STATS_WINEPREFIX="$base" "$here/../../../../cmake/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true
fi
(
  flock 9
  if [ ! -f "$prefix/.stats-ready" ]; then
    rm -rf "$prefix"
    mkdir "$prefix"
    # The server writes a registry file whole and renames it over the old
    # one, so a copy taken while the build prefix is in use is whole too.
    cp -al "$base/drive_c" "$prefix/drive_c" 2>/dev/null || cp -a "$base/drive_c" "$prefix/drive_c"
    cp -a "$base/dosdevices" "$base/.update-timestamp" "$prefix/"
    cp "$base"/*.reg "$prefix/"
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY
    {
      if [[ "$size" == *+* ]]; then
        # Two heads: a virtual desktop is one monitor, so none; Wine then
        # takes the monitors from Xinerama (not from RandR, which sees one
        # screen) and, with no window manager, draws the frames itself.
        wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
      else
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" /f
      fi
      # Where Windows keeps the DPI; Wine 8 reads the first and falls back
      # on the second (checked: either alone gives the DPI, the first wins).
      wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
      wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f
    } >/dev/null 2>&1
    wineserver -w || true
    touch "$prefix/.stats-ready"
  fi
) 9>"$prefix.lock"
echo "$prefix"
