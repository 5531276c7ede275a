#include "scoring/score_walk.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "log/district_codes.h"

namespace {

// Band texts are compared after padding them with leading "0" characters to
// 20 places, so "160m" sorts above "80m" as a number would.
std::string PaddedBandKey(const std::string& band) {
    return band.size() >= 20 ? band : std::string(20 - band.size(), '0') + band;
}

// Unsigned byte order, as memcmp gives it: std::string compares its
// characters as unsigned char.
bool PaddedLess(const std::string& a, const std::string& b) { return a.compare(b) < 0; }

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

// How many minutes a QSO lies before the reference time (negative after
// it); a QSO is inside a rate window when this is below the window's
// length. The difference is rounded by half a second away from zero; the
// page's rule then truncates to whole minutes, but truncation toward zero
// keeps "whole minutes < limit" equal to "minutes < limit", so no integer
// conversion of a huge or undefined value is ever needed, and a NaN fails
// every comparison.
double MinutesBefore(double referenceDays, double qsoDays) {
    double d = referenceDays - qsoDays;
    d += d >= 0 ? 1.0 / 172800.0 : -1.0 / 172800.0;
    return d * 1440.0;
}

struct BandWork {
    BandTally tally;
    int bandIndex = -1;
    std::vector<uint8_t> prefixSeen;     // by prefix number
    std::vector<uint8_t> districtSeen;   // by index in g_DistrictCodes plus one
    std::vector<int32_t> dxccOrder;      // prefix numbers in order of first sight
    std::vector<int16_t> districtOrder;  // district indexes in order of first sight
};

// What the walk reads for every record.
struct WalkTables {
    const RecordKeys* keys;
    const int32_t* slots;   // walk slot by band number, -1 for none
    const int32_t* points;  // see ScoringMemo::Points
    const uint8_t* otherContinent;
};

// The multipliers a run's band has already counted. Entry 0 of the
// district table stands for "no district" and is always set.
struct RunSeen {
    const uint8_t* prefixes;
    const uint8_t* districts;
};

// The counts of one run, two to a 64-bit word (count in the low half): a
// run's loop then keeps them all in registers. No half can overflow, as
// neither the records nor their points reach 2^32.
struct RunSums {
    uint64_t dupesAndBad = 0;    // dupes | bad << 32
    uint64_t qsosAndPoints = 0;  // QSOs | points << 32
    void AddTo(BandTally& t) const {
        t.dupes += static_cast<int32_t>(dupesAndBad & 0xffffffffu);
        t.bad += static_cast<int32_t>(dupesAndBad >> 32);
        t.qsos += static_cast<int32_t>(qsosAndPoints & 0xffffffffu);
        t.points += static_cast<int32_t>(qsosAndPoints >> 32);
    }
};

// The rates over the last QSO's band, counted the same way.
struct RateWindow {
    double referenceTime = 0.0;
    uint64_t lastHour = 0;  // QSOs | points << 32
    uint64_t last10Min = 0;
    int32_t lastQsoPoints = 0;
};

// A record's four flags as one word, a byte each: hasCall | bad << 8 |
// dupe << 16 | excluded << 24. The four bytes sit side by side in
// RecordKeys, so the word is one read (the compiler would not merge four).
static_assert(offsetof(RecordKeys, bad) == offsetof(RecordKeys, hasCall) + 1 &&
                  offsetof(RecordKeys, dupe) == offsetof(RecordKeys, hasCall) + 2 &&
                  offsetof(RecordKeys, excluded) == offsetof(RecordKeys, hasCall) + 3 && sizeof(bool) == 1,
              "the flags of a record are four adjacent bytes");
#if defined(__BYTE_ORDER__)
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the flags word is read little-endian");
#endif
inline uint32_t FlagsOf(const RecordKeys& k) {
    uint32_t flags;
    std::memcpy(&flags, &k.hasCall, sizeof flags);
    return flags;
}

// A QSO's points: by its prefix, and whether its continent is another than
// the own station's.
inline int32_t PointsOf(const RecordKeys& k, const int32_t* points, const uint8_t* otherContinent) {
    return points[2 * k.prefix + otherContinent[k.continent]];
}

inline int32_t SlotOf(const RecordKeys& k, const int32_t* slots) { return k.hasCall ? slots[k.band] : -1; }

// The first sighting of a prefix or district on a band: rare, so kept out
// of the run's loop.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
void CountNewMultipliers(const RecordKeys& k, BandWork& band) {
    uint8_t& prefixSeen = band.prefixSeen[static_cast<size_t>(k.prefix)];
    if (!prefixSeen) {
        prefixSeen = 1;
        band.dxccOrder.push_back(k.prefix);
        ++band.tally.dxcc;
    }
    uint8_t& districtSeen = band.districtSeen[static_cast<size_t>(k.district + 1)];
    if (!districtSeen) {
        districtSeen = 1;
        band.districtOrder.push_back(k.district);
        ++band.tally.districts;
    }
}

// Walks the run of records on one slot from position i and returns where
// it ends. Inside the run no branch depends on the record but the rare
// first sighting of a multiplier: a flag adds as 0 or 1.
template <bool kRates>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline size_t
WalkRun(const WalkTables& t, size_t i, size_t n, const RunSeen& seen, RunSums& sums, RateWindow& rates,
        BandWork& band) {
    // Every band number has a slot of its own: the run goes on while the
    // band number stays and the QSOs have a call.
    const RecordKeys* const keys = t.keys;
    const int32_t* const points = t.points;
    const uint8_t* const otherContinent = t.otherContinent;
    const uint8_t* const prefixSeen = seen.prefixes;
    const uint8_t* const districtSeen = seen.districts;
    const int32_t runBand = keys[i].band;
    uint64_t dupesAndBad = 0, qsosAndPoints = 0, lastHour = 0, last10Min = 0;
    bool runGoesOn = true;
    while (runGoesOn && i < n) {
        // The four flags of a record, read as one word, add up byte by byte;
        // 255 records at most, so no byte carries into the next.
        const size_t end = std::min(n, i + 255);
        const size_t from = i;
        uint32_t flagSums = 0, pointsSum = 0;
        // The loop leaves for a record with a new multiplier and comes back
        // after counting it: with no call inside, the tables stay in
        // registers.
        for (;;) {
            bool newMultiplier = false;
            for (; i < end; ++i) {
                const RecordKeys& k = keys[i];
                const uint32_t flags = FlagsOf(k);
                if ((k.band != runBand) | !(flags & 1u)) break;
                flagSums += flags;
                const uint32_t counted = (flags >> 24) ^ 1u;
                const uint32_t p = static_cast<uint32_t>(PointsOf(k, points, otherContinent));
                pointsSum += p & (0u - counted);
                if (kRates) {
                    const double minutes = MinutesBefore(rates.referenceTime, k.time);
                    const uint32_t inHour = counted & static_cast<uint32_t>(minutes < 60.0);
                    const uint32_t in10 = counted & static_cast<uint32_t>(minutes < 10.0);
                    lastHour += inHour | static_cast<uint64_t>(p & (0u - inHour)) << 32;
                    last10Min += in10 | static_cast<uint64_t>(p & (0u - in10)) << 32;
                }
                // One test for "counted and a multiplier not yet seen": an
                // excluded record, which is no rarer than a new multiplier
                // and far less regular, does not get a branch of its own.
                if (((prefixSeen[k.prefix] & districtSeen[k.district + 1]) | (flags >> 24)) == 0) {
                    newMultiplier = true;
                    ++i;
                    break;
                }
            }
            if (!newMultiplier) break;
            CountNewMultipliers(keys[i - 1], band);
        }
        runGoesOn = i == end;
        const uint32_t records = static_cast<uint32_t>(i - from);
        const uint32_t bad = (flagSums >> 8) & 0xffu, dupes = (flagSums >> 16) & 0xffu, excluded = flagSums >> 24;
        dupesAndBad += dupes | static_cast<uint64_t>(bad) << 32;
        qsosAndPoints += (records - excluded) | static_cast<uint64_t>(pointsSum) << 32;
    }
    sums.dupesAndBad = dupesAndBad;
    sums.qsosAndPoints = qsosAndPoints;
    rates.lastHour += lastHour;
    rates.last10Min += last10Min;
    return i;
}

// A log runs on one band for many QSOs in a row: each run is walked by a
// loop of its own that keeps the run's counts in registers. The runs' loops
// sit in this one function, out of line and starting a cache line: they
// fall at the same place in every build, which loops this small are
// sensitive to, and a change of band costs no call.
#if defined(__GNUC__)
__attribute__((noinline, aligned(64)))
#endif
void WalkLog(const WalkTables& tables, size_t n, std::vector<BandWork>& work, const uint8_t* allSeen,
             int32_t lastSlot, bool ratesWanted, RateWindow& rates) {
    for (size_t i = 0; i < n;) {
        const RecordKeys& first = tables.keys[i];
        const int32_t slot = SlotOf(first, tables.slots);
        if (slot < 0) {  // a band no walk visits, or a QSO without a call
            ++i;
            continue;
        }
        BandWork& band = work[static_cast<size_t>(slot)];
        // A band without multiplier lists reads tables where all is seen.
        const bool lists = band.bandIndex >= 0;
        RunSeen seen{lists ? band.prefixSeen.data() : allSeen, lists ? band.districtSeen.data() : allSeen};
        RunSums sums;
        // The rates look only at the band of the log's last QSO.
        if (slot == lastSlot && ratesWanted) {
            i = WalkRun<true>(tables, i, n, seen, sums, rates, band);
        } else {
            i = WalkRun<false>(tables, i, n, seen, sums, rates, band);
        }
        sums.AddTo(band.tally);
    }
}

}  // namespace

