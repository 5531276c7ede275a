/*
 * Joins three sources into one ScoredLog: the station setup, the replay's totals and a row per
 * logged QSO. Each row takes its line number from the log, call, band, time and country from
 * hostForm, and its score from the verdict at the same index. The result holds the rows in the
 * order of logged.
 */
#include "cli/scored_log_builder.h"

#include <algorithm>
#include <unordered_map>

ScoredLog BuildScoredLog(const std::string& file, const StationSetup& station, const std::vector<LoggedQso>& logged,
                         const std::function<QsoInput(size_t)>& hostForm,
                         const std::vector<const QsoVerdict*>& verdictOf, const ReplayResult& replay,
                         const CtyDatabase& cty) {
    ScoredLog log;
    log.file = file;
    log.ownCall = station.ownCall;
    log.ownPrefix = station.ownPrefix;
    log.ownContinent = station.ownContinent;
    log.start = station.start;
    log.end = station.end;
    log.resultPage = replay.textPage;
    log.summary = replay.summary;
    log.dxccByBand = replay.dxccByBand;
    log.districtsByBand = replay.districtsByBand;
    // The name goes with the prefix the host was handed: one country-file
    // look-up per country, not one per QSO.
    std::unordered_map<std::string, std::string> names;
    // The shorter list sets the row count, so neither index runs past its end.
    const size_t n = std::min(logged.size(), verdictOf.size());
    log.qsos.reserve(n);
    const QsoVerdict notHanded;
    for (size_t i = 0; i < n; ++i) {
        const QsoInput in = hostForm(i);
        const QsoVerdict& v = verdictOf[i] ? *verdictOf[i] : notHanded;
        ScoredQso q;
        // Taken from the pointer itself, because v hides whether a verdict was there.
        q.outOfPeriod = verdictOf[i] == nullptr;
        q.file = file;
        q.line = logged[i].line;
        q.call = in.call;
        q.band = in.band;
        q.time = in.time;
        q.prefix = in.prefix;
        q.continent = in.continent;
        auto found = names.find(in.prefix);
        // Only the first QSO of a prefix has its call looked up; later ones reuse that name, even
        // an empty one.
        if (found == names.end()) found = names.emplace(in.prefix, cty.Lookup(in.call).name).first;
        q.countryName = found->second;
        q.district = v.district;
        q.points = v.points;
        q.newDxcc = v.newDxcc;
        q.newDistrict = v.newDistrict;
        q.defects = v.defects;
        log.qsos.push_back(std::move(q));
    }
    return log;
}
