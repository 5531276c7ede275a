#!/bin/bash
# The release files as their users meet them, with nothing installed on this
# machine:
#   - lintian -I finds nothing to say of the Debian package (no error,
#     warning or information tag: its change log, description, hardening);
#   - the Debian package names its version and hamradio-files, unpacks
#     (dpkg-deb -x) into a folder with every tool of the build, its man page,
#     the README and the license, its okom-score scores a sample as the
#     build's does, and its okom-robot stores a password and serves its form
#     (its libraries are in the package's Depends);
#   - make install PREFIX=... writes the same files, byte for byte;
#   - the Windows zip holds the DLL, INSTALL.txt, the license and the rules,
#     and its Stats.dll, beside the test host under Wine, gives the page the
#     package's okom-score gives;
#   - the browser page's zip holds the site and the license in one folder,
#     and its page, opened from the unpacked folder, gives what the
#     package's okom-score gives (tests/web/run.sh; skipped without chromium).
#   tests/release/package_test.sh BUILD DIST
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "$1" && pwd)" dist="$(cd "$2" && pwd)"
version="$(sed -n 's/^#define STATS_VERSION_TEXT "\(.*\)"$/\1/p' "$build/native/generated/base/version.h")"
deb="$dist/okom-tools_${version}_$(dpkg --print-architecture).deb"
zip="$dist/Stats-$version-win32.zip"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/stats-package.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() { echo "package: FAILED: $*" >&2; failures=$((failures + 1)); }
ok() { echo "package: $*"; }

# The tools this build has, as the package should carry them.
tools=()
for tool in okom-score okom-samplegen okom-check okom-contestgen okom-robot; do
  [ -x "$build/native/$tool" ] && tools+=("$tool")
done

