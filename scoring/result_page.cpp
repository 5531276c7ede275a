/*
 * Turns a finished score summary into one page, as plain text or as HTML. Both forms append to a
 * single string in the same order: heading, band rows, totals, dupes and bad QSOs, then score,
 * last QSO and rates, though the text form puts the rates before the score. Nothing is scored
 * here; the only arithmetic is scaling the ten-minute counts to an hour. Texts are escaped only on
 * the HTML path.
 */
#include "scoring/result_page.h"

#include "base/text.h"

namespace {

// Texts the page takes from the log and the heading are escaped so that a
// band text or call can never change the page's markup; the page keeps the
// host's 8-bit texts and its apostrophes as they are.
std::string HtmlEscape(const std::string& text) { return EscapeHtml(text, false); }

// Copied into the page as it stands and never used as a format: the % in "width:100%" would be
// read as the start of a conversion.
const char kHtmlHead[] =
    "<html><head><style>table{ width:100%; }table, th, td{ border: 1px solid black; border-collapse: collapse; "
    "}th, td{ padding: 1px; text-align: middle; }th,td{ background-color: #fffac6; color: black}</style></head>"
    "<body>";
// The row strings are formats. Their arguments must keep this number, order and type: a text, then
// QSOs, points, DXCC and districts as ints.
const char kHtmlRow[] =
    "<tr><th> <center>%s</center></th><td><center>%i</center></td><td><center>%i</center></td><td><center>%i"
    "</center></td><td><center>%i</center></td></tr>";
const char kHtmlTotalRow[] =
    "<tr><th> <center>%s</center></th><td><center>%i</center></td><td><center>%i</center></td><td><center>%i"
    "</center></td><td><center>%i</center></td></td></tr>";
const char kHtmlCountRow[] = "<tr><th> <center>%s</center></th><td><center>%i</center></td><td colspan=8> </td></tr>";
// Takes the last hour's count first, padded to five places, then the ten-minute count already
// scaled to an hour.
const char kHtmlRateRow[] = "<tr><th> %s </th><td colspan=9><center>%5i /%i</center></td></tr>";

std::string TextPage(const ScoreSummary& r, const PageHeading& h) {
    std::string page;
    AppendFormat(page,
                 "  OK OM SSB DX Contest %s-%s \r\n\t    Contestant: %s\r\nBand\tQSOs\tPoints\tDXCC\tDistrics\r\n",
                 h.startDayMonth.c_str(), h.endDate.c_str(), h.ownCall.c_str());
    for (const BandTally& row : r.rows) {
        AppendFormat(page, "%s\t %i\t  %i\t  %i\t   %i\r\n", row.band.c_str(), row.qsos, row.points, row.dxcc,
                     row.districts);
    }
    // The total also covers worked band texts that are no contest band and so have no row; it can
    // be more than the sum of the rows above.
    const BandTally& t = r.total;
    AppendFormat(page, "Total\t %i\t  %i\t  %i\t   %i\r\n", t.qsos, t.points, t.dxcc, t.districts);
    AppendFormat(page, "Dupe\t %i\r\n", t.dupes);
    AppendFormat(page, "Bad QSO\t %i\r\n", t.bad);
    page += "\r\n";
    // Ten minutes are a sixth of an hour: 4 QSOs in the last ten minutes show as (24). When the
    // walk was not asked for rates, these figures are 0.
    AppendFormat(page, "Hourly (10min) QSO rate: %5i (%i) QSOs/hour\r\n", r.qsoLastHour, 6 * r.qsoLast10Min);
    AppendFormat(page, "Hourly (10min) pts rate: %5i (%i) points/hour\r\n", r.pointsLastHour, 6 * r.pointsLast10Min);
    page += "\r\n";
    AppendFormat(page, "Last QSO: %i points\r\n", r.lastQsoPoints);
    // The score is printed as the walk worked it out, not multiplied again here. With 120 points,
    // 10 DXCC and 5 districts the line reads 120*(10+5) = 1800.
    AppendFormat(page, "Score: %i*(%i+%i) = %i\r\n", t.points, t.dxcc, t.districts, r.score);
    page += "\r\n";
    return page;
}

std::string HtmlPage(const ScoreSummary& r, const PageHeading& h) {
    std::string page = kHtmlHead;
    std::string title;
    // The escaped strings are temporaries that last until the end of this statement, long enough
    // for the call to read them.
    AppendFormat(title, "   OK OM SSB DX Contest %s-%s ", HtmlEscape(h.startDayMonth).c_str(),
                 HtmlEscape(h.endDate).c_str());
    // The title is escaped already and goes in as an argument, so it is neither escaped twice nor
    // searched for % conversions.
    AppendFormat(page, "<center><b>%s</b></center><center>Contestant:  <b>%s</center></b><table>", title.c_str(),
                 HtmlEscape(h.ownCall).c_str());
    AppendFormat(page, "<tr><th> %s</th><th> %s</th><th> %s</th><th> %s</th><th> %s</th></tr>", "Band", "QSOs",
                 "Points", "DXCC", "Districs");
    for (const BandTally& row : r.rows) {
        // The band is a text taken from the log, so it is escaped, unlike the fixed labels and
        // numbers of the other rows.
        AppendFormat(page, kHtmlRow, HtmlEscape(row.band).c_str(), row.qsos, row.points, row.dxcc, row.districts);
    }
    const BandTally& t = r.total;
    AppendFormat(page, kHtmlTotalRow, "Total", t.qsos, t.points, t.dxcc, t.districts);
    AppendFormat(page, kHtmlCountRow, "Dupe", t.dupes);
    AppendFormat(page, kHtmlCountRow, "Bad QSO", t.bad);
    AppendFormat(page, "<tr><th>%s</th><td colspan=9><center>%i * (%i + %i) = %i</center></td></tr>",
                 "Score:", t.points, t.dxcc, t.districts, r.score);
    AppendFormat(page, "<tr><th>%s</small></th><td colspan=9><center>%5i</center></td></tr>",
                 "Last QSO points:", r.lastQsoPoints);
    AppendFormat(page, "<th colspan=10><center>%s</center></th></tr>", "Rate");
    AppendFormat(page, kHtmlRateRow, "Hourly (10min/1 hour) QSO rate:", r.qsoLastHour, 6 * r.qsoLast10Min);
    AppendFormat(page, kHtmlRateRow, "Hourly (10min/1 hour) pts rate:", r.pointsLastHour, 6 * r.pointsLast10Min);
    page += "</table></body></html>";
    return page;
}

}  // namespace

// The heading holds references, so the strings behind it must live until this returns; the page
// itself is a string of its own.
std::string RenderResultPage(const ScoreSummary& summary, const PageHeading& heading, bool html) {
    return html ? HtmlPage(summary, heading) : TextPage(summary, heading);
}
