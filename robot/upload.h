// What happens to a log that is sent, apart from HTTP: checked, stored
// (its file, then its row) and answered with a page. The site's handler
// and the fuzzer both come through here.
#pragma once

#include <string>

#include "robot/log_check.h"
#include "robot/log_files.h"
#include "robot/receipt_mail.h"
#include "robot/site_database.h"

// The upload form's fields as sent; any bytes at all.
struct UploadForm {
    std::string file;  // the file's content, empty when none was chosen
    std::string text;  // the pasted log
    std::string email;
    std::string operators, band, power;  // the category of an ADIF log
};

struct Answer {
    int status = 200;
    std::string page;  // an HTML page
};

// 5 MB: a log of the largest station in ADIF is a few megabytes.
constexpr size_t kMaxLogUpload = size_t{5} << 20;

// Whether the address is a plain one a receipt can be sent to: printable
// ASCII, one @ between a local part and a dotted domain, no blank, no
// line break (nothing that could become a header line of the mail).
bool PlainEmailAddress(const std::string& address);

struct UploadPlace {
    const LogChecker& checker;
    LogFiles& files;
    SiteDatabase& database;
    ReceiptMailer& mailer;
    bool deadlineGiven = false;
    long long deadline = 0;
};

// received: seconds since 1970 UTC; address: the sender's.
Answer HandleUpload(UploadPlace& place, const UploadForm& form, long long received, const std::string& address);
