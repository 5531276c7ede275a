// Replays a log through the plug-in's own session, QSO by QSO, the way the
// host would feed it, and collects what the plug-in produces.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "log/journal.h"
#include "log/qso_input.h"
#include "plugin/session.h"
#include "readers/cty_database.h"
#include "readers/logged_qso.h"
#include "scoring/score_walk.h"

// The station and contest data of a session start.
struct StationSetup {
    std::string ownCall;
    std::string ownPrefix;
    std::string ownContinent;
    COleDateTime start;
    COleDateTime end;
};

// Own prefix and continent from the country file; start and end as given,
// or (when their status is null) the earliest and latest QSO.
StationSetup MakeStationSetup(const std::string& ownCall, const CtyDatabase& cty, const std::vector<LoggedQso>& qsos,
                              const COleDateTime& start, const COleDateTime& end);

// Exactly what the host hands AddData0 for a logged QSO: the worked
// station's country and continent from the country file, the band from the
// frequency, the log's own call where the QSO names none. The host hands C
// texts, so each ends at a NUL byte it may hold.
QsoInput HostQso(const LoggedQso& qso, const std::string& ownCall, const CtyDatabase& cty);

// A text as the host hands it: up to its first NUL byte.
std::string HostText(const std::string& text);

// The QSOs a session is fed, made one at a time when asked for, so a big
// log is not held a second time in the host's form.
struct HandedQsos {
    size_t count = 0;
    std::function<QsoInput(size_t)> at;
};
HandedQsos HandAll(const std::vector<QsoInput>& qsos);

ResetInput MakeResetInput(const StationSetup& station, bool exportRequested);

// What one QSO earned, as the scoring walk counts it.
struct QsoVerdict {
    std::string prefix;        // the country it was handed with: DXCC prefix
    std::string continent;     // and continent, as the session keeps them
    std::string district;      // the accepted district code, if any
    int points = 0;            // 0 for a QSO that is not counted
    bool newDxcc = false;      // first counted QSO of its prefix on its band
    bool newDistrict = false;  // first counted QSO of its district on its band
    std::vector<QsoDefect> defects;
};

// What a replay collects beyond the page, the score and the counted QSOs.
struct ReplayWants {
    bool verdicts = true;  // one QsoVerdict per QSO
    bool walk = true;      // the walk's lists and the text page, for the reports
    bool journal = true;   // the bad-QSO journal's text
};

struct ReplayResult {
    std::string page;
    int32_t score = 0;     // the score the page shows
    ScoreSummary summary;  // the walk behind the page: its band rows and totals
    std::string textPage;  // the text page, also when page is the HTML one (wants.walk)
    BandLists dxccByBand;  // the walk's multiplier lists (wants.walk)
    BandLists districtsByBand;
    std::string journal;                   // the bad-QSO journal file (wants.journal)
    std::vector<QsoVerdict> verdicts;      // one per QSO, in log order (wants.verdicts)
    size_t countedQsos = 0;                // QSOs that scored points
    std::vector<std::string> diagnostics;  // failures the host is not told of
    std::string error;                     // set when the replay could not run
};

// One session: start, one intake per QSO, one result. Its files (the
// journal; the host's ini it looks for) are in the folder given, which must
// be the replay's alone, or without one in memory, gone with the replay: so
// replays run side by side on any threads, and where there is no disk.
ReplayResult ReplayLog(const StationSetup& station, const HandedQsos& qsos, bool html, ReplayWants wants = {},
                       const WorkFolder* folder = nullptr);
ReplayResult ReplayLog(const StationSetup& station, const std::vector<QsoInput>& qsos, bool html);

// An export session: the header dialog is answered by fillHeader, the
// result computation writes the Cabrillo file (in the folder, as above),
// whose text is returned. False with a reason when the file was not produced.
bool ExportCabrillo(const StationSetup& station, const HandedQsos& qsos,
                    const std::function<void(CabrilloHeader&)>& fillHeader, std::string& cabrillo, std::string& error,
                    const WorkFolder* folder = nullptr);

// The verdicts of every record of a session's log after its intake.
std::vector<QsoVerdict> JudgeLog(const SessionState& state);
