/*
 * Renders the public pages of the site and the frame that every page shares, with the style sheet
 * and the upload form's script. Each page function builds its body as a string from submissions
 * and check results and passes it to Document. Text from logs and visitors is escaped where it is
 * put into the body, because Document cannot tell it from markup. Nothing here reads a request or
 * the database.
 */
#include "robot/pages.h"

#include <algorithm>

#include "base/text.h"
#include "reports/html_page.h"
#include "robot/cabrillo_categories.h"

namespace {
// The longest list of errors or notes shown in full; a broken log can give one for every line.
constexpr size_t kShownLines = 200;

// The title is escaped here, in both places, so callers pass it as plain text. The body and head
// go in as they are and must be finished HTML.
std::string Document(const std::string& title, const std::string& body, const std::string& head = {}) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           HtmlEscape(title) + " - OK-OM DX Contest</title>\n<link rel=\"stylesheet\" href=\"/site.css\">\n" + head +
           "</head>\n<body>\n<nav><a href=\"/\">Send a log</a> <a href=\"/logs\">Logs "
           "received</a></nav>\n<main>\n<h1>" +
           HtmlEscape(title) + "</h1>\n" + body + "</main>\n</body>\n</html>\n";
}

// Options carry no value of their own, so the browser sends their text; the first one sends an
// empty value. The tag must be one that FindCategoryField knows, as its result is used without a
// test.
std::string Options(const char* tag) {
    std::string out = "<option value=\"\">(from the Cabrillo header)</option>";
    for (const char* v : FindCategoryField(tag)->values) out += "<option>" + std::string(v) + "</option>";
    return out;
}

// No lines give no list at all, not an empty one. The class name is put in as it is.
std::string LineList(const std::string& cls, const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string out = "<ul class=\"" + cls + "\">\n";
    for (const std::string& line : ShownLines(lines)) out += "<li>" + HtmlEscape(line) + "</li>\n";
    return out + "</ul>\n";
}

// The value is HTML, so that Facts can pass tags; escape plain text before the call.
std::string Row(const std::string& name, const std::string& value) {
    return "<tr><th scope=\"row\">" + name + "</th><td>" + value + "</td></tr>\n";
}

std::string Facts(const Submission& s) {
    std::string out = "<table class=\"facts\">\n";
    out += Row("Receipt", "<strong id=\"receipt\">" + HtmlEscape(s.receipt) + "</strong>");
    out += Row("Call", HtmlEscape(s.call));
    out += Row("Category", HtmlEscape(s.category));
    out += Row("Format", HtmlEscape(s.format));
    out += Row("QSOs", std::to_string(s.qsos));
    // The claimed score is left out for a rejected log, which could not be scored.
    if (s.status == SubmissionStatus::Accepted) out += Row("Claimed score", std::to_string(s.claimed));
    out += Row("SHA-256", "<code>" + HtmlEscape(s.sha256) + "</code>");
    out += Row("Received", HtmlEscape(s.received) + " UTC" + (s.late ? " <strong class=\"late\">late</strong>" : ""));
    return out + "</table>\n";
}
}  // namespace

// Cuts a long list and says how much is missing: 250 lines become the first 200 and "... and 50
// more", so the result has at most 201 entries. A list of exactly 200 is returned whole.
std::vector<std::string> ShownLines(const std::vector<std::string>& lines) {
    if (lines.size() <= kShownLines) return lines;
    std::vector<std::string> shown(lines.begin(), lines.begin() + kShownLines);
    shown.push_back("... and " + std::to_string(lines.size() - kShownLines) + " more");
    return shown;
}

