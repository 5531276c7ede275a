#!/bin/bash
# okom-check on simulated contests of growing size: wall time, peak memory
# and each step's time, beside a warm `cat` of the same files to /dev/null
# as the floor. A benchmark, not a test: nothing here fails on time.
#   scripts/bench-check.sh BUILD [THREADS] [LOGS...]
# LOGS are contest sizes in logs (about 1000 QSO lines each); the default
# runs 500, 1000 and 2000. BENCH_DIR puts the simulated logs elsewhere
# (default: a temporary folder). A second table times the worst pair for
# the matching: two logs that log each other N times in one minute on one
# band (BENCH_CHECK_PAIR sizes, default 5000 10000 20000 40000).
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
threads="${2:-$(nproc)}"
shift $(( $# >= 2 ? 2 : $# ))
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(500 1000 2000)
work="${BENCH_DIR:-$(mktemp -d)}"
[ -z "${BENCH_DIR:-}" ] && trap 'rm -rf "$work"' EXIT
mkdir -p "$work"

best_of_three() {  # seconds of the fastest of three runs of "$@"
  local best=""
  for _ in 1 2 3; do
    local start end t
    start=$(date +%s.%N); "$@" >/dev/null 2>&1; end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}

printf '%-6s %-9s %-8s %-8s %-8s %-8s %s\n' logs qsos cat_s check_s ratio peak_mb steps
for logs in "${sizes[@]}"; do
  # 5 % of the stations send no log; each QSO is logged by both sides.
  stations=$(( logs * 100 / 95 ))
  contest="$work/contest-$logs"
  if [ ! -d "$contest/logs" ]; then
    "$build/native/okom-contestgen" --stations "$stations" --qsos $(( logs * 525 )) --errors 1 \
      --clock-offset 5 --seed 2024 "$contest" 2>/dev/null
  fi
  qsos=$(cat "$contest"/logs/* | grep -c -E '^QSO:|<EOR>' || true)
  cat "$contest"/logs/* >/dev/null  # warm the page cache
  floor=$(best_of_three sh -c "cat '$contest'/logs/* >/dev/null")
  rm -rf "$contest/out"
  "$build/native/okom-check" --threads "$threads" "$contest/logs" "$contest/out" >/dev/null 2>&1 || true  # warm
  rm -rf "$contest/out"
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$build/native/okom-check" --timings --threads "$threads" \
    "$contest/logs" "$contest/out" 2>"$work/steps.txt" >/dev/null || true
  read -r wall rss <"$work/time.txt"
  steps=$(grep -E '^okom-check: [a-z]+ +[0-9.]+ s$' "$work/steps.txt" | awk '{printf "%s %s ", $2, $3}')
  printf '%-6s %-9s %-8s %-8s %-8s %-8s %s\n' "$logs" "$qsos" "$floor" "$wall" \
    "$(echo "scale=1; $wall / $floor" | bc)" $(( rss / 1024 )) "$steps"
done

# Two logs of N QSOs each, all with each other at 12:00 on 20 m: every QSO of
# one is within the tolerance of every QSO of the other.
dense_pair() {  # dense_pair N FOLDER
  local n="$1" dir="$2"
  mkdir -p "$dir"
  awk -v n="$n" 'BEGIN {
    print "START-OF-LOG: 3.0\nCONTEST: OK-OM-DX\nCALLSIGN: OK1AA\nCATEGORY-OPERATOR: SINGLE-OP"
    for (i = 1; i <= n; i++) printf "QSO: 14200 PH 2024-12-14 1200 OK1AA 59 ABC DL1XX 59 %03d\n", i
    print "END-OF-LOG:" }' >"$dir/OK1AA.log"
  awk -v n="$n" 'BEGIN {
    print "START-OF-LOG: 3.0\nCONTEST: OK-OM-DX\nCALLSIGN: DL1XX\nCATEGORY-OPERATOR: SINGLE-OP"
    for (i = 1; i <= n; i++) printf "QSO: 14200 PH 2024-12-14 1200 DL1XX 59 %03d OK1AA 59 ABC\n", i
    print "END-OF-LOG:" }' >"$dir/DL1XX.log"
}

echo
printf '%-8s %-8s %-8s %s\n' pair_qsos check_s peak_mb matching_s
read -r -a pairs <<<"${BENCH_CHECK_PAIR:-5000 10000 20000 40000}"
for n in "${pairs[@]}"; do
  pair="$work/pair-$n"
  [ -f "$pair/logs/DL1XX.log" ] || dense_pair "$n" "$pair/logs"
  rm -rf "$pair/out"
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$build/native/okom-check" --timings --threads "$threads" \
    "$pair/logs" "$pair/out" 2>"$work/steps.txt" >/dev/null || true
  read -r wall rss <"$work/time.txt"
  match=$(awk '$2 == "match" {print $3}' "$work/steps.txt")
  printf '%-8s %-8s %-8s %s\n' "$n" "$wall" $(( rss / 1024 )) "$match"
done
