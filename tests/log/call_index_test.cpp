// The call index against a plain list of records: the same answers after
// any mix of additions and removals, with rejected records among them, for
// calls longer than the text kept in a slot, for band numbers beyond the 31
// the slot's band bits name, for more modes and exchanges than a slot packs,
// for times that are no valid date, and across the table's growth.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "log/call_index.h"

namespace {

struct ModelRecord {
    std::string call;
    CallIndex::Record record;
};

// A rejected record gives its exchange but does not make the call worked.
CallIndex::OnBand ModelAsk(const std::vector<ModelRecord>& model, const std::string& call, int32_t band) {
    CallIndex::OnBand answer;
    for (const ModelRecord& m : model) {
        if (m.call != call) continue;
        answer.known = true;
        answer.lastExchRcvd = m.record.exchRcvd;
        answer.onBand = answer.onBand || (band >= 0 && m.record.band == band && !m.record.rejected);
    }
    return answer;
}

CallIndex::LastOnRows ModelLastOnRows(const std::vector<ModelRecord>& model, const std::string& call) {
    CallIndex::LastOnRows rows;
    for (const ModelRecord& m : model) {
        if (m.call != call || m.record.row < 0) continue;
        CallIndex::LastOnRow& last = rows[static_cast<size_t>(m.record.row)];
        last.found = true;
        last.mode = m.record.mode;
        last.exchRcvd = m.record.exchRcvd;
        last.minuteOfDay = m.record.minuteOfDay;
    }
    return rows;
}

TEST(CallIndex, AnswersAsAPlainListAfterAdditionsAndRemovals) {
    // Long calls share the characters a slot keeps, so only the whole text
    // tells them apart; the generated ones make the table grow.
    std::vector<std::string> calls = {"",
                                      "OK1ABC",
                                      "OK1ABC/P",
                                      "OK/DL1ABC/P",
                                      "OK/DL1ABC/PM",
                                      "ABCDEFGHIJKLMNOP",
                                      "ABCDEFGHIJKLMNOQ",
                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    for (int i = 0; i < 3000; ++i) calls.push_back("G" + std::to_string(i) + "X");

    std::mt19937 random(7);
    CallIndex index;
    std::vector<ModelRecord> model;
    uint32_t nextId = 0;
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    for (int step = 0; step < 20000; ++step) {
        if (!model.empty() && pick(4) == 0) {
            const size_t at = pick(model.size());
            index.Remove(index.Find(model[at].call), model[at].record.id);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            // Calls early in the list come up often, so they collect records.
            const std::string& call = calls[pick(2) ? pick(9) : pick(calls.size())];
            // Bands 0 to 5 stand for the contest bands; modes come from 40.
            const int32_t band = static_cast<int32_t>(pick(40));
            const int16_t minute = pick(10) == 0 ? -1 : static_cast<int16_t>(pick(24 * 60));
            // Exchanges are numbered around the 16 bits a slot packs.
            const int32_t exch = static_cast<int32_t>(pick(8) ? pick(50) : 65530 + pick(10));
            CallIndex::Record r{nextId++,
                                band,
                                static_cast<int32_t>(pick(40)),
                                exch,
                                45000.0 + step,
                                minute < 0 ? 1 : 0,
                                static_cast<int8_t>(band < kBandCount ? band : -1),
                                pick(3) == 0,
                                minute};
            const int32_t number = index.Append(call, r);
            ASSERT_EQ(index.Text(number), call);
            model.push_back({call, r});
        }
        if (step % 97 != 0) continue;
        // The early calls, and some of all: while the table grows they sit
        // in the old table, the new one, or are on their way.
        std::vector<std::string> checked(calls.begin(), calls.begin() + 9);
        for (int k = 0; k < 8; ++k) checked.push_back(calls[pick(calls.size())]);
        for (const std::string& call : checked) {
            for (int32_t band : {-1, 0, 5, 30, 31, 32, 39}) {
                SCOPED_TRACE(testing::Message() << "step " << step << " call '" << call << "' band " << band);
                const CallIndex::OnBand want = ModelAsk(model, call, band);
                const CallIndex::OnBand got = index.Ask(call, band);
                ASSERT_EQ(got.known, want.known);
                ASSERT_EQ(got.onBand, want.onBand);
                if (want.known) {
                    ASSERT_EQ(got.lastExchRcvd, want.lastExchRcvd);
                }
            }
            const CallIndex::LastOnRows wantRows = ModelLastOnRows(model, call);
            const CallIndex::LastOnRows gotRows = index.LastOnContestBands(call);
            for (size_t row = 0; row < wantRows.size(); ++row) {
                SCOPED_TRACE(testing::Message() << "step " << step << " call '" << call << "' row " << row);
                ASSERT_EQ(gotRows[row].found, wantRows[row].found);
                if (!wantRows[row].found) continue;
                ASSERT_EQ(gotRows[row].mode, wantRows[row].mode);
                ASSERT_EQ(gotRows[row].exchRcvd, wantRows[row].exchRcvd);
                // A record that is not packed comes with its time instead.
                if (gotRows[row].minuteOfDay >= 0) {
                    ASSERT_EQ(gotRows[row].minuteOfDay, wantRows[row].minuteOfDay);
                } else {
                    const CallIndex::Record& last = [&]() -> const CallIndex::Record& {
                        for (auto m = model.rbegin();; ++m) {
                            if (m->call == call && m->record.row == static_cast<int8_t>(row)) return m->record;
                        }
                    }();
                    ASSERT_EQ(gotRows[row].time, last.time);
                    ASSERT_EQ(gotRows[row].timeStatus, last.timeStatus);
                }
            }
            // The records of the call, in the order they came.
            std::vector<uint32_t> want, got;
            for (const ModelRecord& m : model) {
                if (m.call == call) want.push_back(m.record.id);
            }
            for (const CallIndex::Record& r : index.RecordsOf(call)) got.push_back(r.id);
            ASSERT_EQ(got, want);
        }
    }
    EXPECT_EQ(index.Find("never logged"), -1);
    // Each shares the kept text of long calls above.
    EXPECT_FALSE(index.Ask("ABCDEFGHIJKLMNOX", 0).known);
    EXPECT_FALSE(index.Ask("OK/DL1ABC/PX", 0).known);
}

}  // namespace
