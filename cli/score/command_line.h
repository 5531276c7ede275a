// The options of okom-score.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/ole_date_time.h"
#include "replay/country_file.h"
#include "replay/header_values.h"

struct CliOptions {
    std::string logPath;  // "-" for standard input
    std::string ctyPath = kDefaultCtyPath;
    std::string ownCall;       // empty: from the log
    std::string ownPrefix;     // empty: from the country file
    std::string ownContinent;  // empty: from the country file
    // The contest period: QSOs before the start or from the end on are not
    // scored. Null: open on that side (and the page's heading takes the
    // first or last QSO).
    COleDateTime start{0.0, COleDateTime::null};
    COleDateTime end{0.0, COleDateTime::null};
    bool html = false;
    bool qsoTable = false;
    bool wae = false;  // WAE countries apart from their DXCC entity
    bool help = false;
    bool version = false;
    std::string journalPath;
    std::string cabrilloPath;
    std::string hostScriptPath;
    bool report = false;         // the multiplier report after the page
    std::string jsonPath;        // "-": standard output, alone
    std::string csvPath;         // the same
    std::string reportHtmlPath;  // the same
    std::string comparePath;     // OTHER of --compare: scored beside LOG
    int breakMinutes = 60;       // a gap this long between QSOs is a break
    std::vector<std::pair<const HeaderField*, std::string>> headerValues;
};

// The program's arguments (argv[0] is its name). False with a reason on an
// unknown option, a missing value, a date that cannot be read, options that
// exclude each other or not exactly one log.
bool ParseCommandLine(int argc, const char* const* argv, CliOptions& options, std::string& error);

// "2024-12-14 12:00", "2024-12-14T12:00:00", "2024-12-14 1200" or a date alone
// (midnight). The status is invalid when it cannot be read.
COleDateTime ParseContestTime(const std::string& text);

// The --help text, with the rows of the option table.
std::string UsageText();
// "okom-score " and the project's version.
std::string VersionText();
