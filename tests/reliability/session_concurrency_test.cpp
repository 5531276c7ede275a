// The live windows read the log and the per-band lists on their own thread
// while the host thread adds, removes and scores. Everything shared goes
// through the session lock; run under ThreadSanitizer this proves it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "plugin/native/native_platform.h"
#include "plugin/session.h"
#include "tests/plugin/temp_working_folder.h"

namespace {

QsoInput Qso(int i) {
    static const char* const bands[] = {"160m", "80m", "40m", "20m", "15m", "10m"};
    QsoInput q;
    q.ownCall = "DL1ABC";
    q.call = "OK" + std::to_string(i % 50) + "AB";
    q.band = bands[i % 6];
    q.mode = "SSB";
    q.prefix = i % 3 ? "OK" : "DL";
    q.continent = "EU";
    q.exchRcvd = i % 3 ? "APA" : "001";
    q.exchSent = std::to_string(i + 1);
    q.time = COleDateTime(46000.5 + i / 1440.0, 0);
    return q;
}

TEST(SessionConcurrency, UiThreadReadsWhileHostThreadChangesTheLog) {
    // A folder of its own: runs of other builds may share the machine.
    TempWorkingFolder folder;

    NativePlatform platform;
    Session session(platform.platform);
    ResetInput start;
    start.ownCall = "DL1ABC";
    start.ownPrefix = "DL";
    start.ownContinent = "EU";
    start.start = COleDateTime(46000.5, 0);
    start.end = COleDateTime(46001.5, 0);
    session.Reset(start);

    std::atomic<bool> done{false};
    std::atomic<long> reads{0};
    // What a refresh does with the session: the previous-QSO table from the
    // log, the worked lists of one band.
    std::thread ui([&] {
        while (!done.load()) {
            std::lock_guard<std::mutex> guard(session.Lock());
            SessionState& s = session.State();
            for (const CallIndex::LastOnRow& r : s.QsoLog.LastOnContestBands("OK7AB")) {
                if (!r.found) continue;
                s.PrevQsoTable[3][1] = s.QsoLog.Texts().Text(r.mode);
                s.PrevQsoTable[3][2] = r.TimeText();
                s.PrevQsoTable[3][3] = s.QsoLog.Texts().Text(r.exchRcvd);
            }
            size_t marks = s.WorkedDistrictSets[3].count();
            for (const std::string& d : s.WorkedDistrictsByBand[3]) marks += d == "APA";
            reads += static_cast<long>(marks + s.WorkedDxccByBand[3].size() + 1);
        }
        // Let the host thread in between refreshes, as the message loop does.
        std::this_thread::yield();
    });

    char buffer[10];
    for (int i = 0; i < 1500; ++i) {
        session.AddQso(Qso(i));
        if (i % 7 == 0) session.RemoveQso(Qso(i / 2));
        session.CheckCall({"OK7AB", "SSB", "OK", "20m", "20m"}, buffer);
        if (i % 25 == 0) session.GetResult(nullptr);
    }
    done = true;
    ui.join();
    EXPECT_GT(reads.load(), 0);
}

}  // namespace
