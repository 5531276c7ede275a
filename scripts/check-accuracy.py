#!/usr/bin/env python3
"""okom-check's verdicts against the truth of a simulated contest.

    scripts/check-accuracy.py BUILD CONTEST [OKOM-CHECK OPTIONS...]

CONTEST is a folder okom-contestgen wrote (logs/ and truth.csv). Runs
okom-check on CONTEST/logs into CONTEST/out, then prints, against the
truth's expected_verdict (a QSO without a truth row is clean: confirmed
when the station worked sent a log), the precision and recall of each
faulty verdict, the recall of confirmed, how many clocks were found
exactly, how many double entries were called dupes, and in how many logs
the checked score is within 1 % of the truth's: okom-score's score of the
lines the truth keeps. A measurement, not a test: nothing here fails.
"""
import concurrent.futures
import csv
import json
import os
import re
import subprocess
import sys
import tempfile

REMOVED = {"NIL", "BUSTED-CALL", "BUSTED-EXCHANGE", "WRONG-BAND", "BAND-UNCLEAR"}


def main():
    build, contest = sys.argv[1], sys.argv[2]
    check = os.path.join(build, "native", "okom-check")
    score = os.path.join(build, "native", "okom-score")
    out = os.path.join(contest, "out")
    subprocess.run([check, *sys.argv[3:], os.path.join(contest, "logs"), out],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    results = json.load(open(os.path.join(out, "results.json")))
    truth, clocks, second = {}, {}, set()
    for row in csv.DictReader(open(os.path.join(contest, "truth.csv"))):
        if row["kind"] == "clock-offset":
            clocks[row["file"]] = int(row["detail"])
        elif row["kind"] == "second-log":
            second.add(row["file"])
        elif int(row["line"]) > 0:
            truth[(row["file"], int(row["line"]))] = row
    submitted = {e["call"] for e in results["entrants"]}
    pairs = []  # (expected, judged) per QSO
    for e in results["entrants"]:
        for q in e["qsos"]:
            row = truth.get((e["file"], q["line"]))
            if row:
                want = row["expected_verdict"]
            else:
                want = "CONFIRMED" if q["call"].upper() in submitted else "CLEAN"
            pairs.append((want, q["verdict"].upper(), row["kind"] if row else ""))

    def share(hit, of):
        return f"{hit / of:.4f} ({hit} of {of})" if of else "-"

    print(f"{len(results['entrants'])} logs, {len(pairs)} QSOs")
    for verdict in ("NIL", "BUSTED-CALL", "BUSTED-EXCHANGE", "WRONG-BAND", "DUPE"):
        judged = [p for p in pairs if p[1] == verdict]
        planted = [p for p in pairs if p[0] == verdict]
        print(f"{verdict:16} precision {share(sum(p[0] == verdict for p in judged), len(judged)):24}"
              f" recall {share(sum(p[1] == verdict for p in planted), len(planted))}")
    busted_with_log = [p for p in pairs if p[0] == "BUSTED-CALL"]
    print(f"{'CONFIRMED':16} recall    {share(sum(p[1] == 'CONFIRMED' for p in pairs if p[0] == 'CONFIRMED'), sum(p[0] == 'CONFIRMED' for p in pairs))}")
    for kind in ("busted-call-and-exchange", "mutual-bust", "portable-dropped"):
        rows = [p for p in pairs if p[2] == kind and p[0] == "BUSTED-CALL"]
        print(f"  {kind:26} found {share(sum(p[1] == 'BUSTED-CALL' for p in rows), len(rows))}")
    byFile = {e["file"]: e for e in results["entrants"]}
    found = sum(1 for f, off in clocks.items() if f in byFile and byFile[f]["clock_offset"] == off)
    hours = {f: off for f, off in clocks.items() if abs(off) >= 60}
    print(f"clocks found exactly: {share(found, len(clocks))}; of them hour and local-time clocks "
          f"{share(sum(1 for f, off in hours.items() if f in byFile and byFile[f]['clock_offset'] == off), len(hours))}")
    used = {d["used"] for d in results["duplicates"]}
    print(f"second logs: the later one used {share(sum(1 for d in results['duplicates'] if d['dropped'] in second), len(second))}")

    # The truth's checked score: the core's score of the lines it keeps.
    def truth_score(e):
        path = os.path.join(contest, "logs", e["file"])
        lines = open(path, encoding="latin-1", newline="").read().split("\n")
        kept = [l for n, l in enumerate(lines, 1) if truth.get((e["file"], n), {}).get("expected_verdict") not in REMOVED]
        with tempfile.NamedTemporaryFile("w", suffix=os.path.splitext(path)[1], delete=False, encoding="latin-1", newline="") as f:
            f.write("\n".join(kept))
        try:
            page = subprocess.run([score, f.name], capture_output=True, text=True, encoding="latin-1").stdout
        finally:
            os.unlink(f.name)
        m = re.search(r"Score: .*? = (\d+)", page)
        return e, int(m.group(1)) if m else None

    within = scored = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for e, want in pool.map(truth_score, results["entrants"]):
            if want is None:
                continue
            scored += 1
            got = e["checked"]["score"]
            within += abs(got - want) <= 0.01 * max(want, 1)
    print(f"checked scores within 1 % of the truth's: {share(within, scored)}")


if __name__ == "__main__":
    main()
