// The result page the host shows: plain text, or HTML once the host has
// announced its version.
#pragma once

#include <string>

#include "plugin/session_state.h"
#include "scoring/score_walk.h"

// The whole page for the summary, in the form HtmlResult selects, with the
// heading from the session's dates and own call.
std::string RenderResultPage(const ScoreSummary& summary, const SessionState& state);
