// A session state fed through the real intake, for the scoring tests.
#pragma once

#include <string>

#include "plugin/native/native_platform.h"
#include "plugin/session_intake.h"
#include "plugin/session_scoring.h"

// Builds a session in memory and scores it: the constructor sets the own station and the contest
// dates, each Add puts one QSO through IntakeQso, and Walk scores what the session then holds. The
// members are public so that a test can change the session between calls and read the lists a walk
// leaves in it.
class ScoringFixture {
public:
    explicit ScoringFixture(const std::string& ownPrefix = "OK", const std::string& ownContinent = "EU") {
        state.OwnCall = "OK1ABC";
        state.OwnPrefix = ownPrefix;
        state.OwnContinent = ownContinent;
        state.OwnStationOkOm = (ownPrefix == "OK" || ownPrefix == "OM") ? 1 : 0;
        state.StartDayMonth = "14.11";
        state.EndDate = "15.11.2026";
    }

    // Adds a QSO that passes every check unless the arguments say otherwise.
    // Minutes count from the contest start, 2026-11-14 12:00.
    ScoringFixture& Add(const std::string& call, const std::string& band, const std::string& prefix,
                        const std::string& continent = "EU", const std::string& exchRcvd = "001", double minutes = 0,
                        const std::string& exchSent = "001") {
        QsoInput q;
        q.ownCall = "OK1ABC";
        q.call = call;
        q.band = band;
        q.prefix = prefix;
        q.continent = continent;
        q.exchRcvd = exchRcvd;
        q.exchSent = exchSent;
        q.mode = "SSB";
        q.rstSent = q.rstRcvd = "59";
        q.freqHz = 14200000;
        // The date value counts in days of 1440 minutes: 90 gives 13:30, and fractions or negative
        // minutes work too.
        q.time = COleDateTime(COleDateTime::FromParts(2026, 11, 14, 12, 0, 0).Days() + minutes / 1440.0,
                              COleDateTime::valid);
        // Add goes on whatever the intake makes of the QSO; tests read the outcome from the state
        // or the walk.
        IntakeQso(state, q, WorkFolder(files), diagnostics);
        return *this;
    }

    ScoreSummary Walk() { return RunScoringWalk(state); }

    SessionState state;
    MemoryFileSystem files;
    CollectingDiagnostics diagnostics;
};
