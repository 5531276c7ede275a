// Arbitrary bytes as a contester's log, read as okom-score and okom-check
// read it (Cabrillo or ADIF by its content). Any crash, overflow or
// undefined behaviour the sanitizers see is a finding; so is a QSO the
// reader keeps past the limit it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "readers/log_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A small limit, so the fuzzer also reaches the refusal of a log too long.
    const LogFile log = ReadLog(text, 64);
    if (log.qsos.size() > 64) std::abort();
    for (const LoggedQso& q : log.qsos) {
        if (q.line < 1) std::abort();
    }
    return 0;
}
