/*
 * Wraps a ready-made body in a complete HTML page that carries its style and optional script
 * inside itself. HtmlDocument writes the head first, with a content policy that depends on whether
 * there is a script, and then the body. HtmlEscape is the helper for plain text that goes into
 * such markup.
 */
#include "reports/html_page.h"

#include "base/text.h"
#include "reports/text_encoding.h"

namespace {
// System fonts only; nothing is fetched. Tables and charts shrink with the
// screen, long words break, so a 360 px phone never scrolls sideways; the
// print rules keep charts whole on a page and their colours on paper.
const char kHouseStyle[] =
    ":root{--ink:#1b1b1b;--muted:#5a5a5a;--rule:#c9c2a0;--paper:#fffdf0;--head:#fffac6}"
    "*{box-sizing:border-box}"
    "html{-webkit-text-size-adjust:100%}"
    "body{margin:0 auto;max-width:60rem;padding:0.75rem;font:15px/1.45 system-ui,-apple-system,'Segoe UI',"
    "Roboto,'DejaVu Sans',sans-serif;color:var(--ink);background:var(--paper);overflow-wrap:anywhere}"
    "h1{font-size:1.35rem;margin:0.2rem 0 0.4rem}h2{font-size:1.15rem;margin:1.4rem 0 0.5rem;"
    "border-bottom:2px solid var(--rule)}h3{font-size:1.02rem;margin:1rem 0 0.3rem}"
    "p{margin:0.3rem 0}.muted{color:var(--muted)}"
    "table{border-collapse:collapse;width:100%;font-variant-numeric:tabular-nums}"
    "th,td{border:1px solid var(--rule);padding:0.2rem 0.35rem;text-align:right;overflow-wrap:normal}"
    "th{background:var(--head)}th:first-child,td:first-child{text-align:left}"
    "pre{white-space:pre-wrap;background:#fff;border:1px solid var(--rule);padding:0.5rem;"
    "font-size:0.85rem;tab-size:8}"
    "svg{display:block;width:100%;height:auto;max-width:100%}"
    "figure{margin:0.5rem 0 1rem}figcaption{font-size:0.85rem;color:var(--muted)}"
    "@media (max-width:480px){body{font-size:14px;padding:0.5rem}table{font-size:0.72rem}"
    "th,td{padding:0.1rem 0.15rem}pre{font-size:0.72rem}}"
    "@media print{body{background:#fff;max-width:none;padding:0;font-size:11pt}"
    "*{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    "figure,table,section.band{break-inside:avoid}h2,h3{break-after:avoid}}";
}  // namespace

// Converts to UTF-8 before escaping, which suits the charset the page declares.
std::string HtmlEscape(std::string_view text) { return EscapeHtml(ToUtf8(text), true); }

std::string HtmlDocument(std::string_view title, std::string_view body, std::string_view extraStyle,
                         std::string_view script, std::string_view scriptSource) {
    // The policy stands ahead of the style and script elements, because a policy in a meta tag
    // does not govern what comes before it. Its 'unsafe-inline' for styles is what lets the page's
    // own style element apply.
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        // Nothing may load from elsewhere: the page works from a USB stick.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'";
    // Without a script no script-src is written, and default-src 'none' then blocks scripts
    // altogether. With one, scriptSource must be a source expression that admits this very script,
    // or the browser will not run it.
    if (!script.empty()) {
        out += "; script-src ";
        out += scriptSource;
    }
    out += "\"><title>";
    // The title is the only argument escaped here; body, styles and script go in as given, so
    // callers must have escaped the texts within them.
    out += HtmlEscape(title);
    out += "</title><style>";
    out += kHouseStyle;
    // Placed after the house style so that, at equal specificity, the caller's rules win.
    out += extraStyle;
    out += "</style>";
    if (!script.empty()) {
        // The script runs in the head, before the body is parsed, so it has to wait for the
        // elements it needs. Its text must not contain a closing script tag, which would end it
        // early.
        out += "<script>";
        out += script;
        out += "</script>";
    }
    out += "</head>\n<body>\n";
    out += body;
    out += "\n</body></html>\n";
    return out;
}
