/*
 * Turns a folder of files into at most one log per call. ReadLogFolder lists the regular files,
 * sorts them by name and has ReadEntrantLog read them in parallel, a worker writing only to the
 * slots of the index it was given. Once the workers are done, a single thread chooses among logs
 * of one call and moves the chosen ones out in name order. Files that give no log end up in the
 * skipped list with the reason ReadEntrantLog or the file reader gave.
 */
#include "crosscheck/log_folder.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>

#include <sys/stat.h>

#include "base/text.h"
#include "crosscheck/cross_check.h"
#include "crosscheck/parallel_for.h"
#include "readers/log_input.h"
#include "readers/log_reader.h"

namespace {

bool LooksLikeCall(const std::string& s) {
    bool letter = false, digit = false;
    for (char c : s) {
        // The <cctype> functions are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '/') return false;
        letter |= std::isalpha(u) != 0;
        digit |= std::isdigit(u) != 0;
    }
    // A test of shape alone: CONTEST fails for want of a digit, 2024 for want of a letter.
    return letter && digit && s.size() >= 3 && s.size() <= 16;
}

}  // namespace

std::string CallFromFileName(const std::string& file) {
    std::string stem = std::filesystem::path(file).filename().string();
    // The name is cut at its first dot, not its last, so "ok1abc.v2.adi" still gives OK1ABC.
    size_t dot = stem.find('.');
    if (dot != std::string::npos) stem.erase(dot);
    std::replace(stem.begin(), stem.end(), '_', '/');
    stem = ToUpperAscii(stem);
    return LooksLikeCall(stem) ? stem : std::string();
}

bool ReadEntrantLog(const std::string& file, const std::string& text, EntrantLog& out, std::string& reason) {
    out = EntrantLog();
    out.file = file;
    if (text.find('\0') != std::string::npos) {
        reason = "not a text file";
        return false;
    }
    LogFormat format = DetectLogFormat(text);
    // Only the first 4096 bytes are copied and searched, in upper case so that the marks are found
    // however they are written. What is found here matters only for a log without QSOs.
    std::string head = ToUpperAscii(std::string_view(text).substr(0, std::min<size_t>(text.size(), 4096)));
    bool cabrilloStart = head.find("START-OF-LOG:") != std::string::npos;
    out.log = ReadLog(text);
    if (!out.log.unreadable.empty()) {
        reason = out.log.unreadable;
        return false;
    }
    // A whole contest's QSOs stay in memory: no spare room behind them.
    out.log.qsos.shrink_to_fit();
    // The missing start line alone refuses nothing: a text that gave at least one QSO goes on
    // without it.
    if (format == LogFormat::Cabrillo && !cabrilloStart && out.log.qsos.empty()) {
        reason = "neither a Cabrillo log (no START-OF-LOG:) nor an ADIF file";
        return false;
    }
    // An ADIF file with unreadable records passes this test, so that its problems reach the notes
    // below.
    if (format == LogFormat::Adif && out.log.qsos.empty() && out.log.problems.empty() &&
        head.find("<EOH>") == std::string::npos) {
        reason = "an ADIF file without a header or records";
        return false;
    }
    // The own call is looked for in a fixed order: the header, then the first QSO that has one,
    // then, for ADIF only, the file name. The first that is not empty wins.
    std::string call = ToUpperAscii(TrimWhiteSpace(out.log.HeaderValue("CALLSIGN")));
    if (call.empty()) {
        for (const LoggedQso& q : out.log.qsos) {
            if (!q.ownCall.empty()) {
                call = ToUpperAscii(q.ownCall);
                break;
            }
        }
    }
    if (call.empty() && format == LogFormat::Adif) {
        call = CallFromFileName(file);
        if (!call.empty())
            out.notes.push_back("the log names no STATION_CALLSIGN: the call " + call + " is taken from the file name");
    }
    if (call.empty()) {
        reason = format == LogFormat::Adif ? "the log names no STATION_CALLSIGN and its file name is no call"
                                           : "the log names no CALLSIGN and its QSO lines no own call";
        return false;
    }
    out.call = call;
    for (const LogProblem& p : out.log.problems) {
        out.notes.push_back("line " + std::to_string(p.line) + " left out: " + p.reason);
    }
    for (const LogProblem& p : out.log.incomplete) {
        out.notes.push_back("line " + std::to_string(p.line) + ": " + p.reason);
    }
    // The dupe check depends on the order, and a merged log is not always
    // in time order: as okom-score does, the QSOs are judged sorted by time,
    // those of one time in file order, as the host would have logged them.
    auto earlier = [](const LoggedQso& a, const LoggedQso& b) { return a.time.Days() < b.time.Days(); };
    // The test comes first so that the note is given only to a log whose order really changes.
    if (!std::is_sorted(out.log.qsos.begin(), out.log.qsos.end(), earlier)) {
        std::stable_sort(out.log.qsos.begin(), out.log.qsos.end(), earlier);
        out.notes.push_back(
            "the QSOs are not in time order: they are judged sorted by time, as the host would have logged them");
    }
    if (out.log.qsos.empty()) out.notes.push_back("the log holds no QSO");
    return true;
}

