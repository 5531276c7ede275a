// A scored log as every report reads it: the core's walk (band rows, totals,
// score and the per-band multiplier lists) and each QSO with what the core
// gave it. The reports only arrange these numbers; none of them scores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ole_date_time.h"
#include "log/contest_rules.h"
#include "log/qso_defect.h"
#include "scoring/score_walk.h"

struct ScoredQso {
    std::string file;  // the log the QSO came from, when it is not ScoredLog::file (empty then)
    int line = 0;      // where it starts in that file, from 1
    std::string call;
    std::string band;  // as handed to the core: "20m", or "30m", "3456kHz"
    COleDateTime time;
    uint64_t freqHz = 0;  // as logged; 0 when the log gives none
    std::string mode;     // as handed to the core: "SSB" for PH
    std::string rstSent;  // the reports and exchanges as logged
    std::string rstRcvd;
    std::string exchSent;
    std::string exchRcvd;
    std::string prefix;       // DXCC prefix, empty for /MM and /AM
    std::string countryName;  // the country file's name for the prefix
    std::string continent;
    std::string district;            // the accepted district code, if any
    int32_t points = 0;              // 0 for a QSO that is not counted
    bool newDxcc = false;            // first counted QSO of its prefix on its band
    bool newDistrict = false;        // first counted QSO of its district on its band
    std::vector<QsoDefect> defects;  // in the order the intake finds them
    bool outOfPeriod = false;        // outside the contest period: never handed to the core

    // Counted QSOs earn points and multipliers: the intake found no defect.
    bool Counted() const { return defects.empty() && !outOfPeriod; }
};

struct ScoredLog {
    std::string file;  // the log's name as the user gave it
    std::string ownCall;
    std::string ownPrefix;
    std::string ownContinent;
    COleDateTime start{0.0, COleDateTime::null};
    COleDateTime end{0.0, COleDateTime::null};
    std::string resultPage;  // the plug-in's text page, byte for byte
    ScoreSummary summary;    // the core's walk over the whole log
    BandLists dxccByBand;    // the walk's lists, in order of first counted QSO
    BandLists districtsByBand;
    std::vector<ScoredQso> qsos;  // in log order
};

// "counted", "dupe", "bad" or "out-of-period": what became of the QSO.
const char* VerdictOf(const ScoredQso& qso);

// The QSO's defects by name, OUT-OF-PERIOD for one outside the period.
std::vector<const char*> DefectCodesOf(const ScoredQso& qso);
