// The options of okom-score.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/ole_date_time.h"
#include "cli/header_values.h"

extern const char kDefaultCtyPath[];

struct CliOptions {
    std::string logPath;  // "-" for standard input
    std::string ctyPath = kDefaultCtyPath;
    std::string ownCall;  // empty: from the log
    COleDateTime start{0.0, COleDateTime::null};  // null: the first QSO
    COleDateTime end{0.0, COleDateTime::null};    // null: the last QSO
    bool html = false;
    bool qsoTable = false;
    bool help = false;
    std::string journalPath;
    std::string cabrilloPath;
    std::string hostScriptPath;
    std::vector<std::pair<const HeaderField*, std::string>> headerValues;
};

// False with a reason on an unknown option, a missing value, a date that
// cannot be read or not exactly one log.
bool ParseCommandLine(const std::vector<std::string>& args, CliOptions& options, std::string& error);

// "2024-12-14 12:00", "2024-12-14T12:00:00", "2024-12-14 1200" or a date alone
// (midnight). The status is invalid when it cannot be read.
COleDateTime ParseContestTime(const std::string& text);

std::string UsageText();
