/*
 * Turns the scored log and its reports into one JSON document, written through a sink in pieces.
 * Everything but the QSOs is built as a single tree, dumped with an empty QSO list at its end and
 * cut open after that list's bracket. The rows are then rendered in slices, partly on other
 * threads, and written in log order before the closing brackets. Keys come out in the order they
 * are added, so the order of the statements is the order of the output. AnalysisJson can also be
 * used by itself.
 */
#include "reports/json_report.h"

#include <algorithm>
#include <exception>
#include <future>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "base/task_launch.h"
#include "base/version.h"
#include "log/contest_rules.h"
#include "reports/json_text.h"
#include "reports/rate_series.h"

using json = Json;

namespace {

// The shape shared by the bands, the score and both sides of a comparison; callers add their own
// keys, such as "claimed", to the object. A list of pairs that each begin with a string becomes an
// object in this library.
json Tally(const BandTally& t) {
    return {{"qsos", t.qsos},           {"points", t.points}, {"dxcc", t.dxcc},
            {"districts", t.districts}, {"dupes", t.dupes},   {"bad", t.bad}};
}

json Texts(const std::vector<std::string>& texts) {
    // Started as an array so that an empty list is written as [] and not as null.
    json list = json::array();
    for (const std::string& t : texts) list.push_back(JsonText(t));
    return list;
}

json Band(const BandReport& b) {
    json band = {{"band", JsonText(b.tally.band)}};
    // Merges the tally's keys into the band object itself, after "band", so the counts are not
    // nested one level down.
    band.update(Tally(b.tally));
    band["dxccWorked"] = Texts(b.dxcc);
    band["districtsWorked"] = Texts(b.districts);
    band["dxccMissing"] = Texts(b.dxccMissing);
    json missing = json::array();
    for (const WindowGaps& w : b.windows) {
        // A region with nothing missing is written too, with an empty "districts" array, so the
        // set of regions does not depend on what was worked. The text and HTML reports skip such
        // regions.
        for (const RegionGap& g : w.regions) {
            json codes = json::array();
            for (std::string_view c : g.missing) codes.push_back(std::string(c));
            missing.push_back({{"window", w.window->title}, {"region", g.region->label}, {"districts", codes}});
        }
    }
    band["districtsMissing"] = missing;
    return band;
}

// Appended key by key to the object's own list: an initializer list would
// copy every value once more and operator[] would look each key up first,
// which a 12 000-QSO log feels. The keys are distinct by construction.
json Qso(size_t number, const ScoredQso& q, const json& file) {
    json defects = json::array();
    for (const char* d : DefectCodesOf(q)) defects.push_back(d);
    json country = json::object();
    // The ordered object is a vector of key and value pairs underneath, which is what makes
    // reserve and emplace_back possible. emplace_back does not check for a key already there, so a
    // repeated name would be written twice.
    auto& place = country.get_ref<json::object_t&>();
    place.reserve(3);
    place.emplace_back("prefix", JsonText(q.prefix));
    place.emplace_back("name", JsonText(q.countryName));
    place.emplace_back("continent", JsonText(q.continent));
    json out = json::object();
    auto& fields = out.get_ref<json::object_t&>();
    // Matches the number of fields added below; a new field should raise it, or the vector has to
    // grow once for each QSO.
    fields.reserve(13);
    fields.emplace_back("number", number);
    fields.emplace_back("file", file);
    fields.emplace_back("line", q.line);
    fields.emplace_back("call", JsonText(q.call));
    fields.emplace_back("band", JsonText(q.band));
    fields.emplace_back("time", JsonTime(q.time));
    fields.emplace_back("country", std::move(country));
    // No district is written as null, not as an empty text. Both branches have to be Json values
    // for the conditional to compile.
    fields.emplace_back("district", q.district.empty() ? json(nullptr) : JsonText(q.district));
    fields.emplace_back("points", q.points);
    fields.emplace_back("newDxcc", q.newDxcc);
    fields.emplace_back("newDistrict", q.newDistrict);
    fields.emplace_back("verdict", VerdictOf(q));
    fields.emplace_back("defects", std::move(defects));
    return out;
}

// The rows of QSOs [begin, end), each dumped as it is made and joined by
// commas: one QSO's values live at a time, not the whole log's.
std::string QsoRows(const ScoredLog& log, size_t begin, size_t end) {
    std::string rows;
    // Only a size hint to spare regrowth: a full slice of 2048 QSOs reserves 655360 bytes, and
    // longer rows still fit.
    rows.reserve((end - begin) * 320);
    // Most logs are one file: its name converted once.
    const json file = JsonText(log.file);
    for (size_t i = begin; i < end; ++i) {
        const ScoredQso& q = log.qsos[i];
        // Commas go only between the rows of this slice; WriteQsoRows puts the one between two
        // slices.
        if (i != begin) rows += ',';
        // The number is the QSO's place in the whole log counted from 1, so it runs on across
        // slices. A QSO without a file name of its own gets the log's.
        rows += DumpJsonValue(Qso(i + 1, q, q.file.empty() || q.file == log.file ? file : JsonText(q.file)));
    }
    return rows;
}

// The rows go out a round at a time: a big log's round is up to four slices
// of a few thousand QSOs made on the machine's cores and written in order,
// so only one round's text is ever held, whatever the log's length. A
// slice that finds no thread is made here.
bool WriteQsoRows(const ScoredLog& log, const TextSink& write) {
    constexpr size_t kPerSlice = 2048;
    constexpr size_t kMostSlices = 4;
    // hardware_concurrency may return 0 when the count is unknown. Without the floor of 1 the
    // round would have no length and the loop below would not advance.
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    const size_t slices = std::min(kMostSlices, cores);
    const size_t count = log.qsos.size();
    // With four or more cores, 5000 QSOs take one round of three slices: 0 to 2048, 2048 to 4096
    // and 4096 to 5000. With two cores a round is 4096 QSOs, so the same log takes two rounds.
    for (size_t round = 0; round < count; round += slices * kPerSlice) {
        std::vector<std::future<std::string>> made;
        for (size_t begin = round; begin < count && begin < round + slices * kPerSlice; begin += kPerSlice) {
            const size_t end = std::min(count, begin + kPerSlice);
            // The bounds are captured by value because the slice may run after the loop has moved
            // on. The log is captured by reference and must outlive every future.
            auto render = [&log, begin, end] { return QsoRows(log, begin, end); };
            try {
                // The first slice of a round is deferred: it runs on this thread when its get() is
                // called below, while the others may already be under way. A log of a single slice
                // therefore starts no thread.
                made.push_back(std::async(made.empty() ? std::launch::deferred : kAsideLaunch, render));
            } catch (const std::system_error&) {
                made.push_back(std::async(std::launch::deferred, render));
            }
        }
        // Every slice is waited for, even when one threw or a write failed,
        // before the log they read goes.
        std::exception_ptr fault;
        bool written = true;
        for (std::future<std::string>& f : made) {
            try {
                // Fetched before looking at written, so that a failed write still waits for the
                // remaining slices.
                std::string rows = f.get();
                // Every slice but the very first of the log is preceded by a comma, including the
                // first slice of a later round.
                if (written && (round != 0 || &f != &made.front())) written = write(",");
                if (written) written = write(rows);
            } catch (...) {
                // Only the first exception is kept, and it is rethrown once the loop has been
                // through all the futures. One thrown by the sink lands here too.
                if (!fault) fault = std::current_exception();
            }
        }
        if (fault) std::rethrow_exception(fault);
        if (!written) return false;
    }
    return true;
}

// A window that was not found becomes null. The start is held in minutes and TimeOfSeconds takes
// seconds, so minute 90 is passed as 5400.
json Window(const RateWindow& w) {
    if (!w.found) return nullptr;
    return {{"start", JsonTime(TimeOfSeconds(w.startMinute * 60))},
            {"minutes", w.minutes},
            {"qsos", w.qsos},
            {"points", w.points}};
}

// Serves the hourly rows and the total row alike; the total belongs to no hour, so it is written
// without that key.
json HourRow(const HourSheetRow& r, bool withHour) {
    json row = json::object();
    if (withHour) row["hour"] = JsonTime(TimeOfSeconds(r.hour * 3600));
    json bands = json::object();
    // Every contest band gets its key, also with a count of 0, so all rows have the same shape.
    // The index must mean the same band in both arrays.
    for (int k = 0; k < kBandCount; ++k) bands[kContestBands[k]] = r.qsos[static_cast<size_t>(k)];
    row["qsos"] = std::move(bands);
    row["total"] = r.total;
    row["points"] = r.points;
    row["bandChanges"] = r.bandChanges;
    row["newDxcc"] = r.newDxcc;
    row["newDistricts"] = r.newDistricts;
    row["dxccSoFar"] = r.dxccSoFar;
    row["districtsSoFar"] = r.districtsSoFar;
    return row;
}

json Operating(const OperatingTime& op) {
    json out = json::object();
    out["breakMinutes"] = op.breakMinutes;
    // Without any operating time found there are no ends to give, so both are null while the other
    // keys are still written.
    out["from"] = op.found ? JsonTime(TimeOfSeconds(op.fromSeconds)) : json(nullptr);
    out["to"] = op.found ? JsonTime(TimeOfSeconds(op.toSeconds)) : json(nullptr);
    out["onMinutes"] = op.OnSeconds() / 60;
    json breaks = json::array();
    for (const OperatingBreak& b : op.breaks) {
        breaks.push_back({{"from", JsonTime(TimeOfSeconds(b.fromSeconds))},
                          {"to", JsonTime(TimeOfSeconds(b.toSeconds))},
                          {"minutes", b.Minutes()}});
    }
    out["breaks"] = std::move(breaks);
    out["bandChanges"] = op.bandChanges;
    return out;
}

json OneSidedJson(const OneSided& side) {
    json out = json::object();
    // Each tuple gives the key of the list, the name its entries use for the thing worked, and the
    // list by pointer to avoid a copy. An entry under "dxcc" thus has band, prefix and time, and
    // one under "calls" has call in place of prefix.
    for (const auto& [key, what, list] :
         {std::tuple{"calls", "call", &side.calls}, std::tuple{"dxcc", "prefix", &side.dxcc},
          std::tuple{"districts", "district", &side.districts}}) {
        json entries = json::array();
        for (const WorkedOnlyBy& w : *list) {
            entries.push_back(
                {{"band", w.band}, {what, JsonText(w.what)}, {"time", JsonTime(TimeOfSeconds(w.seconds))}});
        }
        out[key] = std::move(entries);
    }
    return out;
}

// Both log pointers in the comparison are followed without a check, so they must be set and their
// logs still alive. What the code calls theirs is named "other" in the output.
json ComparisonJson(const HeadToHead& h) {
    const ScoredLog& other = *h.theirs;
    json about = json::object();
    about["file"] = JsonText(other.file);
    about["ownCall"] = JsonText(other.ownCall);
    about["ownPrefix"] = JsonText(other.ownPrefix);
    about["ownContinent"] = JsonText(other.ownContinent);
    json bands = json::array();
    for (const HeadToHeadBand& b : h.bands)
        bands.push_back({{"band", b.band}, {"mine", Tally(b.mine)}, {"other", Tally(b.theirs)}});
    // Gives both sides the same shape as the report's own "score" object: the total's tally plus
    // the claimed score.
    auto score = [](const ScoredLog& log) {
        json s = Tally(log.summary.total);
        s["claimed"] = log.summary.score;
        return s;
    };
    json hours = json::array();
    for (const HeadToHeadHour& r : h.hours) {
        hours.push_back({{"hour", JsonTime(TimeOfSeconds(r.hour * 3600))}, {"mine", r.mine}, {"other", r.theirs}});
    }
    json out = json::object();
    out["other"] = std::move(about);
    out["score"] = {{"mine", score(*h.mine)}, {"other", score(other)}};
    out["bands"] = std::move(bands);
    out["onlyMine"] = OneSidedJson(h.onlyMine);
    out["onlyOther"] = OneSidedJson(h.onlyTheirs);
    out["hours"] = std::move(hours);
    return out;
}

}  // namespace

