#!/bin/bash
# scripts/ctest.sh on a small project: a skip passes outside CI, fails the
# run under CI=true, and passes there when the allowed list names it.
#   skip_policy_test.sh SOURCE_DIR WORK_DIR
set -u
source_dir="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
cmake -S "$source_dir/tests/skips/fixture" -B "$work/build" >/dev/null || exit 1
cd "$work/build" || exit 1
run() { env -u CI "$@" "$source_dir/scripts/ctest.sh" >"$work/out.txt" 2>&1; }
failed=0
expect() {  # expect STATUS DESCRIPTION command...
  local want="$1" what="$2"
  shift 2
  run "$@"
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: exit $got, not $want"
    cat "$work/out.txt"
    failed=1
  else
    echo "ok: $what"
  fi
}
echo skips.allowed >"$work/allowed.txt"
expect 0 "outside CI a skip is a skip"
expect 0 "CI=false is outside CI" CI=false
expect 1 "under CI=true a skip fails the run" CI=true STATS_ALLOWED_SKIPS="$work/allowed.txt"
grep -q "^  skips$" "$work/out.txt" || { echo "FAIL: the skipped test is not named"; failed=1; }
grep -q "^  skips.allowed$" "$work/out.txt" && { echo "FAIL: the allowed skip is named"; failed=1; }
echo skips >>"$work/allowed.txt"
expect 0 "under CI=true the allowed skips pass" CI=true STATS_ALLOWED_SKIPS="$work/allowed.txt"
exit "$failed"
