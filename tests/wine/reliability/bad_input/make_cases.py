#!/usr/bin/env python3
"""Writes the bad-input script cases of this folder from one table.

Every export gets, in every text position it reads, a null pointer, a text
of 64 KB, bytes 128 to 255 and control characters; dates get invalid and
null statuses, not-a-number and huge values; frequencies 0 and the largest
the host can pass. Each case starts from a few good QSOs (one of them a
dupe, so the journal holds a line from the start), and ends with the page,
so the .expected and .files show that no bad call lost a QSO or a journal
line. Run it after changing the table, then regenerate the expectations
(run_script_test.sh with STATS_REGENERATE=1) and check them by hand.
"""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
LONG = "A" * 65536                      # 64 KB, as the host's field buffers never are
HIGH = "".join("\\x%02X" % b for b in range(0x80, 0x100))
CTRL = "".join("\\x%02X" % b for b in list(range(0x01, 0x20)) + [0x7F])
NULL = "\\N"

# The fields of the add, remove and check verbs, by the name of the export
# argument they fill (the verbs pass a harmless value in every other one).
QSO_FIELDS = ["owncall", "call", "time", "freq", "mode", "rstsent", "rstrcvd",
              "exchsent", "exchrcvd", "prefix", "continent", "band"]
QSO_TEXTS = [f for f in QSO_FIELDS if f not in ("time", "freq")]
CHECK_FIELDS = ["call", "mode", "prefix", "band", "band2"]
VALID_FIELDS = ["exchange", "prefix"]
RESET_TEXTS = ["owncall", "ownprefix", "owncontinent", "iniprefix"]

ANCHOR = """reset\t0\tOK1ABC\t2026-03-07 12:00\t2026-03-08 12:00\tOK\tEU
# The QSOs every later bad call must leave alone; the third is a dupe.
add\tOK1ABC\tDL1AAA\t2026-03-07 12:01\t14250000\tSSB\t59\t59\t001\t123\tDL\tEU\t20m
add\tOK1ABC\tOK1BBB\t2026-03-07 12:02\t3750000\tSSB\t59\t59\t002\tAPA\tOK\tEU\t80m
add\tOK1ABC\tDL1AAA\t2026-03-07 12:03\t14260000\tSSB\t59\t59\t003\t124\tDL\tEU\t20m
"""

# What the plug-in should see after each bad call: the good QSOs and the
# page they make.
CLOSING = """# The probes still answer as usual, and the log holds every QSO.
check\tDL1AAA\tSSB\tDL\t20m\t20m
valid\t123\tDL
result\tnull
"""


def qso(verb, n, **change):
    """A good 40 m QSO with a call of its own, changed where asked."""
    fields = {"owncall": "OK1ABC", "call": "DL%dXX" % n, "time": "2026-03-07 13:%02d" % (n % 60),
              "freq": "7050000", "mode": "SSB", "rstsent": "59", "rstrcvd": "59",
              "exchsent": "%03d" % (100 + n), "exchrcvd": "%03d" % n, "prefix": "DL",
              "continent": "EU", "band": "40m"}
    fields.update(change)
    return "\t".join([verb] + [fields[f] for f in QSO_FIELDS])


def check(**change):
    fields = {"call": "DL1AAA", "mode": "SSB", "prefix": "DL", "band": "20m", "band2": "20m"}
    fields.update(change)
    return "\t".join(["check"] + [fields[f] for f in CHECK_FIELDS])


def valid(**change):
    fields = {"exchange": "123", "prefix": "DL"}
    fields.update(change)
    return "\t".join(["valid"] + [fields[f] for f in VALID_FIELDS])


def write(name, comment, body, anchored=True):
    text = "".join("# " + line + "\n" if line else "#\n" for line in comment.strip().split("\n"))
    text += "# Made by make_cases.py: change the table there, not this file.\n"
    text += ANCHOR + body + CLOSING if anchored else body
    (HERE / (name + ".script")).write_text(text, encoding="latin-1", newline="\n")


