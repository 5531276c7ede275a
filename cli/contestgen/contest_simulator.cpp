/*
 * Makes up a whole contest from a list of calls: the logs the stations send, with errors planted
 * in them, and a truth table of what a check should find. SimulateContest picks the stations,
 * gives them traits and bands, draws the contacts, writes both sides' lines, spoils some, and
 * prints the files last, when the truth rows get their line numbers. Random draws come from two
 * streams, both started from the seed, so the order of the draws is part of the result: a draw
 * added or moved changes what follows in its stream.
 */
#include "cli/contestgen/contest_simulator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "base/ole_date_time.h"
#include "base/text.h"
#include "cli/generators/generated_contest.h"
#include "log/contest_rules.h"
#include "log/district_codes.h"

namespace {

// The contest runs 24 hours from 12:00 UTC; these are minutes into it.
constexpr int kContestMinutes = 1440;
constexpr int kSlotMinutes = 30;  // a station changes band at most once a slot
constexpr int kSlots = kContestMinutes / kSlotMinutes;
// No QSO in the first and last minutes, so a clock offset keeps every QSO
// inside the contest.
constexpr int kEdgeMinutes = 10;

enum class Kind { Ok, Om, Dx };

struct Station {
    std::string call;
    Kind kind = Kind::Dx;
    // Relative weight when stations are drawn for a QSO, from 1 to about 31. The power and
    // operator categories in the file are read off it too.
    double activity = 1;
    int district = -1;  // index in g_DistrictCodes for OK and OM
    bool sendsLog = true;
    // Minutes added to each logged time when the file is written; until then contacts and planted
    // errors work in true time.
    int clockOffset = 0;
    int format = 0;  // 0 Cabrillo 3.0, 1 Cabrillo 2.0, 2 ADIF, 3 ADIF without STATION_CALLSIGN
    // An index into kPhoneSegments for each half hour.
    int bandOfSlot[kSlots] = {};
};

// A QSO as it really took place, before either side logs it or gets it wrong.
struct Contact {
    int minute, band;
    unsigned khz;
    int a, b;  // a is always an OK or OM station
};

// One side's line of a QSO, as the station logs it.
struct Logged {
    int minute, band;
    unsigned khz;
    std::string call, exchSent, exchRcvd;
    int order;       // the contact's number: keeps the order of one minute stable
    int truth = -1;  // index of the truth row that needs this line's number
};

// At least three digits: 7 gives "007" and 1234 stays "1234".
std::string Serial(size_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03zu", n);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A call miscopied by one or two characters of its suffix: a letter heard
// as another, a letter lost or one too many.
std::string BustCall(const std::string& call, GeneratorRandom& random) {
    std::string out = call;
    // The suffix starts after the last digit: in "OK1ABC" the digit is at 2, so edits fall on 3 to
    // 5. With no digit, or nothing after it, only the first character is spared.
    size_t digit = out.find_last_of("0123456789");
    size_t first = digit == std::string::npos || digit + 1 >= out.size() ? 1 : digit + 1;
    int edits = random.Percent(75) ? 1 : 2;
    for (int e = 0; e < edits; ++e) {
        // Worked out anew for each edit, as the one before may have changed the length. If nothing
        // is left from `first` on, the edit falls on the last character.
        size_t pos = first + random.Below(out.size() > first ? out.size() - first : 1);
        if (pos >= out.size()) pos = out.size() - 1;
        unsigned roll = static_cast<unsigned>(random.Below(100));
        // Of 100 rolls 80 swap a character, 10 drop one and 10 add one. A call of four characters
        // or fewer only has characters swapped, so it gets no shorter.
        if (roll < 80 || out.size() <= 4) {
            char c = out[pos];
            char repl = c;
            while (repl == c)
                repl =
                    IsDigit(c) ? static_cast<char>('0' + random.Below(10)) : static_cast<char>('A' + random.Below(26));
            out[pos] = repl;
        } else if (roll < 90) {
            out.erase(pos, 1);
        } else {
            out.insert(out.begin() + static_cast<long>(pos), static_cast<char>('A' + random.Below(26)));
        }
    }
    // Two edits can undo each other; changing the last character then makes sure that the result
    // differs from the true call.
    if (out == call) out.back() = out.back() == 'Z' ? 'Y' : static_cast<char>(out.back() + 1);
    return out;
}

// Another exchange a tired operator might write down: a different district
// of the same country, or a serial with one digit wrong.
std::string BustExchange(const std::string& exchange, const Station& sender, GeneratorRandom& random) {
    if (sender.kind != Kind::Dx) {
        // The OK districts fill the start of g_DistrictCodes and the OM ones follow, so `from` and
        // `count` keep the draw inside the sender's own country.
        int from = sender.kind == Kind::Ok ? 0 : kOkDistrictCount;
        int count = sender.kind == Kind::Ok ? kOkDistrictCount : kOmDistrictCount;
        int other = sender.district;
        while (other == sender.district) other = from + static_cast<int>(random.Below(static_cast<size_t>(count)));
        return g_DistrictCodes[other];
    }
    std::string out = exchange;
    size_t pos = random.Below(out.size());
    char c = out[pos];
    while (out[pos] == c) out[pos] = static_cast<char>('0' + random.Below(10));
    // One changed digit can turn "001" into "000", a number no station sends, since serials start
    // at 1; the next serial, "002", is used instead.
    if (ParseAtoi(out) == ParseAtoi(exchange) || ParseAtoi(out) == 0)
        out = Serial(static_cast<size_t>(ParseAtoi(exchange)) + 1);
    return out;
}

// One letter of the suffix heard as another.
std::string BustCallOnce(const std::string& call, GeneratorRandom& random) {
    std::string out = call;
    size_t digit = out.find_last_of("0123456789");
    size_t first = digit == std::string::npos || digit + 1 >= out.size() ? 1 : digit + 1;
    // Unlike BustCall this keeps the length of the call and leaves what follows a slash alone:
    // "OK1ABC/P" changes in one of the positions 3 to 5.
    size_t end = out.find('/');
    if (end == std::string::npos) end = out.size();
    // With nothing between the digit and the slash, the character before the slash is the one to
    // change.
    if (first >= end) first = end - 1;
    size_t pos = first + random.Below(end - first);
    char c = out[pos];
    while (out[pos] == c)
        out[pos] = IsDigit(c) ? static_cast<char>('0' + random.Below(10)) : static_cast<char>('A' + random.Below(26));
    return out;
}

// An exchange with one character heard wrong.
std::string ExchangeOneOff(const std::string& exchange, GeneratorRandom& random) {
    // A district code spoiled here need not be a real one afterwards, whereas BustExchange swaps
    // it for another existing district.
    std::string out = exchange;
    size_t pos = random.Below(out.size());
    char c = out[pos];
    while (out[pos] == c)
        out[pos] = IsDigit(c) ? static_cast<char>('0' + random.Below(10)) : static_cast<char>('A' + random.Below(26));
    if (IsDigit(c) && ParseAtoi(out) == ParseAtoi(exchange)) out[pos] = c == '9' ? '8' : static_cast<char>(c + 1);
    return out;
}

std::string VariantCall(const std::string& call, GeneratorRandom& random) {
    size_t digit = call.find_last_of("0123456789");
    // All up to the last digit is kept, and new letters follow, at least two: "OK1ABC" may give
    // "OK1XQZ". The new call can still belong to another country, so the caller has to look it up.
    std::string base = digit == std::string::npos ? call : call.substr(0, digit + 1);
    size_t letters = digit == std::string::npos ? 2 : std::max<size_t>(2, call.size() - digit - 1);
    for (size_t i = 0; i < letters; ++i) base += static_cast<char>('A' + random.Below(26));
    return base;
}

std::string TimeText(int minute, const char* pattern) {
    // Minute 0 is 12:00, so minute 725 gives a total of 1445, which is 00:05 on the next day. The
    // largest offset backwards is 480 minutes and the earliest QSO is at minute 10, so the total
    // stays positive (720 + 10 - 480 = 250) and the divisions never meet a negative number.
    int total = 12 * 60 + minute;
    return COleDateTime::FromParts(2024, 12, 14 + total / 1440, (total % 1440) / 60, total % 60, 0).Format(pattern);
}

std::string FileNameFor(const std::string& call, bool adif) {
    // A slash would split the path, so "OK1ABC/P" is filed as "OK1ABC_P.log". Truth rows and files
    // both take their names from here, which is why a station's call must be final before the
    // first row is added.
    std::string name = call;
    std::replace(name.begin(), name.end(), '/', '_');
    return name + (adif ? ".adi" : ".log");
}

// Picks stations of one kind from the call list without repeats; when the
// list runs short, calls of the same country stand in.
bool PickStations(std::vector<std::string>& pool, size_t count, Kind kind, const CtyDatabase& cty,
                  std::unordered_set<std::string>& taken, GeneratorRandom& random, std::vector<Station>& out) {
    if (pool.empty() && count > 0) return false;
    for (size_t n = 0; n < count; ++n) {
        Station s;
        s.kind = kind;
        // The first 20 tries take calls as listed, the others vary one. A call already in `taken`,
        // which all kinds share, costs a try, and a station still without a call after 200 tries
        // fails the whole pick.
        for (int attempt = 0; attempt < 200; ++attempt) {
            std::string call = pool[random.Below(pool.size())];
            if (attempt >= 20) {
                call = VariantCall(call, random);
                // A varied call is looked up again, as its new letters may move it to another
                // country. For OK and OM the prefix has to match exactly.
                CallCountry c = cty.Lookup(call);
                if (!c.found || IsOkOmPrefix(c.prefix) != (kind != Kind::Dx) ||
                    (kind != Kind::Dx && c.prefix != (kind == Kind::Ok ? "OK" : "OM")))
                    continue;
            }
            if (taken.insert(call).second) {
                s.call = call;
                break;
            }
        }
        if (s.call.empty()) return false;
        out.push_back(std::move(s));
    }
    return true;
}

// Finds the first running total above a random point, so an entry is drawn in proportion to its
// own weight: totals of 1, 4 and 9 and a point at 3.2 give index 1. The list must not be empty,
// and the totals must not fall.
size_t PickWeighted(const std::vector<double>& cumulative, GeneratorRandom& random) {
    double u = random.Unit() * cumulative.back();
    return static_cast<size_t>(std::upper_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin());
}

}  // namespace

std::vector<std::string> ReadScpCalls(const std::string& text) {
    std::vector<std::string> calls;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        // A last line without a line end is read like the others.
        if (end == std::string::npos) end = text.size();
        std::string call = TrimWhiteSpace(std::string_view(text).substr(from, end - from));
        from = end + 1;
        // Calls with a slash are left out, so the only slash in the contest is that of the /P
        // added to some stations later on.
        if (call.empty() || call[0] == '#' || call.find('/') != std::string::npos) continue;
        calls.push_back(ToUpperAscii(call));
    }
    return calls;
}

