/*
 * Each check looks for one sign that the log or the country file is not what the user meant, and
 * returns a sentence to show or an empty string. The checks share no state and can be called in
 * any order.
 */
#include "replay/log_warnings.h"

#include <cctype>

#include "readers/log_fields.h"

namespace {
// Letters and digits only, in upper case: "OK-OM-DX", "okom dx" and
// "OK/OM DX SSB" all read OKOMDX...
std::string Squeezed(const std::string& name) {
    std::string out;
    for (char c : name) {
        // The cast is needed because isalnum and toupper are undefined for negative char values,
        // which non-ASCII bytes can be.
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}
}  // namespace

std::string ForeignContestWarning(const LogFile& log) {
    for (const char* tag : {"CONTEST", "CONTEST_ID"}) {
        std::string name = log.HeaderValue(tag);
        // The first tag with a value decides; CONTEST_ID is looked at only when CONTEST is empty.
        if (name.empty()) continue;
        if (Squeezed(name).find("OKOM") != std::string::npos) return std::string();
        return std::string(tag) + " \"" + name +
               "\" names another contest: scored as the OK-OM DX Contest all the same";
    }
    return std::string();
}

std::string OldCountryFileWarning(const CtyDatabase& cty, const std::string& ctyPath, const COleDateTime& firstQso) {
    const std::string& version = cty.VersionDate();
    if (version.empty() || firstQso.Status() != COleDateTime::valid) return std::string();
    COleDateTime made = ParseDateTime(version, "0000");
    // Exactly 365 days is still accepted: a file of 2023-01-01 gives no warning for a QSO at
    // 2024-01-01 00:00, but does for one at 00:01.
    if (made.Status() != COleDateTime::valid || firstQso.Days() - made.Days() <= 365.0) return std::string();
    return "the country file " + ctyPath + " is of " + made.Format("%Y-%m-%d") +
           ", more than a year before the log's first QSO (" + firstQso.Format("%Y-%m-%d") +
           "): calls issued since may be in the wrong country; give --cty FILE with a newer cty.dat";
}

std::string NothingCountedWarning(size_t countedQsos) {
    if (countedQsos > 0) return std::string();
    return "no QSO counted: is this an SSB log of this contest?";
}
