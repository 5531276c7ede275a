// The interpreter against a fake plug-in that records what each export got:
// every script field must land in the argument position the plug-in reads.
#include "host/script_interpreter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// What the last call of the fake exports received, by argument position.
struct Received {
    std::vector<std::string> texts;          // "<null>" for a null pointer
    std::vector<const COleDateTime*> dates;  // addresses: only for null tests
    std::vector<COleDateTime> dateValues;    // copied during the call
    std::vector<double> numbers;
    // The pointer FakeResult was given, kept only to test it for null.
    int* resultOut = nullptr;
    int checkWrites = 0;  // how many bytes the fake CheckCall0 writes
    // Makes FakeCheck write one byte through its last argument, which the host must report as
    // misbehaviour.
    bool writeArgument28 = false;
    // Six bytes with a line break inside, to show that the result verb prints the page unescaped.
    const char* page = "page\n2";
};
// The fakes have the exports' signatures and no parameter for a context, so they record into this
// global. The fixture's constructor resets it before each test.
Received g_got;

// Keeps a null pointer apart from an empty text; building a std::string from null would be
// undefined.
std::string T(const char* text) { return text ? text : "<null>"; }

// Stands in for both AddData0 and RemoveData0. Texts are stored in argument order without the
// dates and numbers between them, so a1 and a2 are entries 0 and 1, a9 to a23 are 2 to 16, and a29
// to a33 are 17 to 21.
int STATS_CDECL FakeAdd(Text a1, Text a2, COleDateTime* a3, COleDateTime* a4, COleDateTime* a5, COleDateTime* a6,
                        unsigned a7, unsigned a8, Text a9, Text a10, Text a11, Text a12, Text a13, Text a14, Text a15,
                        Text a16, Text a17, Text a18, Text a19, Text a20, Text a21, Text a22, Text a23, int a24,
                        int a25, int a26, double a27, double a28, Text a29, Text a30, Text a31, Text a32, Text a33) {
    g_got.texts = {T(a1),  T(a2),  T(a9),  T(a10), T(a11), T(a12), T(a13), T(a14), T(a15), T(a16), T(a17),
                   T(a18), T(a19), T(a20), T(a21), T(a22), T(a23), T(a29), T(a30), T(a31), T(a32), T(a33)};
    g_got.dates = {a3, a4, a5, a6};
    // Copied now, because the date behind the pointer belongs to the running verb and is gone once
    // the line has finished.
    g_got.dateValues = {a3 ? *a3 : COleDateTime()};
    g_got.numbers = {double(a7), double(a8), double(a24), double(a25), double(a26), a27, a28};
    return 1;
}

// Stores texts the same way: a1 and a3 come first, a6 to a15 are entries 2 to 11, and a21 to a23
// are 12 to 14.
int STATS_CDECL FakeReset(Text a1, int a2, Text a3, COleDateTime* a4, COleDateTime* a5, Text a6, Text a7, Text a8,
                          Text a9, Text a10, Text a11, Text a12, Text a13, Text a14, Text a15, int a16, int a17,
                          int a18, double a19, double a20, Text a21, Text a22, Text a23) {
    g_got.texts = {T(a1),  T(a3),  T(a6),  T(a7),  T(a8),  T(a9),  T(a10), T(a11),
                   T(a12), T(a13), T(a14), T(a15), T(a21), T(a22), T(a23)};
    g_got.dates = {a4, a5};
    g_got.dateValues = {a4 ? *a4 : COleDateTime()};
    g_got.numbers = {double(a2), double(a16), double(a17), double(a18), a19, a20};
    return 1;
}

int STATS_CDECL FakeCheck(Text a1, unsigned, unsigned, Text a4, Text a5, Text a6, Text a7, Text a8, Text a9, Text a10,
                          Text a11, Text a12, Text a13, Text a14, int, int, int, double, double, Text a20, Text a21,
                          Text a22, Text a23, Text a24, Text a25, Text a26, char* out, char* a28) {
    g_got.texts = {T(a1),  T(a4),  T(a5),  T(a6),  T(a7),  T(a8),  T(a9),  T(a10), T(a11), T(a12),
                   T(a13), T(a14), T(a20), T(a21), T(a22), T(a23), T(a24), T(a25), T(a26)};
    // Writes no terminator, so the host has to bound its own reading. With checkWrites at 0 the
    // buffer stays as the host prepared it, which the tests expect to print as an empty text.
    std::memset(out, 'x', static_cast<size_t>(g_got.checkWrites));
    if (g_got.writeArgument28) a28[0] = 'y';
    return 2;
}

