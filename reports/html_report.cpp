/*
 * Builds the report page as one growing string of HTML, section by section in the order a reader
 * meets them, and hands it to HtmlDocument together with the extra style rules. Header, band table
 * and score figures are taken from the log's summary, band sections and continents from the
 * multiplier report, and the charts from the QSOs and the analysis. The small helpers return
 * finished markup, so text has to be escaped before it goes into a cell, and their results must
 * not be escaped again.
 */
#include "reports/html_report.h"

#include "base/version.h"
#include "log/contest_rules.h"
#include "reports/analysis_html.h"
#include "reports/head_to_head_html.h"
#include "reports/html_page.h"
#include "reports/rate_series.h"
#include "reports/svg_charts.h"

namespace {

// The class names must match those in the markup, both here (legend, walls, codes, missing, break,
// best-window) and in the sections other renderers add. The rules follow the house style sheet, so
// at equal weight they win over it, and the muted colour variable is taken from there.
const char kReportStyle[] =
    ".legend{display:flex;flex-wrap:wrap;gap:0.2rem 0.9rem;list-style:none;padding:0;margin:0.2rem 0;"
    "font-size:0.85rem}.legend span{display:inline-block;width:0.8rem;height:0.8rem;margin-right:0.3rem;"
    "vertical-align:-0.1rem}"
    ".walls{display:grid;grid-template-columns:repeat(auto-fit,minmax(min(100%,24rem),1fr));gap:0.6rem}"
    ".walls figure{margin:0}.chart{max-width:45rem}"
    ".codes{font-family:ui-monospace,'DejaVu Sans Mono',monospace;font-size:0.9rem}"
    "ul.missing{margin:0.2rem 0;padding-left:1.1rem}"
    "h4{font-size:0.95rem;margin:0.6rem 0 0.2rem}ul.one-sided{margin:0.2rem 0;padding-left:1.1rem}"
    // Both stations' nine columns fit a 360 px phone only smaller.
    "@media (max-width:480px){table.head-to-head{font-size:0.6rem}"
    "table.head-to-head th,table.head-to-head td{padding:0.1rem 0.06rem}}"
    "caption{text-align:left;font-size:0.85rem;color:var(--muted)}ul.best{padding-left:1.1rem}"
    ".legend .break{background:#8d8d8d;opacity:0.5}.legend .best-window{background:#fbc02d;opacity:0.6}";

// The text goes in as it stands, so a caller with log text escapes it first. The tag also closes
// the element, so it cannot carry attributes.
std::string Cell(const std::string& tag, const std::string& text) { return "<" + tag + ">" + text + "</" + tag + ">"; }

// The name is passed apart from the tally so that the footer row can say Total. The order of the
// cells must follow the heading row of the Bands table in RenderHtmlReport.
std::string TallyRow(const BandTally& t, const std::string& name) {
    return "<tr>" + Cell("th", HtmlEscape(name)) + Cell("td", std::to_string(t.qsos)) +
           Cell("td", std::to_string(t.points)) + Cell("td", std::to_string(t.dxcc)) +
           Cell("td", std::to_string(t.districts)) + Cell("td", std::to_string(t.dupes)) +
           Cell("td", std::to_string(t.bad)) + "</tr>";
}

// An empty list reads "none", while an empty code inside a list reads "(none)": the codes OK,
// empty, DL give "OK (none) DL".
std::string CodeList(const std::vector<std::string>& codes) {
    if (codes.empty()) return "none";
    std::string out;
    for (const std::string& c : codes)
        out += (out.empty() ? "" : " ") + (c.empty() ? std::string("(none)") : HtmlEscape(c));
    return out;
}

// The page as the plug-in gives it, with its CR LF line ends as LF.
std::string PageText(const std::string& page) {
    // Each CR is dropped, not only one before an LF, and the rest is escaped afterwards for the
    // pre element.
    std::string out;
    for (char c : page) {
        if (c != '\r') out += c;
    }
    return HtmlEscape(out);
}

// One band's part of the Multipliers section. The opening line takes its figures from the tally,
// whereas the numbers in brackets are the sizes of the lists printed after them. The band name in
// the id gives each section its own anchor.
std::string BandSection(const BandReport& b) {
    std::string out = "<section class=\"band\" id=\"band-" + HtmlEscape(b.tally.band) + "\"><h3>" +
                      HtmlEscape(b.tally.band) + "</h3>";
    // Each label brings its own leading space and trailing comma, so 1 gives "1 QSO, " and 0 gives
    // "0 QSOs, ".
    auto count = [](int32_t n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); };
    out += "<p>" + count(b.tally.qsos, " QSO, ", " QSOs, ") + count(b.tally.points, " point, ", " points, ") +
           count(b.tally.dupes, " dupe, ", " dupes, ") + std::to_string(b.tally.bad) + " bad</p>";
    out += "<p><b>DXCC (" + std::to_string(b.dxcc.size()) + "), in order of first QSO:</b> <span class=\"codes\">" +
           CodeList(b.dxcc) + "</span></p>";
    // With nothing missing the paragraph is left out altogether, unlike the worked lists, which
    // then say "none".
    if (!b.dxccMissing.empty()) {
        out += "<p class=\"dxcc-missing\"><b>DXCC worked on other bands, not on " + HtmlEscape(b.tally.band) + " (" +
               std::to_string(b.dxccMissing.size()) + "):</b> <span class=\"codes\">" + CodeList(b.dxccMissing) +
               "</span></p>";
    }
    out += "<p><b>Districts worked (" + std::to_string(b.districts.size()) + "):</b> <span class=\"codes\">" +
           CodeList(b.districts) + "</span></p>";
    out += "<p><b>Districts not worked: " + std::to_string(b.MissingCount()) + " of " + std::to_string(kDistrictCount) +
           "</b></p><ul class=\"missing\">";
    for (const WindowGaps& w : b.windows) {
        for (const RegionGap& g : w.regions) {
            // The report keeps regions with nothing missing, so they are skipped here to avoid a
            // label with no codes. A band with every region complete gets an empty list under its
            // count.
            if (g.missing.empty()) continue;
            std::string codes;
            for (std::string_view c : g.missing) codes += (codes.empty() ? "" : " ") + std::string(c);
            out += "<li>" + HtmlEscape(g.region->label) + ": <span class=\"codes\">" + codes + "</span></li>";
        }
    }
    out += "</ul><div class=\"walls\">";
    for (const WindowGaps& w : b.windows) {
        // The worked figure is the wall's size less the gaps: a wall of 20 with 3 missing reads
        // "17 of 20 worked". That holds only while the window's regions together cover each
        // district of its wall once.
        out += "<figure>" + DistrictWallSvg(*w.window, b.worked, b.tally.band) + "<figcaption>" +
               HtmlEscape(w.window->title) + " on " + HtmlEscape(b.tally.band) + ": " +
               std::to_string(w.window->wall.count - w.missing) + " of " + std::to_string(w.window->wall.count) +
               " worked</figcaption></figure>";
    }
    return out + "</div></section>";
}

}  // namespace

