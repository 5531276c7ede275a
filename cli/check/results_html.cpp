/*
 * Builds the results page as one HTML text: a table of all entrants, the same table again for
 * parts of them, and summaries by country, continent and district. The groups are lists of entrant
 * indices filled by walking the ranking, so each list keeps the ranking's order, and the rank
 * column and the best log of a group rest on that. Texts from the logs are escaped where they
 * enter the page. The links to the reports use the names that the publishing code gives the files,
 * so both must number the entrants alike.
 */
#include <map>

#include "base/text.h"
#include "base/version.h"
#include "cli/check/csp_source.h"
#include "cli/check/publish_results.h"
#include "cli/check/reports.h"
#include "reports/html_page.h"

namespace {

// The house style's tables, wide enough for the results' many columns: the
// cells stay on one line and the table scrolls sideways on a small screen.
const char kStyle[] =
    "body{max-width:none}"
    ".scroll{overflow-x:auto}"
    "table.results{width:auto}"
    "table.results th,table.results td{white-space:nowrap}"
    "table.results th{cursor:pointer;user-select:none}"
    "td.t,th.t{text-align:left}"
    "td.cut{color:#b00020;font-weight:bold}";

// Click a heading to sort its table by that column; again to reverse. The
// page allows no inline handler, so the script hangs its own on the headings.
const char kScript[] =
    "function sortBy(th){var t=th.closest('table'),b=t.tBodies[0],i=th.cellIndex,"
    "d=th.dataset.dir==='a'?'d':'a';th.dataset.dir=d;"
    "var rows=Array.from(b.rows);rows.sort(function(x,y){var p=x.cells[i].textContent,q=y.cells[i].textContent,"
    "m=parseFloat(p),n=parseFloat(q),r=(!isNaN(m)&&!isNaN(n))?m-n:p.localeCompare(q);return d==='a'?r:-r;});"
    "rows.forEach(function(r){b.appendChild(r);});}"
    "document.addEventListener('DOMContentLoaded',function(){document.querySelectorAll('table.results th')"
    ".forEach(function(th){th.addEventListener('click',function(){sortBy(th);});});});";

// A row per entrant: the call links to its UBN report; the reduction from
// claimed to checked is marked above 10 %.
void Table(std::string& out, const CheckRun& run, const std::vector<std::string>& reports,
           const std::vector<size_t>& entrants) {
    out += "<div class=\"scroll\"><table class=\"results\"><thead><tr>";
    // The headings stand in the order of the cells written below, 20 of each; a column added in
    // one place needs its partner at the same position in the other.
    for (const char* h : {"#",          "Call",         "Category", "Country",       "Claimed",
                          "Checked",    "Reduction %",  "QSOs",     "Points",        "DXCC",
                          "Districts",  "Confirmed",    "NIL",      "Busted call",   "Busted exch.",
                          "Wrong band", "Logged twice", "Unique",   "Not checkable", "Clock"}) {
        // Made a std::string first, because == on two char pointers would compare addresses and
        // not the text.
        bool text = std::string(h) == "Call" || std::string(h) == "Category" || std::string(h) == "Country";
        out += std::string("<th") + (text ? " class=\"t\"" : "") + ">" + h + "</th>";
    }
    out += "</tr></thead><tbody>\n";
    // Counts within this table: the best DX station of a category has 1 here, whatever its place
    // among all entrants.
    int rank = 0;
    for (size_t i : entrants) {
        const EntrantScores& s = run.scores[i];
        std::vector<int> c = VerdictCounts(run.judged[i]);
        out += "<tr><td>" + std::to_string(++rank) + "</td><td class=\"t\" title=\"" +
               HtmlEscape(run.folder.entrants[i].file) + "\"><a href=\"ubn/" + HtmlEscape(reports[i]) + "\">" +
               HtmlEscape(run.folder.entrants[i].call) + "</a></td><td class=\"t\">" +
               HtmlEscape(run.category[i].Text()) + "</td><td class=\"t\">" + HtmlEscape(run.country[i]) + "</td>";
        AppendFormat(out, "<td>%d</td><td>%d</td>", s.claimed.score, s.checked.score);
        // Claimed 2000 and checked 1700 give 100.0 * 300 / 2000 = 15.0. A claimed score of 0 gives
        // 0.0 instead of a division by zero, and a checked score above the claimed one gives a
        // negative figure.
        double reduction = s.claimed.score > 0 ? 100.0 * (s.claimed.score - s.checked.score) / s.claimed.score : 0.0;
        // The mark goes by the unrounded value: 10000 cut to 8996 is 10.04 %, which shows as 10.0
        // and is still marked.
        AppendFormat(out, "<td%s>%.1f</td>", reduction > 10.0 ? " class=\"cut\"" : "", reduction);
        // The counts are picked by verdict name, so the enum's order does not matter here as it
        // does in the CSV. Wrong band takes in the unclear bands too, and the out-of-period count
        // has no column.
        for (int v : {s.checked.qsos, s.checked.points, s.checked.dxcc, s.checked.districts,
                      c[static_cast<int>(CrossVerdict::Confirmed)], c[static_cast<int>(CrossVerdict::Nil)],
                      c[static_cast<int>(CrossVerdict::BustedCall)], c[static_cast<int>(CrossVerdict::BustedExchange)],
                      c[static_cast<int>(CrossVerdict::WrongBand)] + c[static_cast<int>(CrossVerdict::BandUnclear)],
                      c[static_cast<int>(CrossVerdict::Dupe)], c[static_cast<int>(CrossVerdict::Unique)],
                      c[static_cast<int>(CrossVerdict::NotCheckable)], run.judged[i].clockOffset}) {
            out += "<td>" + std::to_string(v) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody></table></div>\n";
}

// One line per country, continent or district: its logs, their checked
// scores together and the best of them.
void LineScores(std::string& out, const CheckRun& run, const std::vector<std::string>& reports, const char* title,
                const std::vector<std::string>& groupOf) {
    // The map lists the groups by name, while the logs inside a group stay in ranking order.
    std::map<std::string, std::vector<size_t>> groups;
    for (size_t i : run.ranking) {
        // An entrant with an empty group is left out of this table, and with no group at all the
        // heading is not written either.
        if (!groupOf[i].empty()) groups[groupOf[i]].push_back(i);
    }
    if (groups.empty()) return;
    // The title goes into the page as it is, so it has to be fixed text such as "country", not
    // something from a log.
    out += std::string("<h3>By ") + title +
           "</h3>\n<div class=\"scroll\"><table class=\"results\"><thead><tr><th class=\"t\">" + title +
           "</th><th>Logs</th><th>Checked scores</th><th class=\"t\">Best</th><th>Its checked "
           "score</th></tr></thead><tbody>\n";
    for (const auto& [group, list] : groups) {
        // Wider than one score, so that a large group's sum does not overflow an int.
        long long total = 0;
        for (size_t i : list) total += run.scores[i].checked.score;
        size_t best = list.front();  // the ranking's order
        AppendFormat(out, "<tr><td class=\"t\">%s</td><td>%zu</td><td>%lld</td>", HtmlEscape(group).c_str(),
                     list.size(), total);
        out += "<td class=\"t\"><a href=\"ubn/" + HtmlEscape(reports[best]) + "\">" +
               HtmlEscape(run.folder.entrants[best].call) + "</a></td><td>" +
               std::to_string(run.scores[best].checked.score) + "</td></tr>\n";
    }
    out += "</tbody></table></div>\n";
}

bool IsOkOm(const std::string& country) { return country == "OK" || country == "OM"; }

}  // namespace

std::string ResultsHtml(const CheckRun& run) {
    std::string out = "<h1>OK-OM DX Contest SSB: checked results</h1>\n";
    size_t qsos = 0;
    // Counts the QSOs as logged, before the checking removes any.
    for (const EntrantLog& e : run.folder.entrants) qsos += e.log.qsos.size();
    AppendFormat(out,
                 "<p>%zu logs, %zu QSOs, matched within %d minutes. Removed from the checked logs: %s. "
                 "Click a column's heading to sort by it.</p>\n",
                 run.folder.entrants.size(), qsos, run.options.minutes, HtmlEscape(run.rules.Describe()).c_str());
    // A repeated name gets its number from the entrant's index, so this must be the same list in
    // the same order as the one the report files are named from, or the links would lead to other
    // files.
    const std::vector<std::string> reports = UbnFileNames(run.folder.entrants);
    out += "<h2>All entrants</h2>\n";
    Table(out, run, reports, run.ranking);
    // Each category in two tables: the OK and OM stations, and the rest.
    std::map<std::string, std::vector<size_t>> byCategory, byCountry;
    for (size_t i : run.ranking) {
        byCategory[run.category[i].Text()].push_back(i);
        // Unlike the line scores, the country tables keep an entrant without a country, under
        // "unknown".
        byCountry[run.country[i].empty() ? "unknown" : run.country[i]].push_back(i);
    }
    out += "<h2>By category</h2>\n";
    for (const auto& [category, list] : byCategory) {
        out += "<h3>" + HtmlEscape(category) + "</h3>\n";
        std::vector<size_t> okom, dx;
        // An entrant without a country goes to the DX stations, as only "OK" and "OM" count for
        // the first table.
        for (size_t i : list) (IsOkOm(run.country[i]) ? okom : dx).push_back(i);
        // Pointers, because an initializer list would copy both vectors.
        for (const auto& [title, part] : {std::pair{"OK and OM stations", &okom}, std::pair{"DX stations", &dx}}) {
            if (part->empty()) continue;
            out += std::string("<h4>") + title + "</h4>\n";
            Table(out, run, reports, *part);
        }
    }
    out += "<h2>Line scores</h2>\n";
    LineScores(out, run, reports, "country", run.country);
    LineScores(out, run, reports, "continent", run.continent);
    // Districts are counted for OK and OM stations only. The others keep an empty string, which
    // LineScores skips, and the list still has one place per entrant as its indexing needs.
    std::vector<std::string> district(run.district.size());
    for (size_t i = 0; i < district.size(); ++i) {
        if (IsOkOm(run.country[i])) district[i] = run.district[i];
    }
    LineScores(out, run, reports, "district", district);
    out += "<h2>By country</h2>\n";
    for (const auto& [country, list] : byCountry) {
        out += "<h3>" + HtmlEscape(country) + "</h3>\n";
        Table(out, run, reports, list);
    }
    if (!run.folder.skipped.empty() || !run.folder.duplicates.empty()) {
        out += "<h2>Files not used</h2>\n<ul>\n";
        for (const SkippedFile& s : run.folder.skipped)
            out += "<li>" + HtmlEscape(s.file) + ": " + HtmlEscape(s.reason) + "</li>\n";
        for (const DuplicateLog& d : run.folder.duplicates) {
            out += "<li>" + HtmlEscape(d.dropped) + ": a second log of " + HtmlEscape(d.call) + "; " +
                   HtmlEscape(d.used) + " is used, " + HtmlEscape(d.why) + "</li>\n";
        }
        out += "</ul>\n";
    }
    out += "<p class=\"muted\">okom-check " STATS_VERSION_TEXT "</p>";
    // The policy's hash is taken from the same constant as the script, so an edit of the script
    // cannot leave the two apart; a browser refuses an inline script whose hash does not match.
    return HtmlDocument("OK-OM DX Contest SSB: checked results", out, kStyle, kScript, CspHashSource(kScript));
}