// The rows under "hours" each carry their hour, while the sums of the same columns go apart under
// "hoursTotal". A rate with no window found is null.
Json AnalysisJson(const LogAnalysis& a) {
    json rates = {{"best60", Window(a.best60)}, {"best10", Window(a.best10)}, {"bestHour", Window(a.bestHour)}};
    json hours = json::array();
    for (const HourSheetRow& r : a.sheet.rows) hours.push_back(HourRow(r, true));
    json out = json::object();
    out["rates"] = std::move(rates);
    out["operatingTime"] = Operating(a.operating);
    out["hours"] = std::move(hours);
    out["hoursTotal"] = HourRow(a.sheet.total, false);
    return out;
}

bool WriteJsonReport(const ScoredLog& log, const MultiplierReport& report, const LogAnalysis& analysis,
                     const TextSink& write, const HeadToHead* comparison) {
    json bands = json::array();
    for (const BandReport& b : report.bands) bands.push_back(Band(b));
    json continents = json::array();
    for (const ContinentTally& c : report.continents) {
        continents.push_back(
            {{"continent", JsonText(c.continent)}, {"qsos", c.qsos}, {"points", c.points}, {"countries", c.countries}});
    }
    json noCountry = {{"qsos", report.noCountry.qsos}, {"points", report.noCountry.points}};
    json score = Tally(log.summary.total);
    score["claimed"] = log.summary.score;
    json about = json::object();
    about["file"] = JsonText(log.file);
    about["ownCall"] = JsonText(log.ownCall);
    about["ownPrefix"] = JsonText(log.ownPrefix);
    about["ownContinent"] = JsonText(log.ownContinent);
    about["start"] = JsonTime(log.start);
    about["end"] = JsonTime(log.end);
    json out = json::object();
    out["format"] = "okom-score-report";
    out["formatVersion"] = kJsonReportVersion;
    out["generator"] = std::string("okom-score ") + stats::kVersion;
    out["log"] = std::move(about);
    out["score"] = std::move(score);
    out["bands"] = std::move(bands);
    out["continents"] = std::move(continents);
    out["noCountry"] = std::move(noCountry);
    out["analysis"] = AnalysisJson(analysis);
    // Has to be added before "qsos", which must stay the last key. Without a comparison the key is
    // absent, not null.
    if (comparison) out["comparison"] = ComparisonJson(*comparison);
    // The QSOs come last: the document is dumped with their list empty,
    // and the rows, dumped a round at a time, go between its brackets.
    out["qsos"] = json::array();
    std::string text = DumpJson(out);
    // Frees the tree before the rows are made; only its text is still needed.
    out = json();
    const std::string_view emptyEnd = "[]}\n";
    // Guards the cut below: a key added after "qsos" would otherwise put the rows in the wrong
    // place. The size is tested first because the subtraction would wrap on a shorter text.
    if (text.size() < emptyEnd.size() || text.compare(text.size() - emptyEnd.size(), emptyEnd.size(), emptyEnd) != 0) {
        throw std::logic_error("JSON report: the QSO list is not last");
    }
    // The ending is four characters long and one of them stays, so a text of 100 characters is cut
    // to 97.
    text.resize(text.size() - emptyEnd.size() + 1);  // keeps the '['
    // The first failed write stops the chain. A log without QSOs writes no rows, and the closing
    // piece simply completes the empty list again.
    return write(text) && WriteQsoRows(log, write) && write("]}\n");
}

std::string RenderJsonReport(const ScoredLog& log, const MultiplierReport& report, const LogAnalysis& analysis,
                             const HeadToHead* comparison) {
    std::string text;
    // The result is not looked at because this sink returns true each time; an exception still
    // reaches the caller.
    WriteJsonReport(
        log, report, analysis,
        [&text](std::string_view piece) {
            text += piece;
            return true;
        },
        comparison);
    return text;
}
