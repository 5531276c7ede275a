// Arbitrary bytes as a host script, run by the test host's own interpreter
// against the core through the export layer. Any crash, overflow or
// undefined behaviour the sanitizers see is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/linked_exports.h"
#include "plugin/exports.h"

namespace {

// The plug-in writes its journal and Cabrillo files into the working
// folder: give the fuzzer a folder of its own, removed when the fuzzer ends
// normally (a crash keeps it, beside the finding).
char scratchFolder[] = "/tmp/stats-fuzz-XXXXXX";

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

void EnterScratchFolder() {
    if (mkdtemp(scratchFolder) == nullptr || chdir(scratchFolder) != 0) std::abort();
    std::atexit(RemoveScratchFolder);
}

// Every run starts from an empty log, so runs stay independent and the log
// cannot grow without bound across millions of inputs.
void StartFreshSession() {
    COleDateTime start(46000.5, COleDateTime::valid), end(46001.5, COleDateTime::valid);
    ResetStats0("", 0, "OK1FUZ", &start, &end, "", "", "", "", "", "", "", "", "", "OK", 0, 0, 0, 0, 0, "", "EU", "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFreshSession();
    LinkedScriptHost linked;
    linked.Run("fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
