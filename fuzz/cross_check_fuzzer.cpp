// Arbitrary bytes as two small logs (split at the first NUL byte), read and
// cross-checked against each other as okom-check does. Any crash, overflow
// or undefined behaviour the sanitizers see is a finding; so is a log whose
// judgement does not give every QSO its verdict, or a verdict that names a
// QSO the other log does not have.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "crosscheck/cross_check.h"
#include "readers/log_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    const std::string_view first = bytes.substr(0, split);
    const std::string_view second = split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);
    const LogFile logs[2] = {ReadLog(first, 200), ReadLog(second, 200)};
    std::vector<EntrantQsos> entrants;
    for (const LogFile& log : logs) {
        const std::string call = log.HeaderValue("CALLSIGN");
        entrants.push_back({call.empty() ? std::string(entrants.empty() ? "OK1AA" : "DL1ABC") : call, &log.qsos});
    }
    CrossCheckOptions options;
    options.minutes = 1 + static_cast<int>(size % 7);
    options.findClockOffsets = size % 2 == 0;
    const std::vector<LogJudgement> judged = CrossCheck(entrants, options);
    if (judged.size() != 2) std::abort();
    for (size_t i = 0; i < 2; ++i) {
        if (judged[i].qsos.size() != logs[i].qsos.size()) std::abort();
        for (const QsoJudgement& j : judged[i].qsos) {
            if (j.otherLog < 0) continue;
            if (j.otherLog > 1 || j.otherQso < 0 ||
                static_cast<size_t>(j.otherQso) >= logs[static_cast<size_t>(j.otherLog)].qsos.size()) {
                std::abort();
            }
        }
    }
    return 0;
}
