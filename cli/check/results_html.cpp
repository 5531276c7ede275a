#include <map>

#include "base/text.h"
#include "base/version.h"
#include "cli/check/reports.h"

namespace {

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

const char kHead[] =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
    "<title>OK-OM DX Contest SSB: checked results</title>\n"
    "<style>\n"
    "body{font-family:system-ui,sans-serif;margin:2em;color:#222}\n"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:2em}\n"
    "table{border-collapse:collapse;margin:.5em 0}\n"
    "table{font-size:.9em}\n"
    "th,td{padding:.25em .6em;border-bottom:1px solid #ddd;text-align:right;white-space:nowrap}\n"
    "th{background:#f0f0f0;cursor:pointer;user-select:none}\n"
    "td.t,th.t{text-align:left}\n"
    "tr:hover td{background:#fafae0}\n"
    ".note{color:#666;font-size:.9em}\n"
    "</style>\n"
    "<script>\n"
    "// Click a heading to sort its table by that column; again to reverse.\n"
    "function sortBy(th){var t=th.closest('table'),b=t.tBodies[0],i=th.cellIndex,"
    "d=th.dataset.dir==='a'?'d':'a';th.dataset.dir=d;"
    "var rows=Array.from(b.rows);rows.sort(function(x,y){var p=x.cells[i].textContent,q=y.cells[i].textContent,"
    "m=parseFloat(p),n=parseFloat(q),r=(!isNaN(m)&&!isNaN(n))?m-n:p.localeCompare(q);return d==='a'?r:-r;});"
    "rows.forEach(function(r){b.appendChild(r);});}\n"
    "</script></head><body>\n";

void Table(std::string& out, const CheckRun& run, const std::vector<size_t>& entrants) {
    out += "<table><thead><tr>";
    for (const char* h : {"#", "Call", "Category", "Country", "Claimed", "Checked", "QSOs", "Points", "DXCC", "Districts",
                          "Confirmed", "NIL", "Busted call", "Busted exch.", "Unique", "Not checkable", "Clock"}) {
        bool text = std::string(h) == "Call" || std::string(h) == "Category" || std::string(h) == "Country";
        out += std::string("<th") + (text ? " class=\"t\"" : "") + " onclick=\"sortBy(this)\">" + h + "</th>";
    }
    out += "</tr></thead><tbody>\n";
    int rank = 0;
    for (size_t i : entrants) {
        const EntrantScores& s = run.scores[i];
        std::vector<int> c = VerdictCounts(run.judged[i]);
        out += "<tr><td>" + std::to_string(++rank) + "</td><td class=\"t\" title=\"" + Escape(run.folder.entrants[i].file) +
               "\">" + Escape(run.folder.entrants[i].call) + "</td><td class=\"t\">" + Escape(run.category[i]) +
               "</td><td class=\"t\">" + Escape(run.country[i]) + "</td>";
        for (int v : {s.claimed.score, s.checked.score, s.checked.qsos, s.checked.points, s.checked.dxcc, s.checked.districts,
                      c[static_cast<int>(CrossVerdict::Confirmed)], c[static_cast<int>(CrossVerdict::Nil)],
                      c[static_cast<int>(CrossVerdict::BustedCall)], c[static_cast<int>(CrossVerdict::BustedExchange)],
                      c[static_cast<int>(CrossVerdict::Unique)], c[static_cast<int>(CrossVerdict::NotCheckable)],
                      run.judged[i].clockOffset}) {
            out += "<td>" + std::to_string(v) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody></table>\n";
}

}  // namespace

std::string ResultsHtml(const CheckRun& run) {
    std::string out = kHead;
    out += "<h1>OK-OM DX Contest SSB: checked results</h1>\n";
    size_t qsos = 0;
    for (const EntrantLog& e : run.folder.entrants) qsos += e.log.qsos.size();
    AppendFormat(out,
                 "<p>%zu logs, %zu QSOs, matched within %d minutes. Removed from the checked logs: %s. "
                 "Click a column's heading to sort by it.</p>\n",
                 run.folder.entrants.size(), qsos, run.options.minutes, Escape(run.rules.Describe()).c_str());
    out += "<h2>All entrants</h2>\n";
    Table(out, run, run.ranking);
    std::map<std::string, std::vector<size_t>> byCategory, byCountry;
    for (size_t i : run.ranking) {
        byCategory[run.category[i]].push_back(i);
        byCountry[run.country[i].empty() ? "unknown" : run.country[i]].push_back(i);
    }
    out += "<h2>By category</h2>\n";
    for (const auto& [category, list] : byCategory) {
        out += "<h3>" + Escape(category) + "</h3>\n";
        Table(out, run, list);
    }
    out += "<h2>By country</h2>\n";
    for (const auto& [country, list] : byCountry) {
        out += "<h3>" + Escape(country) + "</h3>\n";
        Table(out, run, list);
    }
    if (!run.folder.skipped.empty() || !run.folder.duplicates.empty()) {
        out += "<h2>Files not used</h2>\n<ul>\n";
        for (const SkippedFile& s : run.folder.skipped) out += "<li>" + Escape(s.file) + ": " + Escape(s.reason) + "</li>\n";
        for (const DuplicateLog& d : run.folder.duplicates) {
            out += "<li>" + Escape(d.dropped) + ": a second log of " + Escape(d.call) + "; " + Escape(d.used) + " is used</li>\n";
        }
        out += "</ul>\n";
    }
    out += "<p class=\"note\">okom-check " STATS_VERSION_TEXT "</p>\n</body></html>\n";
    return out;
}
