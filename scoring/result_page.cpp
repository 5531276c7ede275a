#include "scoring/result_page.h"
std::string RenderResultPage(const ScoreSummary&, const SessionState&) { return std::string(); }
