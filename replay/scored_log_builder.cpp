/*
 * Joins the logged QSOs, their verdicts and the replay's totals into the one ScoredLog the reports
 * read. Station and walk data are copied first; then each logged QSO is paired with the verdict at
 * the same index, in log order.
 */
#include "replay/scored_log_builder.h"

#include <algorithm>
#include <unordered_map>

#include "readers/band_plan.h"

ScoredLog BuildScoredLog(const std::string& file, const StationSetup& station, const std::vector<LoggedQso>& logged,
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
    // Pairs exist only up to the shorter list; entries beyond it are left out.
    const size_t n = std::min(logged.size(), verdictOf.size());
    log.qsos.reserve(n);
    // Stands in for a null verdict, so an out-of-period QSO gets 0 points, no new multiplier and
    // no defects without a check at each field.
    const QsoVerdict notHanded;
    for (size_t i = 0; i < n; ++i) {
        const LoggedQso& in = logged[i];
        const QsoVerdict& v = verdictOf[i] ? *verdictOf[i] : notHanded;
        ScoredQso q;
        q.outOfPeriod = verdictOf[i] == nullptr;
        q.line = in.line;
        q.call = HostText(in.call);
        q.band = BandForFrequency(in.freqHz);
        q.time = in.time;
        q.freqHz = in.freqHz;
        q.mode = HostText(in.mode);
        q.rstSent = in.rstSent;
        q.rstRcvd = in.rstRcvd;
        q.exchSent = in.exchSent;
        q.exchRcvd = in.exchRcvd;
        if (q.outOfPeriod) {
            // No verdict holds a country for this QSO, so the call is looked up here.
            CallCountry country = cty.Lookup(q.call);
            q.prefix = country.prefix;
            q.continent = country.continent;
        } else {
            q.prefix = v.prefix;
            q.continent = v.continent;
        }
        auto found = names.find(q.prefix);
        // The first QSO met with a prefix supplies the name for all later ones: after one DL call,
        // further DL QSOs take it from the map.
        if (found == names.end()) found = names.emplace(q.prefix, cty.Lookup(q.call).name).first;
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
