#!/bin/bash
# The main job until the scorer lands: replay the bundled sample session
# through Stats.dll under Wine and print what the host would show.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Plugins"
"$here/scripts/with-display.sh" "$here/cmake/wine-run.sh" "$build/win32/stats-host.exe" --dir "$work" "$here/samples/demo-session.txt"
