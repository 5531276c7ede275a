/*
 * Looks up header values by exact tag and adds entries to a log within its limit. AddQso and
 * AddProblem both ask HasRoom first, which counts QSOs and problems together, but not the notes or
 * the incomplete list.
 */
#include "readers/logged_qso.h"

std::string LogFile::HeaderValue(const std::string& tag) const {
    for (const auto& [name, value] : header) {
        if (name == tag) return value;
    }
    return std::string();
}

std::vector<std::string> LogFile::HeaderValues(const std::string& tag) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : header) {
        if (name == tag) values.push_back(value);
    }
    return values;
}

namespace {
// False once the log holds as many lines and records as it may: then it is
// marked unreadable and emptied.
bool HasRoom(LogFile& log) {
    // Without this test the emptied lists would seem to have room again.
    if (!log.unreadable.empty()) return false;
    // With maxEntries 3 the third entry is kept and a fourth empties the log.
    if (log.qsos.size() + log.problems.size() < log.maxEntries) return true;
    // Swapping with an empty vector frees the memory; clear() would keep it.
    std::vector<LoggedQso>().swap(log.qsos);
    std::vector<LogProblem>().swap(log.problems);
    log.unreadable = "more than " + std::to_string(log.maxEntries) + " QSO lines or records, the most a log may hold";
    return false;
}
}  // namespace

bool AddQso(LogFile& log, LoggedQso&& qso) {
    if (!HasRoom(log)) return false;
    log.qsos.push_back(std::move(qso));
    return true;
}

bool AddProblem(LogFile& log, LogProblem&& problem) {
    if (!HasRoom(log)) return false;
    log.problems.push_back(std::move(problem));
    return true;
}
