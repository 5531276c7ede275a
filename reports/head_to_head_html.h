// The head-to-head in the HTML report: both stations' bands side by side,
// what one worked and the other did not, and a chart of their QSOs per hour.
#pragma once

#include <string>

#include "reports/head_to_head.h"

// <section id="head-to-head">.
std::string HeadToHeadSectionHtml(const HeadToHead& h);
