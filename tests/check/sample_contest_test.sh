#!/bin/bash
# The committed sample contest is what okom-contestgen makes of its command
# (README, samples/README.md), and okom-check's JSON for it follows the
# schema in docs/.
#   sample_contest_test.sh OKOM_CONTESTGEN OKOM_CHECK SOURCE_DIR
set -euo pipefail
gen="$1" check="$2" src="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$gen" --stations 12 --qsos 200 --errors 3 --clock-offset 15 --no-log 10 --seed 5 "$work/contest" 2>/dev/null
diff -r "$src/samples/contest" "$work/contest"
"$check" "$src/samples/contest/logs" "$work/out" 2>/dev/null
# What the README's worked example shows.
grep -q 'Clock: 7 minutes fast, allowed for' "$work/out/ubn/OK1NG.txt"
grep -q "busted call: OL4R should be OL4W; OL4W's log has the QSO:" "$work/out/ubn/OM0KM.txt"
grep -A1 "OM1AKU's log has it on 40m, this log on 15m, and this log's QSOs around it are on 40m:" "$work/out/ubn/OM0KM.txt" |
  grep -q 'OM1AKU.log:23  QSO:  7095 PH 2024-12-14 2120 OM1AKU .*  (logged 2115)'  # its clock 5 minutes slow
grep -q '^1,XE1CL,XE1CL.log,MULTI-OP ALL HIGH ONE,XE,NA,7040,4680,' "$work/out/results.csv"
python3 - "$src/docs/okom-check.schema.json" "$work/out/results.json" <<'PY'
import json, sys
import jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
jsonschema.validate(json.load(open(sys.argv[2])), schema, cls=jsonschema.Draft202012Validator)
PY