def every_text_position(value, label):
    """value in each text position of add, remove, check and valid, one call each."""
    lines = ["# %s in each text position of AddData0: the QSO is kept." % label]
    for n, f in enumerate(QSO_TEXTS, start=1):
        lines.append(qso("add", n, **{f: value}))
    lines.append("# ... and of RemoveData0, for a QSO never logged: nothing is removed.")
    for n, f in enumerate(QSO_TEXTS, start=1):
        lines.append(qso("remove", 90 + n, time="2026-03-07 23:59", **{f: value}))
    lines.append("# ... of CheckCall0 (its 10-byte buffer is guarded), and of IsValidExchg0.")
    for f in CHECK_FIELDS:
        lines.append(check(**{f: value}))
    for f in VALID_FIELDS:
        lines.append(valid(**{f: value}))
    return "\n".join(lines) + "\n"


write("null_texts", """
A null pointer in every text position an export reads counts as an empty
text; a null date pointer as a null date.""",
      every_text_position(NULL, "A null pointer") +
      "# A null date pointer, for add and for remove.\n" +
      qso("add", 20, time=NULL) + "\n" +
      qso("remove", 98, time=NULL) + "\n")

write("long_texts", """
A text of 64 KB in every text position an export reads: nothing is cut
short in the log or the journal, nothing overflows, and the call check
copies at most 9 bytes of a 64 KB exchange.""",
      every_text_position(LONG, "64 KB") +
      "# A district check of a 64 KB exchange: the journal line holds it twice.\n" +
      qso("add", 30, exchrcvd=LONG, prefix="OK") + "\n" +
      "# The previous exchange is 64 KB long: 9 bytes of it reach the buffer.\n" +
      check(call="DL30XX", band="20m", band2="20m", prefix="OK") + "\n" +
      "# 64 KB for setVersion too (it turns the page into HTML).\n" +
      "version\t" + LONG + "\n")

write("odd_bytes", """
Bytes 128 to 255 and control characters (CR and LF among them) in calls,
bands, modes and exchanges: compared byte for byte, written to the journal
as given, never taken for letters or blanks.""",
      "# Bad bands and modes, each with its journal line.\n" +
      "\n".join([qso("add", 1, band=HIGH), qso("add", 2, band=CTRL),
                 qso("add", 3, mode=HIGH), qso("add", 4, mode=CTRL)]) + "\n" +
      "# The second QSO with the same odd call is a dupe, with the call in its line.\n" +
      "\n".join([qso("add", 5, call=HIGH), qso("add", 6, call=HIGH),
                 qso("add", 7, call=CTRL), qso("add", 8, call=CTRL)]) + "\n" +
      "# District codes: blanks, tabs, CR and LF around one are dropped, other\n"
      "# bytes stay and are not upper-cased.\n" +
      "\n".join([qso("add", 9, prefix="OK", exchrcvd="\\t apa\\r\\n"),
                 qso("add", 10, prefix="OK", exchrcvd=HIGH),
                 qso("add", 11, prefix="OM", exchrcvd=CTRL),
                 qso("add", 12, prefix="OK", exchrcvd="\\xA0apa\\xA0"),
                 qso("add", 13, exchsent=HIGH, exchrcvd=CTRL)]) + "\n" +
      "# A call that differs from a logged one in one high byte removes nothing;\n"
      "# the exact call removes the first QSO, and its dupe's line goes.\n" +
      "\n".join([qso("remove", 5, call=HIGH[:-4] + "\\xFE"),
                 qso("remove", 5, call=HIGH)]) + "\n" +
      "# The call check: odd calls, bands and modes; the buffer gets 9 bytes of\n"
      "# a 128-byte exchange.\n" +
      "\n".join([check(call=HIGH, band="40m", band2="40m"),
                 check(call="DL10XX", band="20m", band2="20m", prefix="OK"),
                 check(call=CTRL, prefix=CTRL, band="40m", band2="40m"),
                 check(band=HIGH, band2=HIGH), check(mode=CTRL), check(band2="20\\xCD")]) + "\n" +
      "# An exchange with a byte from 128 up is never valid.\n" +
      "\n".join([valid(exchange=HIGH), valid(exchange="12\\xB3"), valid(exchange="AP\\xC1", prefix="OK"),
                 valid(exchange="\\x01\\x02\\x03", prefix="OK"), valid(exchange="1\\t2"),
                 valid(prefix=HIGH), valid(prefix=CTRL)]) + "\n")

