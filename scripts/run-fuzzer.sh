#!/bin/bash
# Runs one fuzzer of build/fuzz for a number of seconds over a corpus seeded
# with the inputs the tests and samples hold for it, and the kept
# regression inputs.
#   run-fuzzer.sh BUILD FUZZER SECONDS [SEED]
#   FUZZER: host_script_fuzzer   the tests' host scripts and the demo session
#           log_reader_fuzzer    the sample logs and the readers' test logs
#           cty_reader_fuzzer    the head of Debian's cty.dat
#           cross_check_fuzzer   pairs of the sample contest's logs, NUL between
#           robot_upload_fuzzer  the sample logs as upload forms (NUL between fields)
set -euo pipefail
build="$(cd "$1" && pwd)"
fuzzer="$2"
seconds="$3"
seed="${4:-0}"  # 0: libFuzzer picks one
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus="$build/corpus/$fuzzer"
findings="$build/findings/$fuzzer"
mkdir -p "$corpus" "$findings"
max_len=8192
kept=()
case "$fuzzer" in
  host_script_fuzzer)
    find "$here/tests/wine" "$here/samples" -name '*.script' -o -name 'demo-session.txt' 2>/dev/null |
      while read -r f; do cp "$f" "$corpus/$(basename "$(dirname "$f")")-$(basename "$f")"; done
    kept=("$here/fuzz/corpus")
    ;;
  log_reader_fuzzer)
    max_len=16384
    for f in "$here"/samples/*.cbr "$here"/samples/*.adi "$here"/samples/contest/logs/* "$here"/tests/cli/logs/*; do
      [ -f "$f" ] && cp "$f" "$corpus/"
    done
    ;;
  cty_reader_fuzzer)
    cty=/usr/share/hamradio-files/cty.dat
    [ -f "$cty" ] && head -n 80 "$cty" >"$corpus/cty-head.dat"
    ;;
  cross_check_fuzzer)
    max_len=16384
    logs=("$here"/samples/contest/logs/*.log)
    for ((i = 0; i + 1 < ${#logs[@]}; i += 2)); do
      { cat "${logs[i]}"; printf '\0'; cat "${logs[i + 1]}"; } >"$corpus/pair-$i"
    done
    ;;
  robot_upload_fuzzer)
    max_len=16384
    for f in "$here"/samples/contest/logs/*; do
      { cat "$f"; printf '\0\0op@example.org\0SINGLE-OP\0ALL\0LOW'; } >"$corpus/form-$(basename "$f")"
    done
    ;;
  *) echo "run-fuzzer.sh: no fuzzer $fuzzer" >&2; exit 2 ;;
esac
# Inputs that once crashed it must stay fixed (the host script fuzzer's
# in fuzz/regressions/, the others' in fuzz/regressions/FUZZER/).
regressions="$here/fuzz/regressions"
[ "$fuzzer" = host_script_fuzzer ] || regressions="$regressions/$fuzzer"
for f in "$regressions"/*; do
  [ -f "$f" ] || continue
  if ! "$build/$fuzzer" "$f" >/dev/null 2>&1; then
    echo "regression input $f crashes $fuzzer again" >&2
    exit 1
  fi
done
# libFuzzer's running report (thousands of lines) goes to a log; the run's
# outcome is printed, and the log's end when it found something.
log="$build/$fuzzer.log"
echo "fuzz: $seconds s of $fuzzer (seed $seed, report in $log)"
status=0
"$build/$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 -rss_limit_mb=2048 -seed="$seed" \
  -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "${kept[@]}" >"$log" 2>&1 || status=$?
stat() { sed -n "s/^stat::$1: *//p" "$log"; }
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log" >&2
  echo "fuzz: $fuzzer FAILED (exit $status): the input is kept in $findings/" >&2
  exit "$status"
fi
echo "fuzz: $fuzzer: no crash in $(stat number_of_executed_units) runs, $(stat new_units_added) new inputs," \
  "coverage $(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)"
