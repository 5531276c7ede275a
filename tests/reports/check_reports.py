#!/usr/bin/python3
"""okom-score's reports on one log, as other programs read them.

  check_reports.py OKOM_SCORE SCHEMA LOG [-- OKOM-SCORE OPTIONS]
  check_reports.py OKOM_SCORE SCHEMA --generate OKOM_SAMPLEGEN QSOS [-- ...]

The multiplier report, the JSON (checked against its schema) and the CSV
must give the numbers of the plug-in's result page; the HTML report must
have a bar group per hour with QSOs and a wall per district window and
band. Prints "reports agree: ..." and exits 0, or names the first fault.
"""
import bisect
import collections
import itertools
import csv
import io
import json
import os
import re
import subprocess
import sys
import tempfile

import jsonschema

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
    return condition


EXTRA = []


def run(args, expect=0):
    if os.path.basename(args[0]) == "okom-score":
        args = args[:1] + EXTRA + args[1:]
    done = subprocess.run(args, capture_output=True)
    if done.returncode != expect:
        sys.exit(f"FAIL: {' '.join(args)} exited {done.returncode}, not {expect}: {done.stderr.decode(errors='replace')}")
    return done


def page_numbers(page):
    """Band rows, totals and score from the text result page."""
    rows = {}
    for m in re.finditer(r"^(\d+m)\t (-?\d+)\t  (-?\d+)\t  (-?\d+)\t   (-?\d+)\r$", page, re.M):
        rows[m[1]] = tuple(int(x) for x in m.groups()[1:])
    total = tuple(int(x) for x in re.search(r"^Total\t (\d+)\t  (\d+)\t  (\d+)\t   (\d+)\r$", page, re.M).groups())
    dupes = int(re.search(r"^Dupe\t (\d+)\r$", page, re.M)[1])
    bad = int(re.search(r"^Bad QSO\t (\d+)\r$", page, re.M)[1])
    score = int(re.search(r"^Score: \d+\*\(\d+\+\d+\) = (-?\d+)\r$", page, re.M)[1])
    return rows, total, dupes, bad, score


def report_numbers(report):
    line = r"(\d+) QSOs?, (\d+) points?, (\d+) dupes?, (\d+) bad; (\d+) DXCC, (\d+) districts?"
    bands = {m[1]: tuple(int(x) for x in m.groups()[1:]) for m in re.finditer(r"^(\d+m): " + line + "$", report, re.M)}
    total = tuple(int(x) for x in re.search(r"^Total: " + line + "$", report, re.M).groups())
    return bands, total


# The contest bands' edges: a QSO's FREQ lies in its band.
EDGES_KHZ = {"160m": (1800, 2000), "80m": (3500, 4000), "40m": (7000, 7300), "20m": (14000, 14350),
             "15m": (21000, 21450), "10m": (28000, 29700)}


def minutes_of(time):
    """Whole minutes since 1970 of "2024-12-14T12:03:00Z"."""
    import datetime
    t = datetime.datetime.strptime(time, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)
    return int(t.timestamp()) // 60


