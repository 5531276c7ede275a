// A log file as the readers hand it on: its header values, the QSOs it
// could read and the lines it could not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/ole_date_time.h"

struct LoggedQso {
    int line = 0;         // where the QSO starts in the file, from 1
    std::string ownCall;  // empty when the line or record names none
    std::string call;
    COleDateTime time;
    // In Hz, wide enough for the microwave bands; the host's argument
    // holds 32 bits (see HostQso).
    uint64_t freqHz = 0;
    std::string mode;  // as the host names it: "SSB" for PH
    std::string rstSent;
    std::string rstRcvd;
    std::string exchSent;
    std::string exchRcvd;
};

struct LogProblem {
    int line = 0;
    std::string reason;
};

enum class LogFormat { Cabrillo, Adif };

// 50 000 QSO lines or records, read or left out: four times the biggest
// log a station makes in the contest. The readers stop at it, so a log's
// QSOs, its problems and the session they are scored in stay within
// okom-score's memory promise (three times the file's size and 50 MB,
// measured in make bench) whatever the format's bytes per QSO.
constexpr size_t kMaxLogQsos = 50000;

struct LogFile {
    LogFormat format = LogFormat::Cabrillo;
    // Header tags in upper case with their values, in file order; a tag
    // given on several lines (ADDRESS, SOAPBOX) appears once per line.
    std::vector<std::pair<std::string, std::string>> header;
    std::vector<LoggedQso> qsos;
    std::vector<LogProblem> problems;  // lines and records left out
    // Where the file looks cut short (no END-OF-LOG:, a last record without
    // <EOR>): what was there is read, but the log may not be whole.
    std::vector<LogProblem> incomplete;
    // Records read with a word on how (an ADIF FREQ in kHz taken on its
    // BAND, a BAND that FREQ overrules): the log is still read whole.
    std::vector<LogProblem> notes;
    // Set when the file is no log these readers read (an ADX file); then
    // nothing else is.
    std::string unreadable;
    // How many QSO lines or records, read or left out, the reader keeps.
    size_t maxEntries = kMaxLogQsos;

    // The first value of a tag, or "" when the header has none.
    std::string HeaderValue(const std::string& tag) const;
    std::vector<std::string> HeaderValues(const std::string& tag) const;
};

// Keep a QSO the reader made, or a line or record it left out. Past
// kMaxLogQsos of both the log becomes unreadable (what was read is let go
// at once) and the result is false: stop reading.
bool AddQso(LogFile& log, LoggedQso&& qso);
bool AddProblem(LogFile& log, LogProblem&& problem);
