// The interpreter over the plug-in core linked in, as the fuzzer runs it:
// message boxes and the header dialog print as they do under the Win32 host.
#include "host/linked_exports.h"

#include <gtest/gtest.h>

#include "host/script_interpreter.h"

namespace {

TEST(LinkedSession, RunsAScriptAgainstTheCore) {
    StringSink out, errors;
    HostContext host(out, errors);
    host.exports = LinkedExportTable();
    ASSERT_TRUE(IsComplete(host.exports));
    ConnectLinkedHostUi(host);
    ScriptInterpreter interpreter(host);
    RegisterExportVerbs(interpreter);
    ASSERT_EQ(interpreter.Run("s",
                              "sets\n"
                              "setup\n"
                              "valid\tAPA\tOK\n"
                              "add\tOK1ABC\tDL1AAA\t2026-03-07 12:01\t14250000\tSSB\t59\t59\t001\t123\tDL\tEU\t20m\n"
                              "check\tDL1AAA\tSSB\tDL\t40m\t40m\n"),
              0)
        << errors.text;
    EXPECT_EQ(out.text,
              "sets\t1\tOK/OM SSB (C)\t1\n"
              "message\tError\tNo additional setup for this contest\n"
              "setup\n"
              "valid\t1\n"
              "add\t1\n"
              "check\t1\t123\n"
              "end\n");
    DisconnectLinkedHostUi();
    out.text.clear();
    SetupSet0();
    EXPECT_EQ(out.text, "");
}

}  // namespace
