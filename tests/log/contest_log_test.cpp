// Reading a record into an object that held another leaves nothing of the
// other behind: the journal rewrite reads every record into one object.
#include <gtest/gtest.h>

#include "log/contest_log.h"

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
    for (const auto& [got, want] : {std::pair{&read.m_call, &fresh.m_call}, {&read.m_prefix, &fresh.m_prefix},
                                    {&read.m_band, &fresh.m_band}, {&read.m_exchRcvd, &fresh.m_exchRcvd},
                                    {&read.m_district, &fresh.m_district}, {&read.m_ownCall, &fresh.m_ownCall}}) {
        EXPECT_EQ(*got, *want);
    }
    EXPECT_TRUE(read.m_district.empty());
    EXPECT_EQ(read.m_bad + read.m_dupe + read.m_excluded + read.m_freqKhz, 0);
    EXPECT_EQ(read.m_status, 2);
}

}  // namespace
