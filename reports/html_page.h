// The house style of the tools' HTML reports: one self-contained UTF-8
// page (no font or picture from elsewhere, a script only inline) that reads on a
// phone and prints on paper. okom-score's report uses it; another tool's
// report can too.
#pragma once

#include <string>
#include <string_view>

// The text with & < > " ' escaped, after ToUtf8: safe in an element or a
// quoted attribute.
std::string HtmlEscape(std::string_view text);

// <!DOCTYPE html> ... </html> around the body, with the house style sheet
// and any extra style rules after it. The title is escaped here. A page
// that needs a script of its own (okom-check's sortable tables) gives it
// inline, with the source by which the page's policy allows that script
// alone ("'sha256-BASE64'" of its text): no other inline script or handler
// runs, and the page still loads nothing from elsewhere.
std::string HtmlDocument(std::string_view title, std::string_view body, std::string_view extraStyle = {},
                         std::string_view script = {}, std::string_view scriptSource = {});
