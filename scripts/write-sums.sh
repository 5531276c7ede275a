#!/bin/bash
# Writes DIST/SHA256SUMS over the release files in DIST (the Windows zip and
# the browser page's zip and the Debian package), for `sha256sum -c SHA256SUMS`.
#   scripts/write-sums.sh DIST
set -euo pipefail
cd "$1"
shopt -s nullglob
files=(Stats-*-win32.zip okom-web-*.zip okom-tools_*.deb)
[ ${#files[@]} -gt 0 ] || exit 0
sha256sum -- "${files[@]}" >SHA256SUMS.new
mv SHA256SUMS.new SHA256SUMS