def check_analysis(doc, s):
    """The analysis against the QSO list, counted here a simpler way."""
    a = doc["analysis"]
    rows, total = a["hours"], a["hoursTotal"]
    check(sum(r["total"] for r in rows) == total["total"] == s["qsos"] and total["points"] == s["points"],
          "the rate sheet does not add up to the score's QSOs and points")
    check(not rows or (rows[-1]["dxccSoFar"], rows[-1]["districtsSoFar"]) == (s["dxcc"], s["districts"]),
          "the multipliers hour by hour do not end at the score's")
    counted = sorted((minutes_of(q["time"]), q["points"]) for q in doc["qsos"]
                     if q["verdict"] == "counted" and q["time"] and q["band"] in ("160m", "80m", "40m", "20m", "15m", "10m"))
    minutes = [m for m, _ in counted]
    sums = list(itertools.accumulate((p for _, p in counted), initial=0))
    for key, length in (("best60", 60), ("best10", 10)):
        best = None
        for start in sorted(set(minutes)):
            lo, hi = bisect.bisect_left(minutes, start), bisect.bisect_left(minutes, start + length)
            n, points = hi - lo, sums[hi] - sums[lo]
            if best is None or n > best[0] or (n == best[0] and points > best[1]):
                best = (n, points, start)
        w = a["rates"][key]
        check((w is None) == (best is None), f"{key}: found {w} where the QSOs give {best}")
        if w and best:
            check((w["qsos"], w["points"], minutes_of(w["start"])) == best, f"{key} is {w}, the QSOs give {best}")
    op = a["operatingTime"]
    if op["from"]:
        span = minutes_of(op["to"]) - minutes_of(op["from"])
        check(op["onMinutes"] + sum(b["minutes"] for b in op["breaks"]) in (span, span - 1, span + 1),
              "on-time and breaks do not fill the operating period")
        check(all(b["minutes"] >= op["breakMinutes"] for b in op["breaks"]), "a break shorter than the break length")