std::string RenderHtmlReport(const ScoredLog& log, const MultiplierReport& report, const LogAnalysis& analysis,
                             const HeadToHead* comparison) {
    const BandTally& total = log.summary.total;
    // Kept unescaped because it is used twice: the h1 escapes it here and HtmlDocument escapes it
    // again for itself. Escaping it once up front would show entities in the page title.
    std::string title = "OK-OM DX Contest (SSB): " + (log.ownCall.empty() ? std::string("?") : log.ownCall);
    std::string body = "<header><h1>" + HtmlEscape(title) + "</h1>";
    body += "<p>Claimed score <b>" + std::to_string(log.summary.score) + "</b> = " + std::to_string(total.points) +
            " points &#xd7; (" + std::to_string(total.dxcc) + " DXCC + " + std::to_string(total.districts) +
            " districts)</p>";
    body += "<p class=\"muted\">" + HtmlEscape(log.file) + ": " + std::to_string(log.qsos.size()) + " QSOs";
    // The period is printed only when both ends are valid times; otherwise the line stops after
    // the number of QSOs.
    if (log.start.Status() == COleDateTime::valid && log.end.Status() == COleDateTime::valid) {
        body += ", " + HtmlEscape(log.start.Format("%Y-%m-%d %H:%M")) + " to " +
                HtmlEscape(log.end.Format("%Y-%m-%d %H:%M")) + " UTC";
    }
    body += "</p></header>";
    // The pre element keeps the page's line breaks and aligned columns.
    body += "<section id=\"result\"><h2>Result page</h2><pre>" + PageText(log.resultPage) + "</pre></section>";

    body +=
        "<section id=\"bands\"><h2>Bands</h2><table><thead><tr><th>Band</th><th>QSOs</th><th>Points</th>"
        "<th>DXCC</th><th>Districts</th><th>Dupes</th><th>Bad</th></tr></thead><tbody>";
    for (const BandTally& row : log.summary.rows) body += TallyRow(row, row.band);
    body += "</tbody><tfoot>" + TallyRow(total, "Total") + "</tfoot></table></section>";

    body += "<section id=\"rate\"><h2>QSOs per hour</h2><figure><ul class=\"legend\">";
    // The same index picks colour and name, so a swatch matches its band as long as the chart
    // colours bands through BandColour too.
    for (int k = 0; k < kBandCount; ++k) {
        body +=
            std::string("<li><span style=\"background:") + BandColour(k) + "\"></span>" + kContestBands[k] + "</li>";
    }
    body +=
        "<li><span class=\"break\"></span>break</li><li><span class=\"best-window\"></span>best 60 and 10 "
        "minutes</li>";
    // Made once and given to both charts, so that breaks and best windows are marked from the same
    // data in each.
    const std::vector<TimeSpanMark> marks = TimeChartMarks(analysis);
    body += "</ul>" + HourlyBarsSvg(QsosPerHour(log.qsos), marks) +
            "<figcaption>Counted QSOs per clock hour (UTC), stacked by band, 160m at the bottom; breaks shaded, "
            "the best 60 and 10 minutes highlighted</figcaption></figure></section>";
    body += "<section id=\"score\"><h2>Score over time</h2><figure>" + ScoreLineSvg(ScoreOverTime(log.qsos), marks) +
            "<figcaption>Points &#xd7; multipliers at the end of each hour (UTC); breaks shaded</figcaption>"
            "</figure></section>";
    body += AnalysisSectionsHtml(analysis);

    body += "<section id=\"multipliers\"><h2>Multipliers</h2>";
    for (const BandReport& b : report.bands) body += BandSection(b);
    body += "</section>";

    body +=
        "<section id=\"continents\"><h2>Continents</h2><table><thead><tr><th>Continent</th><th>QSOs</th>"
        "<th>Points</th><th>Countries</th></tr></thead><tbody>";
    for (const ContinentTally& c : report.continents) {
        body += "<tr>" + Cell("th", HtmlEscape(c.continent)) + Cell("td", std::to_string(c.qsos)) +
                Cell("td", std::to_string(c.points)) + Cell("td", std::to_string(c.countries)) + "</tr>";
    }
    body += "</tbody></table>";
    // These QSOs belong to no continent row, so without this line the table would seem to have
    // lost them. It is left out when there are none.
    if (report.noCountry.qsos > 0) {
        body += "<p class=\"no-country\">no country: /MM &#x2014; " + std::to_string(report.noCountry.qsos) +
                " QSOs, " + std::to_string(report.noCountry.points) + " points</p>";
    }
    body += "</section>";
    if (comparison) body += HeadToHeadSectionHtml(*comparison);

    body += std::string("<footer><p class=\"muted\">okom-score ") + stats::kVersion + "</p></footer>";
    return HtmlDocument(title, body, kReportStyle);
}
