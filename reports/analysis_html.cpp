/*
 * Turns a finished LogAnalysis into HTML sections and into marks for the time charts.
 * AnalysisSectionsHtml appends to one string in page order: rates, operating time, then hour by
 * hour. TimeChartMarks goes through the same breaks and the two sliding windows again, so chart
 * and text agree. Both work from figures already in the analysis, and minute values are multiplied
 * by 60 wherever seconds are expected.
 */
#include "reports/analysis_html.h"

#include "base/text.h"
#include "log/contest_rules.h"
#include "reports/analysis_text.h"
#include "reports/html_page.h"

namespace {

// Takes long long so that narrower counts and large point sums can share it.
std::string Td(long long n) { return "<td>" + std::to_string(n) + "</td>"; }

// "14.12. 12": short enough for a phone's table.
std::string ShortHour(int64_t hour) {
    const std::string label = HourLabel(hour);
    // Picks day, month and hour by position, so HourLabel must keep its year-month-day hour
    // layout: "2024-12-14 12" becomes "14.12. 12". A label shorter than 11 characters would make
    // substr throw.
    return label.substr(8, 2) + "." + label.substr(5, 2) + ". " + label.substr(11, 2);
}

std::string WindowItem(const char* what, const RateWindow& w, const char* id) {
    std::string out = std::string("<li id=\"") + id + "\"><b>" + what + ":</b> ";
    // The item and its id are written even when no window was found, so the list keeps its three
    // entries.
    if (!w.found) return out + "none</li>";
    return out + std::to_string(w.qsos) + " QSOs, " + std::to_string(w.points) + " points from " +
           HtmlEscape(MinuteLabel(w.startMinute * 60)) + " UTC</li>";
}

}  // namespace

std::string AnalysisSectionsHtml(const LogAnalysis& a) {
    std::string out = "<section id=\"rates\"><h2>Rates</h2><ul class=\"best\">";
    out += WindowItem("Best 60 minutes", a.best60, "best-60");
    out += WindowItem("Best 10 minutes", a.best10, "best-10");
    out += WindowItem("Best clock hour", a.bestHour, "best-hour");
    out += "</ul>";
    const HourSheet& sheet = a.sheet;
    // Without rows only the table is dropped; the section and its list of best rates remain.
    if (!sheet.rows.empty()) {
        out +=
            "<table class=\"rate-sheet\"><caption>Counted QSOs per clock hour (UTC)</caption><thead><tr>"
            "<th>Hour</th>";
        // The headings follow kContestBands while the cells follow r.qsos, so the two must have
        // the same length and order or counts land under the wrong band.
        for (const char* band : kContestBands) out += std::string("<th>") + band + "</th>";
        out += "<th>Total</th><th>Points</th></tr></thead><tbody>";
        // Hour rows and the total row share this lambda, which keeps the footer's columns in line
        // with the body's.
        auto rateRow = [](const std::string& label, const HourSheetRow& r) {
            std::string row = "<tr><th>" + label + "</th>";
            for (int32_t n : r.qsos) row += Td(n);
            return row + Td(r.total) + Td(r.points) + "</tr>";
        };
        for (const HourSheetRow& r : sheet.rows) out += rateRow(ShortHour(r.hour), r);
        out += "</tbody><tfoot>" + rateRow("Total", sheet.total) + "</tfoot></table>";
    }
    out += "</section>";

    const OperatingTime& op = a.operating;
    out += "<section id=\"operating\"><h2>Operating time</h2>";
    if (!op.found) {
        out += "<p>No QSO with a valid time.</p>";
    } else {
        // The length after "of" is the whole span between the two times shown, breaks included.
        out += "<p>On-time <b>" + DurationText(op.OnSeconds()) + "</b> of " +
               DurationText(op.toSeconds - op.fromSeconds) + ", " + HtmlEscape(MinuteLabel(op.fromSeconds)) + " to " +
               HtmlEscape(MinuteLabel(op.toSeconds)) + " UTC; " + std::to_string(op.bandChanges) + " band changes.</p>";
        out += "<p>Breaks of " + std::to_string(op.breakMinutes) +
               " minutes or more: " + std::to_string(op.breaks.size()) + "</p>";
        // The number of breaks is stated even when it is 0; the table needs at least one.
        if (!op.breaks.empty()) {
            out += "<table class=\"breaks\"><thead><tr><th>From</th><th>To</th><th>Length</th></tr></thead><tbody>";
            for (const OperatingBreak& b : op.breaks) {
                out += "<tr><td>" + HtmlEscape(MinuteLabel(b.fromSeconds)) + "</td><td>" +
                       HtmlEscape(MinuteLabel(b.toSeconds)) + "</td><td>" + DurationText(b.toSeconds - b.fromSeconds) +
                       "</td></tr>";
            }
            out += "</tbody></table>";
        }
    }
    out += "</section>";

    // Built from the same rows as the rate sheet, but here the whole section is missing when there
    // are none.
    if (!sheet.rows.empty()) {
        out +=
            "<section id=\"hours\"><h2>Hour by hour</h2><table class=\"hour-sheet\"><caption>Band changes and new "
            "multipliers (band by band, as scored) per clock hour (UTC), with the totals so far</caption><thead>"
            "<tr><th>Hour</th><th>Band changes</th><th>New DXCC</th><th>New districts</th><th>DXCC</th>"
            "<th>Districts</th></tr></thead><tbody>";
        // The cells must stay in the order of the six headings above, as nothing else ties a
        // number to its column.
        auto row = [](const std::string& label, const HourSheetRow& r) {
            return "<tr><th>" + label + "</th>" + Td(r.bandChanges) + Td(r.newDxcc) + Td(r.newDistricts) +
                   Td(r.dxccSoFar) + Td(r.districtsSoFar) + "</tr>";
        };
        for (const HourSheetRow& r : sheet.rows) out += row(ShortHour(r.hour), r);
        out += "</tbody><tfoot>" + row("Total", sheet.total) + "</tfoot></table></section>";
    }
    return out;
}

std::vector<TimeSpanMark> TimeChartMarks(const LogAnalysis& a) {
    std::vector<TimeSpanMark> marks;
    for (const OperatingBreak& b : a.operating.breaks) {
        marks.push_back({b.fromSeconds, b.toSeconds, "break",
                         "Break " + MinuteLabel(b.fromSeconds) + " to " + MinuteLabel(b.toSeconds) + " UTC, " +
                             DurationText(b.toSeconds - b.fromSeconds)});
    }
    // The best clock hour appears only in the list of rates and gets no mark here.
    for (const RateWindow* w : {&a.best60, &a.best10}) {
        if (!w->found) continue;
        // Windows are kept in minutes and marks in seconds: a 60-minute window starting at minute
        // 100 spans 6000 to 9600. The cast makes the points match %lld whatever their integer
        // type.
        marks.push_back(
            {w->startMinute * 60, (w->startMinute + w->minutes) * 60, "best-window",
             FormatText("Best %d minutes from %s UTC: %d QSOs, %lld points", w->minutes,
                        MinuteLabel(w->startMinute * 60).c_str(), w->qsos, static_cast<long long>(w->points))});
    }
    return marks;
}
