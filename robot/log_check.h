// The check a log gets when it is sent: read as okom-score reads it,
// replayed through the plug-in's core for the claimed score, and looked
// over for what would stop the organisers from checking it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ole_date_time.h"
#include "readers/cty_database.h"
#include "robot/cabrillo_categories.h"

struct LogCheck {
    // No error: the log is stored as accepted and given a receipt.
    bool Scorable() const { return errors.empty(); }

    std::string format;  // "Cabrillo 3.0", "Cabrillo 2.0", "ADIF"
    std::string call;
    EntryCategory category;
    size_t qsos = 0;  // read and inside the contest period
    int64_t claimed = 0;
    // What stops the log from being scored: a missing or wrong header
    // field, no own call, no QSO.
    std::vector<std::string> errors;
    // What the sender should know: lines left out ("line 12: ..."), QSOs
    // outside the period, a log that looks cut short.
    std::vector<std::string> notes;
};

// The contest period of the site: QSOs outside are not scored. A side
// whose status is not valid is open.
struct ContestPeriod {
    COleDateTime start{0.0, COleDateTime::null};
    COleDateTime end{0.0, COleDateTime::null};
    bool Holds(const COleDateTime& time) const;
};

class LogChecker {
public:
    LogChecker(const CtyDatabase& cty, ContestPeriod period);

    // adifCategory is the category chosen on the form, for an ADIF log,
    // which has no header field for it; a Cabrillo log's own is taken.
    // Checks run side by side on any threads: each replay keeps its
    // session's files in memory of its own.
    LogCheck Check(std::string_view text, const EntryCategory& adifCategory) const;

private:
    const CtyDatabase& m_cty;
    ContestPeriod m_period;
};

// A call sign as a call: letters, digits and strokes, at least one of each
// of the first two, 3 to 20 signs.
bool LooksLikeCall(const std::string& call);