namespace {

// A file whose time cannot be read gets 0, the start of 1970, and so loses to a log of the same
// call with a later time, unless the given order decides. Nanoseconds are kept so that two files
// of one second can still be told apart.
long long ModifiedNs(const std::filesystem::path& file) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return 0;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

std::string UtcText(long long ns) {
    time_t seconds = static_cast<time_t>(ns / 1000000000LL);
    struct tm t {};
    gmtime_r(&seconds, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

}  // namespace

bool ReadLogFolder(const std::string& folder, unsigned threads, LogFolder& out, std::string& error,
                   const std::vector<std::string>& order) {
    out = LogFolder();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    if (ec) {
        error = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    // The step takes ec so that it does not throw. ec is looked at again after the loop, because a
    // failed step may also end the loop by itself.
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        // A separate error code: a file whose type cannot be read is listed as skipped, and must
        // not look like a failure to list the folder.
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            files.push_back(it->path());
        else if (!it->is_directory(typeError))
            out.skipped.push_back({it->path().filename().string(), "not a regular file"});
    }
    if (ec) {
        error = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    // A directory is listed in no set order. From here on an index stands for a place in name
    // order, which the choice between equal times and the order of the entrants both rely on.
    std::sort(files.begin(), files.end());
    std::vector<EntrantLog> read(files.size());
    std::vector<std::string> reasons(files.size());
    // Of char, not bool: a vector of bool packs its flags into shared bytes, and workers setting
    // neighbouring flags would race.
    std::vector<char> ok(files.size(), 0);
    ParallelFor(files.size(), threads, [&](size_t i) {
        std::string text, reason;
        std::string name = files[i].filename().string();
        // A log too big for the memory left is listed; the others are checked.
        try {
            if (ReadLogFile(files[i].string(), kMaxLogBytes, text, reason) &&
                ReadEntrantLog(name, text, read[i], reason)) {
                // Set after ReadEntrantLog, which begins by resetting the whole entry.
                read[i].receivedNs = ModifiedNs(files[i]);
                ok[i] = 1;
            } else
                reasons[i] = reason;
        } catch (const std::bad_alloc&) {
            // Drops whatever was read before the memory ran out. Catching it here, inside the
            // body, keeps ParallelFor from stopping the remaining files.
            read[i] = EntrantLog();
            reasons[i] = "not enough memory to read it";
        }
    });
    // One log per call: the one received later.
    std::map<std::string, size_t> orderOf;
    // Places start at 1, as 0 stands for a file the order does not name. A name given twice keeps
    // its last place.
    for (size_t k = 0; k < order.size(); ++k) orderOf[order[k]] = k + 1;
    auto place = [&](size_t i) {
        auto it = orderOf.find(read[i].file);
        return it == orderOf.end() ? 0 : it->second;
    };
    std::map<std::string, size_t> byCall;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!ok[i]) {
            out.skipped.push_back({files[i].filename().string(), reasons[i]});
            continue;
        }
        // The slot holds the best log of the call so far, and each further one is compared with it
        // alone. Logs a, b and c modified at 5, 9 and 7 give two rows: b used and a dropped, then
        // b used and c dropped.
        auto [slot, fresh] = byCall.try_emplace(read[i].call, i);
        if (fresh) continue;
        size_t other = slot->second;  // files are in name order: `other` sorts first
        std::string why;
        bool takeNew;
        if (place(i) != place(other)) {
            takeNew = place(i) > place(other);
            why = "later in the --order file";
        } else if (read[i].receivedNs != read[other].receivedNs) {
            takeNew = read[i].receivedNs > read[other].receivedNs;
            size_t later = takeNew ? i : other, earlier = takeNew ? other : i;
            why = "received later (modified " + UtcText(read[later].receivedNs) + " UTC, the other " +
                  UtcText(read[earlier].receivedNs) + " UTC)";
        } else {
            takeNew = true;
            why = "modified at the same time: the name that sorts last";
        }
        size_t used = takeNew ? i : other, dropped = takeNew ? other : i;
        out.duplicates.push_back({read[i].call, read[used].file, read[dropped].file, why});
        slot->second = used;
    }
    std::vector<size_t> keep;
    for (const auto& [call, index] : byCall) keep.push_back(index);
    // The map runs in order of call; sorting the indexes brings back the order of file names.
    std::sort(keep.begin(), keep.end());
    for (size_t i : keep) {
        // File names are unique within a folder, so the name is enough to find the rows this log
        // won.
        for (const DuplicateLog& d : out.duplicates) {
            if (d.used == read[i].file) {
                read[i].notes.push_back("another log of " + d.call + " (" + d.dropped +
                                        ") was not used: this one was " + d.why);
            }
        }
        // Moved only now, as the notes above still need the entry's file name.
        out.entrants.push_back(std::move(read[i]));
    }
    return true;
}
