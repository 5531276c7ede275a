#include "scoring/score_walk.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// Band texts are compared after padding them with leading "0" characters to
// 20 places, so "160m" sorts above "80m" as a number would.
std::string PaddedBandKey(const std::string& band) {
    return band.size() >= 20 ? band : std::string(20 - band.size(), '0') + band;
}

bool PaddedLess(const std::string& a, const std::string& b) {
    // Unsigned byte order, as memcmp gives it.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// The worked bands in descending order of their padded texts, by the
// exchange sort the page has always used. Two texts with the same padded
// form (they differ only in leading zeros) are ordered by the exchange sort
// itself; beyond a few hundred texts, which no real log has, a stable sort
// gives the same order whenever the padded forms differ.
void SortWorkedBands(std::vector<std::string>& bands) {
    const size_t m = bands.size();
    std::vector<std::string> keys;
    keys.reserve(m);
    for (const std::string& band : bands) keys.push_back(PaddedBandKey(band));
    if (m <= 256) {
        for (size_t i = 0; i + 1 < m; ++i) {
            for (size_t j = i + 1; j < m; ++j) {
                if (PaddedLess(keys[i], keys[j])) {
                    std::swap(keys[i], keys[j]);
                    std::swap(bands[i], bands[j]);
                }
            }
        }
        return;
    }
    std::vector<size_t> order(m);
    for (size_t i = 0; i < m; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return PaddedLess(keys[b], keys[a]); });
    std::vector<std::string> sorted;
    sorted.reserve(m);
    for (size_t i : order) sorted.push_back(std::move(bands[i]));
    bands.swap(sorted);
}

// A QSO lies inside a window of the given minutes before the reference time
// (or after it). The difference is rounded by half a second away from zero
// and truncated to whole minutes; truncation toward zero keeps "whole
// minutes < limit" equal to "minutes < limit", so no integer conversion of
// a huge or undefined value is ever needed.
bool WithinMinutes(double referenceDays, double qsoDays, double limitMinutes) {
    double d = referenceDays - qsoDays;
    d += d >= 0 ? 1.0 / 172800.0 : -1.0 / 172800.0;
    double minutes = d * 1440.0;
    return minutes < limitMinutes;  // false for NaN
}

struct BandWork {
    BandTally tally;
    int bandIndex = -1;
    std::unordered_set<std::string_view> prefixes;
    std::unordered_set<std::string_view> districts;
};

}  // namespace

bool IsOkOmPrefix(std::string_view prefix) { return prefix == "OK" || prefix == "OM"; }

int32_t QsoPoints(const CInfo& qso, const SessionState& s) {
    if (s.OwnStationOkOm) {
        if (s.OwnPrefix == "OK" && qso.m_prefix == "OM") return 3;
        if (s.OwnPrefix == "OM" && qso.m_prefix == "OK") return 3;
        if (qso.m_prefix == s.OwnPrefix) return 2;
        if (qso.m_continent == s.OwnContinent) return 3;
        return 5;
    }
    if (IsOkOmPrefix(qso.m_prefix)) return 10;
    if (qso.m_prefix == s.OwnPrefix) return 1;
    if (qso.m_continent == s.OwnContinent) return 3;
    return 5;
}

ScoreSummary RunScoringWalk(SessionState& s) {
    ScoreSummary summary;
    const std::vector<CInfo>& log = s.QsoLog.Records();
    const size_t n = log.size();
    const std::string* lastBand = n ? &log[n - 1].m_band : nullptr;
    const double referenceTime = n ? log[n - 1].m_time : 0.0;
    const bool ratesWanted = s.ExportRequested == 0;

    SortWorkedBands(s.WorkedBands);

    // One pass over the log serves every band: each band's entries are
    // still met in log order, which is all the per-band rules depend on.
    std::vector<BandWork> work(s.WorkedBands.size());
    std::unordered_map<std::string_view, size_t> slotOfBand;
    slotOfBand.reserve(work.size() * 2);
    for (size_t slot = 0; slot < work.size(); ++slot) {
        const std::string& band = s.WorkedBands[slot];
        work[slot].tally.band = band;
        work[slot].bandIndex = ContestBandIndex(band);
        slotOfBand.emplace(band, slot);
        if (work[slot].bandIndex >= 0) {
            s.WorkedDxccByBand[work[slot].bandIndex].clear();
            s.WorkedDistrictsByBand[work[slot].bandIndex].clear();
        }
    }

    size_t cachedSlot = work.size();
    const std::string* cachedBand = nullptr;
    for (size_t i = 0; i < n; ++i) {
        const CInfo& e = log[i];
        if (e.m_call.empty()) continue;
        // Consecutive QSOs are mostly on one band: skip the lookup then.
        if (!cachedBand || *cachedBand != e.m_band) {
            auto found = slotOfBand.find(e.m_band);
            if (found == slotOfBand.end()) continue;  // a band no walk visits
            cachedSlot = found->second;
            cachedBand = &e.m_band;
        }
        BandWork& band = work[cachedSlot];
        BandTally& t = band.tally;
        if (e.m_dupe) ++t.dupes;
        if (e.m_bad) ++t.bad;
        if (e.m_excluded) continue;
        ++t.qsos;
        const int32_t p = QsoPoints(e, s);
        t.points += p;
        if (lastBand && e.m_band == *lastBand) {
            summary.lastQsoPoints = p;
            if (ratesWanted) {
                if (WithinMinutes(referenceTime, e.m_time, 60.0)) {
                    ++summary.qsoLastHour;
                    summary.pointsLastHour += p;
                }
                if (WithinMinutes(referenceTime, e.m_time, 10.0)) {
                    ++summary.qsoLast10Min;
                    summary.pointsLast10Min += p;
                }
            }
        }
        if (band.bandIndex >= 0) {
            if (band.prefixes.insert(e.m_prefix).second) {
                s.WorkedDxccByBand[band.bandIndex].push_back(e.m_prefix);
                ++t.dxcc;
            }
            if (!e.m_district.empty() && band.districts.insert(e.m_district).second) {
                s.WorkedDistrictsByBand[band.bandIndex].push_back(e.m_district);
                ++t.districts;
            }
        }
    }

    BandTally& total = summary.total;
    for (BandWork& band : work) {
        const BandTally& t = band.tally;
        total.qsos += t.qsos;
        total.points += t.points;
        total.dxcc += t.dxcc;
        total.districts += t.districts;
        total.dupes += t.dupes;
        total.bad += t.bad;
        if (band.bandIndex >= 0) summary.rows.push_back(t);
    }
    const int64_t product = (static_cast<int64_t>(total.dxcc) + total.districts) * total.points;
    summary.score = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(product)));
    return summary;
}
