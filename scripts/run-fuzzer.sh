#!/bin/bash
# Runs the host script fuzzer for a number of seconds over a corpus seeded
# with every script case of the tests and the kept regression inputs.
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="$2"
seed="${3:-0}"  # 0: libFuzzer picks one
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus="$build/corpus"
findings="$build/findings"
mkdir -p "$corpus" "$findings"
find "$here/tests/wine" "$here/samples" -name '*.script' -o -name 'demo-session.txt' 2>/dev/null |
  while read -r f; do cp "$f" "$corpus/$(basename "$(dirname "$f")")-$(basename "$f")"; done
# Inputs that once crashed it must stay fixed.
for f in "$here"/fuzz/regressions/*; do
  [ -f "$f" ] || continue
  if ! "$build/host_script_fuzzer" "$f" >/dev/null 2>&1; then
    echo "regression input $f crashes again" >&2
    exit 1
  fi
done
# libFuzzer's running report (thousands of lines) goes to a log; the run's
# outcome is printed, and the log's end when it found something.
log="$build/fuzz.log"
echo "fuzz: $seconds s of the host script fuzzer (seed $seed, report in $log)"
status=0
"$build/host_script_fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=20 -seed="$seed" \
  -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$here/fuzz/corpus" >"$log" 2>&1 || status=$?
stat() { sed -n "s/^stat::$1: *//p" "$log"; }
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log" >&2
  echo "fuzz: FAILED (exit $status): the input is kept in $findings/" >&2
  exit "$status"
fi
echo "fuzz: no crash in $(stat number_of_executed_units) runs, $(stat new_units_added) new inputs," \
  "coverage $(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)"
