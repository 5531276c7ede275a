#!/bin/bash
# Runs one script case through the test host under Wine and checks it.
#   run_script_test.sh HOST_EXE CASE [VARIANTS]
#                   (CASE: the case's path without .script)
# The case's files beside CASE.script:
#   CASE.expected   stdout, byte for byte; instead, CASE.VARIANT.expected of
#                   the first of the blank-separated VARIANTS that has one (a
#                   screen of that size, or without room for the windows
#                   apart, say)
#   CASE.setup/     copied into the fresh work folder before the run
#   CASE.files/     every file in it must equal the work folder's file of the
#                   same relative path, byte for byte (journal, settings file)
#   CASE.absent     one path (or glob) per line that must not exist afterwards
#   CASE.status     the expected exit status (default 0)
#   CASE.stderr     stderr, byte for byte (default: not checked)
#   CASE.noplugins  present: the work folder gets no "Plugins" sub-folder
#   CASE.prepare    a bash script run in the work folder after the setup is
#                   copied, before the host starts (a file made read-only, a
#                   small disk mounted). Exit 77: the machine cannot give the
#                   case what it needs, and the case is skipped (exit 77).
#                   Anything it mounts below the work folder is unmounted at
#                   the end.
# STATS_REGENERATE=1 writes CASE.expected (and CASE.status, and the files
# already listed in CASE.files/) from this run instead of checking them.
# Regenerated expectations are only a draft: check every byte by hand.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
host="$1"
case="$2"
name="$(basename "$case")"
expected="$case.expected"
for variant in ${3:-}; do
  if [ -f "$case.$variant.expected" ]; then
    expected="$case.$variant.expected"
    break
  fi
done

# Without a display the plug-in's dialogs cannot open, and a regenerated
# expectation would record that.
if [ -n "${STATS_REGENERATE:-}" ] && [ -z "${DISPLAY:-}" ]; then
  echo "$name: no DISPLAY: regenerate under scripts/with-display.sh" >&2
  exit 1
fi

tmp="$(mktemp -d "${TMPDIR:-/tmp}/stats-case.XXXXXX")"
# Mounts a prepare step left below the work folder go first, deepest first.
cleanup() {
  if [ -e "$case.prepare" ]; then
    awk -v top="$tmp/" 'index($2, top) == 1 { print $2 }' /proc/mounts 2>/dev/null | sort -r |
      while read -r point; do umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null; done
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
work="$tmp/work"
mkdir "$work"
[ -e "$case.noplugins" ] || mkdir "$work/Plugins"
[ -d "$case.setup" ] && cp -R "$case.setup/." "$work/"
if [ -e "$case.prepare" ]; then
  prepare="$(cd "$(dirname "$case")" && pwd)/$name.prepare"
  (cd "$work" && bash "$prepare") >"$tmp/prepare" 2>&1
  prepared=$?
  if [ "$prepared" -eq 77 ]; then
    echo "$name: skipped: $(tail -n 1 "$tmp/prepare")"
    exit 77
  elif [ "$prepared" -ne 0 ]; then
    echo "$name: $name.prepare failed (exit $prepared)"
    cat "$tmp/prepare"
    exit 1
  fi
fi

# Wine sees the Unix root as drive Z:.
winpath() { local p="${1//\//\\}"; printf 'Z:%s' "$p"; }

# From the case's folder, so messages name the script as SCRIPT:LINE.
(cd "$(dirname "$case")" &&
  "$here/../../cmake/wine-run.sh" "$host" --dir "$(winpath "$work")" "$name.script") >"$tmp/stdout" 2>"$tmp/stderr"
status=$?

expected_status=0
[ -f "$case.status" ] && expected_status="$(tr -d ' \r\n' <"$case.status")"

if [ -n "${STATS_REGENERATE:-}" ]; then
  cp "$tmp/stdout" "$expected"
  if [ "$status" -ne 0 ]; then echo "$status" >"$case.status"; else rm -f "$case.status"; fi
  if [ -d "$case.files" ]; then
    (cd "$case.files" && find . -type f) | while read -r rel; do
      if [ -f "$work/$rel" ]; then cp "$work/$rel" "$case.files/$rel"; else echo "$name: $rel was not written"; fi
    done
  fi
  echo "$name: expectations regenerated (exit $status); review them by hand before committing"
  cat "$tmp/stderr" >&2
  exit 0
fi

failed=0
fail() { echo "$name: $*"; failed=1; }
# Shows line ends and other control bytes, so a CR or a blank is visible.
show_diff() { diff -u --label "expected $3" --label "actual $3" <(cat -A "$1") <(cat -A "$2") | head -n 80; }

if [ "$status" != "$expected_status" ]; then
  fail "exit status $status, expected $expected_status"
fi
if ! cmp -s "$expected" "$tmp/stdout"; then
  fail "stdout differs"
  show_diff "$expected" "$tmp/stdout" stdout
fi
if [ -f "$case.stderr" ] && ! cmp -s "$case.stderr" "$tmp/stderr"; then
  fail "stderr differs"
  show_diff "$case.stderr" "$tmp/stderr" stderr
fi
if [ -d "$case.files" ]; then
  while read -r rel; do
    rel="${rel#./}"
    if [ ! -f "$work/$rel" ]; then
      fail "$rel was not written"
    elif ! cmp -s "$case.files/$rel" "$work/$rel"; then
      fail "$rel differs"
      show_diff "$case.files/$rel" "$work/$rel" "$rel"
    fi
  done < <(cd "$case.files" && find . -type f | sort)
fi
if [ -f "$case.absent" ]; then
  while read -r pattern; do
    [ -z "$pattern" ] || [ "${pattern:0:1}" = "#" ] && continue
    if compgen -G "$work/$pattern" >/dev/null; then fail "$pattern exists"; fi
  done <"$case.absent"
fi

if [ "$failed" -ne 0 ]; then
  [ -n "${DISPLAY:-}" ] || echo "(no DISPLAY: run the Wine tests under scripts/with-display.sh, as make test does)"
  echo "--- stderr"
  head -n 20 "$tmp/stderr"
  echo "--- work folder"
  (cd "$work" && find . | sort)
  exit 1
fi
exit 0