int STATS_CDECL FakeValid(Text a1, Text a2, Text a3, Text a4, int, int, int) {
    g_got.texts = {T(a1), T(a2), T(a3), T(a4)};
    return 1;
}

Text STATS_CDECL FakeResult(int* out) {
    g_got.resultOut = out;
    // The 7 shows up in the result line, which proves that the verb passed a usable pointer and
    // read it back after the call.
    if (out) *out = 7;
    return g_got.page;
}

unsigned long STATS_CDECL FakeVersion(Text) { return 0; }
int STATS_CDECL FakeSets() { return 1; }
Text STATS_CDECL FakeSetName(int) { return "OK/OM SSB (C)"; }
void STATS_CDECL FakeSetup() {}
int STATS_CDECL FakeExchangeCount(Text, Text, Text) { return 1; }

// Gives each test its own sinks, host and interpreter with the export verbs registered over the
// fakes. Tests set g_got to steer a fake, run a script, then compare the sinks and what g_got
// recorded.
class ScriptInterpreterTest : public ::testing::Test {
protected:
    ScriptInterpreterTest() : host(out, errors), interpreter(host) {
        g_got = Received();
        // The table is filled completely, since VerbCall::Exports refuses an incomplete one before
        // any fake is reached.
        ExportTable& e = host.exports;
        e.setVersion = FakeVersion;
        e.GetNumberOfSets = FakeSets;
        e.GetSetName = FakeSetName;
        e.SetupSet0 = FakeSetup;
        e.ResetStats0 = FakeReset;
        e.AddData0 = FakeAdd;
        e.RemoveData0 = FakeAdd;
        e.CheckCall0 = FakeCheck;
        e.IsValidExchg0 = FakeValid;
        e.GetExchgCount0 = FakeExchangeCount;
        e.GetResult0 = FakeResult;
        RegisterExportVerbs(interpreter);
    }
    // The script name "s" is what error texts start with, as in "s:3: ".
    int Run(const std::string& script) { return interpreter.Run("s", script); }

    // Members are built in this order: the sinks must exist before the host that writes to them,
    // and the host before the interpreter that refers to it.
    StringSink out, errors;
    HostContext host;
    ScriptInterpreter interpreter;
};