std::string SimulatedContest::TruthCsv() const {
    std::string out = "file,line,call,worked,kind,expected_verdict,detail\n";
    for (const TruthRow& r : truth) {
        out += r.file + "," + std::to_string(r.line) + "," + r.call + "," + r.worked + "," + r.kind + "," + r.expected +
               "," + r.detail + "\n";
    }
    return out;
}

bool SimulateContest(const ContestSimOptions& o, const std::vector<std::string>& scpCalls, const CtyDatabase& cty,
                     SimulatedContest& contest, std::string& error) {
    contest = SimulatedContest();
    if (o.stations < 2) {
        error = "a contest needs at least 2 stations";
        return false;
    }
    // The rates are meant per logged line, but one roll decides for a contact and spoils one of
    // its two lines, hence the doubling. A rate of 2 % hits 4 of 100 contacts, which is 4 of their
    // 200 lines. The bounds must fit into one roll from 0 to 100, so the sum has to stay below
    // 100.
    double errorSum = 2 * (o.bustedCallPercent + o.bustedExchangePercent + o.missingPercent + o.wrongBandPercent);
    if (errorSum >= 100) {
        error = "the error rates add up to more than half of the QSOs";
        return false;
    }
    GeneratorRandom random(o.seed);

    std::vector<std::string> okPool, omPool, dxPool;
    for (const std::string& call : scpCalls) {
        CallCountry c = cty.Lookup(call);
        // A call the country file does not know is dropped. Calls with another prefix that
        // IsOkOmPrefix accepts join the OK pool.
        if (!c.found) continue;
        (c.prefix == "OK"         ? okPool
         : c.prefix == "OM"       ? omPool
         : IsOkOmPrefix(c.prefix) ? okPool
                                  : dxPool)
            .push_back(call);
    }
    // 20 stations give 7 OK, 4 OM and 9 DX. Each of the first two gets at least one station; with
    // only 2 stations that makes 1 and 1 and no DX.
    size_t nOk = std::max<size_t>(1, o.stations * 35 / 100), nOm = std::max<size_t>(1, o.stations * 20 / 100);
    if (nOk + nOm >= o.stations) nOm = o.stations - nOk;
    size_t nDx = o.stations - nOk - nOm;
    std::vector<Station> stations;
    std::unordered_set<std::string> taken;
    if (!PickStations(okPool, nOk, Kind::Ok, cty, taken, random, stations) ||
        !PickStations(omPool, nOm, Kind::Om, cty, taken, random, stations) ||
        !PickStations(dxPool, nDx, Kind::Dx, cty, taken, random, stations)) {
        error = "the call list holds too few OK, OM or foreign calls";
        return false;
    }

    // Who they are: a few big stations, many small ones; each OK and OM
    // station keeps its district; some send no log.
    for (Station& s : stations) {
        double u = random.Unit();
        // The cube keeps most stations small: u = 0.5 gives 4.75 and u = 0.9 about 22.9.
        s.activity = 1 + 30 * u * u * u;
        if (s.kind == Kind::Ok) s.district = static_cast<int>(random.Below(kOkDistrictCount));
        if (s.kind == Kind::Om) s.district = kOkDistrictCount + static_cast<int>(random.Below(kOmDistrictCount));
        s.sendsLog = !random.Percent(o.noLogPercent);
        if (random.Percent(o.clockOffsetPercent)) {
            // Two to eight minutes fast or slow, less than kEdgeMinutes, so that the shifted QSOs
            // stay inside the contest.
            s.clockOffset = static_cast<int>(2 + random.Below(7)) * (random.Percent(50) ? 1 : -1);
        }
        if (random.Percent(o.adifPercent))
            s.format = random.Percent(33) ? 3 : 2;
        else if (random.Percent(o.cabrillo2Percent))
            s.format = 1;
        // The band of each half hour: the station stays while the band is
        // open and it is not bored of it.
        int band = -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            HourPlan plan = PlanFor(ContestHourUtc(slot * kSlotMinutes));
            bool open = std::find(plan.bands.begin(), plan.bands.end(), band) != plan.bands.end();
            // `band` carries over from slot to slot. It starts at -1, which is no band, so the
            // first slot makes a draw.
            if (!open || random.Percent(30)) {
                unsigned roll = static_cast<unsigned>(random.Below(100));
                // Half of the draws take the first band of the plan and 30 in 100 the second. The
                // rest go to the third or a later one, held to the last band when the plan is
                // shorter.
                size_t choice = roll < 50 ? 0 : roll < 80 ? 1 : 2 + random.Below(plan.bands.size());
                band = plan.bands[std::min(choice, plan.bands.size() - 1)];
            }
            s.bandOfSlot[slot] = band;
        }
    }

    // The kinds of a stream of their own, so a rate of 0 changes nothing.
    GeneratorRandom extra(o.seed ^ 0x5DEECE66Dull);
    const bool anyExtra = o.hourClockPercent > 0 || o.smallLogPercent > 0 || o.bustedBothPercent > 0 ||
                          o.mutualBustPercent > 0 || o.doubleEntryPercent > 0 || o.portableDroppedPercent > 0 ||
                          o.secondLogPercent > 0 || o.silentBustPercent > 0 || o.silentDistrictPercent > 0;
    std::vector<char> smallLog(stations.size(), 0), secondLog(stations.size(), 0);
    if (anyExtra) {
        // Local times of the zones entrants live in, summer time, and the
        // half-hour zones.
        static const int kZones[] = {60, -60, 120, 180, -300, -360, -420, -480, 330, 540, 600, -210, 720};
        for (size_t i = 0; i < stations.size(); ++i) {
            Station& st = stations[i];
            if (extra.Percent(o.hourClockPercent))
                st.clockOffset = kZones[extra.Below(sizeof kZones / sizeof kZones[0])];
            // This comes after the hour clocks and replaces such an offset: a small log is 3 to 9
            // minutes off.
            if (extra.Percent(o.smallLogPercent)) {
                smallLog[i] = 1;
                st.clockOffset = static_cast<int>(3 + extra.Below(7)) * (extra.Percent(50) ? 1 : -1);
            }
            // The suffix has to be on before the contacts are logged, as lines and truth rows copy
            // the call from here.
            if (o.portableDroppedPercent > 0 && extra.Percent(10)) st.call += "/P";
            if (st.sendsLog && extra.Percent(o.secondLogPercent)) secondLog[i] = 1;
        }
    }

    // Who is where: per half hour and band, the stations there and their
    // activity, to draw a partner from.
    std::vector<std::vector<int>> onBand(kSlots * kBandCount);
    std::vector<std::vector<double>> onBandWeight(kSlots * kBandCount);
    for (int slot = 0; slot < kSlots; ++slot) {
        for (size_t i = 0; i < stations.size(); ++i) {
            int cell = slot * kBandCount + stations[i].bandOfSlot[slot];
            onBand[cell].push_back(static_cast<int>(i));
            // Running totals, as PickWeighted wants them, in step with onBand: entry k of both
            // lists belongs to the same station.
            double before = onBandWeight[cell].empty() ? 0 : onBandWeight[cell].back();
            onBandWeight[cell].push_back(before + stations[i].activity);
        }
    }
    std::vector<double> okomWeight;
    std::vector<int> okomIndex;
    for (size_t i = 0; i < stations.size(); ++i) {
        if (stations[i].kind == Kind::Dx) continue;
        okomIndex.push_back(static_cast<int>(i));
        okomWeight.push_back((okomWeight.empty() ? 0 : okomWeight.back()) + stations[i].activity);
    }
    std::vector<double> minuteWeight;
    for (int m = kEdgeMinutes; m < kContestMinutes - kEdgeMinutes; ++m) {
        minuteWeight.push_back((minuteWeight.empty() ? 0 : minuteWeight.back()) + PlanFor(ContestHourUtc(m)).weight);
    }

    // The QSOs: an OK or OM station calls someone on its band; a pair works
    // each other once per band.
    std::vector<Contact> contacts;
    contacts.reserve(o.qsos);
    std::unordered_set<uint64_t> pairs;
    pairs.reserve(o.qsos * 2);
    size_t n = stations.size();
    // The limit on tries ends the loop when few new pairs are left to find, so a contest may hold
    // fewer QSOs than asked for, without an error.
    for (size_t attempt = 0; contacts.size() < o.qsos && attempt < o.qsos * 20; ++attempt) {
        // The first weight stands for minute kEdgeMinutes, so the index is moved up by that much.
        int minute = kEdgeMinutes + static_cast<int>(PickWeighted(minuteWeight, random));
        int slot = minute / kSlotMinutes;
        int a = okomIndex[PickWeighted(okomWeight, random)];
        int band = stations[static_cast<size_t>(a)].bandOfSlot[slot];
        int cell = slot * kBandCount + band;
        // The cell holds at least `a` itself, so there is always someone to draw; drawing `a` only
        // costs a try.
        int b = onBand[cell][PickWeighted(onBandWeight[cell], random)];
        if (a == b) continue;
        // The smaller index goes first, so the key is the same whichever side called. Counting in
        // steps of `n` and kBandCount keeps the parts apart: with 100 stations, 3 and 7 give 307,
        // which is then multiplied by the number of bands before the band is added.
        uint64_t key =
            (static_cast<uint64_t>(std::min(a, b)) * n + static_cast<uint64_t>(std::max(a, b))) * kBandCount +
            static_cast<uint64_t>(band);
        if (!pairs.insert(key).second) continue;
        const PhoneSegment& bd = kPhoneSegments[band];
        unsigned khz = bd.lowKhz + static_cast<unsigned>(random.Below(bd.highKhz - bd.lowKhz + 1));
        contacts.push_back({minute, band, khz, a, b});
    }
    // Sorted before the exchanges are made, so that each station's serials rise with time.
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const Contact& x, const Contact& y) { return x.minute < y.minute; });
    if (anyExtra && o.smallLogPercent > 0) {
        // A small log keeps its first few QSOs.
        std::vector<int> keep(n, 0), seen(n, 0);
        // A small log keeps 2 to 8 QSOs; the others get a limit that is never reached.
        for (size_t i = 0; i < n; ++i) keep[i] = smallLog[i] ? static_cast<int>(2 + extra.Below(7)) : INT32_MAX;
        std::vector<Contact> kept;
        for (const Contact& c : contacts) {
            size_t a = static_cast<size_t>(c.a), b = static_cast<size_t>(c.b);
            // A contact goes as soon as either side is full. It is then missing from both logs and
            // leaves no NIL, and it is gone before serials are given, so it leaves no gap in them.
            if (seen[a] >= keep[a] || seen[b] >= keep[b]) continue;
            ++seen[a];
            ++seen[b];
            kept.push_back(c);
        }
        contacts.swap(kept);
    }

    // What each side sends: the district, or the serial of the QSO in the
    // sender's own log.
    std::vector<size_t> serialCounter(n, 0);
    std::vector<std::pair<std::string, std::string>> sent(contacts.size());  // a's, b's
    auto exchangeOf = [&](int s) -> std::string {
        const Station& st = stations[static_cast<size_t>(s)];
        if (st.kind != Kind::Dx) return g_DistrictCodes[st.district];
        // Counts each contact of the sender, also when it sends no log or loses the line later.
        // The calls must therefore follow the order of the contacts.
        return Serial(++serialCounter[static_cast<size_t>(s)]);
    };
    for (size_t c = 0; c < contacts.size(); ++c) {
        sent[c].first = exchangeOf(contacts[c].a);
        sent[c].second = exchangeOf(contacts[c].b);
    }

    // Both sides log the QSO; now and then one side gets it wrong.
    std::vector<std::vector<Logged>> logs(n);
    // Adds a truth row for a station. `logged` is the index of the line meant, or -1 for a row
    // without one. The row's number stays 0 until the file is written; the link set in the line
    // finds it then, and a line can link to one row only.
    auto addTruth = [&](int station, int logged, const std::string& worked, const char* kind, const char* expected,
                        const std::string& detail) {
        const Station& st = stations[static_cast<size_t>(station)];
        contest.truth.push_back({FileNameFor(st.call, st.format >= 2), 0, st.call, worked, kind, expected, detail});
        if (logged >= 0)
            logs[static_cast<size_t>(station)][static_cast<size_t>(logged)].truth =
                static_cast<int>(contest.truth.size() - 1);
    };
    // A station that sends no log is judged by what the other logs agree
    // on: how many other logging stations worked it, on the band within an
    // hour of a minute, or at all.
    std::vector<std::vector<std::pair<int, int>>> silentWorked(n);  // (band * 10000 + minute, logger)
    if (anyExtra && (o.silentBustPercent > 0 || o.silentDistrictPercent > 0)) {
        for (const Contact& ct : contacts) {
            for (int k = 0; k < 2; ++k) {
                int s = k ? ct.b : ct.a, logger = k ? ct.a : ct.b;
                if (!stations[static_cast<size_t>(s)].sendsLog && stations[static_cast<size_t>(logger)].sendsLog) {
                    // Band and minute share one number, as minutes stay below 10000: band 2 at
                    // minute 615 is 20615, and the division and remainder in othersWorking take it
                    // apart again.
                    silentWorked[static_cast<size_t>(s)].push_back({ct.band * 10000 + ct.minute, logger});
                }
            }
        }
    }
    auto othersWorking = [&](int silent, int logger, int band, int minute, bool anyBand) {
        // A set, because one station may have worked the silent one on several bands and counts
        // once.
        std::unordered_set<int> others;
        for (const auto& [when, l] : silentWorked[static_cast<size_t>(silent)]) {
            if (l == logger) continue;
            if (anyBand || (when / 10000 == band && std::abs(when % 10000 - minute) <= 60)) others.insert(l);
        }
        return static_cast<int>(others.size());
    };
    // The careful adjudicator's threshold for stations without a log.
    constexpr int kAgreeing = 3;
    // Spoils the only line of a contact whose other side sends no log; side[k] is the logger and
    // side[1 - k] the silent station. One roll chooses a wrong call, a wrong district or nothing.
    // Serials differ from QSO to QSO, so other logs cannot agree on them, and the exchange kind is
    // kept to OK and OM stations.
    auto PlantSilent = [&](size_t c, const int* side, int k, int logged) {
        const Contact& ct = contacts[c];
        const Station& silent = stations[static_cast<size_t>(side[1 - k])];
        Logged& mine = logs[static_cast<size_t>(side[k])][static_cast<size_t>(logged)];
        double roll = extra.Unit() * 100;
        if (roll < o.silentBustPercent) {
            mine.call = BustCallOnce(silent.call, extra);
            // Three other logs with the true call near that time make the error provable; with two
            // the call merely stands in one log.
            bool agreed = othersWorking(side[1 - k], side[k], ct.band, ct.minute, false) >= kAgreeing;
            addTruth(side[k], logged, silent.call, "silent-bust", agreed ? "BUSTED-CALL" : "UNIQUE", mine.call);
        } else if (roll < o.silentBustPercent + o.silentDistrictPercent && silent.kind != Kind::Dx) {
            mine.exchRcvd = BustExchange(mine.exchRcvd, silent, extra);
            bool agreed = othersWorking(side[1 - k], side[k], 0, 0, true) >= kAgreeing;
            addTruth(side[k], logged, silent.call, "silent-district", agreed ? "BUSTED-EXCHANGE" : "NOT-CHECKABLE",
                     mine.exchRcvd);
        }
    };

    // The kinds of the extra stream, on a QSO both sides logged.
    double xb = o.bustedBothPercent, xm = xb + o.mutualBustPercent, xd = xm + o.doubleEntryPercent,
           xp = xd + o.portableDroppedPercent;
    auto PlantExtra = [&](size_t c, const int* side, const int* index, int k) {
        double roll = extra.Unit() * 100;
        const Station& own = stations[static_cast<size_t>(side[k])];
        const Station& other = stations[static_cast<size_t>(side[1 - k])];
        Logged& mine = logs[static_cast<size_t>(side[k])][static_cast<size_t>(index[k])];
        Logged& theirs = logs[static_cast<size_t>(side[1 - k])][static_cast<size_t>(index[1 - k])];
        if (roll < xb) {
            mine.call = BustCallOnce(other.call, extra);
            mine.exchRcvd = ExchangeOneOff(mine.exchRcvd, extra);
            addTruth(side[k], index[k], other.call, "busted-call-and-exchange", "BUSTED-CALL",
                     mine.call + " " + mine.exchRcvd);
            addTruth(side[1 - k], index[1 - k], own.call, "busted-call-and-exchange", "CONFIRMED",
                     "the other side logged " + mine.call);
        } else if (roll < xm) {
            mine.call = BustCallOnce(other.call, extra);
            theirs.call = BustCallOnce(own.call, extra);
            addTruth(side[k], index[k], other.call, "mutual-bust", "BUSTED-CALL", mine.call);
            addTruth(side[1 - k], index[1 - k], own.call, "mutual-bust", "BUSTED-CALL", theirs.call);
        } else if (roll < xd) {
            // A copy, because push_back may move the lines of this log and leave `mine` pointing
            // nowhere; after it only indices are used.
            Logged again = mine;
            again.minute += 1;
            logs[static_cast<size_t>(side[k])].push_back(again);
            addTruth(side[k], static_cast<int>(logs[static_cast<size_t>(side[k])].size() - 1), other.call,
                     "double-entry", "DUPE", "logged twice");
        } else if (roll < xp && other.call.size() > 2 && other.call.compare(other.call.size() - 2, 2, "/P") == 0) {
            // A roll in this range does nothing when the other station has no /P to drop.
            Logged& entry = logs[static_cast<size_t>(side[k])][static_cast<size_t>(index[k])];
            entry.call = other.call.substr(0, other.call.size() - 2);
            addTruth(side[k], index[k], other.call, "portable-dropped", "BUSTED-CALL", entry.call);
        }
        (void)c;
    };
    for (size_t c = 0; c < contacts.size(); ++c) {
        const Contact& ct = contacts[c];
        int side[2] = {ct.a, ct.b};
        const std::string* sentBy[2] = {&sent[c].first, &sent[c].second};
        int index[2] = {-1, -1};
        for (int k = 0; k < 2; ++k) {
            const Station& own = stations[static_cast<size_t>(side[k])];
            if (!own.sendsLog) continue;
            const Station& other = stations[static_cast<size_t>(side[1 - k])];
            logs[static_cast<size_t>(side[k])].push_back(
                {ct.minute, ct.band, ct.khz, other.call, *sentBy[k], *sentBy[1 - k], static_cast<int>(c), -1});
            index[k] = static_cast<int>(logs[static_cast<size_t>(side[k])].size() - 1);
        }
        // Exactly one of the two sides has a line. When both send no log nothing was written, and
        // there is nothing to spoil.
        if (anyExtra && (index[0] < 0) != (index[1] < 0))
            PlantSilent(c, side, index[0] >= 0 ? 0 : 1, index[0] >= 0 ? index[0] : index[1]);
        if (index[0] < 0 || index[1] < 0) continue;
        // The roll and the side are drawn for each contact that both logged, even if no error
        // comes of it.
        double roll = random.Unit() * 100;
        int k = static_cast<int>(random.Below(2));
        const Station& own = stations[static_cast<size_t>(side[k])];
        const Station& other = stations[static_cast<size_t>(side[1 - k])];
        Logged& mine = logs[static_cast<size_t>(side[k])][static_cast<size_t>(index[k])];
        double bc = 2 * o.bustedCallPercent, bx = bc + 2 * o.bustedExchangePercent, mi = bx + 2 * o.missingPercent,
               wb = mi + 2 * o.wrongBandPercent;
        if (roll < bc) {
            mine.call = BustCall(other.call, random);
            // A wrong call that happens to be the station's own is spoiled once more, as a log
            // would not show a station working itself.
            if (mine.call == own.call) mine.call = BustCall(mine.call, random);
            addTruth(side[k], index[k], other.call, "busted-call", "BUSTED-CALL", mine.call);
            addTruth(side[1 - k], index[1 - k], own.call, "busted-call", "CONFIRMED",
                     "the other side logged " + mine.call);
        } else if (roll < bx) {
            mine.exchRcvd = BustExchange(mine.exchRcvd, other, random);
            addTruth(side[k], index[k], other.call, "busted-exchange", "BUSTED-EXCHANGE", mine.exchRcvd);
            addTruth(side[1 - k], index[1 - k], own.call, "busted-exchange", "CONFIRMED",
                     "the other side logged " + mine.exchRcvd);
        } else if (roll < mi) {
            // The line was added last in this round, so pop_back takes out just that one. `mine`
            // referred to it and must not be used after this. The serial it carried stays used up.
            logs[static_cast<size_t>(side[k])].pop_back();
            addTruth(side[k], -1, other.call, "missing", "", "left out of this log");
            addTruth(side[1 - k], index[1 - k], own.call, "missing", "NIL", "");
        } else if (roll < wb) {
            int band = mine.band;
            while (band == mine.band) band = static_cast<int>(random.Below(kBandCount));
            mine.band = band;
            const PhoneSegment& bd = kPhoneSegments[band];
            // The frequency is drawn again inside the new band, so that band and frequency of the
            // line agree.
            mine.khz = bd.lowKhz + static_cast<unsigned>(random.Below(bd.highKhz - bd.lowKhz + 1));
            // The station stays on a band for its half hour: its QSOs
            // around this one show the band it was really on.
            addTruth(side[k], index[k], other.call, "wrong-band", "WRONG-BAND", kPhoneSegments[band].name);
            addTruth(side[1 - k], index[1 - k], own.call, "wrong-band", "CONFIRMED",
                     std::string("the other side logged ") + kPhoneSegments[band].name);
        } else if (anyExtra) {
            // Reached only when the main roll planted nothing, so a QSO gets errors from one of
            // the two streams' kinds, not from both.
            PlantExtra(c, side, index, k);
        }
    }

    // A miscopied call of a station without a log is "in one log only"
    // unless another log holds the same text, or it is a call that sent a
    // log: then the adjudicator sees a station worked twice, or a NIL.
    if (anyExtra && o.silentBustPercent > 0) {
        // Counted after all contacts are done, since it needs the final text of every log. The
        // spoiled log is itself among those that name the call, so it takes more than one to mean
        // another log has it too.
        std::unordered_map<std::string, std::unordered_set<int>> naming;
        std::unordered_set<std::string> submitted;
        for (size_t i = 0; i < n; ++i) {
            if (!stations[i].sendsLog) continue;
            submitted.insert(stations[i].call);
            for (const Logged& q : logs[i]) naming[q.call].insert(static_cast<int>(i));
        }
        for (TruthRow& r : contest.truth) {
            if (r.kind != "silent-bust") continue;
            // `detail` holds the miscopied call for this kind. A call that sent a log is tested
            // first, as that log can be searched for the QSO.
            if (submitted.count(r.detail))
                r.expected = "NIL";
            else if (naming[r.detail].size() > 1)
                r.expected = "NOT-CHECKABLE";
        }
    }

    // The files.
    for (size_t i = 0; i < n; ++i) {
        const Station& s = stations[i];
        if (!s.sendsLog) {
            contest.silentCalls.push_back(s.call);
            continue;
        }
        std::vector<Logged>& log = logs[i];
        // The clock error comes last, so serials and the time windows above were worked out on
        // true time.
        for (Logged& q : log) q.minute += s.clockOffset;
        // A double entry was added right behind its original with a minute more, so later QSOs of
        // the same minute may follow it; the sort puts it in its place. Lines move here, and the
        // indices given to addTruth no longer hold, but each line takes its truth link along.
        std::stable_sort(log.begin(), log.end(), [](const Logged& x, const Logged& y) {
            return x.minute != y.minute ? x.minute < y.minute : x.order < y.order;
        });
        bool adif = s.format >= 2;
        SimulatedLog out{FileNameFor(s.call, adif), s.call, std::string()};
        if (s.clockOffset != 0) {
            contest.truth.push_back({out.fileName, 0, s.call, "", "clock-offset", "", std::to_string(s.clockOffset)});
        }
        int line = 0;
        std::string& text = out.text;
        // Header, QSO and end lines all go out through here, one at a time, so `line` is the
        // number of lines written.
        auto put = [&](const std::string& l) {
            text += l;
            text += "\r\n";
            ++line;
        };
        const char* power = s.activity > 10 ? "HIGH" : s.activity < 1.2 ? "QRP" : "LOW";
        const char* op = s.activity > 20 ? "MULTI-OP" : "SINGLE-OP";
        if (adif) {
            // An ADI file has a header only if it does not begin with "<", so this free text has
            // to stand before the first field.
            put("OK-OM DX Contest SSB log of " + s.call + ", written by okom-contestgen");
            put(AdifField("ADIF_VER", "3.1.4") + AdifField("PROGRAMID", "okom-contestgen") + "<EOH>");
        } else if (s.format == 1) {
            put("START-OF-LOG: 2.0");
            put("CONTEST: OK-OM-DX");
            put("CALLSIGN: " + s.call);
            put(std::string("CATEGORY: ") + op + " ALL " + power);
            put("CREATED-BY: okom-contestgen");
        } else {
            put("START-OF-LOG: 3.0");
            put("CONTEST: OK-OM-DX");
            put("CALLSIGN: " + s.call);
            put(std::string("CATEGORY-OPERATOR: ") + op);
            put("CATEGORY-BAND: ALL");
            put("CATEGORY-MODE: SSB");
            put(std::string("CATEGORY-POWER: ") + power);
            put("CATEGORY-TRANSMITTER: ONE");
            put("CREATED-BY: okom-contestgen");
        }
        // A log sent twice: the first time with its first 70 % of QSOs.
        size_t firstPart = secondLog[i] ? log.size() * 7 / 10 : 0, written = 0;
        std::string earlier;
        for (const Logged& q : log) {
            if (written++ == firstPart && secondLog[i]) earlier = text;
            // The line is not out yet, so its number is one more than those written.
            if (q.truth >= 0) contest.truth[static_cast<size_t>(q.truth)].line = line + 1;
            if (adif) {
                char freq[32];
                // MHz with three padded decimals: 7005 kHz gives "7.005", where plain joining
                // would give "7.5".
                std::snprintf(freq, sizeof freq, "%u.%03u", q.khz / 1000, q.khz % 1000);
                std::string rec = AdifField("CALL", q.call) + AdifField("QSO_DATE", TimeText(q.minute, "%Y%m%d")) +
                                  AdifField("TIME_ON", TimeText(q.minute, "%H%M%S")) +
                                  AdifField("BAND", kPhoneSegments[q.band].name) + AdifField("FREQ", freq) +
                                  AdifField("MODE", "SSB") + AdifField("RST_SENT", "59") + AdifField("RST_RCVD", "59") +
                                  AdifField("STX_STRING", q.exchSent) + AdifField("SRX_STRING", q.exchRcvd);
                // Format 3 leaves the field out, so the own call stands only in the free text of
                // the header and in the file name.
                if (s.format == 2) rec += AdifField("STATION_CALLSIGN", s.call);
                put(rec + "<EOR>");
            } else {
                char l[160];
                std::snprintf(l, sizeof l, "QSO: %5u PH %s %-13s 59  %-6s %-13s 59  %s", q.khz,
                              TimeText(q.minute, "%Y-%m-%d %H%M").c_str(), s.call.c_str(), q.exchSent.c_str(),
                              q.call.c_str(), q.exchRcvd.c_str());
                put(l);
            }
            ++contest.qsoLines;
        }
        if (!adif) put("END-OF-LOG:");
        if (secondLog[i]) {
            // Only a log without QSOs comes here with nothing saved. The whole text then serves as
            // the earlier log, and its end line is cut off first, so that it is not written twice.
            if (earlier.empty()) earlier = text;
            if (!adif && earlier.size() >= text.size()) earlier.erase(earlier.rfind("END-OF-LOG:"));
            if (!adif) earlier += "END-OF-LOG:\r\n";
            std::string name = out.fileName;
            // "OK1ABC.log" becomes "OK1ABC.first.log", so the two logs of the station do not share
            // a name.
            name.insert(name.rfind('.'), ".first");
            contest.truth.push_back(
                {name, 0, s.call, "", "second-log", "", "sent earlier; " + out.fileName + " counts"});
            // The lines of the earlier log count as well: a log of 10 QSOs sent twice adds 17.
            contest.qsoLines += std::min(firstPart, log.size());
            contest.logs.push_back({name, s.call, earlier, true});
        }
        // Moved away only now, as the name and text of `out` are still read for the earlier log,
        // which is listed before it.
        contest.logs.push_back(std::move(out));
    }
    return true;
}
