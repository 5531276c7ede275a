/*
 * Builds each chart as one string of SVG markup in fixed coordinates. The three time charts share
 * a layout: the axis runs from the first hour to the end of the last, the value scale is rounded
 * up to a whole grid step, and the axes are written before the data because later SVG elements
 * paint over earlier ones. Labels, marks and data are placed with the same slot width, the plot
 * width divided by the number of hours, so a change to it must be made in each place. The district
 * wall has its own geometry and grows downward with its regions.
 */
#include "reports/svg_charts.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/text.h"
#include "reports/html_page.h"

namespace {

constexpr double kWidth = 540, kHeight = 240;
// The right margin holds half of the last time label ("15.12." under the axis's end).
constexpr double kLeft = 50, kRight = 26, kTop = 12, kBottom = 34;
// The plot is 464 by 194 units. SVG's y grows downward, so heights are subtracted from the
// baseline at kTop + kPlotH = 206.
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = kHeight - kTop - kBottom;

std::string Num(double v) { return FormatText("%.1f", v); }

// An axis value short enough for the margin: 950, 12k, 1.5M.
std::string AxisValue(int64_t v) {
    // The decimal is printed only when there is a remainder: 12000 gives 12k, 12500 gives 12.5k.
    if (v >= 1000000) return FormatText(v % 1000000 ? "%.1fM" : "%.0fM", static_cast<double>(v) / 1e6);
    if (v >= 10000) return FormatText(v % 1000 ? "%.1fk" : "%.0fk", static_cast<double>(v) / 1e3);
    return std::to_string(v);
}

// 1, 2 or 5 times a power of ten, at least a quarter of the top value.
int64_t NiceStep(int64_t top) {
    // The quarter is rounded up: a top of 130 gives raw 33 and scale 10, and of 10, 20 and 50 the
    // first to reach 33 is 50. The floor of 1 keeps the step usable as a divisor when the top is
    // 0.
    int64_t raw = std::max<int64_t>(1, (top + 3) / 4), scale = 1;
    while (scale * 10 <= raw) scale *= 10;
    for (int64_t m : {1, 2, 5, 10}) {
        if (m * scale >= raw) return m * scale;
    }
    return 10 * scale;
}

std::string SvgOpen(const char* cssClass, double w, double h, const std::string& label) {
    return "<svg class=\"" + std::string(cssClass) + "\" viewBox=\"0 0 " + Num(w) + " " + Num(h) +
           "\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"" + HtmlEscape(label) +
           "\" font-family=\"system-ui,'DejaVu Sans',sans-serif\" font-size=\"12\">";
}

// Horizontal grid lines with their values, and the time axis below.
void AppendAxes(std::string& out, int64_t top, int64_t step, int64_t firstHour, int64_t slots) {
    // Expects top to be a positive multiple of step, so that the last grid line falls on the
    // plot's upper edge and y has a nonzero divisor.
    for (int64_t v = 0; v <= top; v += step) {
        double y = kTop + kPlotH - kPlotH * static_cast<double>(v) / static_cast<double>(top);
        out += "<line x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kWidth - kRight) + "\" y1=\"" + Num(y) + "\" y2=\"" +
               Num(y) + "\" stroke=\"#d8d2b0\" stroke-width=\"1\"/>";
        out += "<text x=\"" + Num(kLeft - 6) + "\" y=\"" + Num(y + 4) + "\" text-anchor=\"end\">" + AxisValue(v) +
               "</text>";
    }
    const double slot = kPlotW / static_cast<double>(slots);
    // Keeps the hour labels to 13 at most: 48 slots give (48 + 11) / 12 = 4, a label every fourth
    // hour from 0 to 48, the axis's closing edge included.
    const int64_t every = std::max<int64_t>(1, (slots + 11) / 12);
    for (int64_t i = 0; i <= slots; i += every) {
        int64_t hour = firstHour + i;
        double x = kLeft + slot * static_cast<double>(i);
        // The substr offsets below rely on HourLabel's fixed form, "2024-12-14 12": month at 5,
        // day at 8, hour at 11.
        std::string label = HourLabel(hour);
        out += "<text x=\"" + Num(x) + "\" y=\"" + Num(kHeight - kBottom + 15) + "\" text-anchor=\"middle\">" +
               label.substr(11, 2) + "</text>";
        // The epoch begins at midnight, so an hour number divisible by 24 is a midnight and gets
        // the date under it.
        if (i == 0 || hour % 24 == 0) {
            out += "<text x=\"" + Num(x) + "\" y=\"" + Num(kHeight - 4) +
                   "\" text-anchor=\"middle\" fill=\"#5a5a5a\">" + label.substr(8, 2) + "." + label.substr(5, 2) +
                   ".</text>";
        }
    }
    out += "<line x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kWidth - kRight) + "\" y1=\"" + Num(kTop + kPlotH) +
           "\" y2=\"" + Num(kTop + kPlotH) + "\" stroke=\"#1b1b1b\"/>";
}

// The breaks go behind the data, the best windows over it (their fill
// light enough to see the bars through), on the axis of hours
// [firstHour, firstHour + slots).
void AppendMarks(std::string& out, const std::vector<TimeSpanMark>& marks, int64_t firstHour, int64_t slots,
                 bool breaks) {
    const double slot = kPlotW / static_cast<double>(slots);
    const double axisFrom = static_cast<double>(firstHour) * 3600.0;
    const double axisTo = static_cast<double>(firstHour + slots) * 3600.0;
    for (const TimeSpanMark& m : marks) {
        // For a mark wholly outside the axis the clipping leaves from at or beyond to, and the
        // test below drops it.
        const double from = std::max(axisFrom, static_cast<double>(m.fromSeconds));
        const double to = std::min(axisTo, static_cast<double>(m.toSeconds));
        // The class name decides both the pass a mark is drawn in and its look; a class other than
        // "break" is drawn as a highlight.
        const bool isBreak = std::string(m.cssClass) == "break";
        if (!(to > from) || isBreak != breaks) continue;
        // With 10 slots of 46.4 units, a mark from two to four hours after the axis start gets x =
        // 50 + 92.8 = 142.8 and width 92.8.
        const double x = kLeft + slot * (from - axisFrom) / 3600.0, w = slot * (to - from) / 3600.0;
        out += "<rect class=\"" + std::string(m.cssClass) + "\" x=\"" + Num(x) + "\" y=\"" + Num(kTop) + "\" width=\"" +
               Num(std::max(1.0, w)) + "\" height=\"" + Num(kPlotH) + "\" " +
               (isBreak ? "fill=\"#8d8d8d\" fill-opacity=\"0.28\""
                        : "fill=\"#fbc02d\" fill-opacity=\"0.22\" stroke=\"#e65100\" stroke-dasharray=\"4 2\"") +
               "><title>" + HtmlEscape(m.title) + "</title></rect>";
    }
}

}  // namespace

