/*
 * Turns a verdict into its texts by using the enum's value as an index into one table, and a name
 * back into a verdict by searching that table.
 */
#include "crosscheck/verdict.h"

namespace {
struct Names {
    std::string_view name, label;
};
// The rows must stay in the order of CrossVerdict; one out of place would rename verdicts.
constexpr Names kNames[kCrossVerdictCount] = {
    {"confirmed", "CONFIRMED"},
    {"busted-call", "BUSTED-CALL"},
    {"nil", "NIL"},
    {"busted-exchange", "BUSTED-EXCHANGE"},
    {"unique", "UNIQUE"},
    {"not-checkable", "NOT-CHECKABLE"},
    {"out-of-period", "OUT-OF-PERIOD"},
    {"dupe", "DUPE"},
    {"wrong-band", "WRONG-BAND"},
    {"band-unclear", "BAND-UNCLEAR"},
};
}  // namespace

std::string_view VerdictName(CrossVerdict v) { return kNames[static_cast<int>(v)].name; }
std::string_view VerdictLabel(CrossVerdict v) { return kNames[static_cast<int>(v)].label; }

// The match is exact, case included: "NIL" finds nothing.
std::optional<CrossVerdict> VerdictFromName(std::string_view name) {
    for (int i = 0; i < kCrossVerdictCount; ++i) {
        if (kNames[i].name == name) return static_cast<CrossVerdict>(i);
    }
    return std::nullopt;
}
