#!/bin/bash
# Prints the release time of VERSION as seconds since 1970 (UTC midnight of
# its day in CHANGELOG.md), or SOURCE_DATE_EPOCH when that is set: the one
# date the release files carry instead of the clock's.
#   scripts/release-date.sh SOURCE_DIR VERSION
set -euo pipefail
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  echo "$SOURCE_DATE_EPOCH"
  exit 0
fi
day="$(sed -n "s/^## \[$2\] - \([0-9-]*\).*/\1/p" "$1/CHANGELOG.md" | head -n 1)"
[ -n "$day" ] || { echo "CHANGELOG.md has no '## [$2] - YYYY-MM-DD' entry" >&2; exit 1; }
date -u -d "$day" +%s
