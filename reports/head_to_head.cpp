/*
 * Compares two scored logs. FirstsOf reduces each log to maps of earliest times per band, and
 * OnlyIn takes the difference of these maps in both directions. The band rows are copied from the
 * logs' summaries, and the hour rows come from merging both hourly rates by hour.
 */
#include "reports/head_to_head.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "log/contest_rules.h"
#include "reports/rate_series.h"

namespace {

// What a log has on each band, first time first: calls and new multipliers.
struct Firsts {
    // Per band: the entry's text to the time it first came.
    std::vector<std::unordered_map<std::string, int64_t>> calls, dxcc, districts;
    // The maps exist for all bands from the start, so a band index can be used without a check.
    Firsts() : calls(kBandCount), dxcc(kBandCount), districts(kBandCount) {}
};

Firsts FirstsOf(const ScoredLog& log) {
    Firsts f;
    for (const ScoredQso& q : log.qsos) {
        int64_t seconds;
        // This skip must come before the band index is taken, which is used unchecked as a
        // subscript.
        if (!CountsOnPage(q) || !QsoSeconds(q, seconds)) continue;
        const size_t k = static_cast<size_t>(ContestBandIndex(q.band));
        auto keep = [seconds](std::unordered_map<std::string, int64_t>& m, const std::string& what) {
            auto [at, added] = m.emplace(what, seconds);
            // The log need not be in time order: a call met at 12:10 and later in the list at
            // 12:03 keeps 12:03.
            if (!added) at->second = std::min(at->second, seconds);
        };
        keep(f.calls[k], q.call);
        // Only QSOs flagged as new multipliers count here, so the time is that of a flagged QSO
        // and not of just any contact with the prefix.
        if (q.newDxcc && !q.prefix.empty()) keep(f.dxcc[k], q.prefix);
        if (q.newDistrict && !q.district.empty()) keep(f.districts[k], q.district);
    }
    return f;
}

// Entries of one log's lists the other's lack, band by band in time order.
std::vector<WorkedOnlyBy> Lacking(const std::vector<std::unordered_map<std::string, int64_t>>& have,
                                  const std::vector<std::unordered_map<std::string, int64_t>>& other) {
    std::vector<WorkedOnlyBy> out;
    for (size_t k = 0; k < have.size(); ++k) {
        // Marks where this band's entries begin, so the sort below leaves earlier bands in place.
        const size_t from = out.size();
        for (const auto& [what, seconds] : have[k]) {
            if (!other[k].count(what)) out.push_back({kContestBands[k], what, seconds});
        }
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                  [](const WorkedOnlyBy& a, const WorkedOnlyBy& b) {
                      // Entries of the same second are ordered by text; the hash map's own order
                      // is unspecified and could change the output.
                      return a.seconds != b.seconds ? a.seconds < b.seconds : a.what < b.what;
                  });
    }
    return out;
}

OneSided OnlyIn(const Firsts& have, const Firsts& other) {
    return {Lacking(have.calls, other.calls), Lacking(have.dxcc, other.dxcc), Lacking(have.districts, other.districts)};
}

}  // namespace

HeadToHead CompareLogs(const ScoredLog& mine, const ScoredLog& theirs) {
    HeadToHead h;
    // Only pointers are kept, and the renderers read files, totals and scores through them.
    h.mine = &mine;
    h.theirs = &theirs;
    for (int k = 0; k < kBandCount; ++k) {
        HeadToHeadBand band;
        band.band = kContestBands[k];
        band.mine.band = band.theirs.band = band.band;
        bool worked = false;
        for (const auto& [log, tally] : {std::pair{&mine, &band.mine}, std::pair{&theirs, &band.theirs}}) {
            for (const BandTally& row : log->summary.rows) {
                if (row.band == band.band) {
                    *tally = row;
                    // One station's row is enough to show the band; the other tally then stays
                    // zero with only its band name set.
                    worked = true;
                }
            }
        }
        if (worked) h.bands.push_back(std::move(band));
    }
    const Firsts myFirsts = FirstsOf(mine), theirFirsts = FirstsOf(theirs);
    h.onlyMine = OnlyIn(myFirsts, theirFirsts);
    h.onlyTheirs = OnlyIn(theirFirsts, myFirsts);
    std::map<int64_t, HeadToHeadHour> hours;
    // operator[] creates a missing hour with zeros, so an hour with 12 QSOs in one log and none in
    // the other becomes 12 and 0. The map also yields the hours in order.
    for (const HourRate& r : QsosPerHour(mine.qsos)) hours[r.hour].mine = r.Total();
    for (const HourRate& r : QsosPerHour(theirs.qsos)) hours[r.hour].theirs = r.Total();
    for (auto& [hour, row] : hours) {
        row.hour = hour;
        h.hours.push_back(row);
    }
    return h;
}
