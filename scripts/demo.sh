#!/bin/bash
# The main job until the scorer lands: replay the bundled sample session
# through Stats.dll under Wine, print what the host would show, then the
# bad-QSO journal the plug-in wrote beside the log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Plugins"
"$here/scripts/with-display.sh" "$here/cmake/wine-run.sh" "$build/win32/stats-host.exe" --dir "$work" \
  "$here/samples/demo-session.txt"
for journal in "$work"/BadQSO_*.txt; do
  [ -f "$journal" ] || continue
  echo "--- $(basename "$journal")"
  tr -d '\r' <"$journal"
done
