// A whole OK-OM DX Contest played between simulated stations: every QSO is
// logged by both sides, then each station's log is written with planted
// errors, and the truth about every planted error is kept beside the logs.
// Fixed seeds give the same contest on every machine, so tests and
// benchmarks can check okom-check against the truth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "readers/cty_database.h"

struct ContestSimOptions {
    size_t stations = 60;  // stations on the air
    size_t qsos = 6000;    // QSOs played (each is logged by both sides)
    uint64_t seed = 20241214;
    double noLogPercent = 5;  // stations that send no log
    // Planted errors, in per cent of the logged QSOs between two stations
    // that both send a log (only there can a checker find them).
    double bustedCallPercent = 0;
    double bustedExchangePercent = 0;
    double missingPercent = 0;      // the QSO is left out of one log
    double wrongBandPercent = 0;    // one side logs another contest band
    double clockOffsetPercent = 0;  // logs whose clock runs 2 to 8 minutes off
    double adifPercent = 10;        // logs written as ADIF (a third of them without STATION_CALLSIGN)
    double cabrillo2Percent = 10;   // logs written as Cabrillo 2.0
    // The kinds a seasoned log checker meets besides, drawn from a random
    // stream of their own: at rate 0 a seed gives the contest it always did.
    double hourClockPercent = 0;        // logs a whole or half hour off (local time, summer time), in per cent of logs
    double smallLogPercent = 0;         // logs of 2 to 8 QSOs whose clock runs 3 to 9 minutes off, in per cent of logs
    double bustedBothPercent = 0;       // call and exchange both miscopied by one side
    double mutualBustPercent = 0;       // each side miscopies the other's call
    double doubleEntryPercent = 0;      // one side enters the QSO twice
    double portableDroppedPercent = 0;  // a /P station's call logged without /P (a tenth of the stations go /P)
    double secondLogPercent = 0;        // logs sent twice: an earlier, shorter one first, in per cent of logs
    // On QSOs with stations that send no log, in per cent of those QSOs:
    double silentBustPercent = 0;      // the call miscopied by a character
    double silentDistrictPercent = 0;  // an OK/OM station's district miscopied
};

struct SimulatedLog {
    std::string fileName;  // the own call, '/' written as '_', with .log or .adi
    std::string call;
    std::string text;
    bool sentEarlier = false;  // the first of two logs of one call: its file is older
};

// One planted error, or its other side. `expected` is the verdict a careful
// adjudicator gives the QSO on that line under the default rules (the
// column expected_verdict): BUSTED-CALL, BUSTED-EXCHANGE, NIL, WRONG-BAND,
// DUPE or CONFIRMED (the other side of a busted call or exchange). A missing QSO has
// line 0 on the side that left it out. Clock offsets are rows of their own,
// with line 0 and the offset in minutes as detail.
struct TruthRow {
    std::string file;
    int line = 0;
    std::string call;    // the log's own call
    std::string worked;  // the call really worked
    std::string kind;    // busted-call, busted-exchange, missing, wrong-band, clock-offset, busted-call-and-exchange,
                         // mutual-bust, double-entry, portable-dropped, second-log, silent-bust, silent-district
    std::string expected;
    std::string detail;  // what was logged instead, or the offset
};

struct SimulatedContest {
    std::vector<SimulatedLog> logs;
    std::vector<TruthRow> truth;
    size_t qsoLines = 0;                   // QSO lines in all logs written
    std::vector<std::string> silentCalls;  // stations that sent no log

    // The truth as CSV with a heading line.
    std::string TruthCsv() const;
};

// The calls of a MASTER.SCP text, comments and portable calls left out.
std::vector<std::string> ReadScpCalls(const std::string& text);

// False with a reason when the calls or options cannot make a contest.
bool SimulateContest(const ContestSimOptions& options, const std::vector<std::string>& scpCalls, const CtyDatabase& cty,
                     SimulatedContest& contest, std::string& error);
