// Every entrant's log scored twice by the plug-in's own session, exactly as
// okom-score replays a log: claimed (every QSO as submitted) and checked (a
// fresh replay of the QSOs the removal rules keep, so dupes and multipliers
// are judged again).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crosscheck/cross_check.h"
#include "crosscheck/log_folder.h"
#include "crosscheck/removal_rules.h"
#include "log/journal.h"
#include "readers/cty_database.h"
#include "scoring/score_walk.h"

struct ScoreTotals {
    int32_t score = 0;
    int32_t qsos = 0;  // counted QSOs
    int32_t points = 0;
    int32_t dxcc = 0;
    int32_t districts = 0;
    int32_t dupes = 0;
    int32_t bad = 0;  // rejected for band, mode, number or district
};

inline uint8_t DefectBit(QsoDefect d) { return static_cast<uint8_t>(1u << static_cast<unsigned>(d)); }
inline bool HasDefect(uint8_t defects, QsoDefect d) { return (defects & DefectBit(d)) != 0; }

struct EntrantScores {
    ScoreTotals claimed, checked;
    std::vector<BandTally> claimedBands, checkedBands;  // the worked contest bands, 160m down to 10m
    // Per QSO of the log: the plug-in's own verdicts in the claimed replay
    // (none for a QSO outside the period, which is not replayed), and
    // whether the rules took it out of the checked log.
    std::vector<uint8_t> defects;  // DefectBit()s
    std::vector<char> removed;
    std::vector<std::string> problems;  // a replay that could not run, notes of the session
};

// `forced`, when not empty, holds per QSO the organisers' decision, applied
// over the rules: 1 remove, 0 keep, -1 none.
EntrantScores ScoreEntrant(const EntrantLog& entrant, const LogJudgement& judged, const RemovalRules& rules,
                           const CtyDatabase& cty, const COleDateTime& start, const COleDateTime& end,
                           const std::vector<signed char>& forced = {});
