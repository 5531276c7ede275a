// The organisers' pages: login, every submission, one submission with its
// call's history, the check and publish run. Every form carries the
// session's CSRF token.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "robot/publisher.h"
#include "robot/submission.h"

std::string LoginPage(const std::string& csrf, const std::string& message);
std::string OrganiserPage(const std::vector<Submission>& all, const std::map<std::string, EntryMarks>& marks,
                          const PublishProgress& progress, const std::string& csrf);
std::string SubmissionPage(const Submission& s, const std::vector<Submission>& history, const EntryMarks& marks,
                           const std::string& csrf);
// While the run is under way the page asks the browser to load it again
// every two seconds (a meta refresh: no script).
std::string PublishPage(const PublishProgress& progress, const std::string& csrf);
