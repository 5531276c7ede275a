// The verbs that call the plug-in's exports, one export call per line. Each
// passes the script's fields in the positions the plug-in reads and a
// harmless value (an empty text, zero, a zero date) in every other one.
#include <cstring>

#include "host/script_interpreter.h"

namespace {

// Goes into text positions the script does not supply: an empty string, not a null pointer.
const char kUnread[] = "";

// The 10-byte buffer CheckCall0 may fill, zeroed before the call, with a
// guard pattern behind it that the call must leave alone.
class GuardedBuffer {
public:
    static constexpr std::size_t kSize = 10;

    // The first 10 bytes start as zeros, so that Untouched and Text can tell what the call wrote;
    // the 22 behind them get the guard pattern.
    GuardedBuffer() {
        std::memset(m_bytes, 0, kSize);
        for (std::size_t i = 0; i < kGuardSize; ++i) m_bytes[kSize + i] = GuardByte(i);
    }
    char* Data() { return reinterpret_cast<char*>(m_bytes); }
    bool GuardIntact() const {
        for (std::size_t i = 0; i < kGuardSize; ++i) {
            if (m_bytes[kSize + i] != GuardByte(i)) return false;
        }
        return true;
    }
    // Notices non-zero bytes only, since the buffer starts zeroed.
    bool Untouched() const {
        for (std::size_t i = 0; i < kSize; ++i) {
            if (m_bytes[i] != 0) return false;
        }
        return true;
    }
    // The text left in the buffer, never read beyond its 10 bytes.
    std::string Text() const {
        // Stops at the first zero or after 10 bytes, so a buffer filled without a terminator still
        // gives its 10 characters.
        std::size_t n = 0;
        while (n < kSize && m_bytes[n] != 0) ++n;
        return std::string(reinterpret_cast<const char*>(m_bytes), n);
    }

private:
    static constexpr std::size_t kGuardSize = 22;
    // Varies with the position: A5, A2, AB for i = 0, 1, 2. No i below 22 gives 0, because 0xA5 is
    // 165 and not a multiple of 7, so a terminator written just past the buffer always changes a
    // guard byte.
    static unsigned char GuardByte(std::size_t i) { return static_cast<unsigned char>(0xA5 ^ (i * 7)); }
    unsigned char m_bytes[kSize + kGuardSize];
};

void Version(VerbCall& call) {
    call.ExpectArgs(1);
    unsigned long result = call.Exports().setVersion(call.Text(0));
    call.Print({"version", std::to_string(result)});
}

void Sets(VerbCall& call) {
    call.ExpectArgs(0);
    const ExportTable& e = call.Exports();
    int sets = e.GetNumberOfSets();
    // Copied into a string before the next export call, so the plug-in's pointer is not needed
    // after that.
    std::string name = EscapeText(e.GetSetName(0));
    int exchanges = e.GetExchgCount0(kUnread, kUnread, kUnread);
    call.Print({"sets", std::to_string(sets), name, std::to_string(exchanges)});
}

// A null name prints as \N, which keeps it apart from an empty one.
void SetName(VerbCall& call) {
    call.ExpectArgs(1);
    int32_t index = call.Int(0);
    call.Print({"setname", EscapeText(call.Exports().GetSetName(index))});
}

void Setup(VerbCall& call) {
    call.ExpectArgs(0);
    call.Exports().SetupSet0();
    call.Print({"setup"});
}

void Reset(VerbCall& call) {
    call.ExpectArgs(6, 7);
    // The optional field comes last in the script but is the export's first argument.
    const char* iniPrefix = call.ArgCount() == 7 ? call.Text(6) : kUnread;
    int32_t exportRequested = call.Int(0);
    const char* ownCall = call.Text(1);
    COleDateTime* start = call.Date(2);
    COleDateTime* end = call.Date(3);
    const char* ownPrefix = call.Text(4);
    const char* ownContinent = call.Text(5);
    const char* u = kUnread;
    // Counting from 1, the own prefix is argument 15 and the own continent 22. Their neighbours
    // include texts too, so a shifted value could still compile.
    int result = call.Exports().ResetStats0(iniPrefix, exportRequested, ownCall, start, end, u, u, u, u, u, u, u, u, u,
                                            ownPrefix, 0, 0, 0, 0.0, 0.0, u, ownContinent, u);
    call.Print({"reset", std::to_string(result)});
}

// add and remove: OWNCALL CALL TIME FREQHZ MODE RSTSENT RSTRCVD EXCHSENT
// EXCHRCVD PREFIX CONTINENT BAND.
template <bool Remove>
void QsoCall(VerbCall& call) {
    call.ExpectArgs(12);
    COleDateTime* time = call.Date(2);
    uint32_t freqHz = call.UInt(3);
    // The export takes four dates by pointer. The script gives the first; the other three each get
    // a default-constructed object.
    COleDateTime unreadDates[3];
    const char* u = kUnread;
    const ExportTable& e = call.Exports();
    // Both exports take the same arguments, so the one call below serves add and remove and their
    // fields cannot drift apart.
    auto function = Remove ? e.RemoveData0 : e.AddData0;
    // Counting from 1, PREFIX is argument 23, CONTINENT 30 and BAND 32.
    int result = function(call.Text(0), call.Text(1), time, &unreadDates[0], &unreadDates[1], &unreadDates[2], 0,
                          freqHz, call.Text(4), call.Text(5), call.Text(6), call.Text(7), call.Text(8), u, u, u, u, u,
                          u, u, u, u, call.Text(9), 0, 0, 0, 0.0, 0.0, u, call.Text(10), u, call.Text(11), u);
    call.Print({Remove ? "remove" : "add", std::to_string(result)});
}

// check CALL MODE PREFIX BAND BAND2.
void Check(VerbCall& call) {
    call.ExpectArgs(5);
    // The first goes in as argument 27, which the export may fill; the second as argument 28,
    // where any change is an error.
    GuardedBuffer exchange, never;
    const char* u = kUnread;
    int result =
        call.Exports().CheckCall0(call.Text(0), 0, 0, call.Text(1), u, u, u, u, u, u, u, u, u, call.Text(2), 0, 0, 0,
                                  0.0, 0.0, u, u, u, u, u, call.Text(3), call.Text(4), exchange.Data(), never.Data());
    // Both checks come before the printing, so a call caught writing where it must not gives an
    // error instead of a check line.
    if (!exchange.GuardIntact()) {
        throw ScriptError("CheckCall0 wrote past the end of its 10-byte buffer", kPluginMisbehaved);
    }
    if (!never.GuardIntact() || !never.Untouched()) {
        throw ScriptError("CheckCall0 wrote into its argument 28", kPluginMisbehaved);
    }
    call.Print({"check", std::to_string(result), EscapeField(exchange.Text())});
}

// EXCHANGE and PREFIX are the export's first and third arguments.
void Valid(VerbCall& call) {
    call.ExpectArgs(2);
    int result = call.Exports().IsValidExchg0(call.Text(0), kUnread, call.Text(1), kUnread, 0, 0, 0);
    call.Print({"valid", std::to_string(result)});
}

// The page is printed as it is, after a line that gives its length.
void Result(VerbCall& call) {
    call.ExpectArgs(0, 1);
    bool nullPointer = call.ArgCount() == 1;
    // Any other word is refused before the export is called.
    if (nullPointer && call.Word(0) != "null") throw ScriptError("result takes no field or 'null'");
    // Starts at 0, so a defined number is printed even if the export does not set it.
    int value = 0;
    const char* page = call.Exports().GetResult0(nullPointer ? nullptr : &value);
    std::string shown = nullPointer ? "-" : std::to_string(value);
    // A null page prints as \N with no length or page after it; an empty page prints length 0 and
    // then an empty line.
    if (!page) {
        call.Print({"result", shown, "\\N"});
        return;
    }
    std::size_t length = std::strlen(page);
    // The page goes out unescaped, so a reader needs the length to find its end. Value 5 and the
    // three bytes a, LF, b give the fields result, 5 and 3, then the page, then a closing LF that
    // the length does not count.
    std::string out = "result\t" + shown + "\t" + std::to_string(length) + "\n";
    out.append(page, length);
    out += '\n';
    call.Host().out.Write(out);
}

// dialog ok|cancel [KEY=VALUE]...: the answer for the next header dialog.
void Dialog(VerbCall& call) {
    if (call.ArgCount() < 1) throw ScriptError("dialog takes ok or cancel, then KEY=VALUE fields");
    DialogAnswer answer;
    const std::string& button = call.Word(0);
    if (button != "ok" && button != "cancel")
        throw ScriptError("dialog: '" + EscapeField(button) + "' is not ok or cancel");
    answer.confirm = button == "ok";
    for (std::size_t i = 1; i < call.ArgCount(); ++i) {
        const std::string& pair = call.Word(i);
        // Splits at the first '=', so a value may contain more of them: CALLSIGN=A=B gives the
        // value A=B, and CALLSIGN= an empty one. Without any '=' the lookup is skipped and the
        // whole word appears in the error.
        std::size_t equals = pair.find('=');
        const HeaderDialogField* field =
            equals == std::string::npos ? nullptr : FindHeaderDialogField(std::string_view(pair).substr(0, equals));
        if (!field) throw ScriptError("dialog: no field '" + EscapeField(pair.substr(0, equals)) + "'");
        answer.values.emplace_back(field->controlId, pair.substr(equals + 1));
    }
    // Queued only after every field was accepted, so a bad line leaves no partial answer behind.
    call.Host().dialogAnswers.Push(std::move(answer));
}

}  // namespace

