#!/bin/bash
# Takes the live windows' pictures in docs/ from the screenshots case:
#   tests/wine/windows/take_screenshots.sh BUILD_WIN32_DIR
# Runs under a display (scripts/with-display.sh makes one when there is
# none) and recompresses the test host's plain PNGs with ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/../../.."
build="$(cd "${1:?usage: take_screenshots.sh BUILD_WIN32_DIR}" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/stats-shots.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/Plugins"
winpath() { local p="${1//\//\\}"; printf 'Z:%s' "$p"; }
(cd "$here" && "$root/scripts/with-display.sh" "$root/cmake/wine-run.sh" "$build/stats-host.exe" \
  --dir "$(winpath "$work")" screenshots.script) >/dev/null
# The first-time places on two screens of the table in screens/: a cascade
# where the screen has no room, the windows apart where it has.
cat >"$work/places.script" <<'SCRIPT'
host-freq	14025000
reset	0	DL1ABC	2026-03-07 12:00	2026-03-08 12:00	DL	EU
refresh
screenshot	places.png
SCRIPT
for screen in "1024x768 120" "1920x1080 144"; do
  set -- $screen
  rm -f "$work/Plugins/OK-OM-DX-SSB.ini"
  cp "$here/screens/first_places.setup/Plugins/OK-OM-DX-SSB.ini" "$work/Plugins/"
  "$here/screens/with_screen.sh" "$1" "$2" "$root/cmake/wine-run.sh" "$build/stats-host.exe" \
    --dir "$(winpath "$work")" "$(winpath "$work/places.script")" >/dev/null
  mv "$work/places.png" "$work/places_$1_$2dpi.png"
done
rm -f "$work/Plugins/OK-OM-DX-SSB.ini"
convert=$(command -v convert-im6.q16 || command -v convert)
for png in "$work"/*.png; do
  "$convert" "$png" -strip -define png:compression-level=9 "$root/docs/$(basename "$png")"
done
ls -l "$root/docs"
