// The report's charts as inline SVG: drawn here, scaled by the browser to
// the page's width, with a <title> on every bar and box for a reader who
// points at it.
#pragma once

#include <string>
#include <vector>

#include "reports/district_regions.h"
#include "reports/rate_series.h"

// The colour of a contest band's bars and swatches, by band index.
const char* BandColour(int bandIndex);

// A stretch of time drawn behind a time chart's data: a break shaded, a
// best-rate window highlighted. Clipped to the chart's axis.
struct TimeSpanMark {
    int64_t fromSeconds = 0;  // since the automation epoch
    int64_t toSeconds = 0;
    const char* cssClass = "";  // "break", "best-window"
    std::string title;          // shown to a reader who points at it
};

// QSOs per hour, one <g class="hour"> of stacked bars (160m at the bottom)
// per hour with QSOs, over a time axis from the first to the last of them.
std::string HourlyBarsSvg(const std::vector<HourRate>& hours, const std::vector<TimeSpanMark>& marks = {});

// Two stations' QSOs per hour side by side: one <g class="hour-pair"> per
// hour either has QSOs in, LOG's bar left, OTHER's right, over one time axis.
struct PairedHour {
    int64_t hour = 0;
    int32_t left = 0;
    int32_t right = 0;
};
std::string PairedBarsSvg(const std::vector<PairedHour>& hours, const std::string& leftName,
                          const std::string& rightName);

// The score at the end of each hour, as a rising line over the same axis.
std::string ScoreLineSvg(const std::vector<ScoreStep>& steps, const std::vector<TimeSpanMark>& marks = {});

// A district window's wall for one band: its regions in two columns under
// their labels, five boxes to a row as the window has them; a worked
// district is a filled box with a tick, a missing one a dashed outline.
std::string DistrictWallSvg(const DistrictWindowLayout& window, const DistrictSet& worked, const std::string& band);
