// Matches the QSOs of a whole contest's logs against each other and judges
// every QSO. A QSO of A with B is confirmed by a QSO of B with A on the same
// band and mode within the time tolerance; each QSO is matched at most once,
// the pairs closest in time first. A log whose clock runs off by a steady
// amount (minutes, or hours and minutes: local time, summer time) is found
// from its matches, and its corrected times are used for all that follows:
// the matching, the contest period, the scores. What is left unmatched is
// looked for in the logs of calls one or two characters away (a miscopied
// call) before it is called NIL or unique.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ole_date_time.h"
#include "crosscheck/verdict.h"
#include "readers/logged_qso.h"

struct CrossCheckOptions {
    int minutes = 5;  // the time tolerance, in whole minutes either way
    bool findClockOffsets = true;
    // The contest period: the start inclusive, the end exclusive; a null
    // status leaves that side open.
    COleDateTime start{0.0, COleDateTime::null};
    COleDateTime end{0.0, COleDateTime::null};
    unsigned threads = 1;
    // Stations that sent no log: a call or district is judged by what at
    // least this many other logs worked (0: not at all), within this many
    // minutes on the band.
    int consensusLogs = 3;
    int consensusMinutes = 60;
    // A portable suffix (/P) one side left out or added: a busted call
    // (strict, the rule by default), or confirmed with a note (lenient).
    bool portableLenient = false;
};

// One entrant's log: its own call (unique among the logs) and its QSOs.
struct EntrantQsos {
    std::string call;
    const std::vector<LoggedQso>* qsos = nullptr;
};

// Kept small: a contest has millions of them.
struct QsoJudgement {
    CrossVerdict verdict = CrossVerdict::Unique;
    bool nearMatch = false;    // matched though one side miscopied the other's call
    bool exchangeToo = false;  // a busted call whose exchange was miscopied too
    bool portable = false;     // confirmed though the call copied lacks or adds /P (lenient rule)
    // The other log's QSO that confirms this one or, for a busted call,
    // shows it (the right call is that log's own); for a NIL, the QSO with
    // us in the copied station's log closest in time, which did not match
    // (another band, too far in time): the entrant's index and the QSO's
    // index in that log; -1 when none.
    int32_t otherLog = -1;
    int32_t otherQso = -1;
    int32_t minutesApart = 0;  // after the clock corrections
};

// A busted call or exchange of a QSO with a station that sent no log,
// judged by what the other logs agree on.
struct ConsensusNote {
    int32_t qso;           // the QSO's index in the log
    std::string call;      // busted call: the call the others worked
    std::string exchange;  // busted exchange: the district most others copied
    int32_t logs;          // how many other logs agree
};

struct LogJudgement {
    int clockOffset = 0;                   // minutes the log's clock ran ahead (negative: behind)
    int matchedForOffset = 0;              // QSOs whose counterparts agree with the offset (with 0 when none was found)
    int comparedForOffset = 0;             // QSOs that had counterparts to compare with
    std::vector<QsoJudgement> qsos;        // one per QSO, in log order
    std::vector<ConsensusNote> consensus;  // by QSO index
};

std::vector<LogJudgement> CrossCheck(const std::vector<EntrantQsos>& logs, const CrossCheckOptions& options);

// The exchange copied against the one the other side logged as sent: upper
// case without white space around it; numbers by value ("007" is "7"); an
// exchange not logged on either side cannot differ.
bool SameExchange(const std::string& copied, const std::string& sent);

// The two calls are one but for a portable suffix: "OK1AB" and "OK1AB/P".
bool SameBesidesPortable(std::string_view a, std::string_view b);

// Whole minutes of an automation date, for matching.
long long MinuteOf(const COleDateTime& time);

// A QSO's time with its log's clock offset (LogJudgement::clockOffset)
// taken off; a time that could not be read stays as it is.
COleDateTime CorrectedTime(const COleDateTime& logged, int clockOffset);
