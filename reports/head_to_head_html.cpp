/*
 * Renders a finished comparison as one HTML section, built front to back in a single string: the
 * band table with totals and scores, the chart of paired hours, then the one-sided lists for each
 * direction. Cells and OneSidedList produce the repeated pieces. Texts from the logs are escaped
 * where they are put into the markup here.
 */
#include "reports/head_to_head_html.h"

#include <tuple>

#include "reports/html_page.h"
#include "reports/rate_series.h"
#include "reports/svg_charts.h"

namespace {

std::string Td(long long n) { return "<td>" + std::to_string(n) + "</td>"; }

// Four cells, which the colspan of 4 in the heading and the score row relies on.
std::string Cells(const BandTally& t) { return Td(t.qsos) + Td(t.points) + Td(t.dxcc) + Td(t.districts); }

std::string CallOf(const ScoredLog& log) { return log.ownCall.empty() ? std::string("?") : log.ownCall; }

// One paragraph per band: "20m: DL1ABC 12:03, ...".
std::string OneSidedList(const char* what, const std::vector<WorkedOnlyBy>& list) {
    std::string out = "<h4>" + std::string(what) + " (" + std::to_string(list.size()) + ")</h4>";
    if (list.empty()) return out + "<p>none</p>";
    out += "<ul class=\"one-sided\">";
    // No step in this loop: the inner one moves i on. It takes at least the entry that named the
    // band, so the loop ends. Entries of a band must stand together, as CompareLogs leaves them,
    // or the band would get a second paragraph.
    for (size_t i = 0; i < list.size();) {
        const std::string& band = list[i].band;
        out += "<li><b>" + HtmlEscape(band) + ":</b> <span class=\"codes\">";
        for (bool first = true; i < list.size() && list[i].band == band; ++i, first = false) {
            // Cuts the first 11 characters of the label and keeps the clock time, as in "12:03".
            // substr throws if the label is shorter than that, so this depends on MinuteLabel's
            // layout.
            out += (first ? "" : ", ") + HtmlEscape(list[i].what) + " " + MinuteLabel(list[i].seconds).substr(11);
        }
        out += "</span></li>";
    }
    return out + "</ul>";
}

}  // namespace

std::string HeadToHeadSectionHtml(const HeadToHead& h) {
    const std::string me = CallOf(*h.mine), them = CallOf(*h.theirs);
    std::string out = "<section id=\"head-to-head\"><h2>Head-to-head: " + HtmlEscape(me) + " and " + HtmlEscape(them) +
                      "</h2><p class=\"muted\">" + HtmlEscape(h.mine->file) + " and " + HtmlEscape(h.theirs->file) +
                      ", both scored by the same core</p>";
    // The band heading spans both heading rows, and each call sign stands over its own four
    // columns.
    out += "<table class=\"head-to-head\"><thead><tr><th rowspan=\"2\">Band</th><th colspan=\"4\">" + HtmlEscape(me) +
           "</th><th colspan=\"4\">" + HtmlEscape(them) + "</th></tr><tr>";
    for (int side = 0; side < 2; ++side) out += "<th>QSOs</th><th>Points</th><th>DXCC</th><th>Distr.</th>";
    out += "</tr></thead><tbody>";
    for (const HeadToHeadBand& b : h.bands) {
        out += "<tr><th>" + HtmlEscape(b.band) + "</th>" + Cells(b.mine) + Cells(b.theirs) + "</tr>";
    }
    // Totals and scores are taken from each log's summary and not added up from the rows above.
    out += "</tbody><tfoot><tr><th>Total</th>" + Cells(h.mine->summary.total) + Cells(h.theirs->summary.total) +
           "</tr><tr><th>Score</th><td colspan=\"4\">" + std::to_string(h.mine->summary.score) +
           "</td><td colspan=\"4\">" + std::to_string(h.theirs->summary.score) + "</td></tr></tfoot></table>";

    std::vector<PairedHour> hours;
    // The chart has its own row type; both counts of an hour go in the order in which the names
    // are passed.
    for (const HeadToHeadHour& r : h.hours) hours.push_back({r.hour, r.mine, r.theirs});
    out += "<figure><ul class=\"legend\"><li><span style=\"background:#1565c0\"></span>" + HtmlEscape(me) +
           "</li><li><span style=\"background:#ef6c00\"></span>" + HtmlEscape(them) + "</li></ul>" +
           PairedBarsSvg(hours, me, them) +
           "<figcaption>Counted QSOs per clock hour (UTC) of both stations</figcaption></figure>";

    // The tuples hold pointers, so the lists are not copied. The second pass swaps the names
    // together with the list, which keeps heading and content in step.
    for (const auto& [who, other, side] :
         {std::tuple{&me, &them, &h.onlyMine}, std::tuple{&them, &me, &h.onlyTheirs}}) {
        out += "<h3>Worked by " + HtmlEscape(*who) + ", not by " + HtmlEscape(*other) + " (and when, UTC)</h3>";
        out += OneSidedList("Calls", side->calls) + OneSidedList("DXCC", side->dxcc) +
               OneSidedList("Districts", side->districts);
    }
    return out + "</section>";
}
