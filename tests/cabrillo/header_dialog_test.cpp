#include "cabrillo/header_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "plugin/native/native_platform.h"

namespace {

TEST(ReplaceAllTest, Cases) {
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* expected;
    };
    const Case cases[] = {
        {"OK1ABC/P/MM", "/", "_", "OK1ABC_P_MM"},
        {"aaa", "aa", "b", "ba"},            // matches never overlap
        {"<CR><CR>", "<CR>", "\r", "\r\r"},  // adjacent matches
        {"a/b", "/", "//", "a//b"},          // the replacement holds the old text: no loop
        {"<CR>x", "<CR>", "\r\nSOAPBOX: ", "\r\nSOAPBOX: x"},
        {"abc", "x", "y", "abc"},
        {"abc", "b", "b", "abc"},
        {"", "/", "_", ""},
        {"ab<LF>", "<LF>", "", "ab"},
        {"cr CR <cr>", "<CR>", "!", "cr CR <cr>"},  // letter case counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceAll(c.text, c.oldText, c.newText), c.expected);
    }
}

TEST(MakeFileStemTest, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"OK1ABC/P", "OK1ABC_P"},
        {" 9A/OK1ABC ", "9A_OK1ABC"},
        {"OK1ABC\\QRP", "OK1ABC_QRP"},
        {"", "VELK"},
        {" \t ", "VELK"},
        {"OK<1>:AB\"C|D?E*", "OK_1__AB_C_D_E_"},
        {"OK1\x01"
         "ABC\x7F",
         "OK1_ABC_"},
        {"CON", "CON_"},
        {"con", "con_"},
        {"Lpt9", "Lpt9_"},
        {"COM1", "COM1_"},
        {"NUL.X", "NUL_.X"},  // the name before the dot decides
        {"COM0", "COM0"},
        {"CONX", "CONX"},
        {"AUX/P", "AUX_P"},
    };
    for (const auto& [call, stem] : cases) {
        SCOPED_TRACE(call);
        EXPECT_EQ(MakeFileStem(call), stem);
    }
}

// The dialog sees the header as loaded; the test types into it like a user.
class HeaderDialogTest : public ::testing::Test {
protected:
    int Run(const std::string& ownCall) { return RunHeaderDialog(header, ownCall, settings, ui, &diagnostics); }

    void AnswerWith(bool ok, std::function<void(CabrilloHeader&)> edit = nullptr) {
        ui.onHeaderDialog = [this, ok, edit](CabrilloHeader& h) {
            shown = h;
            ++dialogs;
            if (edit) edit(h);
            return ok;
        };
    }

    CabrilloHeader header;
    CabrilloHeader shown;
    int dialogs = 0;
    MemorySettingsStore settings;
    CallbackHostUi ui;
    CollectingDiagnostics diagnostics;
};

TEST_F(HeaderDialogTest, FreshInstallationShowsDefaults) {
    AnswerWith(true);
    header.m_qsoLines = {"QSO: old\r\n"};
    EXPECT_EQ(Run("OK1ABC/P"), 1);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(shown.m_callsign, "OK1ABC/P");
    EXPECT_EQ(shown.m_operators, "OK1ABC/P");
    EXPECT_EQ(shown.m_contest, "OK-OM-DX");
    EXPECT_EQ(shown.m_fileStem, "OK1ABC_P");
    for (const std::string* empty :
         {&shown.m_claimed, &shown.m_name, &shown.m_address, &shown.m_addressCity, &shown.m_addressStateProvince,
          &shown.m_addressPostalCode, &shown.m_addressCountry, &shown.m_club, &shown.m_email, &shown.m_soapbox}) {
        EXPECT_EQ(*empty, "");
    }
    const std::vector<std::string> categories = {
        shown.m_categoryOperator, shown.m_categoryBand,        shown.m_categoryAssisted,
        shown.m_categoryMode,     shown.m_categoryOverlay,     shown.m_categoryPower,
        shown.m_categoryStation,  shown.m_categoryTransmitter, shown.m_location};
    EXPECT_EQ(categories, std::vector<std::string>(
                              {"SINGLE-OP", "ALL", "NON-ASSISTED", "SSB", "NONE", "HIGH", "FIXED", "ONE", "DX"}));
    EXPECT_TRUE(header.m_qsoLines.empty());  // a confirmed dialog starts a new file
    EXPECT_EQ(settings.values.at("Operators"), "OK1ABC/P");
}

