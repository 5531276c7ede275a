#!/bin/bash
# Writes the Windows users' zip, dist/Stats-VERSION-win32.zip, and
# dist/SHA256SUMS. Run by the win32 build's "dist" target (make dist).
#   scripts/make-zip.sh DLL VERSION SOURCE_DIR DIST_DIR STRIP
# The zip is reproducible: every entry, and the DLL's own header, dated the
# release day of VERSION in CHANGELOG.md (or SOURCE_DATE_EPOCH when set); the
# DLL without its debug information and symbols; the texts with Windows
# line ends; fixed modes and order; no extra fields.
set -euo pipefail
dll="$1" version="$2" src="$3" dist="$4" strip="$5"
name="Stats-$version-win32"

SOURCE_DATE_EPOCH="$("$src/scripts/release-date.sh" "$src" "$version")"
# strip stamps the DLL it writes with this time rather than the clock's.
export SOURCE_DATE_EPOCH

mkdir -p "$dist"
stage="$(mktemp -d "$dist/.$name.XXXXXX")"
trap 'rm -rf "$stage"' EXIT

# Windows users read the texts in Notepad: CR LF line ends.
crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$stage/$2"; }

"$strip" --strip-all -o "$stage/Stats.dll" "$dll"
sed "s/@VERSION@/$version/g" "$src/packaging/INSTALL.txt" >"$stage/INSTALL.in"
crlf "$stage/INSTALL.in" INSTALL.txt
rm "$stage/INSTALL.in"
crlf "$src/LICENSE" LICENSE.txt
crlf "$src/CHANGELOG.md" CHANGELOG.md
entries=(Stats.dll INSTALL.txt LICENSE.txt CHANGELOG.md)
# The scoring rules, when the tree has them.
if [ -f "$src/docs/rules.md" ]; then
  crlf "$src/docs/rules.md" rules.md
  entries+=(rules.md)
fi

chmod 0644 "$stage"/*
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
rm -f "$dist/$name.zip"
# zip stores local times: UTC makes them the same on every machine.
(cd "$stage" && TZ=UTC zip -q -X -9 "$stage/$name.zip" "${entries[@]}")
mv "$stage/$name.zip" "$dist/$name.zip"

"$src/scripts/write-sums.sh" "$dist"
echo "dist: $dist/$name.zip ($(wc -c <"$dist/$name.zip") bytes: ${entries[*]})"