ScoreSummary RunScoringWalk(const ContestLog& log, const OwnStation& station, bool ratesWanted,
                            const WalkLists& lists) {
    ScoreSummary summary;
    const size_t n = log.size();
    const int32_t lastBand = n ? log.Keys(n - 1).band : -1;
    const double referenceTime = n ? log.Keys(n - 1).time : 0.0;

    SortWorkedBands(lists.workedBands);

    // One pass over the log serves every band: each band's entries are
    // still met in log order, which is all the per-band rules depend on.
    std::vector<BandWork> work(lists.workedBands.size());
    std::vector<int32_t> slotOfBand(log.Bands().size(), -1);
    // A station without a DXCC entity (/MM, /AM, a call the host cannot
    // place) has an empty prefix: it earns its points but is no multiplier,
    // so every band starts with the empty text already seen.
    const int32_t noEntity = log.Prefixes().Find("");
    for (size_t slot = 0; slot < work.size(); ++slot) {
        const std::string& band = lists.workedBands[slot];
        BandWork& w = work[slot];
        w.tally.band = band;
        w.bandIndex = ContestBandIndex(band);
        int32_t number = log.Bands().Find(band);
        if (number >= 0) slotOfBand[static_cast<size_t>(number)] = static_cast<int32_t>(slot);
        if (w.bandIndex >= 0) {
            w.prefixSeen.assign(log.Prefixes().size(), 0);
            if (noEntity >= 0) w.prefixSeen[static_cast<size_t>(noEntity)] = 1;
            // Entry 0 stands for "no district" and is always set.
            w.districtSeen.assign(kDistrictCount + 1, 0);
            w.districtSeen[0] = 1;
            w.dxccOrder.reserve(log.Prefixes().size());
            w.districtOrder.reserve(kDistrictCount);
        }
    }
    // The points of a QSO depend only on its prefix and continent: worked
    // out once per distinct text, then looked up by number.
    lists.memo.UpdatePoints(log, station);

    const int32_t lastSlot = lastBand >= 0 ? slotOfBand[static_cast<size_t>(lastBand)] : -1;
    const std::vector<uint8_t> allSeen(std::max<size_t>(log.Prefixes().size(), kDistrictCount + 1), 1);
    WalkTables tables{log.AllKeys().data(), slotOfBand.data(), lists.memo.Points(), lists.memo.OtherContinent()};
    RateWindow rates;
    rates.referenceTime = referenceTime;

    WalkLog(tables, n, work, allSeen.data(), lastSlot, ratesWanted, rates);
    // The last counted QSO on the last QSO's band, nearly always the last.
    for (size_t i = n; i > 0 && lastSlot >= 0; --i) {
        const RecordKeys& k = tables.keys[i - 1];
        if (SlotOf(k, tables.slots) == lastSlot && !k.excluded) {
            rates.lastQsoPoints = PointsOf(k, tables.points, tables.otherContinent);
            break;
        }
    }
    summary.lastQsoPoints = rates.lastQsoPoints;
    summary.qsoLastHour = static_cast<int32_t>(rates.lastHour & 0xffffffffu);
    summary.pointsLastHour = static_cast<int32_t>(rates.lastHour >> 32);
    summary.qsoLast10Min = static_cast<int32_t>(rates.last10Min & 0xffffffffu);
    summary.pointsLast10Min = static_cast<int32_t>(rates.last10Min >> 32);

    for (BandWork& band : work) {
        if (band.bandIndex < 0) continue;
        lists.memo.WriteDxccList(log, band.bandIndex, band.dxccOrder, lists.dxccByBand[band.bandIndex]);
        DistrictSet& set = lists.districtSets[band.bandIndex];
        set.reset();
        for (int16_t district : band.districtOrder) set.set(static_cast<size_t>(district));
        lists.memo.WriteDistrictList(log, band.bandIndex, band.districtOrder, lists.districtsByBand[band.bandIndex]);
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
