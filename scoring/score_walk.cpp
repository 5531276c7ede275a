#include "scoring/score_walk.h"

#include <algorithm>
#include <string_view>

#include "log/district_codes.h"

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
    std::vector<uint8_t> prefixSeen;        // by prefix number
    std::vector<uint8_t> districtSeen;      // by index in g_DistrictCodes
};

// The points of a QSO depend only on its prefix and continent: worked out
// once per distinct text, then looked up by number.
class PointsTable {
public:
    PointsTable(const ContestLog& log, const SessionState& s) {
        const TextNumbers& prefixes = log.Prefixes();
        const TextNumbers& continents = log.Continents();
        m_otherContinent.resize(continents.size());
        for (size_t c = 0; c < continents.size(); ++c) {
            m_otherContinent[c] = continents.Text(static_cast<int32_t>(c)) == s.OwnContinent ? 0 : 1;
        }
        // Per prefix: the points when the continent is the own one, and when not.
        m_points.resize(prefixes.size() * 2);
        for (size_t p = 0; p < prefixes.size(); ++p) {
            const std::string& prefix = prefixes.Text(static_cast<int32_t>(p));
            m_points[2 * p] = QsoPointsFor(prefix, true, s);
            m_points[2 * p + 1] = QsoPointsFor(prefix, false, s);
        }
    }
    // Raw pointers, so the walk keeps them in registers across its stores.
    const int32_t* Points() const { return m_points.data(); }
    const uint8_t* OtherContinent() const { return m_otherContinent.data(); }

private:
    std::vector<int32_t> m_points;
    std::vector<uint8_t> m_otherContinent;  // by continent number: 0 for the own one, 1 for any other
};

}  // namespace

int32_t QsoPointsFor(std::string_view prefix, bool ownContinent, const SessionState& s) {
    if (s.OwnStationOkOm) {
        if (s.OwnPrefix == "OK" && prefix == "OM") return 3;
        if (s.OwnPrefix == "OM" && prefix == "OK") return 3;
        if (prefix == s.OwnPrefix) return 2;
        return ownContinent ? 3 : 5;
    }
    if (IsOkOmPrefix(prefix)) return 10;
    if (prefix == s.OwnPrefix) return 1;
    return ownContinent ? 3 : 5;
}

int32_t QsoPoints(const CInfo& qso, const SessionState& s) {
    return QsoPointsFor(qso.m_prefix, qso.m_continent == s.OwnContinent, s);
}

ScoreSummary RunScoringWalk(SessionState& s) {
    ScoreSummary summary;
    const ContestLog& log = s.QsoLog;
    const size_t n = log.size();
    const int32_t lastBand = n ? log.Keys(n - 1).band : -1;
    const double referenceTime = n ? log.Keys(n - 1).time : 0.0;
    const bool ratesWanted = s.ExportRequested == 0;

    SortWorkedBands(s.WorkedBands);

    // One pass over the log serves every band: each band's entries are
    // still met in log order, which is all the per-band rules depend on.
    std::vector<BandWork> work(s.WorkedBands.size());
    std::vector<int32_t> slotOfBand(log.Bands().size(), -1);
    for (size_t slot = 0; slot < work.size(); ++slot) {
        const std::string& band = s.WorkedBands[slot];
        BandWork& w = work[slot];
        w.tally.band = band;
        w.bandIndex = ContestBandIndex(band);
        int32_t number = log.Bands().Find(band);
        if (number >= 0) slotOfBand[static_cast<size_t>(number)] = static_cast<int32_t>(slot);
        if (w.bandIndex >= 0) {
            s.WorkedDxccByBand[w.bandIndex].clear();
            s.WorkedDistrictsByBand[w.bandIndex].clear();
            w.prefixSeen.assign(log.Prefixes().size(), 0);
            w.districtSeen.assign(kDistrictCount, 0);
        }
    }
    const PointsTable points(log, s);

    // A log runs on one band for many QSOs in a row: the counts of a run are
    // kept in locals and added to the band's tally when the band changes.
    struct Run {
        BandWork* band = nullptr;
        bool lastBand = false;
        int32_t qsos = 0, points = 0, dupes = 0, bad = 0;
    } run;
    int32_t runSlot = -1;
    auto endRun = [&run] {
        if (run.band) {
            BandTally& t = run.band->tally;
            t.qsos += run.qsos;
            t.points += run.points;
            t.dupes += run.dupes;
            t.bad += run.bad;
        }
        run.qsos = run.points = run.dupes = run.bad = 0;
    };
    const int32_t lastSlot = lastBand >= 0 ? slotOfBand[static_cast<size_t>(lastBand)] : -1;
    const int32_t* const pointsOf = points.Points();
    const uint8_t* const otherContinent = points.OtherContinent();
    const int32_t* const slots = slotOfBand.data();

    for (const RecordKeys& k : log.AllKeys()) {
        if (!k.hasCall) continue;
        const int32_t slot = slots[k.band];
        if (slot != runSlot) {
            endRun();
            runSlot = slot;
            run.band = slot >= 0 ? &work[static_cast<size_t>(slot)] : nullptr;
            run.lastBand = slot >= 0 && slot == lastSlot;
        }
        if (!run.band) continue;  // a band no walk visits
        run.dupes += k.dupe;
        run.bad += k.bad;
        if (k.excluded) continue;
        ++run.qsos;
        const int32_t p = pointsOf[2 * k.prefix + otherContinent[k.continent]];
        run.points += p;
        if (run.lastBand) {
            summary.lastQsoPoints = p;
            if (ratesWanted) {
                if (WithinMinutes(referenceTime, k.time, 60.0)) {
                    ++summary.qsoLastHour;
                    summary.pointsLastHour += p;
                }
                if (WithinMinutes(referenceTime, k.time, 10.0)) {
                    ++summary.qsoLast10Min;
                    summary.pointsLast10Min += p;
                }
            }
        }
        BandWork& band = *run.band;
        if (band.bandIndex >= 0) {
            uint8_t& prefixSeen = band.prefixSeen[static_cast<size_t>(k.prefix)];
            if (!prefixSeen) {
                prefixSeen = 1;
                s.WorkedDxccByBand[band.bandIndex].push_back(log.Prefixes().Text(k.prefix));
                ++band.tally.dxcc;
            }
            if (k.district >= 0 && !band.districtSeen[static_cast<size_t>(k.district)]) {
                band.districtSeen[static_cast<size_t>(k.district)] = 1;
                s.WorkedDistrictsByBand[band.bandIndex].push_back(g_DistrictCodes[k.district]);
                ++band.tally.districts;
            }
        }
    }
    endRun();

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
