// The cross-check's rules and ties on small hand-made contests: each case
// is a few logs written as "OWN: HHMM BAND CALL SENT RCVD; ..." and the
// verdicts expected as "OWN N VERDICT [CALL]" (N counts the log's QSOs from 1).
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "crosscheck/consensus.h"
#include "crosscheck/cross_check.h"

namespace {

struct Contest {
    std::vector<std::string> calls;
    std::vector<std::vector<LoggedQso>> qsos;
    std::vector<EntrantQsos> Entrants() const {
        std::vector<EntrantQsos> e;
        for (size_t i = 0; i < calls.size(); ++i) e.push_back({calls[i], &qsos[i]});
        return e;
    }
};

unsigned FrequencyOf(const std::string& band) {
    if (band == "80") return 3700000;
    if (band == "40") return 7100000;
    if (band == "20") return 14200000;
    return 21300000;
}

// A QSO so many minutes after the contest's start, 2024-12-14 12:00.
LoggedQso QsoAt(int minute, const std::string& band, const std::string& call, const std::string& sent,
                const std::string& rcvd) {
    LoggedQso q;
    int total = 12 * 60 + minute;
    q.time = COleDateTime::FromParts(2024, 12, 14 + total / 1440, (total % 1440) / 60, total % 60, 0);
    q.freqHz = FrequencyOf(band);
    q.mode = "SSB";
    q.call = call;
    q.exchSent = sent;
    q.exchRcvd = rcvd;
    return q;
}

Contest Parse(const std::vector<const char*>& logs) {
    Contest c;
    for (const char* text : logs) {
        std::string t = text;
        size_t colon = t.find(':');
        c.calls.push_back(t.substr(0, colon));
        c.qsos.emplace_back();
        std::stringstream rest(t.substr(colon + 1));
        std::string item;
        while (std::getline(rest, item, ';')) {
            std::stringstream f(item);
            int hhmm;
            std::string band, call, sent, rcvd;
            if (!(f >> hhmm >> band >> call >> sent >> rcvd)) continue;
            // Times from 1200 run to 1159 of the next day.
            int minute = (hhmm / 100 * 60 + hhmm % 100 - 12 * 60 + 1440) % 1440;
            c.qsos.back().push_back(QsoAt(minute, band, call, sent, rcvd));
        }
    }
    return c;
}

std::string Describe(const Contest& c, const std::vector<LogJudgement>& judged, size_t log, size_t qso) {
    const QsoJudgement& j = judged[log].qsos[qso];
    std::string out = c.calls[log] + " " + std::to_string(qso + 1) + " " + std::string(VerdictLabel(j.verdict));
    const ConsensusNote* note = FindConsensus(judged[log], qso);
    if (j.verdict == CrossVerdict::BustedCall)
        out += " " + (note ? note->call : c.calls[static_cast<size_t>(j.otherLog)]);
    if (note && j.verdict == CrossVerdict::BustedExchange) out += " " + note->exchange;
    if (j.exchangeToo) out += " +EXCHANGE";
    return out;
}

struct Case {
    const char* name;
    std::vector<const char*> logs;
    std::vector<const char*> expected;
};

// A failure and the test list name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"both_logs_agree",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1201 20 OK1AA 001 ABC"},
     {"OK1AA 1 CONFIRMED", "DL1XX 1 CONFIRMED"}},
    {"at_the_tolerance_edge",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1205 20 OK1AA 001 ABC"},
     {"OK1AA 1 CONFIRMED", "DL1XX 1 CONFIRMED"}},
    {"one_minute_past_the_edge",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1206 20 OK1AA 001 ABC"},
     {"OK1AA 1 NIL", "DL1XX 1 NIL"}},
    {"another_band_neither_log_decides",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1200 40 OK1AA 001 ABC"},
     {"OK1AA 1 BAND-UNCLEAR", "DL1XX 1 BAND-UNCLEAR"}},
    {"over_midnight",
     {"OK1AA: 2358 80 DL1XX ABC 001", "DL1XX: 0002 80 OK1AA 001 ABC"},
     {"OK1AA 1 CONFIRMED", "DL1XX 1 CONFIRMED"}},
    {"closest_in_time_first_the_other_logged_twice",
     {"OK1AA: 1200 20 DL1XX ABC 001; 1204 20 DL1XX ABC 001", "DL1XX: 1203 20 OK1AA 001 ABC"},
     {"OK1AA 1 DUPE", "OK1AA 2 CONFIRMED", "DL1XX 1 CONFIRMED"}},
    {"two_candidates_equally_far_the_earlier_wins",
     {"OK1AA: 1200 20 DL1XX ABC 001; 1206 20 DL1XX ABC 001", "DL1XX: 1203 20 OK1AA 001 ABC"},
     {"OK1AA 1 CONFIRMED", "OK1AA 2 DUPE", "DL1XX 1 CONFIRMED"}},
    {"a_dupe_on_both_sides_matches_twice",
     {"OK1AA: 1200 20 DL1XX ABC 001; 1230 20 DL1XX ABC 002", "DL1XX: 1201 20 OK1AA 001 ABC; 1231 20 OK1AA 002 ABC"},
     {"OK1AA 1 CONFIRMED", "OK1AA 2 CONFIRMED", "DL1XX 1 CONFIRMED", "DL1XX 2 CONFIRMED"}},
    {"a_qso_is_matched_once",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1200 20 OK1AA 001 ABC; 1202 20 OK1AA 001 ABC"},
     {"OK1AA 1 CONFIRMED", "DL1XX 1 CONFIRMED", "DL1XX 2 DUPE"}},
    // The entry made twice is no QSO for a call near OK1AA's that DL1XX
    // logged then.
    {"logged_twice_is_not_taken_for_a_miscopied_call",
     {"OK1AA: 1200 20 DL1XX ABC 001; 1201 20 DL1XX ABC 001", "DL1XX: 1200 20 OK1AA 001 ABC; 1202 20 OK1AB 002 ABC"},
     {"OK1AA 1 CONFIRMED", "OK1AA 2 DUPE", "DL1XX 1 CONFIRMED", "DL1XX 2 UNIQUE"}},
    {"nil_when_the_other_log_lacks_it",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1300 20 OM2BB 001 BAA"},
     {"OK1AA 1 NIL", "DL1XX 1 UNIQUE"}},
    {"busted_call_of_a_station_without_log",
     {"OK1AA: 1200 20 DL1XY ABC 001", "DL1XX: 1201 20 OK1AA 001 ABC"},
     {"OK1AA 1 BUSTED-CALL DL1XX", "DL1XX 1 CONFIRMED"}},
    {"busted_call_is_found_before_nil",
     {"OK1AA: 1200 20 DL1XY ABC 001", "DL1XX: 1201 20 OK1AA 001 ABC", "DL1XY: 1300 20 OM2BB 001 BAA"},
     {"OK1AA 1 BUSTED-CALL DL1XX", "DL1XX 1 CONFIRMED", "DL1XY 1 UNIQUE"}},
    {"two_characters_away_is_still_near",
     {"OK1AA: 1200 20 DL2XY ABC 001", "DL1XX: 1201 20 OK1AA 001 ABC"},
     {"OK1AA 1 BUSTED-CALL DL1XX", "DL1XX 1 CONFIRMED"}},
    {"three_characters_away_is_another_station",
     {"OK1AA: 1200 20 DL2YY ABC 001", "DL1XX: 1201 20 OK1AA 001 ABC"},
     {"OK1AA 1 UNIQUE", "DL1XX 1 NIL"}},
    {"the_other_log_busted_our_call",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1201 20 OK1AB 001 ABC"},
     {"OK1AA 1 CONFIRMED", "DL1XX 1 BUSTED-CALL OK1AA"}},
    {"a_near_call_with_another_exchange_is_no_match",
     {"OK1AA: 1200 20 DL1XY ABC 001", "DL1XX: 1201 20 OK1AA 047 ABC"},
     {"OK1AA 1 UNIQUE", "DL1XX 1 NIL"}},
    {"the_exact_call_wins_over_a_near_one",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1200 20 OK1AA 001 ABC", "DL1XY: 1200 20 OK1AA 001 ABC"},
     {"OK1AA 1 CONFIRMED", "DL1XX 1 CONFIRMED", "DL1XY 1 NIL"}},
    {"busted_exchange_serial",
     {"OK1AA: 1200 20 DL1XX ABC 015", "DL1XX: 1201 20 OK1AA 016 ABC"},
     {"OK1AA 1 BUSTED-EXCHANGE", "DL1XX 1 CONFIRMED"}},
    {"leading_zeros_are_the_same_number",
     {"OK1AA: 1200 20 DL1XX ABC 15", "DL1XX: 1201 20 OK1AA 015 ABC"},
     {"OK1AA 1 CONFIRMED", "DL1XX 1 CONFIRMED"}},
    {"busted_exchange_district",
     {"OK1AA: 1200 20 OM2BB ABC BAB", "OM2BB: 1201 20 OK1AA BAA ABC"},
     {"OK1AA 1 BUSTED-EXCHANGE", "OM2BB 1 CONFIRMED"}},
    {"district_letter_case_is_no_error",
     {"OK1AA: 1200 20 OM2BB ABC baa", "OM2BB: 1201 20 OK1AA BAA abc"},
     {"OK1AA 1 CONFIRMED", "OM2BB 1 CONFIRMED"}},
    // Which side is at fault.
    {"wrong_band_on_the_side_whose_qsos_around_are_on_the_other",
     {"OK1AA: 1205 40 DL1AA ABC 001; 1210 20 DL1XX ABC 002; 1215 40 DL1BB ABC 003", "DL1XX: 1210 40 OK1AA 001 ABC"},
     {"OK1AA 1 UNIQUE", "OK1AA 2 WRONG-BAND", "OK1AA 3 UNIQUE", "DL1XX 1 CONFIRMED"}},
    {"wrong_band_decided_by_the_log_whose_qsos_around_are_on_its_band",
     {"OK1AA: 1210 20 DL1XX ABC 002", "DL1XX: 1205 40 DL1AA 001 ABC; 1210 40 OK1AA 002 ABC; 1215 40 DL1BB 003 ABC"},
     {"OK1AA 1 WRONG-BAND", "DL1XX 1 UNIQUE", "DL1XX 2 CONFIRMED", "DL1XX 3 UNIQUE"}},
    {"call_and_exchange_both_miscopied",
     {"OK1AA: 1200 20 OK1BD ABC APB", "OK1BB: 1200 20 OK1AA APA ABC"},
     {"OK1AA 1 BUSTED-CALL OK1BB +EXCHANGE", "OK1BB 1 CONFIRMED"}},
    {"a_real_call_a_character_away_others_worked_is_no_bust",
     {"OK1AA: 1200 20 OK1BD ABC APD", "OK1BB: 1201 20 OK1AA APA ABC", "OK2CC: 1230 20 OK1BD ACC APD"},
     {"OK1AA 1 NOT-CHECKABLE", "OK1BB 1 NIL", "OK2CC 1 NOT-CHECKABLE"}},
    // The same, but OK2CC copied another district from OK1BD than OK1AA
    // did: OK1AA's QSO is OK1BB's, both miscopied.
    {"a_real_call_a_character_away_others_copied_otherwise_is_a_bust",
     {"OK1AA: 1200 20 OK1BD ABC APD", "OK1BB: 1201 20 OK1AA APA ABC", "OK2CC: 1230 20 OK1BD ACC APC"},
     {"OK1AA 1 BUSTED-CALL OK1BB +EXCHANGE", "OK1BB 1 CONFIRMED", "OK2CC 1 NOT-CHECKABLE"}},
    // The same, but OK1BD sent a log, and it has no QSO with OK1AA: the
    // only QSO that explains OK1BB's is OK1AA's miscopied one.
    {"a_real_call_a_character_away_whose_log_lacks_the_qso_is_a_bust",
     {"OK1AA: 1200 20 OK1BD ABC APD", "OK1BB: 1201 20 OK1AA APA ABC", "OK1BD: 1230 20 OK2CC APD ACC",
      "OK2CC: 1230 20 OK1BD ACC APD"},
     {"OK1AA 1 BUSTED-CALL OK1BB +EXCHANGE", "OK1BB 1 CONFIRMED", "OK1BD 1 CONFIRMED", "OK2CC 1 CONFIRMED"}},
    {"the_call_that_sounds_alike_wins",
     {"OK1AA: 1200 20 OK1BD ABC APA", "OK1BK: 1200 20 OK1AA APA ABC", "OK1BB: 1200 20 OK1AA APA ABC"},
     {"OK1AA 1 BUSTED-CALL OK1BB", "OK1BK 1 NIL", "OK1BB 1 CONFIRMED"}},
    {"mutual_busts_are_two_busted_calls",
     {"OK1AA: 1200 20 DL1XY ABC 001", "DL1XX: 1200 20 OK1AB 001 ABC"},
     {"OK1AA 1 BUSTED-CALL DL1XX", "DL1XX 1 BUSTED-CALL OK1AA"}},
    {"a_qso_entered_twice_is_a_dupe",
     {"OK1AA: 1200 20 DL1XX ABC 001; 1201 20 DL1XX ABC 001", "DL1XX: 1200 20 OK1AA 001 ABC"},
     {"OK1AA 1 CONFIRMED", "OK1AA 2 DUPE", "DL1XX 1 CONFIRMED"}},
    // Stations that sent no log, by what the other logs agree on.
    {"a_call_near_one_three_others_worked_is_busted",
     {"OK1AA: 1200 20 OK1GCC ABC APA", "OK2AA: 1210 20 OK1GCG ABB APA", "OK2BB: 1220 20 OK1GCG ABB APA",
      "OK2CC: 1230 20 OK1GCG ABB APA"},
     {"OK1AA 1 BUSTED-CALL OK1GCG", "OK2AA 1 NOT-CHECKABLE", "OK2BB 1 NOT-CHECKABLE", "OK2CC 1 NOT-CHECKABLE"}},
    {"two_others_are_too_few",
     {"OK1AA: 1200 20 OK1GCC ABC APA", "OK2AA: 1210 20 OK1GCG ABB APA", "OK2BB: 1220 20 OK1GCG ABB APA"},
     {"OK1AA 1 UNIQUE", "OK2AA 1 NOT-CHECKABLE", "OK2BB 1 NOT-CHECKABLE"}},
    {"worked_on_another_band_is_no_consensus",
     {"OK1AA: 1200 40 OK1GCC ABC APA", "OK2AA: 1210 20 OK1GCG ABB APA", "OK2BB: 1220 20 OK1GCG ABB APA",
      "OK2CC: 1230 20 OK1GCG ABB APA"},
     {"OK1AA 1 UNIQUE", "OK2AA 1 NOT-CHECKABLE", "OK2BB 1 NOT-CHECKABLE", "OK2CC 1 NOT-CHECKABLE"}},
    {"a_district_most_others_copied_otherwise_is_busted",
     {"OK1AA: 1200 20 OK1GCG ABC APB", "OK2AA: 1210 20 OK1GCG ABB APA", "OK2BB: 1220 20 OK1GCG ABB APA",
      "OK2CC: 1230 20 OK1GCG ABB APA"},
     {"OK1AA 1 BUSTED-EXCHANGE APA", "OK2AA 1 NOT-CHECKABLE", "OK2BB 1 NOT-CHECKABLE", "OK2CC 1 NOT-CHECKABLE"}},
    {"serials_of_a_dx_station_are_never_agreed_on",
     {"OK1AA: 1200 20 DL1QQ ABC 005", "OK2AA: 1210 20 DL1QQ ABB 007", "OK2BB: 1220 20 DL1QQ ABB 007",
      "OK2CC: 1230 20 DL1QQ ABB 007"},
     {"OK1AA 1 NOT-CHECKABLE", "OK2AA 1 NOT-CHECKABLE", "OK2BB 1 NOT-CHECKABLE", "OK2CC 1 NOT-CHECKABLE"}},
    {"a_portable_suffix_left_out_is_a_busted_call",
     {"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX/P: 1200 20 OK1AA 001 ABC"},
     {"OK1AA 1 BUSTED-CALL DL1XX/P", "DL1XX/P 1 CONFIRMED"}},
    {"unique_and_not_checkable",
     {"OK1AA: 1200 20 DL1QQ ABC 001; 1210 20 G3ZZZ ABC 002", "OK2CC: 1215 40 G3ZZZ ACC 005"},
     {"OK1AA 1 UNIQUE", "OK1AA 2 NOT-CHECKABLE", "OK2CC 1 NOT-CHECKABLE"}},
};

