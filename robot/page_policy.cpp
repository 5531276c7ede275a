/*
 * Holds two fixed policies and works out a third for a page with inline code. Regular expressions
 * find the page's scripts, styles, handlers and style attributes, and Sources turns each into a
 * hash source.
 */
#include "robot/page_policy.h"

#include <regex>
#include <set>

#include "cli/check/csp_source.h"

const char kSitePolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
    "form-action 'self'; frame-ancestors 'none'; base-uri 'none'";

const char kBrowserPagePolicy[] =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; worker-src blob:; style-src 'self'; "
    "img-src 'self' data:; connect-src 'self'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";

namespace {
// An attribute's value as the browser hashes it: its entities decoded.
std::string Unescaped(std::string v) {
    // The ampersand comes last, so that "&amp;lt;" becomes "&lt;" and is not decoded a second time
    // to "<".
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, sign] : kEntities) {
        for (size_t at = v.find(entity); at != std::string::npos; at = v.find(entity, at + 1)) {
            v.replace(at, std::char_traits<char>::length(entity), sign);
        }
    }
    return v;
}

// The set drops repeated pieces. Browsers apply hashes to attributes just when 'unsafe-hashes' is
// present, so it is added when one was found.
std::string Sources(const std::string& html, const std::regex& element, const std::regex& attribute) {
    std::set<std::string> hashes;
    bool attributes = false;
    for (std::sregex_iterator it(html.begin(), html.end(), element), end; it != end; ++it) {
        hashes.insert(CspHashSource((*it)[1].str()));
    }
    for (std::sregex_iterator it(html.begin(), html.end(), attribute), end; it != end; ++it) {
        hashes.insert(CspHashSource(Unescaped((*it)[1].str())));
        attributes = true;
    }
    std::string out = attributes ? " 'unsafe-hashes'" : "";
    for (const std::string& h : hashes) out += " " + h;
    return out;
}
}  // namespace

std::string PolicyWithHashesOf(const std::string& html) {
    // [\s\S] is used because '.' stops at a line end; the lazy *? ends at the first closing tag.
    // Tags with attributes do not match.
    static const std::regex script("<script>([\\s\\S]*?)</script>"), style("<style>([\\s\\S]*?)</style>");
    static const std::regex handler("\\son[a-z]+=\"([^\"]*)\""), styleAttribute("\\sstyle=\"([^\"]*)\"");
    return "default-src 'none'; script-src 'self'" + Sources(html, script, handler) + "; style-src 'self'" +
           Sources(html, style, styleAttribute) +
           "; img-src 'self' data:; connect-src 'self'; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";
}
