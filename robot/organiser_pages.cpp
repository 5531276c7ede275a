/*
 * Builds the HTML of the organisers' pages as strings and touches neither the database nor the
 * session. The routes hand in submissions, marks, progress and the CSRF token, and small helpers
 * turn them into buttons, table rows and status words. Each page is then wrapped by
 * OrganisersDocument. Text that comes from a log or a sender passes through HtmlEscape on the way,
 * while labels and paths are literals put in as they are.
 */
#include "robot/organiser_pages.h"

#include "reports/html_page.h"
#include "robot/pages.h"

namespace {
// The hidden field is named csrf because the routes read the token back under that name.
std::string CsrfField(const std::string& csrf) {
    return "<input type=\"hidden\" name=\"csrf\" value=\"" + HtmlEscape(csrf) + "\">";
}

// A form and not a link, since these actions change something and their routes answer to POST. The
// action, label and extra fields go into the page unescaped, so pass fixed text or ready HTML.
std::string PostButton(const std::string& action, const std::string& label, const std::string& csrf,
                       const std::string& fields = {}) {
    return "<form method=\"post\" action=\"" + action + "\" class=\"inline\">" + CsrfField(csrf) + fields +
           "<button type=\"submit\">" + label + "</button></form>";
}

// Joins the marks that are set, in a fixed order: check log and accepted late without disqualified
// give "check log, accepted late". No mark gives an empty text, and so an empty table cell.
std::string MarkWords(const EntryMarks& m) {
    std::string words;
    auto add = [&](bool on, const char* word) {
        if (on) words += (words.empty() ? "" : ", ") + std::string(word);
    };
    add(m.checkLog, "check log");
    add(m.disqualified, "disqualified");
    add(m.acceptedLate, "accepted late");
    return words;
}

// The replaced flag matters just for an accepted log. An accepted, late log that was not replaced
// and whose receipt has not gone out reads "counts, late, receipt unsent"; a rejected one reads
// "rejected" whatever its replaced flag says.
std::string StatusWords(const Submission& s) {
    std::string w = s.status == SubmissionStatus::Accepted ? (s.replaced ? "replaced" : "counts") : "rejected";
    if (s.late) w += ", late";
    if (s.mail == "unsent") w += ", receipt unsent";
    return w;
}

// Rows keep the order of the vector. Marks belong to a call and not to a single log, so every log
// of a call shows the same ones, and a call absent from the map gets an empty cell.
std::string SubmissionRows(const std::vector<Submission>& rows, const std::map<std::string, EntryMarks>& marks) {
    std::string out =
        "<table>\n<thead><tr><th scope=\"col\">Receipt</th><th scope=\"col\">Received (UTC)</th><th "
        "scope=\"col\">Call</th>"
        "<th scope=\"col\">Category</th><th scope=\"col\">Format</th><th scope=\"col\">QSOs</th>"
        "<th scope=\"col\">Claimed</th><th scope=\"col\">Status</th><th scope=\"col\">Marks</th>"
        "<th scope=\"col\">E-mail</th><th scope=\"col\">From</th></tr></thead>\n<tbody>\n";
    for (const Submission& s : rows) {
        auto m = marks.find(s.call);
        out += "<tr><td><a href=\"/organisers/submission?receipt=" + HtmlEscape(s.receipt) + "\">" +
               HtmlEscape(s.receipt) + "</a></td><td>" + HtmlEscape(s.received) + "</td><td>" + HtmlEscape(s.call) +
               "</td><td>" + HtmlEscape(s.category) + "</td><td>" + HtmlEscape(s.format) + "</td><td class=\"n\">" +
               std::to_string(s.qsos) + "</td><td class=\"n\">" + std::to_string(s.claimed) + "</td><td>" +
               StatusWords(s) + "</td><td>" + (m == marks.end() ? "" : MarkWords(m->second)) + "</td><td>" +
               HtmlEscape(s.email) + "</td><td>" + HtmlEscape(s.address) + "</td></tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

// The step counts those finished, so the bar and the words differ by one: with step 2 of 5
// running, the bar shows 2 of 5 and the text says "Step 3 of 5". Outside a run the publisher's
// message takes the place of the step name, with a link to the results when the run is done. The
// idle case returns first, before any step numbers are used.
std::string Progress(const PublishProgress& p) {
    using State = PublishProgress::State;
    if (p.state == State::Idle) return "<p>No check has run since the site started.</p>\n";
    std::string out = "<p><progress id=\"progress\" value=\"" + std::to_string(p.step) + "\" max=\"" +
                      std::to_string(p.steps) + "\">" + std::to_string(p.step) + " of " + std::to_string(p.steps) +
                      "</progress> ";
    if (p.state == State::Running)
        out += "Step " + std::to_string(p.step + 1) + " of " + std::to_string(p.steps) + ": " + HtmlEscape(p.stepName) +
               "...</p>\n";
    else if (p.state == State::Done)
        out += "<span class=\"ok\">" + HtmlEscape(p.message) +
               ".</span> <a href=\"/results/results.html\">The results</a></p>\n";
    else
        out += "<span class=\"error\">" + HtmlEscape(p.message) + "</span></p>\n";
    return out;
}
}  // namespace

std::string LoginPage(const std::string& csrf, const std::string& message) {
    return OrganisersDocument(
        "Organisers", (message.empty() ? "" : "<p class=\"error\">" + HtmlEscape(message) + "</p>\n") +
                          "<form method=\"post\" action=\"/organisers/login\">" + CsrfField(csrf) +
                          "<p><label for=\"password\">Password</label> <input type=\"password\" id=\"password\" "
                          "name=\"password\" autocomplete=\"current-password\" required></p>\n"
                          "<p><button type=\"submit\">Log in</button></p></form>\n");
}

// The caller must have set the replaced flag of each submission, because the status column reads
// it. The list is shown in the order given, which the text on the page calls latest first.
std::string OrganiserPage(const std::vector<Submission>& all, const std::map<std::string, EntryMarks>& marks,
                          const PublishProgress& progress, const std::string& csrf) {
    size_t unsent = 0;
    for (const Submission& s : all) unsent += s.mail == "unsent" ? 1 : 0;
    std::string body = "<p>" + PostButton("/organisers/logout", "Log out", csrf) + "</p>\n";
    body += "<h2>Check and publish</h2>\n" + Progress(progress) + "<p>" +
            PostButton("/organisers/publish", "Check and publish", csrf) +
            " <a href=\"/organisers/logs.zip\">Download the current logs (zip)</a></p>\n";
    // The section and its resend button appear just while some receipt is unsent.
    if (unsent > 0) {
        body += "<h2>Receipts not sent</h2>\n<p>" + std::to_string(unsent) +
                " receipt e-mails could not be sent yet; they are tried again every few minutes. " +
                PostButton("/organisers/resend", "Try again now", csrf) + "</p>\n";
    }
    body += "<h2>Every submission</h2>\n<p>" + std::to_string(all.size()) + " logs sent, latest first.</p>\n" +
            SubmissionRows(all, marks);
    return OrganisersDocument("Organisers", body);
}

std::string SubmissionPage(const Submission& s, const std::vector<Submission>& history, const EntryMarks& marks,
                           const std::string& csrf) {
    // A browser sends a ticked box as name=1 and leaves an unticked one out of the form. The marks
    // route relies on that, and on these names.
    auto box = [](const char* name, const char* label, bool on) {
        return std::string("<label><input type=\"checkbox\" name=\"") + name + "\" value=\"1\"" +
               (on ? " checked" : "") + "> " + label + "</label> ";
    };
    std::string body = "<p><a href=\"/organisers\">All submissions</a></p>\n<h2>The check of " + HtmlEscape(s.receipt) +
                       " (" + StatusWords(s) + ")</h2>\n";
    // An empty report stands for a log with nothing to remark on, so it gets a sentence instead of
    // an empty box.
    body += s.report.empty() ? "<p>Nothing to note: every line was read.</p>\n"
                             : "<pre class=\"report\">" + HtmlEscape(s.report) + "</pre>\n";
    if (!s.mailError.empty()) body += "<p class=\"error\">Receipt e-mail: " + HtmlEscape(s.mailError) + "</p>\n";
    // Marks and history are kept by call, so a submission without one gets neither the form nor
    // the table.
    if (!s.call.empty()) {
        body += "<h2>Marks for " + HtmlEscape(s.call) + "</h2>\n<form method=\"post\" action=\"/organisers/marks\">" +
                CsrfField(csrf) + "<input type=\"hidden\" name=\"call\" value=\"" + HtmlEscape(s.call) + "\">" +
                box("checklog", "check log", marks.checkLog) + box("disqualified", "disqualified", marks.disqualified) +
                box("accepted_late", "accepted late", marks.acceptedLate) +
                "<button type=\"submit\">Save the marks</button></form>\n";
        // The history is all of one call, so a map with that single entry is enough for the rows
        // to show its marks.
        body += "<h2>Every log of " + HtmlEscape(s.call) + "</h2>\n" + SubmissionRows(history, {{s.call, marks}});
    }
    return OrganisersDocument("Submission " + s.receipt, body);
}

std::string PublishPage(const PublishProgress& progress, const std::string& csrf) {
    // The refresh tag is sent while the run lasts; the first page loaded after it ends lacks the
    // tag, and the reloading stops by itself.
    std::string head =
        progress.state == PublishProgress::State::Running ? "<meta http-equiv=\"refresh\" content=\"2\">\n" : "";
    std::string body = Progress(progress) + "<p><a href=\"/organisers\">Back to the organisers' page</a></p>\n";
    // No start button during a run, since a second start would not begin another one.
    if (progress.state != PublishProgress::State::Running) {
        body += "<p>" + PostButton("/organisers/publish", "Check and publish again", csrf) + "</p>\n";
    }
    return OrganisersDocument("Check and publish", body, head);
}
