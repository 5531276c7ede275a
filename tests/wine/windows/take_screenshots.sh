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
convert=$(command -v convert-im6.q16 || command -v convert)
for png in "$work"/*.png; do
  "$convert" "$png" -strip -define png:compression-level=9 "$root/docs/$(basename "$png")"
done
ls -l "$root/docs"