// The form needs multipart encoding for the browser to send the file's content and not just its
// name. Neither the file nor the text is marked as required, because either will do. The names of
// the fields are what the upload route receives.
std::string UploadPage(bool withBrowserCheck) {
    std::string body =
        "<p>Send your log of the OK-OM DX Contest (SSB): Cabrillo 2.0 or 3.0, or ADIF. It is checked and "
        "scored at once; you get a receipt, or the reasons it cannot be scored. A log sent again replaces the "
        "earlier one.</p>\n"
        "<form method=\"post\" action=\"/upload\" enctype=\"multipart/form-data\" id=\"upload\">\n"
        "<p><label for=\"log\">Log file</label> <input type=\"file\" id=\"log\" name=\"log\"></p>\n"
        "<p><label for=\"text\">or paste the log</label><br>"
        "<textarea id=\"text\" name=\"text\" rows=\"12\" cols=\"80\"></textarea></p>\n"
        "<p><label for=\"email\">E-mail address</label> "
        "<input type=\"email\" id=\"email\" name=\"email\" required maxlength=\"254\"></p>\n"
        "<fieldset><legend>Category of an ADIF log (a Cabrillo log gives its own)</legend>\n"
        "<label for=\"operator\">Operator</label> <select id=\"operator\" name=\"operator\">" +
        Options("CATEGORY-OPERATOR") +
        "</select>\n<label for=\"band\">Band</label> <select id=\"band\" name=\"band\">" + Options("CATEGORY-BAND") +
        "</select>\n<label for=\"power\">Power</label> <select id=\"power\" name=\"power\">" +
        Options("CATEGORY-POWER") +
        "</select>\n</fieldset>\n"
        "<p><button type=\"submit\">Send the log</button></p>\n</form>\n";
    if (withBrowserCheck) {
        body +=
            "<p>To see your score before you send the log: <a href=\"/check/\" id=\"browser-check\">check it in "
            "this browser</a> (the log stays on your computer).</p>\n";
    }
    // The script comes along just with the link, which it looks up by id and would fail without.
    // It is a file of its own because the site's policy allows no inline code, and defer makes it
    // wait until the link has been parsed.
    return Document("Send a log", body, withBrowserCheck ? "<script src=\"/upload.js\" defer></script>\n" : "");
}

std::string ReceiptPage(const Submission& s, const LogCheck& check) {
    std::string body = "<p class=\"ok\">Your log is received and counts for " + HtmlEscape(s.call) +
                       (s.late ? ", received after the deadline" : "") +
                       ". Keep the receipt: it names the file by its SHA-256.</p>\n" + Facts(s);
    if (!check.notes.empty()) body += "<h2>Notes</h2>\n" + LineList("notes", check.notes);
    return Document("Receipt", body);
}

std::string RejectedPage(const Submission& s, const LogCheck& check) {
    // The errors come before the facts here, as they are what the sender has to act on.
    std::string body =
        "<p class=\"error\">Your log cannot be scored as it is. Mend what is listed and send it "
        "again; this one is kept for the organisers to see.</p>\n<h2>Errors</h2>\n" +
        LineList("errors", check.errors);
    if (!check.notes.empty()) body += "<h2>Notes</h2>\n" + LineList("notes", check.notes);
    body += Facts(s);
    return Document("Log not accepted", body);
}

// The logs are taken by value because the search removes entries and the sort moves them, which
// must not reach the caller's list.
std::string LogsReceivedPage(std::vector<Submission> logs, const std::string& sort, const std::string& search) {
    // The needle is trimmed and put in capitals, then sought anywhere in the call: " ok1 " finds
    // OK1ABC as well as F/OK1ABC. An empty one keeps every log.
    std::string needle = ToUpperAscii(TrimWhiteSpace(search));
    if (!needle.empty()) {
        logs.erase(std::remove_if(logs.begin(), logs.end(),
                                  [&](const Submission& s) { return s.call.find(needle) == std::string::npos; }),
                   logs.end());
    }
    // The sort is stable, so logs with equal keys keep the order they came in. Descending swaps
    // the two sides instead of negating the result, which would call equal keys less than each
    // other and break std::stable_sort. A sort name that matches none below leaves the order as
    // given.
    auto by = [&](auto key, bool descending) {
        std::stable_sort(logs.begin(), logs.end(), [&](const Submission& a, const Submission& b) {
            return descending ? key(b) < key(a) : key(a) < key(b);
        });
    };
    if (sort == "call")
        by([](const Submission& s) { return s.call; }, false);
    else if (sort == "category")
        by([](const Submission& s) { return s.category; }, false);
    else if (sort == "qsos")
        by([](const Submission& s) { return s.qsos; }, true);
    else if (sort == "claimed")
        by([](const Submission& s) { return s.claimed; }, true);
    else if (sort == "received")
        by([](const Submission& s) { return s.received; }, false);

    // Counted after the search, so the number is that of the logs shown less the replaced ones.
    size_t counting = std::count_if(logs.begin(), logs.end(), [](const Submission& s) { return !s.replaced; });
    // Keeps the search when a column heading is clicked. The "&amp;" is the '&' of the link,
    // written as an HTML attribute needs it.
    std::string searchParam = needle.empty() ? "" : "&amp;q=" + HtmlEscape(needle);
    auto head = [&](const char* key, const char* label) {
        return std::string("<th scope=\"col\"><a href=\"/logs?sort=") + key + searchParam + "\">" + label + "</a></th>";
    };
    std::string body =
        "<form method=\"get\" action=\"/logs\" role=\"search\"><label for=\"q\">Call</label> "
        "<input id=\"q\" name=\"q\" value=\"" +
        HtmlEscape(needle) +
        "\"> <button type=\"submit\">Search</button></form>\n"
        "<p>" +
        std::to_string(counting) + " logs count" +
        (needle.empty() ? "" : " among the calls holding " + HtmlEscape(needle)) +
        ". A log sent again replaces the earlier one, which stays listed as replaced.</p>\n"
        "<table id=\"logs\">\n<thead><tr>" +
        head("call", "Call") + head("category", "Category") + head("qsos", "QSOs") + head("claimed", "Claimed score") +
        head("received", "Received (UTC)") + "<th scope=\"col\">Status</th></tr></thead>\n<tbody>\n";
    // A replaced log stays in the table with a class that the style sheet greys out.
    for (const Submission& s : logs) {
        std::string status = s.replaced ? "replaced" : "counts";
        if (s.late) status += ", late";
        body += std::string("<tr") + (s.replaced ? " class=\"replaced\"" : "") + "><td>" + HtmlEscape(s.call) +
                "</td><td>" + HtmlEscape(s.category) + "</td><td class=\"n\">" + std::to_string(s.qsos) +
                "</td><td class=\"n\">" + std::to_string(s.claimed) + "</td><td>" + HtmlEscape(s.received) +
                "</td><td>" + status + "</td></tr>\n";
    }
    body += "</tbody>\n</table>\n<p><a href=\"/api/logs\">The same as JSON</a></p>\n";
    return Document("Logs received", body);
}

