// Reading a record into an object that held another leaves nothing of the
// other behind: the journal rewrite reads every record into one object.
// The last QSO of a call on each contest band, kept in the call's slot, is
// the one a walk over the whole log finds.
#include <gtest/gtest.h>

#include "log/contest_log.h"
#include "log/contest_rules.h"

namespace {

TEST(ContestLog, ReadIntoLeavesNothingOfTheRecordBefore) {
    CInfo full;
    full.m_call = "OK1ABC";
    full.m_prefix = "OK";
    full.m_continent = "EU";
    full.m_band = "20m";
    full.m_mode = "SSB";
    full.m_rstRcvd = full.m_rstSent = "59";
    full.m_exchRcvd = "APA";
    full.m_exchSent = "001";
    full.m_district = "APA";
    full.m_bad = full.m_dupe = full.m_excluded = 1;
    full.m_freqKhz = 14200;
    full.m_time = 45325.5;
    full.m_ownCall = "OK1XYZ";
    CInfo empty;  // every text empty, no district, no flags
    empty.m_status = 2;

    ContestLog log;
    log.Append(full);
    log.Append(empty);
    CInfo read;
    log.ReadInto(0, read);
    log.ReadInto(1, read);
    const CInfo fresh = log[1];
    for (const auto& [got, want] : {std::pair{&read.m_call, &fresh.m_call},
                                    {&read.m_prefix, &fresh.m_prefix},
                                    {&read.m_band, &fresh.m_band},
                                    {&read.m_exchRcvd, &fresh.m_exchRcvd},
                                    {&read.m_district, &fresh.m_district},
                                    {&read.m_ownCall, &fresh.m_ownCall}}) {
        EXPECT_EQ(*got, *want);
    }
    EXPECT_TRUE(read.m_district.empty());
    EXPECT_EQ(read.m_bad + read.m_dupe + read.m_excluded + read.m_freqKhz, 0);
    EXPECT_EQ(read.m_status, 2);
}

TEST(ContestLog, LastQsoOnEachContestBandIsTheOneAWalkFinds) {
    struct Qso {
        const char* call;
        const char* band;
        const char* mode;
        const char* exch;
        double time;
        int32_t status;
    };
    const Qso qsos[] = {
        {"OK1XYZ", "20m", "SSB", "APA", 45358.50, COleDateTime::valid},
        {"OK1XYZ", "40m", "SSB", "BBE", 45358.55, COleDateTime::valid},
        {"OK1XYZ", "80M", "SSB", "CBU", 45358.60, COleDateTime::valid},  // no contest band
        {"OK1XY", "15m", "SSB", "ECH", 45358.61, COleDateTime::valid},   // another call
        {"OK1XYZ", "20m", "CW", "DDO", 45358.70, COleDateTime::valid},
        {"OK1XYZ", "10m", "SSB", "001", 45358.999999, COleDateTime::valid},  // rounds to the next midnight
        {"OK1XYZ", "160m", "SSB", "002", 0.0, COleDateTime::invalid},
        {"OK1XYZ", "15m", "SSB", "003", 0.0, COleDateTime::null},
        {"OK1XYZ", "40m", "SSB", "004", 1e300, COleDateTime::valid},  // outside the years a date has
        {"OK1XYZ", "20m", "SSB", "005", 45358.80, COleDateTime::valid},
    };
    ContestLog log;
    for (const Qso& q : qsos) {
        CInfo r;
        r.m_call = q.call;
        r.m_band = q.band;
        r.m_mode = q.mode;
        r.m_exchRcvd = q.exch;
        r.m_time = q.time;
        r.m_status = q.status;
        log.Append(r);
    }
    auto expectAsAWalk = [&](const char* when) {
        SCOPED_TRACE(when);
        const CallIndex::LastOnRows got = log.LastOnContestBands("OK1XYZ");
        for (int row = 0; row < kBandCount; ++row) {
            SCOPED_TRACE(kContestBands[row]);
            size_t last = log.size();
            for (size_t i = 0; i < log.size(); ++i) {
                const CInfo r = log[i];
                if (r.m_call == "OK1XYZ" && ContestBandIndex(r.m_band) == row) last = i;
            }
            const CallIndex::LastOnRow& g = got[static_cast<size_t>(row)];
            ASSERT_EQ(g.found, last < log.size());
            if (!g.found) continue;
            const CInfo want = log[last];
            EXPECT_EQ(log.Texts().Text(g.mode), want.m_mode);
            EXPECT_EQ(log.Texts().Text(g.exchRcvd), want.m_exchRcvd);
            EXPECT_EQ(g.TimeText(), COleDateTime(want.m_time, want.m_status).Format("%H:%M"));
        }
    };
    expectAsAWalk("all logged");
    log.RemoveAt(9);  // the last on 20m: the one before it shows again
    log.RemoveAt(1);  // the first on 40m: the later one stays
    log.RemoveAt(5);  // the only one on 10m
    expectAsAWalk("after removals");
}

}  // namespace
