// Warnings about a log that is read and scored but may not be what the user
// meant to score. Each depends on the files alone, never on today's date.
#pragma once

#include <string>
#include <vector>

#include "readers/cty_database.h"
#include "readers/logged_qso.h"

// The log's CONTEST: (or ADIF CONTEST_ID) when it names another contest.
std::string ForeignContestWarning(const LogFile& log);

// When the country file's own version entry is more than a year older than
// the log's first QSO.
std::string OldCountryFileWarning(const CtyDatabase& cty, const std::string& ctyPath, const COleDateTime& firstQso);

// When no QSO scored a point.
std::string NothingCountedWarning(size_t countedQsos);