ODD_DATES = ["invalid", "null", "days:nan", "days:inf", "days:1e300", "days:-1e300"]
write("dates_and_frequencies", """
Odd QSO dates (invalid and null statuses, not a number, infinite, far out of
range) for add and remove, and frequencies 0 and 4294967295 Hz. Each odd
date goes on a QSO with a wrong band, so its journal line shows how it is
printed.""",
      "\n".join(qso("add", 40 + i, time=d, band="30m", freq="10125000") for i, d in enumerate(ODD_DATES)) + "\n" +
      "# Removal compares dates: the same status and, when valid, the same value.\n"
      "# Not-a-number equals nothing, so that QSO stays. Invalid dates compare by\n"
      "# status alone: a null date misses the invalid one, another invalid value hits it.\n" +
      "\n".join(qso("add", 70 + i, time=d, band="30m", freq="10125000") for i, d in enumerate(ODD_DATES)) + "\n" +
      "\n".join(qso("remove", 70 + i, time=d, band="30m", freq="10125000") for i, d in enumerate(ODD_DATES)
                if d != "invalid") + "\n" +
      qso("remove", 70, time="null", band="30m", freq="10125000") + "\n" +
      qso("remove", 70, time="days:46088.5:1", band="30m", freq="10125000") + "\n" +
      "# Frequencies: the journal shows whole kHz, rounded down.\n" +
      "\n".join([qso("add", 50, freq="0"), qso("add", 50, freq="4294967295", time="2026-03-07 13:51"),
                 qso("add", 50, freq="0", time="2026-03-07 13:52"),
                 qso("add", 50, freq="4294967295", time="2026-03-07 13:53"),
                 qso("remove", 50, freq="4294967295", time="2026-03-07 13:51")]) + "\n")


def reset(**change):
    fields = {"export": "0", "owncall": "OK1ABC", "start": "2026-03-07 12:00", "end": "2026-03-08 12:00",
              "ownprefix": "OK", "owncontinent": "EU", "iniprefix": ""}
    fields.update(change)
    return "\t".join(["reset"] + [fields[f] for f in
                                  ("export", "owncall", "start", "end", "ownprefix", "owncontinent", "iniprefix")])


def reset_cases():
    """Each odd reset, then a QSO with a wrong band (its journal line) and a
    good one, and the page: the session works whatever the reset was given."""
    names = {"owncall": "own call", "start": "start", "end": "end", "ownprefix": "own prefix",
             "owncontinent": "own continent", "iniprefix": "path prefix of the host's ini file"}
    cases = [("A null pointer for the " + names[f], {f: NULL}) for f in ["owncall", "start", "end"] + RESET_TEXTS[1:]]
    cases += [("64 KB for the " + names[f], {f: LONG}) for f in RESET_TEXTS]
    cases += [("Start date %s" % d, {"start": d}) for d in ODD_DATES]
    cases += [("End date %s" % d, {"end": d}) for d in ODD_DATES]
    lines = []
    for label, change in cases:
        lines.append("# " + label + ".")
        lines.append(reset(**change))
        lines.append(qso("add", 60, band="30m", freq="10125000"))
        lines.append(qso("add", 61))
        lines.append("result")
    return "\n".join(lines) + "\n"


# Every reset empties the log, so these need no good QSOs before them.
write("reset_inputs", """
ResetStats0 with a null pointer, 64 KB or an odd date in each position it
reads: it returns 1, the next QSOs are logged and journalled under the name
its end date gives, and the page shows what it was given.""",
      reset_cases(), anchored=False)
