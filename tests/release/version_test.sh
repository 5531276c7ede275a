#!/bin/bash
# Runs PROGRAM --version (through RUNNER, e.g. Wine, unless empty) and checks
# that it exits 0 with EXPECTED on standard output: the whole output when
# EXPECTED is a file; else EXPECTED is the version, and the first line is
# the program's name, maybe more words, and the version ("okom-samplegen
# (Stats) 1.0.0" as well as "okom-contestgen 1.0.0"). Also that --help exits
# 0 with a usage on standard output, and that a native tool refuses an
# unknown option with exit 2 and nothing on standard output (where a log or
# a table would go).
#   version_test.sh RUNNER PROGRAM EXPECTED
set -uo pipefail
runner="$1" program="$2" expected="$3"
run() { if [ -n "$runner" ]; then "$runner" "$program" "$@"; else "$program" "$@"; fi; }

status=0
output="$(run --version)" || { echo "$program --version exited $?" >&2; status=1; }
output="$(printf '%s\n' "$output" | tr -d '\r')"
if [ -f "$expected" ]; then
  diff -u "$expected" <(printf '%s\n' "$output") >&2 || { echo "$program --version differs" >&2; status=1; }
elif ! [[ "$(printf '%s\n' "$output" | head -n 1)" =~ ^$(basename "$program")(\ .*)?\ ${expected//./\\.}$ ]]; then
  echo "$program --version: expected the name and $expected, got:" >&2
  printf '%s\n' "$output" >&2
  status=1
fi
usage="$(run --help)" || { echo "$program --help exited $?" >&2; status=1; }
case "$usage" in
  *usage*|*Usage*) ;;
  *) echo "$program --help printed no usage" >&2; status=1 ;;
esac
if [ -z "$runner" ]; then
  refused="$(run --no-such-option 2>/dev/null)"
  code=$?
  if [ "$code" != 2 ] || [ -n "$refused" ]; then
    echo "$program --no-such-option: expected exit 2 and an empty standard output, got $code and:" >&2
    printf '%s\n' "$refused" >&2
    status=1
  fi
fi
[ "$status" = 0 ] && echo "$(basename "$program"): version and usage as expected"
exit "$status"