# --- The Debian package --------------------------------------------------
[ -f "$deb" ] || { fail "no $deb (make deb)"; exit 1; }
[ "$(dpkg-deb -f "$deb" Package)" = okom-tools ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"
dpkg-deb -f "$deb" Depends | grep -qw hamradio-files || fail "Depends lacks hamradio-files: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$tmp/deb" || fail "dpkg-deb -x $deb"
usr="$tmp/deb/usr"
for tool in "${tools[@]}"; do
  [ -x "$usr/bin/$tool" ] || fail "the package has no usr/bin/$tool"
  version_line="$("$usr/bin/$tool" --version | head -n 1)"
  [[ "$version_line" =~ ^$tool(\ .*)?\ ${version//./\\.}$ ]] || fail "$tool --version from the package says '$version_line'"
  page="$usr/share/man/man1/$tool.1.gz"
  if ! zcat "$page" 2>/dev/null | grep -q "^\.TH ${tool^^} \"1\" .* \"Stats $version\""; then
    fail "no man page $page for version $version"
  else
    MANWIDTH=80 man -l "$page" >"$tmp/$tool.man" 2>/dev/null
    grep -A1 '^SYNOPSIS' "$tmp/$tool.man" | grep -q "^ *$tool " || fail "the man page of $tool has no SYNOPSIS of $tool"
    grep -q -- '--help' "$tmp/$tool.man" || fail "the man page of $tool lists no --help"
    # Every option of --help is a tag of its own in the page's OPTIONS, its
    # description under it: none runs into it ("--own-prefix PREFIX own DXCC").
    zcat "$page" | sed -n '/^\.TP$/{n;s/\\f[BIR]//g;s/\\-/-/g;p}' >"$tmp/$tool.tags"
    "$usr/bin/$tool" --help | sed -n 's/^  \(--[a-z0-9-]*\( [A-Z][A-Z|:]*\)\?\)\( \+[a-z("].*\)\?$/\1/p' |
      while read -r option; do grep -qxF -- "$option" "$tmp/$tool.tags" || echo "$option"; done >"$tmp/$tool.run-in"
    [ -s "$tmp/$tool.run-in" ] && fail "the man page of $tool runs the description into: $(tr '\n' ' ' <"$tmp/$tool.run-in")"
  fi
done
doc="$usr/share/doc/okom-tools"
for file in README.md CHANGELOG.md copyright changelog.gz okom-score-json.md okom-score-report.schema.json \
            okom-check.schema.json okom-robot.md; do
  [ -s "$doc/$file" ] || fail "the package has no $doc/$file"
done
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^okom-tools ($version) " ||
  fail "the package's changelog.gz does not begin with version $version"
grep -q '^MIT License' "$doc/copyright" || fail "the package's copyright is not the MIT License"
ok "okom-tools $version: ${tools[*]}, man pages, README, license, change log, JSON formats; Depends: $(dpkg-deb -f "$deb" Depends)"

# The package depends on what its programs load: a library of okom-robot's
# missing from Depends leaves the installed site unable to start.
if [ -x "$usr/bin/okom-robot" ]; then
  for library in libsodium libsqlite3 libzip libcpp-httplib; do
    dpkg-deb -f "$deb" Depends | grep -qE "(^|, )$library[0-9.a-z-]* " ||
      fail "Depends lacks $library that okom-robot loads: $(dpkg-deb -f "$deb" Depends)"
  done
fi

# lintian as Debian's archive would run it, information tags included: any
# tag fails (lintian warns on standard error when run as root).
if command -v lintian >/dev/null; then
  lintian -I --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>"$tmp/lintian-errors"
  if grep -qE '^[EWIPX]: ' "$tmp/lintian"; then
    fail "lintian -I on the package:"
    cat "$tmp/lintian" >&2
  elif grep -qvE 'running with root privileges' "$tmp/lintian-errors"; then
    fail "lintian could not check the package: $(cat "$tmp/lintian-errors")"
  else
    ok "lintian -I: no tag"
  fi
else
  fail "no lintian (scripts/install-deps.sh installs it)"
fi

# The packaged okom-score scores a sample log as the build's does.
sample="$here/samples/ok-station.cbr"
if "$usr/bin/okom-score" "$sample" >"$tmp/package-page" 2>"$tmp/package-errors"; then
  "$build/native/okom-score" "$sample" >"$tmp/build-page"
  if cmp -s "$tmp/package-page" "$tmp/build-page"; then
    ok "the package's okom-score scores ok-station.cbr as the build's ($(grep -m1 -i 'score' "$tmp/package-page" | tr -d '\r'))"
  else
    fail "the package's okom-score page differs from the build's"
  fi
else
  fail "the package's okom-score failed on ok-station.cbr: $(cat "$tmp/package-errors")"
fi

# The packaged okom-robot stores the organisers' password (libsodium's
# Argon2id into its SQLite database) and serves the entrants' form.
if [ -x "$usr/bin/okom-robot" ]; then
  mkdir -p "$tmp/robot"
  if ! echo 'a long password' | "$usr/bin/okom-robot" --data "$tmp/robot" --set-password >"$tmp/robot.log" 2>&1; then
    fail "the package's okom-robot --set-password: $(cat "$tmp/robot.log")"
  fi
  "$usr/bin/okom-robot" --data "$tmp/robot" --listen 127.0.0.1:0 --cty /usr/share/hamradio-files/cty.dat \
    >"$tmp/robot.out" 2>&1 &
  robot=$!
  address=""
  for _ in $(seq 100); do
    address="$(sed -n 's|^okom-robot: serving \(http://[^ ]*\) .*|\1|p' "$tmp/robot.out")"
    [ -n "$address" ] || ! kill -0 "$robot" 2>/dev/null && break
    sleep 0.1
  done
  if [ -z "$address" ]; then
    fail "the package's okom-robot did not start: $(cat "$tmp/robot.out")"
  elif curl -fsS --max-time 10 "$address" >"$tmp/robot-form" 2>"$tmp/robot-errors" && grep -qi '<form' "$tmp/robot-form"; then
    ok "the package's okom-robot stored a password and served its form at $address"
  else
    fail "the package's okom-robot served no form at $address: $(cat "$tmp/robot-errors")"
  fi
  kill "$robot" 2>/dev/null
  wait "$robot" 2>/dev/null
fi

# --- make install PREFIX=... ---------------------------------------------
if make -C "$here" --no-print-directory -s install BUILD="$build" PREFIX="$tmp/prefix" >"$tmp/install.log" 2>&1; then
  if diff -r "$tmp/prefix" "$usr" >"$tmp/install.diff"; then
    ok "make install PREFIX=... wrote the package's files, byte for byte"
  else
    fail "make install and the package differ:"
    cat "$tmp/install.diff" >&2
  fi
else
  fail "make install PREFIX=$tmp/prefix:"
  cat "$tmp/install.log" >&2
fi

# --- The Windows zip -----------------------------------------------------
[ -f "$zip" ] || { fail "no $zip (make dist)"; exit 1; }
expected=(Stats.dll INSTALL.txt LICENSE.txt CHANGELOG.md)
[ -f "$here/docs/rules.md" ] && expected+=(rules.md)
entries="$(unzip -Z1 "$zip" | sort)"
[ "$entries" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "the zip holds $(echo $entries), not ${expected[*]}"
unzip -q "$zip" -d "$tmp/zip" || fail "unzip $zip"
grep -q $'\r$' "$tmp/zip/INSTALL.txt" || fail "INSTALL.txt has no Windows line ends"
grep -q "Stats $version" "$tmp/zip/INSTALL.txt" || fail "INSTALL.txt does not name version $version"
grep -q 'Plugins' "$tmp/zip/INSTALL.txt" || fail "INSTALL.txt does not say where the DLL goes"
grep -q '^MIT License' "$tmp/zip/LICENSE.txt" || fail "LICENSE.txt is not the MIT License"
if [ -f "$here/docs/rules.md" ]; then
  diff -q <(tr -d '\r' <"$tmp/zip/rules.md") "$here/docs/rules.md" >/dev/null || fail "the zip's rules.md is not docs/rules.md"
fi
ok "Stats-$version-win32.zip: ${expected[*]}"

# The zip's DLL works: its version resource, and a whole log's page through
# it, beside the test host (which loads the DLL beside itself).
cp "$build/win32/stats-host.exe" "$tmp/zip/"
if "$here/cmake/wine-run.sh" "$tmp/zip/stats-host.exe" --version 2>/dev/null | tr -d '\r' |
   diff -u "$build/win32/tests/release/dll_version.expected" - >"$tmp/version.diff"; then
  ok "the zip's Stats.dll carries version $version in its version resource"
else
  fail "the zip's Stats.dll's version resource:"
  cat "$tmp/version.diff" >&2
fi
if "$here/scripts/with-display.sh" "$here/tests/cli/wine_page_test.sh" "$usr/bin/okom-score" "$tmp/zip/stats-host.exe" \
     "$sample" >"$tmp/wine.log" 2>&1; then
  ok "the zip's Stats.dll under Wine and the package's okom-score give the same page for ok-station.cbr"
else
  fail "the zip's Stats.dll and the package's okom-score disagree:"
  cat "$tmp/wine.log" >&2
fi

# --- The browser page's zip ---------------------------------------------
webzip="$dist/okom-web-$version.zip"
if [ ! -f "$webzip" ]; then
  fail "no $webzip (make dist)"
else
  site=(index.html okom-web.css okom-web.js okom-score.js cty-dat.js LICENSE.txt)
  entries="$(unzip -Z1 "$webzip" | sort)"
  [ "$entries" = "$(printf "okom-web-$version/%s\n" "${site[@]}" | sort)" ] || fail "the web zip holds $(echo $entries)"
  unzip -q "$webzip" -d "$tmp/web" || fail "unzip $webzip"
  grep -q "okom-web-$version.zip" "$dist/SHA256SUMS" || fail "SHA256SUMS does not list okom-web-$version.zip"
  "$here/tests/web/run.sh" "$here" "$tmp/web/okom-web-$version" "$usr/bin" "$build/native/tests/web/package" \
    /usr/share/hamradio-files/cty.dat >"$tmp/web.log" 2>&1
  case $? in
    0) ok "okom-web-$version.zip: its page from the unpacked folder agrees with the package's okom-score" ;;
    77) ok "okom-web-$version.zip: ${site[*]} (its page not tried: $(tail -n 1 "$tmp/web.log"))" ;;
    *) fail "the web zip's page disagrees with the package's okom-score:"; tail -n 30 "$tmp/web.log" >&2 ;;
  esac
fi

echo "package: $(du -k "$deb" | cut -f1) KB package, $(du -k "$zip" | cut -f1) KB zip, $(du -k "$webzip" | cut -f1) KB web zip"
[ "$failures" = 0 ] && echo "package: all checks passed" || echo "package: $failures failed" >&2
[ "$failures" = 0 ]
