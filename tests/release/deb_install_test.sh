#!/bin/bash
# Installs the Debian package for real, as a user would (apt-get install
# ./okom-tools_VERSION_ARCH.deb), runs the installed tools from PATH, and
# removes the package again. hamradio-files, which it depends on, stays:
# the removal names okom-tools alone and removes nothing automatically.
#   tests/release/deb_install_test.sh DIST      (as root)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
dist="$(cd "$1" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "deb-install: needs root (apt-get install)" >&2; exit 1; }
shopt -s nullglob
debs=("$dist"/okom-tools_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] || { echo "deb-install: expected one package in $dist, found ${#debs[@]} (make deb)" >&2; exit 1; }
deb="${debs[0]}"
version="$(dpkg-deb -f "$deb" Version)"

failures=0
fail() { echo "deb-install: FAILED: $*" >&2; failures=$((failures + 1)); }
export DEBIAN_FRONTEND=noninteractive
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! apt-get install -y -qq "$deb" >"$log" 2>&1; then
  cat "$log" >&2
  echo "deb-install: apt-get install $deb failed" >&2
  exit 1
fi
[ "$(dpkg-query -W -f '${Version}' okom-tools 2>/dev/null)" = "$version" ] || fail "okom-tools $version is not installed"
[ "$(command -v okom-score)" = /usr/bin/okom-score ] || fail "okom-score is not /usr/bin/okom-score on PATH"
okom-score "$here/samples/ok-station.cbr" | grep -q 'Score' || fail "the installed okom-score scores no sample"
okom-samplegen --version | grep -q " $version\$" || fail "the installed okom-samplegen is not $version"
man -w okom-score >/dev/null 2>&1 || fail "man finds no page for okom-score"
# apt-get found okom-robot's libraries from the package's Depends.
okom-robot --version | grep -q " $version\$" || fail "the installed okom-robot does not run as $version"
man -w okom-robot >/dev/null 2>&1 || fail "man finds no page for okom-robot"
[ -f /usr/share/doc/okom-tools/copyright ] || fail "no /usr/share/doc/okom-tools/copyright"

apt-get remove -y -qq okom-tools >/dev/null 2>&1 || fail "apt-get remove okom-tools"
dpkg -s okom-tools >/dev/null 2>&1 && dpkg -s okom-tools | grep -q '^Status: install' && fail "okom-tools is still installed"
[ -e /usr/bin/okom-score ] && fail "/usr/bin/okom-score is still there"
dpkg -s hamradio-files 2>/dev/null | grep -q '^Status: install ok installed' || fail "hamradio-files went with the package"

if [ "$failures" = 0 ]; then
  echo "deb-install: okom-tools $version installed, ran from PATH, removed; hamradio-files kept"
fi
[ "$failures" = 0 ]
