// The site's pages. Every text that came from a sender or a log is escaped
// here; no page holds an inline script or style, so the site's
// Content-Security-Policy can forbid them.
#pragma once

#include <string>
#include <vector>

#include "robot/log_check.h"
#include "robot/submission.h"

// The upload form: a file or pasted text, the e-mail address, and the
// category for an ADIF log. withBrowserCheck links the browser page, which
// scores the log in the browser before it is sent.
std::string UploadPage(bool withBrowserCheck);

// The receipt of an accepted log, with what the check noted.
std::string ReceiptPage(const Submission& s, const LogCheck& check);
// A log that cannot be scored: its errors, and that it was kept.
std::string RejectedPage(const Submission& s, const LogCheck& check);

// The public list, sorted by a column ("call", "category", "qsos",
// "claimed", "received"; latest first otherwise) and narrowed to the calls
// holding the search text.
std::string LogsReceivedPage(std::vector<Submission> logs, const std::string& sort, const std::string& search);

// A page of the organisers' part, in the site's frame.
std::string OrganisersDocument(const std::string& title, const std::string& body, const std::string& head = {});

// A short page saying what went wrong, for an answer other than 200.
std::string MessagePage(const std::string& title, const std::string& message);

// The site's style sheet, served as /site.css.
const std::string& SiteStyleSheet();

// The upload form's script, served as /upload.js when the browser page is:
// the link to it hands over the log file chosen on the form.
const std::string& UploadFormScript();

// The check's lines as the page shows them: the first few hundred, then
// how many more (a log of thousands of bad lines stays a readable page).
std::vector<std::string> ShownLines(const std::vector<std::string>& lines);
