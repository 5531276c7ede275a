// The call check's answers, from the log the intake built: is the call new
// on the band, and which exchange the host may offer for it. (The session's
// part, the host's 10-byte buffer and the refreshes: tests/plugin/.)
#include "log/call_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/qso_intake.h"

namespace {

// Seven QSOs are logged afresh before a test, five that count and two that are rejected; the test
// then only asks questions of that log.
class CallCheckAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        Log("OK1AA", "OK", "20m", "APA");
        Log("DL1AB", "DL", "40m", "001");
        // The later QSO of OK1AA, so BAA and not APA is the exchange offered on the bands where
        // the call is not worked yet.
        Log("OK1AA", "OK", "80m", "BAA");
        Log("SP1LONG", "SP", "10m", "123456789012");
        // The upper-case band is accepted but stays apart from 20m. A question about 20m therefore
        // finds neither DL1AB nor its prefix there, yet still offers 002 from this QSO.
        Log("DL1AB", "DL", "20M", "002");
        // Rejected QSOs work nothing: a bad district on 20m, a wrong mode on
        // 15m.
        Log("OM3XX", "OM", "20m", "ROS");
        Log("G4BAD", "G", "15m", "007", "CW");
    }
    void Log(const char* call, const char* prefix, const char* band, const char* exchange, const char* mode = "SSB") {
        QsoInput q;
        q.ownCall = "OK1XYZ";
        q.call = call;
        // The minute is the number of QSOs already logged: 10:00 for the first, 10:01 for the
        // second. Times are distinct and rising, and the minute stays in range for up to 60 QSOs.
        q.time = COleDateTime::FromParts(2024, 2, 3, 10, static_cast<int>(log.size()), 0);
        q.freqHz = 14250000;
        q.mode = mode;
        q.rstSent = q.rstRcvd = "59";
        q.exchSent = "001";
        q.exchRcvd = exchange;
        q.prefix = prefix;
        q.continent = "EU";
        q.band = band;
        AppendQso(log, workedBands, rules, q);
    }

    const CContestRules bands = MakeValidBands();
    const CContestRules modes = MakeValidModes();
    // Must stay declared below bands and modes: members are built in the order of declaration, and
    // this one takes both.
    const BandModeRules rules{bands, modes};
    ContestLog log;
    std::vector<std::string> workedBands;
};

// 40m was worked by DL1AB alone, so OK is a new prefix there. 15m holds only the rejected G4BAD,
// so the band counts as not worked and the answer is kNewCall, not kNewPrefixOnBand.
TEST_F(CallCheckAnswers, ResultsAndTheExchangeOffered) {
    const struct {
        const char* name;
        // The two band texts need to agree only apart from letter case, but the log is searched
        // with the first: 20m with 20M finds OK1AA worked on 20m.
        const char *call, *mode, *prefix, *band, *band2;
        int result;
        const char* offered;  // nullptr: none offered
    } cases[] = {
        {"bands differ", "OK1AA", "SSB", "OK", "20m", "40m", kNotCheckable, nullptr},
        {"invalid band", "OK1AA", "SSB", "OK", "30m", "30m", kNotCheckable, nullptr},
        {"band with a blank", "OK1AA", "SSB", "OK", "20m ", "20m ", kNotCheckable, nullptr},
        {"invalid mode", "OK1AA", "CW", "OK", "20m", "20m", kNotCheckable, nullptr},
        {"no prefix", "OK1AA", "SSB", "", "40m", "40m", kNewCall, nullptr},
        {"worked on this band", "OK1AA", "SSB", "OK", "20m", "20m", kWorkedOnBand, nullptr},
        {"worked here, second band in other case", "OK1AA", "ssb", "OK", "20m", "20M", kWorkedOnBand, nullptr},
        {"new prefix on a worked band, last exchange", "OK1AA", "SSB", "OK", "40m", "40m", kNewPrefixOnBand, "BAA"},
        {"band not worked yet", "OK1AA", "SSB", "OK", "15m", "15M", kNewCall, "BAA"},
        {"band texts compare exactly", "DL1AB", "SSB", "DL", "20m", "20m", kNewPrefixOnBand, "002"},
        {"prefix already on the band", "OK1ZZ", "SSB", "OK", "20m", "20m", kNewCall, ""},
        {"calls compare exactly", "ok1aa", "SSB", "OK", "20m", "20m", kNewCall, ""},
        {"the whole exchange (the session cuts it)", "SP1LONG", "SSB", "SP", "15m", "15m", kNewCall, "123456789012"},
        {"rejected QSO does not work the call, its exchange is offered", "OM3XX", "SSB", "OM", "20m", "20m",
         kNewPrefixOnBand, "ROS"},
        {"prefix seen only in a rejected QSO is new", "OM5NEW", "SSB", "OM", "20m", "20m", kNewPrefixOnBand, ""},
        {"band of only rejected QSOs has none", "PA1NEW", "SSB", "PA", "15m", "15m", kNewCall, ""},
        {"rejected in another mode", "G4BAD", "SSB", "G", "15m", "15m", kNewCall, "007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CallCheckResult r = CheckCall(log, rules, c.call, c.mode, c.prefix, c.band, c.band2);
        EXPECT_EQ(r.code, c.result);
        // An empty text is still an offer: OK1ZZ was never logged, so copyExchange is true and the
        // exchange empty. Only nullptr expects no offer.
        EXPECT_EQ(r.copyExchange, c.offered != nullptr);
        // Keeps a null pointer out of the text comparison below.
        if (c.offered) {
            EXPECT_EQ(r.previousExchange, c.offered);
        }
    }
}

// Only the form is checked, not the district table, so XYZ passes for OK. The prefix compares
// exactly: "ok" falls under the digit rule, as does an empty prefix. Bytes beyond ASCII count as
// neither letters nor digits.
TEST(ValidExchange, OkOmSendThreeLettersEveryoneElseOneToFourDigits) {
    const struct {
        const char *exchange, *prefix;
        bool valid;
    } cases[] = {
        {"12345", "DL", false}, {"123", "DL", true},           {"1", "DL", true},       {"0000", "", true},
        {"", "DL", false},      {"12a", "DL", false},          {" 12", "DL", false},    {"APA", "OK", true},
        {"apa", "OM", true},    {"XYZ", "OK", true},           {"AP", "OK", false},     {"APAB", "OK", false},
        {"123", "OK", false},   {"AP1", "OM", false},          {"APA", "ok", false},    {"123", "ok", true},
        {"APA", "DL", false},   {"\xB9\xB2\xB3", "DL", false}, {"\xC1PA", "OK", false}, {"AP\xE1", "OM", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidExchange(c.exchange, c.prefix), c.valid) << c.exchange << " / " << c.prefix;
    }
}

}  // namespace
