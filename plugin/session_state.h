// Everything one loaded plug-in remembers during a contest session, in two
// parts: what the host's thread (the exports) shares with the UI thread (the
// live windows), guarded by the session lock in Session, and what the host's
// thread keeps for itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cabrillo/cabrillo_header.h"
#include "log/contest_log.h"
#include "log/contest_rules.h"
#include "log/district_codes.h"
#include "log/journal.h"
#include "scoring/score_walk.h"
#include "scoring/scoring_memo.h"

// What the UI thread reads to draw (and the refresh flags it writes): read
// and written by either thread only under Session::Lock(). The host's
// thread changes it in the intake, the removal, the session start and the
// scoring walk, each whole under the lock.
struct SharedSessionState {
    ContestLog QsoLog;
    const CContestRules ValidBands = MakeValidBands();
    const CContestRules ValidModes = MakeValidModes();
    // Per contest band: band text, mode, time, exchange received, spare.
    std::array<std::vector<std::string>, kBandCount> PrevQsoTable;
    // Per contest band, the multipliers in order of first sight. Only the
    // scoring walk changes them (and the removal empties them with the log):
    // the walk rewrites only what changed since it last wrote them.
    BandLists WorkedDxccByBand;
    BandLists WorkedDistrictsByBand;
    // The same districts as sets, which the district windows mark from.
    std::array<DistrictSet, kBandCount> WorkedDistrictSets;
    // What the windows' texts are made of, set at the session start.
    int32_t OwnStationOkOm = 0;
    int32_t RussianText = 0;
    std::string ContestYear;
    int32_t RefreshArmed = 1;
    // A call check came since the last refresh began: the next refresh may
    // tell the host "<SP1>", also when another poster's refresh takes it.
    int32_t RefreshAfterCallCheck = 0;
};

// The host's thread's own: only the exports touch it, so the page, the
// score, the journal and the export pass use it without the lock (some of
// it is set under the lock, beside the shared part, at the session start).
struct HostThreadState {
    // Every band text the intake has seen, once, in order of first sight
    // (the scoring walk sorts it).
    std::vector<std::string> WorkedBands;
    int32_t HtmlResult = 0;
    int32_t ExportRequested = 0;
    std::string OwnCall;
    std::string OwnPrefix;
    std::string OwnContinent;
    std::string StartDayMonth;
    std::string EndDate;
    std::string BadQsoFileName;
    JournalStatus Journal;
    std::string HostVersion;
    int32_t Score = 0;
    std::string ResultText;
    // The walk behind the last page.
    ScoreSummary Summary;
    CabrilloHeader Cabrillo;
    // Kept by the scoring walk for the next one.
    ScoringMemo WalkMemo;
};

struct SessionState : SharedSessionState, HostThreadState {};
