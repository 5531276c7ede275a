/*
 * Builds the plain-text analysis by appending to one string: the best-rate lines, the operating
 * time with its breaks, then two tables that walk the same hour rows. Each table line is made in
 * two steps: AppendHourLabel writes the padded hour without a line end, and a row helper adds the
 * columns and the LF. The label helper keeps its place between calls in two variables owned by
 * RenderAnalysisText.
 */
#include "reports/analysis_text.h"

#include "base/text.h"

namespace {

std::string WindowLine(const char* what, const RateWindow& w) {
    // The caption is padded to 17 so that the three results start in one column.
    std::string line = FormatText("  %-17s", what);
    if (!w.found) return line + "none\n";
    // MinuteLabel is given seconds throughout, so the window's start minute is multiplied by 60.
    return line + FormatText("%d QSOs, %lld points from %s\n", w.qsos, static_cast<long long>(w.points),
                             MinuteLabel(w.startMinute * 60).c_str());
}

// The hour with a gap line before it when hours without a row lie between.
void AppendHourLabel(std::string& out, int64_t hour, int64_t& previous, bool& first) {
    // Before the first row of a table there is no earlier hour to compare with, so no gap line can
    // come out. Rows must arrive in rising order of hours.
    if (!first && hour > previous + 1) {
        // With previous 100 and hour 103, hours 101 and 102 are empty: 103 - 100 - 1 = 2.
        const int64_t empty = hour - previous - 1;
        out += FormatText("  (%lld %s without QSOs)\n", static_cast<long long>(empty), empty == 1 ? "hour" : "hours");
    }
    first = false;
    previous = hour;
    out += FormatText("%-13s", HourLabel(hour).c_str());
}

void AppendRateRow(std::string& out, const HourSheetRow& r) {
    for (int32_t n : r.qsos) out += FormatText("%6d", n);
    out += FormatText("%7d%8lld\n", r.total, static_cast<long long>(r.points));
}

void AppendMultiplierRow(std::string& out, const HourSheetRow& r) {
    out += FormatText("%8d%10d%11d%8d%11d\n", r.bandChanges, r.newDxcc, r.newDistricts, r.dxccSoFar, r.districtsSoFar);
}

}  // namespace

std::string DurationText(int64_t seconds) {
    // Seconds left over are dropped: 7530 s gives 125 min, shown as "2 h 05 min", and 59 s gives
    // "0 min".
    const long long minutes = static_cast<long long>(seconds / 60);
    if (minutes < 60) return FormatText("%lld min", minutes);
    return FormatText("%lld h %02lld min", minutes / 60, minutes % 60);
}

std::string RenderAnalysisText(const LogAnalysis& a) {
    std::string out = "\nRates (counted QSOs on the contest bands)\n";
    out += WindowLine("Best 60 minutes:", a.best60);
    out += WindowLine("Best 10 minutes:", a.best10);
    out += WindowLine("Best clock hour:", a.bestHour);

    const OperatingTime& op = a.operating;
    out += FormatText("\nOperating time (a break is %d minutes or more without a QSO)\n", op.breakMinutes);
    if (!op.found) {
        out += "  no QSO with a valid time\n";
    } else {
        out += "  On-time " + DurationText(op.OnSeconds()) + " of " + DurationText(op.toSeconds - op.fromSeconds) +
               ", " + MinuteLabel(op.fromSeconds) + " to " + MinuteLabel(op.toSeconds) + "\n";
        out += FormatText("  Breaks (%zu)%s\n", op.breaks.size(), op.breaks.empty() ? ": none" : ":");
        for (const OperatingBreak& b : op.breaks) {
            out += "    " + MinuteLabel(b.fromSeconds) + " to " + MinuteLabel(b.toSeconds) + "  " +
                   DurationText(b.toSeconds - b.fromSeconds) + "\n";
        }
        out += FormatText("  Band changes: %d\n", op.bandChanges);
    }

    const HourSheet& sheet = a.sheet;
    // Without rows both tables are left out, headings and totals included.
    if (sheet.rows.empty()) return out;
    out += "\nRate sheet: counted QSOs per clock hour (UTC)\n";
    out += "Hour           160m   80m   40m   20m   15m   10m  Total  Points\n";
    int64_t previous = 0;
    bool first = true;
    for (const HourSheetRow& r : sheet.rows) {
        AppendHourLabel(out, r.hour, previous, first);
        // One column of six per band, then 7 and 8: the widths must follow the heading above.
        AppendRateRow(out, r);
    }
    out += FormatText("%-13s", "Total");
    AppendRateRow(out, sheet.total);

    out += "\nHour by hour: band changes and new multipliers (band by band, as scored)\n";
    out += "Hour          Changes  New DXCC  New Distr.   DXCC  Districts\n";
    // Restarts the gap logic for the second table; previous still holds the last hour of the first
    // one but is not read while first is true.
    first = true;
    for (const HourSheetRow& r : sheet.rows) {
        AppendHourLabel(out, r.hour, previous, first);
        AppendMultiplierRow(out, r);
    }
    out += FormatText("%-13s", "Total");
    AppendMultiplierRow(out, sheet.total);
    return out;
}