class CrossCheckCase : public ::testing::TestWithParam<Case> {};

TEST_P(CrossCheckCase, JudgesEveryQso) {
    Contest c = Parse(GetParam().logs);
    CrossCheckOptions options;
    std::vector<LogJudgement> judged = CrossCheck(c.Entrants(), options);
    std::vector<std::string> got;
    for (size_t l = 0; l < c.calls.size(); ++l) {
        for (size_t q = 0; q < c.qsos[l].size(); ++q) got.push_back(Describe(c, judged, l, q));
    }
    EXPECT_EQ(got, std::vector<std::string>(GetParam().expected.begin(), GetParam().expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Rules, CrossCheckCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lenient rule confirms a call that lacks or adds /P, and says so;
// any other miscopy stays a busted call.
TEST(CrossCheckPortable, LenientConfirmsWithANote) {
    Contest c = Parse({"OK1AA: 1200 20 DL1XX ABC 001; 1210 40 OM3ZZ ABC BAA", "DL1XX/P: 1200 20 OK1AA 001 ABC",
                       "OM3ZY: 1210 40 OK1AA BAA ABC"});
    CrossCheckOptions lenient;
    lenient.portableLenient = true;
    std::vector<LogJudgement> judged = CrossCheck(c.Entrants(), lenient);
    EXPECT_EQ(judged[0].qsos[0].verdict, CrossVerdict::Confirmed);
    EXPECT_TRUE(judged[0].qsos[0].portable);
    EXPECT_EQ(judged[1].qsos[0].verdict, CrossVerdict::Confirmed);
    EXPECT_EQ(judged[0].qsos[1].verdict, CrossVerdict::BustedCall);
    EXPECT_FALSE(judged[0].qsos[1].portable);
}

// Two logs that log each other hundreds of times in one minute and band
// (the shape that once took every pair of them as an edge): the QSOs pair
// off in log order, so every serial copied is the one sent, and what one
// log holds more is logged twice. Minutes apart, and on two bands, the same.
TEST(CrossCheckDensePair, PairsOffInLogOrder) {
    struct Shape {
        int bMinute;      // the minute of B's QSOs, A's are at 0
        bool secondBand;  // half of each log on 40 m
    };
    for (Shape shape : {Shape{0, false}, Shape{3, false}, Shape{-5, true}}) {
        constexpr int kQsos = 300, kExtra = 2;
        Contest c;
        c.calls = {"OK1AA", "DL1XX"};
        c.qsos.resize(2);
        for (int i = 0; i < kQsos + kExtra; ++i) {
            std::string band = shape.secondBand && i % 2 ? "40" : "20";
            std::string serial = std::to_string(i + 1);
            if (i < kQsos) c.qsos[0].push_back(QsoAt(0, band, "DL1XX", "ABC", serial));
            c.qsos[1].push_back(QsoAt(shape.bMinute, band, "OK1AA", serial, "ABC"));
        }
        std::vector<LogJudgement> judged = CrossCheck(c.Entrants(), CrossCheckOptions());
        std::map<std::string, int> a, b;
        for (const QsoJudgement& j : judged[0].qsos) ++a[std::string(VerdictLabel(j.verdict))];
        for (const QsoJudgement& j : judged[1].qsos) ++b[std::string(VerdictLabel(j.verdict))];
        SCOPED_TRACE("B at minute " + std::to_string(shape.bMinute) + (shape.secondBand ? ", two bands" : ""));
        EXPECT_EQ(a, (std::map<std::string, int>{{"CONFIRMED", kQsos}}));
        EXPECT_EQ(b, (std::map<std::string, int>{{"CONFIRMED", kQsos}, {"DUPE", kExtra}}));
        EXPECT_EQ(judged[1].qsos.back().verdict, CrossVerdict::Dupe);
    }
}

// A log whose clock runs off, against stations whose clocks are right: the
// offset is found whatever its size (minutes, an hour of summer time, a
// local time of a whole or half-hour zone, a log of a few QSOs), and every
// QSO on both sides is confirmed once it is allowed for. Without the
// search the same QSOs are not.
TEST(CrossCheckClock, FindsTheOffsetAndAllowsForIt) {
    struct Clock {
        const char* name;
        int offset;  // minutes the log runs fast
        int qsos;
    };
    for (Clock clock :
         {Clock{"seven_minutes_fast", 7, 10}, Clock{"summer_time", 60, 10}, Clock{"est_local_time", -300, 12},
          Clock{"half_hour_zone_and_minutes", 332, 10}, Clock{"twelve_hours_slow", -720, 8},
          Clock{"five_qsos_seven_minutes_slow", -7, 5}, Clock{"two_qsos_an_hour_fast", 60, 2}}) {
        SCOPED_TRACE(clock.name);
        Contest c;
        c.calls = {"DL1XX"};
        c.qsos.emplace_back();
        for (int i = 0; i < clock.qsos; ++i) {
            std::string ok = "OK1A" + std::string(1, static_cast<char>('A' + i));
            c.calls.push_back(ok);
            c.qsos.push_back({QsoAt(60 + i * 20, "20", "DL1XX", "ABC", std::to_string(i + 1))});
            c.qsos[0].push_back(QsoAt(60 + i * 20 + clock.offset, "20", ok, std::to_string(i + 1), "ABC"));
        }
        std::vector<LogJudgement> judged = CrossCheck(c.Entrants(), CrossCheckOptions());
        EXPECT_EQ(judged[0].clockOffset, clock.offset);
        EXPECT_EQ(judged[0].matchedForOffset, clock.qsos);
        EXPECT_EQ(judged[1].clockOffset, 0);
        for (size_t l = 0; l < judged.size(); ++l) {
            for (const QsoJudgement& j : judged[l].qsos) EXPECT_EQ(j.verdict, CrossVerdict::Confirmed) << c.calls[l];
        }
        CrossCheckOptions fixedClocks;
        fixedClocks.findClockOffsets = false;
        judged = CrossCheck(c.Entrants(), fixedClocks);
        EXPECT_NE(judged[0].qsos[0].verdict, CrossVerdict::Confirmed);
    }
}

// A single QSO six minutes off is its own only evidence: no clock is made
// of it (the tolerance still decides), and two logs that only worked each
// other settle on one clock instead of chasing each other's.
TEST(CrossCheckClock, OneQsoMakesNoClockAndAPairSettles) {
    Contest lone = Parse({"OK1AA: 1200 20 DL1XX ABC 001", "DL1XX: 1206 20 OK1AA 001 ABC"});
    std::vector<LogJudgement> judged = CrossCheck(lone.Entrants(), CrossCheckOptions());
    EXPECT_EQ(judged[0].clockOffset, 0);
    EXPECT_EQ(judged[0].qsos[0].verdict, CrossVerdict::Nil);
    Contest pair = Parse({"OK1AA: 1200 20 DL1XX ABC 001; 1230 40 DL1XX ABC 002; 1300 80 DL1XX ABC 003",
                          "DL1XX: 1300 20 OK1AA 001 ABC; 1330 40 OK1AA 002 ABC; 1400 80 OK1AA 003 ABC"});
    judged = CrossCheck(pair.Entrants(), CrossCheckOptions());
    EXPECT_EQ(judged[0].clockOffset - judged[1].clockOffset, -60);
    for (const LogJudgement& l : judged) {
        for (const QsoJudgement& j : l.qsos) EXPECT_EQ(j.verdict, CrossVerdict::Confirmed);
    }
}

// The contest period: the start's minute is in, the end's minute is out,
// and a QSO outside is not judged but still confirms the other side's. The
// period is judged on the corrected time: a log 5 minutes slow keeps its
// first QSO, logged at 11:56.
TEST(CrossCheckPeriod, QsosOutsideThePeriodAreLeftOut) {
    Contest c =
        Parse({"OK1AA: 1159 20 DL1XX ABC 001; 1200 20 DL1XX ABC 002; 1159 40 DL1XX ABC 003; 1200 80 OM2BB ABC BAA",
               "DL1XX: 1159 20 OK1AA 001 ABC; 1200 20 OK1AA 002 ABC", "OM2BB: 1159 80 OK1AA BAA ABC",
               "OK2SL: 1156 20 OM3AA CCC AAA; 1200 40 OM3AB CCC AAA; 1210 80 OM3AC CCC AAA",
               "OM3AA: 1201 20 OK2SL AAA CCC", "OM3AB: 1205 40 OK2SL AAA CCC", "OM3AC: 1215 80 OK2SL AAA CCC"});
    // The parser puts 1159 on the next day: move those to 11:59 of the first.
    for (auto& log : c.qsos) {
        for (LoggedQso& q : log) {
            if (q.time.Days() > COleDateTime::FromParts(2024, 12, 15, 11, 0, 0).Days())
                q.time = COleDateTime(q.time.Days() - 1.0, COleDateTime::valid);
        }
    }
    CrossCheckOptions options;
    options.start = COleDateTime::FromParts(2024, 12, 14, 12, 0, 0);
    options.end = COleDateTime::FromParts(2024, 12, 15, 11, 59, 0);
    std::vector<LogJudgement> judged = CrossCheck(c.Entrants(), options);
    EXPECT_EQ(judged[0].qsos[0].verdict, CrossVerdict::OutOfPeriod);
    EXPECT_EQ(judged[0].qsos[1].verdict, CrossVerdict::Confirmed);
    EXPECT_EQ(judged[0].qsos[2].verdict, CrossVerdict::OutOfPeriod);
    EXPECT_EQ(judged[0].qsos[3].verdict, CrossVerdict::Confirmed) << "OM2BB's 11:59 confirms it";
    EXPECT_EQ(judged[1].qsos[0].verdict, CrossVerdict::OutOfPeriod);
    EXPECT_EQ(judged[2].qsos[0].verdict, CrossVerdict::OutOfPeriod);
    EXPECT_EQ(judged[3].clockOffset, -5);
    for (const QsoJudgement& j : judged[3].qsos) EXPECT_EQ(j.verdict, CrossVerdict::Confirmed);
}

}  // namespace