// Lets the organisers' pages use the common frame, which is local to this file; body and head must
// be finished HTML here too.
std::string OrganisersDocument(const std::string& title, const std::string& body, const std::string& head) {
    return Document(title, body, head);
}

// The message is plain text and is escaped here, so an error from the system can be passed on
// directly.
std::string MessagePage(const std::string& title, const std::string& message) {
    return Document(title, "<p class=\"error\">" + HtmlEscape(message) + "</p>\n");
}

const std::string& SiteStyleSheet() {
    // Built once, on the first call, and returned by reference for the life of the program. The
    // class names are those the page functions write, so change both together.
    static const std::string kStyle =
        "body{font-family:system-ui,sans-serif;margin:0 auto;max-width:60rem;padding:0 1rem;line-height:1.4}\n"
        "nav{padding:.5rem 0;border-bottom:1px solid #ccc}nav a{margin-right:1rem}\n"
        "table{border-collapse:collapse}th,td{padding:.2rem .6rem;border-bottom:1px solid #ddd;text-align:left}\n"
        "td.n{text-align:right}tr.replaced{color:#777}\n"
        ".ok{color:#064}.error{color:#a00}.late{color:#a60}\n"
        "textarea{width:100%;font-family:monospace}fieldset{margin:1rem 0}\n"
        "progress{width:20rem}form.inline{display:inline}pre.report{white-space:pre-wrap}\n";
    return kStyle;
}

// With a file chosen on the form, the link opens the browser page and gives
// it that file once it says it is ready; without one (or without
// JavaScript) it is a plain link.
const std::string& UploadFormScript() {
    // The page is opened inside the click handler, since browsers block windows opened without a
    // click. The file goes out after a message whose source is that very window and whose origin
    // is this site, so other pages cannot ask for it. The listener then removes itself, which
    // makes the hand-over happen once for each click. When no window opens, nothing more is done.
    static const std::string kScript =
        "'use strict';\n"
        "document.getElementById('browser-check').addEventListener('click', (e) => {\n"
        "  const file = document.getElementById('log').files[0];\n"
        "  if (!file) return;\n"
        "  e.preventDefault();\n"
        "  const page = window.open(e.currentTarget.href);\n"
        "  if (!page) return;\n"
        "  const handOver = (m) => {\n"
        "    if (m.source !== page || m.origin !== location.origin || !m.data || m.data.kind !== 'check-ready') "
        "return;\n"
        "    window.removeEventListener('message', handOver);\n"
        "    page.postMessage({ kind: 'log', file }, location.origin);\n"
        "  };\n"
        "  window.addEventListener('message', handOver);\n"
        "});\n";
    return kScript;
}
