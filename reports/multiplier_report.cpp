/*
 * Works out, for each band in the log's summary, which countries and districts were worked and
 * which are missing, tallies the continents, and prints the result as plain text.
 * BuildMultiplierReport does the reckoning and leaves a structure that renderers only read;
 * RenderMultiplierReport is the text one. The structure points at the district layouts instead of
 * copying them, so those must outlive it.
 */
#include "reports/multiplier_report.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/text.h"
#include "log/contest_rules.h"
#include "reports/dxcc_gaps.h"
#include "reports/text_wrap.h"

// Adds up the windows' own counts, so a district shown in two windows would count twice.
int BandReport::MissingCount() const {
    int n = 0;
    for (const WindowGaps& w : windows) n += w.missing;
    return n;
}

namespace {

// Continents in the order contesters read them; any other text after them.
int ContinentRank(const std::string& continent) {
    static const char* const kOrder[] = {"EU", "AS", "AF", "NA", "SA", "OC", "AN"};
    for (int i = 0; i < 7; ++i) {
        if (continent == kOrder[i]) return i;
    }
    // An unknown continent comes after the seven known ones and an empty one last of all.
    return continent.empty() ? 9 : 8;
}

// A station in no country (/MM, /AM: no prefix) is on no continent either.
std::vector<ContinentTally> TallyContinents(const std::vector<ScoredQso>& qsos, ContinentTally& noCountry) {
    // Adds to noCountry without clearing it, so the caller passes a fresh tally. Only counted QSOs
    // enter either tally.
    std::map<std::string, ContinentTally> byContinent;
    std::map<std::string, std::set<std::string>> countries;
    for (const ScoredQso& q : qsos) {
        if (!q.Counted()) continue;
        if (q.prefix.empty()) {
            ++noCountry.qsos;
            noCountry.points += q.points;
            continue;
        }
        ContinentTally& t = byContinent[q.continent];
        t.continent = q.continent;
        ++t.qsos;
        t.points += q.points;
        // The set keeps each prefix once: three QSOs with OK, OK and DL on one continent give 3
        // QSOs but 2 countries.
        countries[q.continent].insert(q.prefix);
    }
    std::vector<ContinentTally> out;
    for (auto& [continent, t] : byContinent) {
        t.countries = static_cast<int32_t>(countries[continent].size());
        out.push_back(t);
    }
    // The map hands the continents over in alphabetical order, and the stable sort keeps that
    // order among unknown ones, which share a rank.
    std::stable_sort(out.begin(), out.end(), [](const ContinentTally& a, const ContinentTally& b) {
        return ContinentRank(a.continent) < ContinentRank(b.continent);
    });
    return out;
}

// The views point into the given texts, which must stay alive and unchanged while they are used,
// so a temporary list will not do.
std::vector<std::string_view> Views(const std::vector<std::string>& texts) {
    std::vector<std::string_view> views;
    for (const std::string& t : texts) views.push_back(t.empty() ? std::string_view("(none)") : std::string_view(t));
    return views;
}

std::string Plural(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string TallyLine(const BandTally& t) {
    return Plural(t.qsos, "QSO", "QSOs") + ", " + Plural(t.points, "point", "points") + ", " +
           Plural(t.dupes, "dupe", "dupes") + ", " + std::to_string(t.bad) + " bad; " + std::to_string(t.dxcc) +
           " DXCC, " + Plural(t.districts, "district", "districts");
}

}  // namespace

MultiplierReport BuildMultiplierReport(const ScoredLog& log) {
    MultiplierReport report;
    report.ownCall = log.ownCall;
    report.total = log.summary.total;
    report.score = log.summary.score;
    // Made once before the loop, since what a band lacks depends on the lists of all the bands.
    const BandLists dxccMissing = DxccMissingByBand(log.dxccByBand);
    for (const BandTally& row : log.summary.rows) {
        BandReport band;
        band.tally = row;
        int k = ContestBandIndex(row.band);
        // A row whose band is not a contest band keeps empty lists, so all its districts then
        // count as missing.
        if (k >= 0) {
            band.dxcc = log.dxccByBand[static_cast<size_t>(k)];
            band.districts = log.districtsByBand[static_cast<size_t>(k)];
            band.dxccMissing = dxccMissing[static_cast<size_t>(k)];
        }
        for (const std::string& code : band.districts) {
            int d = DistrictIndexOf(code);
            // A code the district table does not know stays in the worked list but sets no bit, so
            // it fills no gap.
            if (d >= 0) band.worked.set(static_cast<size_t>(d));
        }
        for (const DistrictWindowLayout& window : DistrictWindows()) {
            WindowGaps gaps{&window, {}, 0};
            for (const DistrictRegion& region : window.regions) {
                // Regions without gaps are stored as well, and a renderer decides whether to show
                // them. Regions lacking 2, 0 and 3 districts give the window a count of 5.
                RegionGap gap{&region, MissingDistricts(region, band.worked)};
                gaps.missing += static_cast<int>(gap.missing.size());
                gaps.regions.push_back(std::move(gap));
            }
            band.windows.push_back(std::move(gaps));
        }
        report.bands.push_back(std::move(band));
    }
    // Fills report.noCountry in the same pass, through the reference.
    report.continents = TallyContinents(log.qsos, report.noCountry);
    return report;
}

std::string RenderMultiplierReport(const MultiplierReport& r) {
    std::string out = "Multiplier report for " + (r.ownCall.empty() ? std::string("?") : r.ownCall) + "\n";
    for (const BandReport& b : r.bands) {
        out += "\n" + b.tally.band + ": " + TallyLine(b.tally) + "\n";
        out += "  DXCC in order of first QSO (" + std::to_string(b.dxcc.size()) + "):\n";
        if (b.dxcc.empty())
            out += "    none\n";
        else
            AppendWrapped(out, "    ", Views(b.dxcc));
        if (!b.dxccMissing.empty()) {
            out += "  DXCC worked on other bands, not on " + b.tally.band + " (" +
                   std::to_string(b.dxccMissing.size()) + "):\n";
            AppendWrapped(out, "    ", Views(b.dxccMissing));
        }
        out += "  Districts worked (" + std::to_string(b.districts.size()) + "):\n";
        if (b.districts.empty())
            out += "    none\n";
        else
            AppendWrapped(out, "    ", Views(b.districts));
        out += "  Districts not worked (" + std::to_string(b.MissingCount()) + " of " + std::to_string(kDistrictCount) +
               "):\n";
        for (const WindowGaps& w : b.windows) {
            if (w.missing == 0) {
                out += std::string("    ") + w.window->title + ": all worked\n";
                continue;
            }
            out += std::string("    ") + w.window->title + " (" + std::to_string(w.missing) + "):\n";
            for (const RegionGap& g : w.regions) {
                if (g.missing.empty()) continue;
                // Needs a variable of its own because words holds only a view of it. As the first
                // word, the label is wrapped together with its codes.
                std::string label = std::string(g.region->label) + ":";
                std::vector<std::string_view> words{label};
                words.insert(words.end(), g.missing.begin(), g.missing.end());
                AppendWrapped(out, "      ", words);
            }
        }
    }
    if (r.bands.empty()) out += "\nNo contest band worked.\n";
    out += "\nTotal: " + TallyLine(r.total) + "\n";
    // The formula is only spelled out here; the result printed is the score taken over from the
    // log's summary.
    out += "Score: " + std::to_string(r.total.points) + "*(" + std::to_string(r.total.dxcc) + "+" +
           std::to_string(r.total.districts) + ") = " + std::to_string(r.score) + "\n";
    out += "\nContinent     QSOs   Points  Countries\n";
    for (const ContinentTally& c : r.continents) {
        // The widths line up with the heading above, so the two must be changed together.
        out += FormatText("%-9s %8d %8d %10d\n", c.continent.c_str(), c.qsos, c.points, c.countries);
    }
    if (r.noCountry.qsos > 0) {
        out += "no country: /MM  " + Plural(r.noCountry.qsos, "QSO", "QSOs") + ", " +
               Plural(r.noCountry.points, "point", "points") + "\n";
    }
    return out;
}