const char* BandColour(int bandIndex) {
    // In the order of kContestBands, since the bars use one index for the band's name and its
    // colour.
    static const char* const kColours[kBandCount] = {"#7b3f00", "#6a3d9a", "#c62828", "#1565c0", "#2e7d32", "#ef6c00"};
    return bandIndex >= 0 && bandIndex < kBandCount ? kColours[bandIndex] : "#777777";
}

std::string HourlyBarsSvg(const std::vector<HourRate>& hours, const std::vector<TimeSpanMark>& marks) {
    std::string out = SvgOpen("chart hourly", kWidth, kHeight, "QSOs per hour and band");
    // Has to return before front() and back() below, which are undefined on an empty vector.
    if (hours.empty()) return out + "<text x=\"270\" y=\"120\" text-anchor=\"middle\">No counted QSOs</text></svg>";
    // Relies on the hours being in ascending order, as QsosPerHour returns them. Empty hours in
    // between take a slot too: hours 10 and 14 make 5 slots.
    const int64_t first = hours.front().hour, slots = hours.back().hour - first + 1;
    int64_t most = 0;
    for (const HourRate& h : hours) most = std::max<int64_t>(most, h.Total());
    // Rounds the tallest bar up to a whole step: 130 QSOs with a step of 50 give (130 + 49) / 50 *
    // 50 = 150.
    const int64_t step = NiceStep(most), top = (most + step - 1) / step * step;
    AppendAxes(out, top, step, first, slots);
    AppendMarks(out, marks, first, slots, true);
    const double slot = kPlotW / static_cast<double>(slots), barW = std::max(1.0, slot * 0.78);
    for (const HourRate& h : hours) {
        // Half of what the bar leaves free goes on each side, centring it in its slot; y starts at
        // the baseline and climbs as the bands are stacked.
        double x = kLeft + slot * static_cast<double>(h.hour - first) + (slot - barW) / 2, y = kTop + kPlotH;
        std::string title = HourLabel(h.hour) + ":00 UTC, " + std::to_string(h.Total()) + " QSOs";
        for (int k = 0; k < kBandCount; ++k) {
            if (h.qsos[k]) title += FormatText("; %s %d", kContestBands[k], h.qsos[k]);
        }
        out += "<g class=\"hour\" data-hour=\"" + HourLabel(h.hour) + "\" data-qsos=\"" + std::to_string(h.Total()) +
               "\"><title>" + title + "</title>";
        for (int k = 0; k < kBandCount; ++k) {
            if (!h.qsos[k]) continue;
            double height = kPlotH * h.qsos[k] / static_cast<double>(top);
            // Moved up before drawing, because an SVG rect is placed by its top edge. The next
            // band then starts where this one ends.
            y -= height;
            out += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(barW) + "\" height=\"" +
                   Num(height) + "\" fill=\"" + BandColour(k) + "\" data-band=\"" + kContestBands[k] + "\"/>";
        }
        out += "</g>";
    }
    AppendMarks(out, marks, first, slots, false);
    return out + "</svg>";
}