def main():
    argv = sys.argv
    extra = []
    if "--" in argv:
        extra = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    EXTRA.extend(extra)
    okom, schema_path = argv[1], argv[2]
    holder = tempfile.TemporaryDirectory(prefix="okom-reports-")
    work = holder.name
    if argv[3] == "--generate":
        log = os.path.join(work, "generated.cbr")
        run([argv[4], "--qsos", argv[5], "--dupes", "3", "--bad", "1", "--out", log])
    else:
        log = argv[3]
    out = lambda name: os.path.join(work, name)

    page = run([okom, log]).stdout.decode("latin-1")
    rows, total, dupes, bad, score = page_numbers(page)

    # --report: the page unchanged, then the report with the page's numbers.
    with_report = run([okom, "--report", log]).stdout.decode("utf-8")
    check(with_report.startswith(page), "--report changes the page before it")
    bands, report_total = report_numbers(with_report[len(page):])
    check(list(bands) == list(rows), f"report bands {list(bands)} are not the page's {list(rows)}")
    for band, (qsos, points, _dupes, _bad, dxcc, districts) in bands.items():
        check((qsos, points, dxcc, districts) == rows.get(band), f"report {band} differs from the page")
    check(report_total[:2] + report_total[4:] == total, "report total differs from the page")
    check(report_total[2:4] == (dupes, bad), "report dupes or bad differ from the page")

    # --json -: standard output carries the JSON alone, valid by its schema.
    doc = json.loads(run([okom, "--json", "-", log]).stdout.decode("utf-8"))
    with open(schema_path, encoding="utf-8") as f:
        validator = jsonschema.Draft202012Validator(json.load(f))
    errors = list(validator.iter_errors(doc))
    check(not errors, f"JSON breaks its schema: {errors[:1]}")
    broken = json.loads(json.dumps(doc))
    broken["qsos"][0]["points"] = "3"
    check(not validator.is_valid(broken), "the schema takes a QSO whose points are a text")

    s = doc["score"]
    check((s["qsos"], s["points"], s["dxcc"], s["districts"], s["dupes"], s["bad"], s["claimed"]) ==
          total + (dupes, bad, score), "JSON score differs from the page")
    per_band = collections.defaultdict(collections.Counter)
    for q in doc["qsos"]:
        c = per_band[q["band"]]
        c[q["verdict"]] += 1
        c["points"] += q["points"]
        c["newDxcc"] += q["newDxcc"]
        c["newDistrict"] += q["newDistrict"]
    all_codes = None
    for b in doc["bands"]:
        name = b["band"]
        check((b["qsos"], b["points"], b["dxcc"], b["districts"]) == rows.get(name), f"JSON {name} differs from the page")
        check(len(b["dxccWorked"]) == b["dxcc"] and len(b["districtsWorked"]) == b["districts"],
              f"JSON {name} lists differ from their counts")
        c = per_band[name]
        check((c["counted"], c["points"], c["newDxcc"], c["newDistrict"], c["dupe"], c["bad"]) ==
              (b["qsos"], b["points"], b["dxcc"], b["districts"], b["dupes"], b["bad"]),
              f"JSON {name}: the QSOs' verdicts do not add up to the band's row")
        missing = [d for r in b["districtsMissing"] for d in r["districts"]]
        codes = set(missing) | set(b["districtsWorked"])
        check(len(missing) + b["districts"] == 165 and len(codes) == 165, f"JSON {name}: worked and missing are not the 165")
        all_codes = all_codes or codes
        check(codes == all_codes, f"JSON {name}: another set of districts")
    conts, nowhere = doc["continents"], doc["noCountry"]
    check(sum(c["qsos"] for c in conts) + nowhere["qsos"] == s["qsos"] and
          sum(c["points"] for c in conts) + nowhere["points"] == s["points"],
          "continents and the stations in no country do not add up to the total")
    check(all(c["continent"] for c in conts), "a continent without a name: /MM stations are in no country")
    check_analysis(doc, s)

    # --csv and --report-html in one run, beside --report.
    run([okom, "--report", "--csv", out("qsos.csv"), "--report-html", out("report.html"), log])
    with open(out("qsos.csv"), newline="", encoding="utf-8") as f:
        raw = f.read()
    check(raw.endswith("\r\n") and "\n" not in raw.replace("\r\n", ""), "CSV records do not end in CR LF")
    records = list(csv.reader(io.StringIO(raw, newline=""), strict=True))
    check(records[0] == ["QSO", "LINE", "CALL", "BAND", "TIME", "PREFIX", "COUNTRY", "CONTINENT", "DISTRICT",
                         "POINTS", "NEW-DXCC", "NEW-DISTRICT", "VERDICT", "DEFECT", "FREQ", "MODE", "RST-SENT", "RST-RCVD",
                         "EXCH-SENT", "EXCH-RCVD"], f"CSV heading {records[0]}")
    check(len(records) - 1 == len(doc["qsos"]), "CSV and JSON hold different numbers of QSOs")
    # The JSON's rows are made in slices: joined, they are the QSOs in order.
    check([q["number"] for q in doc["qsos"]] == list(range(1, len(doc["qsos"]) + 1)),
          "JSON's QSO rows are not numbered 1 to n in order")
    for rec, q in zip(records[1:], doc["qsos"]):
        low, high = EDGES_KHZ.get(q["band"], (0, float("inf")))
        if not check(len(rec) == 20 and low <= float(rec[14] or 0) <= high and rec[15] == "SSB" and rec[0] == str(q["number"]) and rec[1] == str(q["line"]) and rec[2] == q["call"] and rec[6] == q["country"]["name"] and
                     rec[7] == q["country"]["continent"] and int(rec[9]) == q["points"] and rec[12] == q["verdict"],
                     f"CSV record {rec} is not JSON's QSO {q['number']}"):
            break

    with open(out("report.html"), encoding="utf-8") as f:
        html = f.read()
    hours = {q["time"][:13] for q in doc["qsos"] if q["verdict"] == "counted" and q["time"]}
    check(html.count('<g class="hour"') == len(hours), "HTML: not one bar group per hour with QSOs")
    check(html.count('<svg class="wall"') == 2 * len(doc["bands"]), "HTML: not two walls per band")
    drawn = re.search(r'class="score-line".*?font-weight="bold">(\d+)</text>', html)
    check(drawn and int(drawn[1]) == score, "HTML: the score line does not end at the page's score")
    check(not re.search(r"<script|\b(src|href)=|url\(|@import", html), "HTML loads something from elsewhere")

    if FAILURES:
        for f in FAILURES:
            print("FAIL:", f)
        return 1
    print(f"reports agree: {os.path.basename(log)}, {len(doc['qsos'])} QSOs, {len(doc['bands'])} bands, score {score}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
