/*
 * Takes a sent log from form fields to an answer page. The form is tested first, cheapest tests
 * before the log check, and a form that fails leaves nothing stored. A log that gets as far as the
 * check is stored whether or not it can be scored; the check decides the status kept in its row,
 * the answer code and whether a receipt is mailed. File and row share one failure path, so a
 * receipt page is given only after both are stored.
 */
#include "robot/upload.h"

#include <cerrno>
#include <cstdio>

#include "robot/pages.h"
#include "robot/sha256.h"
#include "robot/site_options.h"

bool PlainEmailAddress(const std::string& a) {
    if (a.empty() || a.size() > 254) return false;
    size_t at = a.find('@');
    if (at == 0 || at == std::string::npos || a.find('@', at + 1) != std::string::npos) return false;
    size_t dot = a.find('.', at + 2);
    if (dot == std::string::npos || dot + 1 >= a.size()) return false;
    // As unsigned char, bytes from 0x80 up compare as large values and fail the 0x7f test; a
    // signed char would make them negative. The test against the blank also catches CR, LF and
    // NUL.
    for (unsigned char c : a) {
        if (c <= ' ' || c >= 0x7f || c == '<' || c == '>' || c == '"' || c == ',' || c == ';' || c == '\\')
            return false;
    }
    return true;
}

namespace {
// Every line gets its own line end, so two joined lists can be set one after the other without
// running together.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

Answer Refused(int status, const std::string& title, const std::string& message) {
    return Answer{status, MessagePage(title, message)};
}
}  // namespace

Answer HandleUpload(UploadPlace& place, const UploadForm& form, long long received, const std::string& address) {
    // A chosen file wins over pasted text, which is then ignored. Both are strings of the form, so
    // this binds a reference and copies nothing.
    const std::string& bytes = form.file.empty() ? form.text : form.file;
    if (bytes.empty()) return Refused(400, "No log", "Choose a log file or paste the log, then send it.");
    if (bytes.size() > kMaxLogUpload) {
        return Refused(413, "Log too large",
                       "The log is larger than 5 MB: no contest log is. Send the log file itself.");
    }
    if (!PlainEmailAddress(form.email)) {
        return Refused(400, "No e-mail address",
                       "Give an e-mail address (name@example.org) for the receipt: one address, no blanks.");
    }
    LogCheck check = place.checker.Check(bytes, EntryCategory{form.operators, form.band, form.power});

    Submission s;
    s.receipt = RandomToken(12);
    s.received = FormatUtcTime(received);
    s.call = check.call;
    s.category = check.Scorable() ? check.category.Name() : "";
    s.format = check.format;
    s.email = form.email;
    s.sha256 = Sha256Hex(bytes);
    s.bytes = static_cast<int64_t>(bytes.size());
    s.qsos = static_cast<int64_t>(check.qsos);
    s.claimed = check.claimed;
    s.status = check.Scorable() ? SubmissionStatus::Accepted : SubmissionStatus::Rejected;
    // A log received in the very second of the deadline is still on time. Lateness is only
    // recorded here and does not refuse the log.
    s.late = place.deadlineGiven && received > place.deadline;
    s.report = Joined(check.errors) + Joined(check.notes);
    s.address = address;
    s.mail = place.mailer.Enabled() && check.Scorable() ? "unsent" : "none";

    // The file first, synced; the row only then: a row always has its file.
    int errnum = 0;
    std::string error;
    StoreFault fault;
    bool stored = place.files.Put(s.sha256, bytes, errnum, error);
    if (stored) {
        stored = place.database.Add(s, fault);
    } else {
        // Brings a file error into the same form as a database fault, so the code below can tell a
        // full disk or quota (507) from other failures (500) whichever step failed.
        fault.diskFull = errnum == ENOSPC || errnum == EDQUOT;
        fault.message = error;
    }
    if (!stored) {
        std::fprintf(stderr, "okom-robot: a log from %s was not stored: %s\n", address.c_str(), fault.message.c_str());
        if (fault.diskFull) {
            return Refused(507, "Log not stored",
                           "The site's disk is full: your log was not stored and no receipt is given. Please send it "
                           "again later; the organisers are told.");
        }
        return Refused(500, "Log not stored",
                       "The site could not store your log: no receipt is given. Please send it again later.");
    }
    // The log is stored by now, but a rejected one leaves here, before the mail is sent.
    if (!check.Scorable()) return Answer{422, RejectedPage(s, check)};
    place.mailer.Send(s.receipt);  // in the background: the receipt page does not wait
    return Answer{200, ReceiptPage(s, check)};
}
