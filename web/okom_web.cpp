// What the page asks the module for besides okom-score's own main, which
// the worker runs with the options the page's form gives (web/worker.js).
#include <emscripten/bind.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/score/command_line.h"
#include "readers/cty_database.h"
#include "replay/header_values.h"

namespace {

// The country file's own version date (YYYYMMDD), "" when it has none or
// cannot be read: the page names the file it scores with by it.
std::string CountryFileDate(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    CtyDatabase cty;
    std::string error;
    if (!file || !cty.Load(file, error)) return std::string();
    return cty.VersionDate();
}

// The Cabrillo header values okom-score takes as options, by tag, one a line.
std::string HeaderTags() {
    std::string tags;
    for (const HeaderField& f : HeaderFields()) tags += std::string(f.tag) + "\n";
    return tags;
}

// main returns without exit(): what okom-score left in stdio's buffers is
// written out before the worker collects it.
void FlushOutput() { std::fflush(nullptr); }

// Emscripten starts the process with a file mode mask of 0777: every file
// okom-score made would have no permissions and could not be opened to be
// written. The worker sets a shell's usual mask once, before any run.
void SetShellFileMask() { ::umask(022); }

}  // namespace

EMSCRIPTEN_BINDINGS(okom_web) {
    emscripten::function("countryFileDate", &CountryFileDate);
    emscripten::function("headerTags", &HeaderTags);
    emscripten::function("flushOutput", &FlushOutput);
    emscripten::function("setShellFileMask", &SetShellFileMask);
    emscripten::function("versionText", &VersionText);
}
