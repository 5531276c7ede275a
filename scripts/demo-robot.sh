#!/bin/bash
# make demo's part for okom-robot: the site started on a free loopback
# port, the sample contest's logs sent through its upload form, what it
# answered and its list of logs received printed, the site stopped. Its
# last line is the summary line.
#   scripts/demo-robot.sh BUILD WORK   (the site's data in WORK)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1" work="$2"
robot="$build/native/okom-robot"
rm -rf "$work"
mkdir -p "$work"
. "$here/scripts/robot-server.sh"
start_robot "$robot" "$work/data" --rate-limit 0 --start "2024-12-14 12:00" --end "2024-12-15 12:00"
url="$robot_url"
echo ">>> okom-robot serving $url (data in $work/data): the sample contest's logs sent through its form"
accepted=0 sent=0
for log in "$here"/samples/contest/logs/*; do
  name="$(basename "$log")"
  # An ADIF log has no category of its own: the form's choice is sent.
  code="$(curl -s -o "$work/$name.html" -w '%{http_code}' -F "log=@$log" -F email=op@example.org \
    -F operator=SINGLE-OP -F band=ALL -F power=LOW "${url}upload")"
  sent=$((sent + 1))
  receipt="$(sed -n 's/.*id="receipt">\([0-9A-Z]*\)<.*/\1/p' "$work/$name.html")"
  claimed="$(sed -n 's/.*Claimed score<\/th><td>\([0-9]*\)<.*/\1/p' "$work/$name.html")"
  [ "$code" = 200 ] && accepted=$((accepted + 1))
  printf '  %-12s %s receipt %s, claimed %s\n' "$name" "$code" "${receipt:--}" "${claimed:--}"
done
curl -s "${url}api/logs" >"$work/logs.json"
echo "  ${url}logs lists:"
python3 -c '
import json, sys
for l in json.load(open(sys.argv[1]))["logs"]:
    print("    %-8s %-20s %5d QSOs %9d points  %s" % (l["call"], l["category"], l["qsos"], l["claimed"], l["status"]))
' "$work/logs.json"
echo "okom-robot: $accepted of $sent sample contest logs accepted at $url, receipts and the list in $work"
