// A folder of entrants' logs as the organisers receive it: every file that
// is a Cabrillo or ADIF log is one entrant; the rest is listed with the
// reason it was not used. Nothing in the folder stops the reading.
#pragma once

#include <string>
#include <vector>

#include "readers/logged_qso.h"

struct EntrantLog {
    std::string file;                // the name in the folder
    std::string call;                // the own call, upper case
    LogFile log;                     // its QSOs in time order (each keeps its line)
    std::vector<std::string> notes;  // what the reader of the results should know
    long long receivedNs = 0;  // the file's modification time (ns since 1970), for choosing among two logs of one call
};

struct SkippedFile {
    std::string file;
    std::string reason;
};

struct DuplicateLog {
    std::string call;
    std::string used;  // the file received later (see ReadLogFolder)
    std::string dropped;
    std::string why;  // "received later (modified ... UTC, the other ...)"
};

struct LogFolder {
    std::vector<EntrantLog> entrants;  // by file name, one per call
    std::vector<SkippedFile> skipped;
    std::vector<DuplicateLog> duplicates;
};

// Reads every regular file of the folder (not its subfolders), on up to
// `threads` threads. False with a reason only when the folder itself
// cannot be listed. Of two logs of one call the one received later counts:
// the later in `order` (file names, earliest first) when it names either,
// a file it names counting as received after one it does not; else the
// one modified later; of two modified at once the name that sorts last.
bool ReadLogFolder(const std::string& folder, unsigned threads, LogFolder& out, std::string& error,
                   const std::vector<std::string>& order = {});

// One file's text as a log: false with the reason it is no entrant's log.
bool ReadEntrantLog(const std::string& file, const std::string& text, EntrantLog& out, std::string& reason);

// The own call an ADIF file's name gives: "OK1ABC.adi" and "ok1abc_p.adif"
// name OK1ABC and OK1ABC/P; "" when the name holds no call.
std::string CallFromFileName(const std::string& file);