TEST_F(HeaderDialogTest, ConfirmSavesStoredValuesButNotTheCategories) {
    settings.values = {
        {"Name", "Jan"},          {"Club", "OK1KHL"},   {"Claimed", "1234"},           {"Operators", "OK1XYZ"},
        {"Category", "MULTI-OP"}, {"Contest", "OTHER"}, {"Category_Overlay", "ROOKIE"}};
    AnswerWith(true, [](CabrilloHeader& h) {
        h.m_categoryOperator = "MULTI-OP";
        h.m_categoryOverlay = "CLASSIC";
        h.m_callsign = "OK1ABC/M";
        h.m_claimed = "999999";  // typed into CLAIMED: dropped
        h.m_email = "jan@example.org";
    });
    EXPECT_EQ(Run("OK1ABC"), 1);
    // Stored keys come back; the three category keys are never read.
    EXPECT_EQ(shown.m_name, "Jan");
    EXPECT_EQ(shown.m_club, "OK1KHL");
    EXPECT_EQ(shown.m_claimed, "1234");
    EXPECT_EQ(shown.m_operators, "OK1XYZ");
    EXPECT_EQ(shown.m_categoryOperator, "SINGLE-OP");
    EXPECT_EQ(shown.m_categoryOverlay, "NONE");
    EXPECT_EQ(shown.m_contest, "OK-OM-DX");

    EXPECT_EQ(settings.values.at("Category"), "MULTI-OP");
    EXPECT_EQ(settings.values.at("Category_Overlay"), "CLASSIC");
    EXPECT_EQ(settings.values.at("Contest"), "OK-OM-DX");
    EXPECT_EQ(settings.values.at("Email"), "jan@example.org");
    EXPECT_EQ(settings.values.at("Claimed"), "1234");
    EXPECT_EQ(header.m_claimed, "1234");
    EXPECT_EQ(header.m_callsign, "OK1ABC/M");
    EXPECT_EQ(header.m_fileStem, "OK1ABC");  // fixed before the dialog ran

    AnswerWith(true);
    Run("OK1ABC");
    EXPECT_EQ(shown.m_categoryOperator, "SINGLE-OP");
    EXPECT_TRUE(diagnostics.problems.empty());
}

TEST_F(HeaderDialogTest, CancelWritesNothingAndKeepsTheLoadedValues) {
    settings.values = {{"Name", "Jan"}, {"SoapBox", "a<CR><LF>b"}};
    header.m_qsoLines = {"QSO: old\r\n"};
    AnswerWith(false, [](CabrilloHeader& h) { h.m_name = "typed"; });
    const auto before = settings.values;
    EXPECT_EQ(Run("OK1ABC"), 0);
    EXPECT_EQ(settings.values, before);
    EXPECT_EQ(header.m_name, "Jan");
    EXPECT_EQ(header.m_soapbox, "a\r\nb");  // left in edit form
    EXPECT_EQ(header.m_qsoLines.size(), 1u);
}

TEST_F(HeaderDialogTest, NoDialogAnswerCountsAsCancel) {
    EXPECT_EQ(Run("OK1ABC"), 0);
    EXPECT_TRUE(settings.values.empty());
}

TEST_F(HeaderDialogTest, SoapboxThreeForms) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* output;
        const char* shownNextTime;
    };
    const Case cases[] = {
        {"first\r\nsecond", "first<CR><LF>second", "first\r\nSOAPBOX: second", "first\r\nsecond"},
        // Typed markers are stored as they are, so this export already breaks
        // the line and the next dialog shows a real break.
        {"a<CR>b", "a<CR>b", "a\r\nSOAPBOX: b", "a\rb"},
        {"one\r\n\r\nthree", "one<CR><LF><CR><LF>three", "one\r\nSOAPBOX: \r\nSOAPBOX: three", "one\r\n\r\nthree"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AnswerWith(true, [&c](CabrilloHeader& h) { h.m_soapbox = c.typed; });
        ASSERT_EQ(Run("OK1ABC"), 1);
        EXPECT_EQ(settings.values.at("SoapBox"), c.stored);
        EXPECT_EQ(header.m_soapbox, c.output);
        AnswerWith(false);
        Run("OK1ABC");
        EXPECT_EQ(shown.m_soapbox, c.shownNextTime);
    }
}

// A break typed into a one-line box would split the settings file's line:
// it is stored as the blank the Cabrillo file shows.
TEST_F(HeaderDialogTest, OneLineFieldsAreStoredOnOneLine) {
    AnswerWith(true, [](CabrilloHeader& h) {
        h.m_name = "Jan\r\nNovak";
        h.m_club = "OK1\nKHL";
        h.m_addressCity = "Praha\r";
    });
    ASSERT_EQ(Run("OK1ABC"), 1);
    EXPECT_EQ(settings.values.at("Name"), "Jan  Novak");
    EXPECT_EQ(settings.values.at("Club"), "OK1 KHL");
    EXPECT_EQ(settings.values.at("Address_City"), "Praha ");
}

TEST_F(HeaderDialogTest, FailedSettingsWritesAreReportedAndTheExportGoesOn) {
    settings.failWrites = true;
    AnswerWith(true);
    EXPECT_EQ(Run("OK1ABC"), 1);
    EXPECT_EQ(diagnostics.problems.size(), 13u);  // one per key
    EXPECT_EQ(diagnostics.problems.front(), "settings: Operators not written");
}
}  // namespace