std::string PairedBarsSvg(const std::vector<PairedHour>& hours, const std::string& leftName,
                          const std::string& rightName) {
    // The names go in as they are because SvgOpen escapes the whole label; the title further down
    // is written directly and escapes them itself.
    std::string out = SvgOpen("chart paired", kWidth, kHeight, "QSOs per hour of " + leftName + " and " + rightName);
    if (hours.empty()) return out + "<text x=\"270\" y=\"120\" text-anchor=\"middle\">No counted QSOs</text></svg>";
    const int64_t first = hours.front().hour, slots = hours.back().hour - first + 1;
    int64_t most = 0;
    // The scale follows the larger of the two bars, not their sum, as they stand side by side.
    for (const PairedHour& h : hours) most = std::max<int64_t>(most, std::max(h.left, h.right));
    const int64_t step = NiceStep(most), top = (most + step - 1) / step * step;
    AppendAxes(out, top, step, first, slots);
    const double slot = kPlotW / static_cast<double>(slots), barW = std::max(0.5, slot * 0.39);
    for (const PairedHour& h : hours) {
        // The pair fills its slot with equal margins: 0.11 + 0.39 + 0.39 + 0.11 = 1.
        const double x = kLeft + slot * static_cast<double>(h.hour - first) + slot * 0.11;
        out += "<g class=\"hour-pair\" data-hour=\"" + HourLabel(h.hour) + "\" data-left=\"" + std::to_string(h.left) +
               "\" data-right=\"" + std::to_string(h.right) + "\"><title>" + HourLabel(h.hour) +
               ":00 UTC: " + HtmlEscape(leftName) + " " + std::to_string(h.left) + ", " + HtmlEscape(rightName) + " " +
               std::to_string(h.right) + " QSOs</title>";
        for (const auto& [n, left, colour] :
             {std::tuple{h.left, true, "#1565c0"}, std::tuple{h.right, false, "#ef6c00"}}) {
            if (n == 0) continue;
            const double height = kPlotH * n / static_cast<double>(top);
            out += std::string("<rect class=\"") + (left ? "left" : "right") + "\" x=\"" + Num(left ? x : x + barW) +
                   "\" y=\"" + Num(kTop + kPlotH - height) + "\" width=\"" + Num(barW) + "\" height=\"" + Num(height) +
                   "\" fill=\"" + colour + "\"/>";
        }
        out += "</g>";
    }
    return out + "</svg>";
}

std::string ScoreLineSvg(const std::vector<ScoreStep>& steps, const std::vector<TimeSpanMark>& marks) {
    std::string out = SvgOpen("chart score", kWidth, kHeight, "Score over time");
    if (steps.empty()) return out + "<text x=\"270\" y=\"120\" text-anchor=\"middle\">No counted QSOs</text></svg>";
    const int64_t first = steps.front().hour, slots = steps.back().hour - first + 1;
    // The steps hold running totals, so the last one is taken as the peak. The floor of 1 keeps
    // top above zero when a log has no multipliers and scores 0.
    const int64_t most = std::max<int64_t>(1, steps.back().Score());
    const int64_t step = NiceStep(most), top = (most + step - 1) / step * step;
    AppendAxes(out, top, step, first, slots);
    AppendMarks(out, marks, first, slots, true);
    // Both kinds of mark go in before the line, which is therefore painted over breaks and best
    // windows alike.
    AppendMarks(out, marks, first, slots, false);
    const double slot = kPlotW / static_cast<double>(slots);
    // Gives the left edge of an hour's slot, so the end of an hour is x(hour + 1).
    auto x = [&](int64_t hour) { return Num(kLeft + slot * static_cast<double>(hour - first)); };
    auto y = [&](int64_t score) {
        return Num(kTop + kPlotH - kPlotH * static_cast<double>(score) / static_cast<double>(top));
    };
    // Flat through hours without QSOs, rising through each hour with them.
    std::string points = x(first) + "," + y(0);
    // lastHour is the end of the stretch already drawn. Steps at hours 10 and 13 with scores 20
    // and 45 give the points (10, 0), (11, 20), (13, 20) and (14, 45); without the extra point at
    // 13 the line would climb through the idle hours.
    int64_t previous = 0, lastHour = first;
    for (const ScoreStep& s : steps) {
        if (s.hour != lastHour) points += " " + x(s.hour) + "," + y(previous);
        points += " " + x(s.hour + 1) + "," + y(s.Score());
        previous = s.Score();
        lastHour = s.hour + 1;
    }
    out +=
        "<polyline class=\"score-line\" fill=\"none\" stroke=\"#1565c0\" stroke-width=\"2.5\" "
        "stroke-linejoin=\"round\" points=\"" +
        points + "\"/>";
    out += "<text x=\"" + x(steps.back().hour + 1) + "\" y=\"" + Num(kTop + 12) +
           "\" text-anchor=\"end\" font-weight=\"bold\">" + std::to_string(steps.back().Score()) + "</text>";
    return out + "</svg>";
}

