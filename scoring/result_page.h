// The result page the host shows: plain text, or HTML once the host has
// announced its version.
#pragma once

#include <string>

#include "scoring/score_walk.h"

// What the page's heading names: the contest's first day ("14.11"), its end
// date ("15.11.2026") and the own call.
struct PageHeading {
    const std::string& startDayMonth;
    const std::string& endDate;
    const std::string& ownCall;
};

// The whole page for the summary, as HTML or as plain text.
std::string RenderResultPage(const ScoreSummary& summary, const PageHeading& heading, bool html);
