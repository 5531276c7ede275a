#include "reports/json_report.h"

#include "base/version.h"
#include "reports/json_text.h"

using json = Json;

namespace {

json Tally(const BandTally& t) {
    return {{"qsos", t.qsos}, {"points", t.points}, {"dxcc", t.dxcc},
            {"districts", t.districts}, {"dupes", t.dupes}, {"bad", t.bad}};
}

json Texts(const std::vector<std::string>& texts) {
    json list = json::array();
    for (const std::string& t : texts) list.push_back(JsonText(t));
    return list;
}

json Band(const BandReport& b) {
    json band = {{"band", JsonText(b.tally.band)}};
    band.update(Tally(b.tally));
    band["dxccWorked"] = Texts(b.dxcc);
    band["districtsWorked"] = Texts(b.districts);
    json missing = json::array();
    for (const WindowGaps& w : b.windows) {
        for (const RegionGap& g : w.regions) {
            json codes = json::array();
            for (std::string_view c : g.missing) codes.push_back(std::string(c));
            missing.push_back({{"window", w.window->title}, {"region", g.region->label}, {"districts", codes}});
        }
    }
    band["districtsMissing"] = missing;
    return band;
}

json Qso(size_t number, const ScoredQso& q) {
    json defects = json::array();
    for (const char* d : DefectCodesOf(q)) defects.push_back(d);
    return {{"number", number},
            {"file", JsonText(q.file)},
            {"line", q.line},
            {"call", JsonText(q.call)},
            {"band", JsonText(q.band)},
            {"time", JsonTime(q.time)},
            {"country", {{"prefix", JsonText(q.prefix)}, {"name", JsonText(q.countryName)},
                         {"continent", JsonText(q.continent)}}},
            {"district", q.district.empty() ? json(nullptr) : JsonText(q.district)},
            {"points", q.points},
            {"newDxcc", q.newDxcc},
            {"newDistrict", q.newDistrict},
            {"verdict", VerdictOf(q)},
            {"defects", defects}};
}

}  // namespace

std::string RenderJsonReport(const ScoredLog& log, const MultiplierReport& report) {
    json bands = json::array();
    for (const BandReport& b : report.bands) bands.push_back(Band(b));
    json continents = json::array();
    for (const ContinentTally& c : report.continents) {
        continents.push_back({{"continent", JsonText(c.continent)}, {"qsos", c.qsos}, {"points", c.points},
                              {"countries", c.countries}});
    }
    json qsos = json::array();
    for (size_t i = 0; i < log.qsos.size(); ++i) qsos.push_back(Qso(i + 1, log.qsos[i]));
    json score = Tally(log.summary.total);
    score["claimed"] = log.summary.score;
    json out = {
        {"format", "okom-score-report"},
        {"formatVersion", kJsonReportVersion},
        {"generator", std::string("okom-score ") + stats::kVersion},
        {"log", {{"file", JsonText(log.file)}, {"ownCall", JsonText(log.ownCall)},
                 {"ownPrefix", JsonText(log.ownPrefix)}, {"ownContinent", JsonText(log.ownContinent)},
                 {"start", JsonTime(log.start)}, {"end", JsonTime(log.end)}}},
        {"score", score},
        {"bands", bands},
        {"continents", continents},
        {"qsos", qsos},
    };
    return DumpJson(out);
}
