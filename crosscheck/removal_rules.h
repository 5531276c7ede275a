// Which cross-check verdicts take a QSO out of the checked log: the one
// place the rule lives. By default a QSO the other log does not confirm (NIL),
// one with a miscopied call, one with a miscopied exchange, one on the wrong
// band and one of a pair on two bands neither log decides are removed;
// confirmed QSOs, QSOs with stations that sent no log (unique, not
// checkable) and QSOs logged twice (the checked replay scores the second as
// the dupe it is) are kept. QSOs outside the contest period are never in the
// contest log, whatever the rules say. The single-log verdicts (dupe, band,
// mode, number, district) are not rules of this set: the checked log is
// replayed through the scoring core, which judges them again.
#pragma once

#include <string>
#include <string_view>

#include "crosscheck/verdict.h"

class RemovalRules {
public:
    RemovalRules();  // the defaults above

    bool Removes(CrossVerdict verdict) const;
    // A comma-separated list of verdict names (confirmed is never removed,
    // out-of-period always is); false with a reason on an unknown name.
    bool Remove(std::string_view names, std::string& error);
    bool Keep(std::string_view names, std::string& error);
    // "nil, busted-call, busted-exchange": what is removed, for the reports.
    std::string Describe() const;

private:
    bool Set(std::string_view names, bool remove, std::string& error);
    bool m_remove[kCrossVerdictCount];
};
