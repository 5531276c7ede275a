// The head-to-head as text after the page and the reports: lines end in
// LF and stay within 80 columns.
#pragma once

#include <string>

#include "reports/head_to_head.h"

std::string RenderHeadToHeadText(const HeadToHead& h);
