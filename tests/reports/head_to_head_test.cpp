// Two logs side by side: what only one has, band by band, and when.
#include <gtest/gtest.h>

#include "reports/head_to_head.h"
#include "reports/rate_series.h"
#include "tests/reports/report_qsos.h"

namespace {

// No scoring runs in this test, so the caller sets newDxcc and newDistrict by hand on the QSO that
// first brings the country or district on its band.
ScoredQso Worked(const char* band, int minute, const char* call, const char* prefix, const char* district = "",
                 bool newDxcc = false, bool newDistrict = false) {
    ScoredQso q = TestQso(band, minute);
    q.call = call;
    q.prefix = prefix;
    q.district = district;
    q.newDxcc = newDxcc;
    q.newDistrict = newDistrict;
    return q;
}

// Cuts the eleven characters of date and blank from the label, so 2024-12-14 12:30 is listed as
// 12:30.
std::string Listed(const std::vector<WorkedOnlyBy>& list) {
    std::string out;
    for (const WorkedOnlyBy& w : list) {
        out += (out.empty() ? "" : ", ") + w.band + " " + w.what + " " + MinuteLabel(w.seconds).substr(11);
    }
    return out;
}

TEST(HeadToHead, WhatOnlyOneWorkedBandByBandWithItsTime) {
    ScoredLog mine, theirs;
    // DL1ABC is on two bands here but only on 40m in the other log, so it must be listed for 20m
    // alone: the comparison goes by band and call.
    mine.qsos = {Worked("20m", 0, "DL1ABC", "DL", "", true), Worked("20m", 5, "OM3RAK", "OM", "BPZ", true, true),
                 Worked("40m", 70, "DL1ABC", "DL", "", true),
                 // A dupe is no QSO of the page: it does not make the call worked.
                 [] {
                     auto q = Worked("40m", 71, "OK1XYZ", "OK", "APA");
                     q.defects = {QsoDefect::Dupe};
                     return q;
                 }()};
    // OM3RAK is on 20m in both logs, at 12:05 and 12:02, and so appears in neither list; a
    // different time makes no difference.
    theirs.qsos = {Worked("20m", 2, "OM3RAK", "OM", "BPZ", true, true), Worked("20m", 3, "K1ABC", "K", "", true),
                   Worked("40m", 30, "OK1XYZ", "OK", "APA", true, true), Worked("40m", 75, "DL1ABC", "DL", "", true)};
    // The summaries are filled by hand and must agree with the QSOs above: 40m has one QSO of
    // mine, as the dupe does not count. 40m stands first, and the expected lists follow that order
    // although both logs begin on 20m.
    mine.summary.rows = {{"40m", 1, 3, 1, 0, 1, 0}, {"20m", 2, 6, 2, 1, 0, 0}};
    theirs.summary.rows = {{"40m", 2, 6, 2, 1, 0, 0}, {"20m", 2, 6, 2, 1, 0, 0}};
    const HeadToHead h = CompareLogs(mine, theirs);

    struct Case {
        const char* what;
        const std::vector<WorkedOnlyBy>& list;
        const char* listed;
    } cases[] = {
        {"calls only mine", h.onlyMine.calls, "20m DL1ABC 12:00"},
        {"DXCC only mine", h.onlyMine.dxcc, "20m DL 12:00"},
        {"districts only mine", h.onlyMine.districts, ""},
        {"calls only theirs", h.onlyTheirs.calls, "40m OK1XYZ 12:30, 20m K1ABC 12:03"},
        {"DXCC only theirs", h.onlyTheirs.dxcc, "40m OK 12:30, 20m K 12:03"},
        {"districts only theirs", h.onlyTheirs.districts, "40m APA 12:30"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.listed, Listed(c.list)) << c.what;

    ASSERT_EQ(2u, h.bands.size());
    EXPECT_EQ("40m", h.bands[0].band);
    EXPECT_EQ(1, h.bands[0].mine.qsos);
    EXPECT_EQ(2, h.bands[0].theirs.qsos);

    // Mine has 12:00 and 12:05, theirs 12:02, 12:03 and 12:30. In the next hour each has one,
    // since my dupe at 13:11 is not counted.
    ASSERT_EQ(2u, h.hours.size());  // 12:00 and 13:00
    EXPECT_EQ(2, h.hours[0].mine);
    EXPECT_EQ(3, h.hours[0].theirs);
    EXPECT_EQ(1, h.hours[1].mine);
    EXPECT_EQ(1, h.hours[1].theirs);
}

}  // namespace
