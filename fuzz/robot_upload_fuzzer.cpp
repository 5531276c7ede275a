// Arbitrary bytes in every field of okom-robot's upload form, handled as
// the site handles a POST /upload: checked, scored, stored, answered. The
// input is the fields NUL-separated: the file, the pasted text, the e-mail
// address, the operator, band and power chosen. A crash, a sanitizer's
// finding, an answer code the site does not give or a page with markup
// from the input is a finding. The store is in /dev/shm: no disk is worn.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "robot/upload.h"
#include "tests/readers/cty_fixture.h"

namespace {
struct Site {
    Site() : folder(MakeFolder()), checker(Cty(), ContestPeriod{}), files(folder + "/logs"), mailer(database, "", "") {
        std::string error;
        if (!files.Open(error) || !database.Open(folder + "/robot.db", error)) std::abort();
    }
    ~Site() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static std::string MakeFolder() {
        std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string name = base + "/okom-robot-fuzz." + std::to_string(::getpid());
        std::filesystem::create_directories(name);
        return name;
    }
    static const CtyDatabase& Cty() {
        static CtyDatabase cty;
        static bool loaded = [] {
            std::istringstream in(kSmallCty);
            std::string error;
            return cty.Load(in, error);
        }();
        if (!loaded) std::abort();
        return cty;
    }

    std::string folder;
    LogChecker checker;
    LogFiles files;
    SiteDatabase database;
    ReceiptMailer mailer;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Site site;
    std::vector<std::string> fields(6);
    size_t field = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && field + 1 < fields.size())
            ++field;
        else
            fields[field] += static_cast<char>(data[i]);
    }
    UploadForm form{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    UploadPlace place{site.checker, site.files, site.database, site.mailer, true, 1734264000};
    Answer answer = HandleUpload(place, form, 1734264000 + static_cast<long long>(size), "192.0.2.1");
    switch (answer.status) {
    case 200:
        if (answer.page.find("id=\"receipt\"") == std::string::npos) std::abort();
        break;
    case 400:
    case 413:
    case 422:
    case 507: break;
    default: std::abort();
    }
    // The pages hold no script and no markup of the input's.
    if (answer.page.find("<script") != std::string::npos || answer.page.find("<x-") != std::string::npos) std::abort();
    return 0;
}
