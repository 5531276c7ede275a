// The checks the host runs while the operator types: is this call new on the
// band, and is this exchange well formed.
#pragma once

#include <string>

#include "log/contest_log.h"
#include "log/contest_rules.h"

enum CallCheckCode { kWorkedOnBand = 0, kNewCall = 1, kNewPrefixOnBand = 2, kNotCheckable = 4 };

struct CallCheckResult {
    int code = kNewCall;
    std::string previousExchange;  // what goes into the host's 10-byte buffer
    bool copyExchange = false;     // results 0 and 4 leave the buffer alone
};

// The answer for a call about to be logged, from the QSOs of the log.
CallCheckResult CheckCall(const ContestLog& log, const BandModeRules& rules, const std::string& call,
                          const std::string& mode, const std::string& prefix, const std::string& band,
                          const std::string& band2);

// OK and OM stations send exactly three letters, everyone else 1 to 4 digits.
bool IsValidExchange(const std::string& exchange, const std::string& prefix);