std::string DistrictWallSvg(const DistrictWindowLayout& window, const DistrictSet& worked, const std::string& band) {
    constexpr double kBoxW = 44, kBoxH = 20, kPitchX = 48, kPitchY = 24, kLabelH = 17, kGap = 10;
    // Two columns of 240, a gutter of 16 and two margins of 6 make a wall 508 units wide.
    constexpr double kColumnW = 5 * kPitchX, kMargin = 6, kWallW = 2 * kColumnW + 16 + 2 * kMargin;
    // The boxes are collected apart because the opening tag needs the total height and the worked
    // count, known only once every region is laid out.
    std::string boxes;
    double top = kMargin;
    int workedCount = 0;
    // Regions are taken two at a time, left and right; with an odd number the last one stands
    // alone on the left.
    for (size_t pair = 0; pair < window.regions.size(); pair += 2) {
        double tallest = 0;
        for (size_t side = 0; side < 2 && pair + side < window.regions.size(); ++side) {
            const DistrictRegion& region = window.regions[pair + side];
            const double left = kMargin + static_cast<double>(side) * (kColumnW + 16);
            boxes += "<g class=\"region\"><text x=\"" + Num(left) + "\" y=\"" + Num(top + 12) +
                     "\" font-weight=\"bold\">" + HtmlEscape(region.label) + "</text>";
            for (int i = 0; i < region.count; ++i) {
                const int d = region.firstDistrict + i;
                const bool done = worked.test(static_cast<size_t>(d));
                workedCount += done ? 1 : 0;
                // The remainder picks the column and the quotient the row: i = 7 lands in column 2
                // of row 1, at left + 96 and top + 17 + 24.
                const double bx = left + (i % 5) * kPitchX, by = top + kLabelH + (i / 5) * kPitchY;
                std::string code(DistrictCode(d));
                boxes += std::string("<g class=\"district ") + (done ? "worked" : "missed") + "\" data-code=\"" + code +
                         "\"><title>" + code + (done ? " worked" : " not worked") + " on " + HtmlEscape(band) +
                         "</title><rect x=\"" + Num(bx) + "\" y=\"" + Num(by) + "\" width=\"" + Num(kBoxW) +
                         "\" height=\"" + Num(kBoxH) + "\" rx=\"3\" " +
                         (done ? "fill=\"#2e7d32\" stroke=\"#1b5e20\""
                               : "fill=\"#ffffff\" stroke=\"#b71c1c\" stroke-dasharray=\"3 2\"") +
                         "/><text x=\"" + Num(bx + kBoxW / 2) + "\" y=\"" + Num(by + 14) +
                         "\" text-anchor=\"middle\" " +
                         (done ? "fill=\"#ffffff\" font-weight=\"bold\">&#x2713;" : "fill=\"#7a1010\">") + code +
                         "</text></g>";
            }
            boxes += "</g>";
            // Rows are rounded up: 7 districts need (7 + 4) / 5 = 2 rows, so 17 + 48 = 65 units.
            // The taller region of the pair sets where the next pair starts, which keeps them from
            // overlapping.
            tallest = std::max(tallest, kLabelH + ((region.count + 4) / 5) * kPitchY);
        }
        top += tallest + kGap;
    }
    std::string label = std::string(window.title) + " on " + band + ": " + std::to_string(workedCount) + " of " +
                        std::to_string(window.wall.count) + " worked";
    std::string out = SvgOpen("wall", kWallW, top, label);
    // SvgOpen's text ends with the bracket that closes the tag, so inserting one character before
    // the end puts these attributes inside it. Anything SvgOpen appended after that bracket would
    // break this.
    out.insert(out.size() - 1, " data-window=\"" + HtmlEscape(window.title) + "\" data-band=\"" + HtmlEscape(band) +
                                   "\" data-worked=\"" + std::to_string(workedCount) + "\"");
    return out + boxes + "</svg>";
}
