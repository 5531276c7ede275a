#!/bin/bash
# Writes the gzipped man page of a tool from its own --help (help2man).
#   scripts/man-page.sh TOOL VERSION SUMMARY OUT.1.gz
# help2man makes a SYNOPSIS only of a line starting "Usage:"; the tools
# print "usage:", so it reads their text through a stand-in of the same
# name that prints it with the capital.
# The page is dated like the release (help2man takes SOURCE_DATE_EPOCH).
set -euo pipefail
tool="$1" version="$2" summary="$3" out="$4"
SOURCE_DATE_EPOCH="$("$(dirname "$0")/release-date.sh" "$(dirname "$0")/.." "$version")"
export SOURCE_DATE_EPOCH
name="$(basename "$tool")"
stand_in="$(mktemp -d)"
trap 'rm -rf "$stand_in"' EXIT
"$tool" --help | sed 's/^usage:/Usage:/' >"$stand_in/help"
printf '#!/bin/sh\nexec cat "%s"\n' "$stand_in/help" >"$stand_in/$name"
chmod +x "$stand_in/$name"
page="${out%.gz}"
mkdir -p "$(dirname "$out")"
help2man --no-info --section=1 --version-string="$version" --source="Stats $version" \
  --name="$summary" --output="$page" "$stand_in/$name"
gzip -9nf "$page"
