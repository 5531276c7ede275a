#!/bin/bash
# Runs every case of this folder on the screen with_screen.sh has set up,
# and checks that the screen is the one asked for (a prefix whose registry
# Wine did not read as meant would pass the cases on the wrong screen).
#   run_screen_cases.sh HOST_EXE WIDTHxHEIGHT[+WIDTHxHEIGHT] DPI LAYOUT
# LAYOUT (apart, tucked, corners or cascade) names the expectations of a case that differ
# with the room the screen has: CASE.LAYOUT.expected beside CASE.expected,
# and CASE.WIDTHxHEIGHT-DPI.expected for one screen alone.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
host="$1"
size="$2"
dpi="$3"
layout="$4"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/stats-screen.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
printf 'screen\nmonitors\n' >"$tmp/screen.script"
told="$(cd "$tmp" && "$here/../../../../cmake/wine-run.sh" "$host" --dir 'Z:\' screen.script)"
seen="$(grep '^screen' <<<"$told" | cut -f2,4)"
# Two heads: the first is the primary screen.
heads="$(grep -c '^monitor' <<<"$told")"
if [ "$seen" != "${size%%+*}	$dpi" ] || [ "$heads" != "$(($(tr -cd + <<<"$size" | wc -c) + 1))" ]; then
  echo "the screen is $seen on $heads monitors, not $size at $dpi DPI"
  exit 1
fi
failed=0
for script in "$here"/*.script; do
  # CASE.screens: the screens (WIDTHxHEIGHT-DPI, one a line) the case is
  # about, where it runs alone.
  screens="${script%.script}.screens"
  if [ -f "$screens" ] && ! grep -qx "$size-$dpi" "$screens"; then continue; fi
  "$here/../../run_script_test.sh" "$host" "${script%.script}" "$size-$dpi $layout" || failed=1
done
[ "$failed" -eq 0 ] && echo "every case passed on $size at $dpi DPI ($layout)"
exit $failed
