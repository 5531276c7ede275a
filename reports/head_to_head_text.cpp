/*
 * Renders a finished comparison as text in fixed columns: heading and files, band table, one-sided
 * lists for each direction, then the hours. TallyColumns gives each station's share of a table
 * line, and AppendOneSided gathers a band's entries and leaves the line breaks to AppendWrapped.
 */
#include "reports/head_to_head_text.h"

#include <tuple>

#include "base/text.h"
#include "reports/rate_series.h"
#include "reports/text_wrap.h"

namespace {

std::string CallOf(const ScoredLog& log) { return log.ownCall.empty() ? std::string("?") : log.ownCall; }

std::string TallyColumns(const BandTally& t) {
    // 6 + 7 + 5 + 6 and three blanks make 27 characters, the width used for the call signs and the
    // scores below.
    return FormatText("%6d %7d %5d %6d", t.qsos, t.points, t.dxcc, t.districts);
}

// "DL1ABC 12:03", band by band under the band's name.
void AppendOneSided(std::string& out, const char* what, const std::vector<WorkedOnlyBy>& list) {
    out += FormatText("  %s (%zu)%s\n", what, list.size(), list.empty() ? ": none" : ":");
    // The inner loop moves i on, by at least one entry each time. It relies on the entries of a
    // band standing together.
    for (size_t i = 0; i < list.size();) {
        const std::string& band = list[i].band;
        std::vector<std::string> entries;
        for (; i < list.size() && list[i].band == band; ++i) {
            entries.push_back(list[i].what + " " + MinuteLabel(list[i].seconds).substr(11));
        }
        const std::string label = band + ":";
        // The words are views into label and entries. They are taken only when entries is full,
        // since a growing vector moves its strings and would leave earlier views dangling.
        std::vector<std::string_view> words{label};
        for (const std::string& e : entries) words.push_back(e);
        AppendWrapped(out, "    ", words);
    }
}

}  // namespace

std::string RenderHeadToHeadText(const HeadToHead& h) {
    const std::string me = CallOf(*h.mine), them = CallOf(*h.theirs);
    // The files on lines of their own: a long path does not stretch the heading.
    std::string out = "\nHead-to-head: " + me + " and " + them + ", both scored by the same core\n";
    out += "  " + me + ": " + h.mine->file + "\n  " + them + ": " + h.theirs->file + "\n";
    // Call signs longer than their block are cut so that the second station's columns stay in
    // place.
    out += FormatText("\n%-6s %-27s %s\n", "", me.substr(0, 27).c_str(), them.substr(0, 27).c_str());
    out += "Band     QSOs  Points  DXCC Distr.    QSOs  Points  DXCC Distr.\n";
    for (const HeadToHeadBand& b : h.bands) {
        out += FormatText("%-6s ", b.band.c_str()) + TallyColumns(b.mine) + "  " + TallyColumns(b.theirs) + "\n";
    }
    // "Total" with two blanks is 7 characters, like the padded band name and its blank in the rows
    // above.
    out += "Total  " + TallyColumns(h.mine->summary.total) + "  " + TallyColumns(h.theirs->summary.total) + "\n";
    out += FormatText("Score  %27d  %27d\n", h.mine->summary.score, h.theirs->summary.score);

    for (const auto& [who, other, side] :
         {std::tuple{&me, &them, &h.onlyMine}, std::tuple{&them, &me, &h.onlyTheirs}}) {
        out += "\nWorked by " + *who + ", not by " + *other + " (and when " + *who + " worked it, UTC):\n";
        AppendOneSided(out, "Calls", side->calls);
        AppendOneSided(out, "DXCC", side->dxcc);
        AppendOneSided(out, "Districts", side->districts);
    }

    out += "\nCounted QSOs per clock hour (UTC)\n";
    // Cut to 10 here, the width of the counts below.
    out += FormatText("%-13s %10s %10s\n", "Hour", me.substr(0, 10).c_str(), them.substr(0, 10).c_str());
    for (const HeadToHeadHour& r : h.hours) {
        out += FormatText("%-13s %10d %10d\n", HourLabel(r.hour).c_str(), r.mine, r.theirs);
    }
    return out;
}