// In the help texts the description starts after 24 characters; where the syntax is longer, it
// moves to a line of its own.
void RegisterExportVerbs(ScriptInterpreter& in) {
    in.RegisterVerb("version", Version, "version TEXT            setVersion -> version N");
    in.RegisterVerb("sets", Sets,
                    "sets                    GetNumberOfSets, GetSetName(0), GetExchgCount0 -> sets N NAME M");
    in.RegisterVerb("setname", SetName, "setname INDEX           GetSetName(INDEX) -> setname NAME");
    in.RegisterVerb("setup", Setup, "setup                   SetupSet0 -> setup");
    in.RegisterVerb("reset", Reset,
                    "reset EXPORT OWNCALL START END OWNPREFIX OWNCONTINENT [INIPREFIX]\n"
                    "                          ResetStats0 -> reset N");
    in.RegisterVerb("add", QsoCall<false>,
                    "add OWNCALL CALL TIME FREQHZ MODE RSTSENT RSTRCVD EXCHSENT EXCHRCVD PREFIX CONTINENT BAND\n"
                    "                          AddData0 -> add N");
    in.RegisterVerb("remove", QsoCall<true>, "remove (fields as add)  RemoveData0 -> remove N");
    in.RegisterVerb("check", Check,
                    "check CALL MODE PREFIX BAND BAND2\n"
                    "                          CheckCall0 -> check CODE BUFFER (the 10-byte buffer's text)");
    in.RegisterVerb("valid", Valid, "valid EXCHANGE PREFIX   IsValidExchg0 -> valid 0|1");
    in.RegisterVerb("result", Result, "result [null]           GetResult0(&V or NULL) -> result V|- LEN, the page, LF");
    in.RegisterVerb("dialog", Dialog,
                    "dialog ok|cancel [KEY=VALUE]...\n"
                    "                          answer for the next Cabrillo header dialog (prints nothing);\n"
                    "                          KEY is a label: CONTEST, CALLSIGN, ... E-MAIL");
}
