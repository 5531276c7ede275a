#!/bin/bash
# Writes the browser page's zip, dist/okom-web-VERSION.zip, and
# dist/SHA256SUMS. Run by the web build's "web_dist" target (make dist).
#   scripts/make-web-zip.sh SITE-DIR VERSION SOURCE-DIR DIST-DIR
# Its one folder, okom-web-VERSION, holds the site as make web writes it
# (index.html opens from the disk) and the license. Reproducible as the
# DLL's zip: every entry dated the release day of VERSION in CHANGELOG.md
# (or SOURCE_DATE_EPOCH when set); fixed modes and order; no extra fields.
set -euo pipefail
site="$1" version="$2" src="$3" dist="$4"
name="okom-web-$version"
SOURCE_DATE_EPOCH="$("$src/scripts/release-date.sh" "$src" "$version")"

mkdir -p "$dist"
stage="$(mktemp -d "$dist/.$name.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
files=(index.html okom-web.css okom-web.js okom-score.js cty-dat.js)
for f in "${files[@]}"; do cp "$site/$f" "$stage/$name/$f"; done
cp "$src/LICENSE" "$stage/$name/LICENSE.txt"
files+=(LICENSE.txt)

chmod 0644 "$stage/$name"/*
touch -d "@$SOURCE_DATE_EPOCH" "$stage/$name"/*
rm -f "$dist/$name.zip"
# zip stores local times: UTC makes them the same on every machine. No
# folder entries: a folder's date would be the clock's.
(cd "$stage" && TZ=UTC zip -q -X -D -9 "$stage/$name.zip" "${files[@]/#/$name/}")
mv "$stage/$name.zip" "$dist/$name.zip"

"$src/scripts/write-sums.sh" "$dist"
echo "dist: $dist/$name.zip ($(wc -c <"$dist/$name.zip") bytes: ${files[*]})"