TEST_F(ScriptInterpreterTest, AddPutsEachFieldInItsPosition) {
    // Each field has a text of its own, so two swapped arguments cannot go unnoticed. 4294967295
    // is the largest value UInt accepts.
    ASSERT_EQ(Run("add\tOWN\tCALL\t2026-03-07 12:01\t4294967295\tMODE\tRS\tRR\tES\tER\tPFX\tCONT\tBAND\n"), 0)
        << errors.text;
    const std::vector<std::string> texts = {"OWN", "CALL", "MODE", "RS", "RR", "ES",  "ER", "",     "", "",     "",
                                            "",    "",     "",     "",   "",   "PFX", "",   "CONT", "", "BAND", ""};
    EXPECT_EQ(g_got.texts, texts);
    ASSERT_NE(g_got.dates[0], nullptr);
    EXPECT_EQ(g_got.dateValues[0].Format("%Y-%m-%d %H%M"), "2026-03-07 1201");
    // The script gives a single date, yet the other three date arguments must point to something
    // too.
    for (int i = 1; i < 4; ++i) EXPECT_NE(g_got.dates[i], nullptr) << "unread date " << i;
    // The frequency-like fourth field lands in a8, the second number recorded; a double holds it
    // exactly, so plain equality works.
    EXPECT_EQ(g_got.numbers, (std::vector<double>{0, 4294967295.0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(out.text, "add\t1\nend\n");
}

TEST_F(ScriptInterpreterTest, ResetPutsEachFieldInItsPosition) {
    // "null" and \N differ: the first passes a pointer to a date whose status is null, the second
    // a null pointer. The path is the last field in the script but the first argument, and its
    // doubled backslashes unescape to C:\Quor\.
    ASSERT_EQ(Run("reset\t-1\tOWN\tnull\t\\N\tPFX\tCONT\tC:\\\\Quor\\\\\n"), 0) << errors.text;
    const std::vector<std::string> texts = {"C:\\Quor\\", "OWN", "", "",    "", "",     "", "",
                                            "",           "",    "", "PFX", "", "CONT", ""};
    EXPECT_EQ(g_got.texts, texts);
    ASSERT_NE(g_got.dates[0], nullptr);
    EXPECT_EQ(g_got.dateValues[0].m_status, COleDateTime::null);
    EXPECT_EQ(g_got.dates[1], nullptr);
    EXPECT_EQ(g_got.numbers, (std::vector<double>{-1, 0, 0, 0, 0, 0}));
    // Without the ini prefix the search runs in the work folder.
    ASSERT_EQ(Run("reset\t0\tOWN\tnull\tnull\tPFX\tCONT\n"), 0);
    EXPECT_EQ(g_got.texts[0], "");
}

TEST_F(ScriptInterpreterTest, CheckAndValidPositionsAndNulls) {
    // Both lines run before anything is compared, so g_got holds the texts of the valid call; the
    // check line is judged by its output alone.
    ASSERT_EQ(Run("check\tCALL\t\\N\tPFX\tB1\tB2\nvalid\tEX\t\\N\n"), 0) << errors.text;
    EXPECT_EQ(out.text, "check\t2\t\nvalid\t1\nend\n");
    const std::vector<std::string> valid = {"EX", "", "<null>", ""};
    EXPECT_EQ(g_got.texts, valid);
}

TEST_F(ScriptInterpreterTest, CheckBufferAndItsGuard) {
    struct Case {
        int writes;
        bool argument28;
        int status;
        std::string printed;
    };
    // Up to 10 bytes are accepted and printed. An eleventh byte, or a single one through the last
    // argument, ends the run with kPluginMisbehaved and prints neither a check line nor "end".
    const Case cases[] = {
        {9, false, 0, "check\t2\txxxxxxxxx\nend\n"},
        {10, false, 0, "check\t2\txxxxxxxxxx\nend\n"},  // unterminated: never read past 10 bytes
        {11, false, kPluginMisbehaved, ""},
        {0, true, kPluginMisbehaved, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writes);
        // The sinks keep collecting across runs, so each case starts by emptying them.
        out.text.clear();
        errors.text.clear();
        g_got.checkWrites = c.writes;
        g_got.writeArgument28 = c.argument28;
        EXPECT_EQ(Run("check\tC\tSSB\tDL\t20m\t20m\n"), c.status);
        EXPECT_EQ(out.text, c.printed);
        EXPECT_EQ(errors.text.empty(), c.status == 0) << errors.text;
    }
}

TEST_F(ScriptInterpreterTest, ResultPrintsThePageAsItIs) {
    ASSERT_EQ(Run("result\nresult\tnull\n"), 0);
    // The record holds the count and the page length, 6, and then the page follows raw; the length
    // tells a reader where it ends despite the line break inside. With the argument null the count
    // prints as "-".
    EXPECT_EQ(out.text, "result\t7\t6\npage\n2\nresult\t-\t6\npage\n2\nend\n");
    EXPECT_EQ(g_got.resultOut, nullptr);
    // A null page prints \N in place of the length, and no page text follows.
    g_got.page = nullptr;
    out.text.clear();
    ASSERT_EQ(Run("result\n"), 0);
    EXPECT_EQ(out.text, "result\t7\t\\N\nend\n");
}

TEST_F(ScriptInterpreterTest, SkipsCommentsBlankLinesAndCarriageReturns) {
    // Covers a comment, an empty line with CR, a line of blanks, a comment after blanks, and a
    // last line without a line end. Only the two real verbs may print.
    ASSERT_EQ(Run("# sets\r\n\r\n \t \nsets\r\n  # setname\t0\nsetname\t0"), 0) << errors.text;
    EXPECT_EQ(out.text, "sets\t1\tOK/OM SSB (C)\t1\nsetname\tOK/OM SSB (C)\nend\n");
}

TEST_F(ScriptInterpreterTest, MistakesNameTheLineAndStop) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Messages from a verb count fields after the verb, as in "setname: field 1". The unknown
    // escape fails while the line is being split, before any verb is looked up, so that message
    // names no verb and counts the verb itself as field 1.
    const Case cases[] = {
        {"nope", "s:3: unknown verb 'nope'\n"},
        {"sets\textra", "s:3: sets takes 0 fields, got 1\n"},
        {"reset\t0\tOWN\tnull\tnull", "s:3: reset takes 6 to 7 fields, got 4\n"},
        {"setname\tone", "s:3: setname: field 1 is no 32-bit integer: 'one'\n"},
        {"setname\t\\N", "s:3: setname: field 1 cannot be \\N\n"},
        {"add\tA\tB\t2026-02-30 00:00\t1\tM\tR\tR\tE\tE\tP\tC\tB",
         "s:3: add: field 3: bad date '2026-02-30 00:00' (YYYY-MM-DD HH:MM[:SS], invalid, null, "
         "days:VALUE[:STATUS])\n"},
        {"add\tA\tB\tnull\t-1\tM\tR\tR\tE\tE\tP\tC\tB", "s:3: add: field 4 is no unsigned 32-bit number: '-1'\n"},
        {"valid\t\\q\tDL", "s:3: field 2: unknown escape \\q\n"},
        {"result\tnul", "s:3: result takes no field or 'null'\n"},
        {"dialog\tmaybe", "s:3: dialog: 'maybe' is not ok or cancel\n"},
        {"dialog\tok\tNAME", "s:3: dialog: no field 'NAME'\n"},
        {"dialog\tok\tEMAIL=a@b", "s:3: dialog: no field 'EMAIL'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        out.text.clear();
        errors.text.clear();
        EXPECT_EQ(Run(std::string("sets\n\n") + c.line + "\nsets\n"), kScriptMistake);
        EXPECT_EQ(out.text, "sets\t1\tOK/OM SSB (C)\t1\n");
        EXPECT_EQ(errors.text, c.message);
    }
}

TEST_F(ScriptInterpreterTest, DialogQueuesAnswersInOrder) {
    // The name ends at the first '=', so the value "Jan=Novak" keeps its own. The escape \x41 is
    // resolved before the verb sees the field and arrives as "A".
    ASSERT_EQ(Run("dialog\tok\tNAME=Jan=Novak\tE-MAIL=\\x41\ndialog\tcancel\n"), 0) << errors.text;
    EXPECT_EQ(out.text, "end\n");
    DialogAnswer first, second, none;
    ASSERT_TRUE(host.dialogAnswers.Pop(first));
    EXPECT_TRUE(first.confirm);
    EXPECT_EQ(first.values, (std::vector<std::pair<int, std::string>>{{1007, "Jan=Novak"}, {1004, "A"}}));
    ASSERT_TRUE(host.dialogAnswers.Pop(second));
    EXPECT_FALSE(second.confirm);
    // Two dialog lines queue two answers, so a third Pop finds nothing.
    EXPECT_FALSE(host.dialogAnswers.Pop(none));
}

TEST_F(ScriptInterpreterTest, UnloadedPluginIsAMistake) {
    // Emptied after the verbs were registered: the table is checked at each call, not at
    // registration.
    host.exports = ExportTable();
    EXPECT_EQ(Run("sets\n"), kScriptMistake);
    EXPECT_EQ(errors.text, "s:1: sets: Stats.dll is not loaded\n");
}

TEST_F(ScriptInterpreterTest, VerbsRegisteredLaterRunLikeTheOthers) {
    int calls = 0;
    interpreter.RegisterVerb(
        "refresh",
        [&](VerbCall& call) {
            call.ExpectArgs(1);
            ++calls;
            // Word returns the single unescaped byte E1, so it is escaped again to keep the result
            // line plain ASCII.
            call.Print({"refresh", EscapeField(call.Word(0))});
        },
        "refresh X");
    ASSERT_EQ(Run("refresh\t\\xE1\n"), 0) << errors.text;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(out.text, "refresh\t\\xE1\nend\n");
    EXPECT_NE(interpreter.VerbUsage().find("  refresh X\n"), std::string::npos);
}

// Whatever bytes a script holds, the interpreter reports or runs them; it
// never throws past Run or reads out of bounds (run under the sanitizers).
TEST_F(ScriptInterpreterTest, AnyBytesAreSafe) {
    // Fragments rather than random bytes, so that many scripts get past the verb lookup and reach
    // the converters. Neighbours can join up, as "\x", "4" and "4" make one hex escape. The zero
    // byte is built by length, since a literal would give an empty string.
    const std::string pieces[] = {"add",    "reset",  "check",     "valid",
                                  "result", "dialog", "ok",        "CALLSIGN=",
                                  "\t",     "\n",     "\r",        "\\",
                                  "\\N",    "\\x",    "4",         "2026-03-07 12:01",
                                  "days:",  "nan",    "\xFF",      std::string(1, '\0'),
                                  "#",      "-",      "9999999999"};
    // A fixed seed yields the same scripts on each run, so a failing round can be repeated.
    std::mt19937 random(20260307);
    for (int round = 0; round < 2000; ++round) {
        std::string script;
        // From 0 to 39 pieces; 0 gives an empty script, which completes and prints just "end".
        int n = static_cast<int>(random() % 40);
        for (int i = 0; i < n; ++i) script += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        out.text.clear();
        errors.text.clear();
        int status = Run(script);
        ASSERT_TRUE(status == 0 || status == kScriptMistake || status == kPluginMisbehaved) << status;
        // Errors must be written exactly when the status is not 0: no silent failure, and no
        // complaint from a completed run.
        ASSERT_EQ(status == 0, errors.text.empty());
    }
}

}  // namespace
