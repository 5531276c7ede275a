/*
 * Writes a replay's plug-in calls as lines of text: an optional version line, one reset, one add
 * per QSO, then result. Texts taken from the station and the QSOs go through EscapeField and dates
 * through ScriptDate before they are joined with TABs.
 */
#include "replay/host_script.h"

#include <cstdio>

#include "host/script_fields.h"

std::string ScriptDate(const COleDateTime& date) {
    // A null date is settled first, as its day number means nothing.
    if (date.Status() == COleDateTime::null) return "null";
    CivilTime t{};
    if (date.Status() == COleDateTime::valid && BreakDownAutomationDate(date.Days(), t)) {
        // The readable form has whole seconds only, so it is used just when rebuilding the date
        // from it gives the identical double. Otherwise the days form below is written.
        COleDateTime again = COleDateTime::FromParts(t.year, t.month, t.day, t.hour, t.minute, t.second);
        if (again.Status() == COleDateTime::valid && again.Days() == date.Days()) {
            char text[32];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                          t.second);
            return text;
        }
    }
    char text[64];
    // Seventeen significant digits bring a double back exactly, and the status number keeps an
    // invalid date invalid.
    std::snprintf(text, sizeof text, "days:%.17g:%d", date.Days(), static_cast<int>(date.Status()));
    return text;
}

std::string HostScript(const StationSetup& station, const HandedQsos& qsos, bool html) {
    std::string out = "# Made by okom-score: the plug-in calls of its replay of one log.\n";
    if (html) out += "version\tokom-score\n";
    out += "reset\t0\t" + EscapeField(station.ownCall) + '\t' + ScriptDate(station.start) + '\t' +
           ScriptDate(station.end) + '\t' + EscapeField(station.ownPrefix) + '\t' + EscapeField(station.ownContinent) +
           '\n';
    for (size_t i = 0; i < qsos.count; ++i) {
        const QsoInput q = qsos.at(i);
        out += "add\t" + EscapeField(q.ownCall) + '\t' + EscapeField(q.call) + '\t' + ScriptDate(q.time) + '\t' +
               std::to_string(q.freqHz);
        for (const std::string* f :
             {&q.mode, &q.rstSent, &q.rstRcvd, &q.exchSent, &q.exchRcvd, &q.prefix, &q.continent, &q.band}) {
            out += '\t';
            out += EscapeField(*f);
        }
        out += '\n';
    }
    out += "result\n";
    return out;
}
