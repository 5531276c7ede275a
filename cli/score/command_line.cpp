/*
 * Turns okom-score's arguments into a CliOptions, and writes the usage and version texts.
 * DeclareOptions is the one place where options are declared, and both ParseCommandLine and
 * UsageText run it, so what is accepted and what is described stay together. Flags and file names
 * land in CliOptions directly; values that need checking or converting land in RawOptions first,
 * and ParseCommandLine moves them over after the parse. The app writes into both structures, so
 * they must be alive while ParseOptions runs.
 */
#include "cli/score/command_line.h"

#include "base/text.h"
#include "base/version.h"
#include "cli/options/option_table.h"
#include "readers/log_fields.h"

// Splits the text at its first blank or T and hands the date and time to ParseDateTime:
// "2024-12-14T12:00" gives "2024-12-14" and "12:00". A date alone counts as midnight. Nothing is
// reported here when the text makes no sense; the caller must look at the Status() of the result,
// as ContestTime does.
COleDateTime ParseContestTime(const std::string& raw) {
    std::string text = TrimWhiteSpace(raw);
    size_t split = text.find_first_of(" T");
    if (split == std::string::npos) return ParseDateTime(text, "0000");
    // The split is at the first blank only, so with two blanks between date and time the rest
    // still begins with one, hence the second trim.
    return ParseDateTime(text.substr(0, split), TrimWhiteSpace(std::string_view(text).substr(split + 1)));
}

namespace {

// What the table parses into before it is checked and converted.
struct RawOptions {
    // A list although one log is wanted: ParseCommandLine can then tell none from several and word
    // its own error for each.
    std::vector<std::string> logs;
    // Text as typed, empty when the option is absent.
    std::string ownCall, ownPrefix, ownContinent, start, end, breakMinutes;
    // One per header field, in the order of HeaderFields().
    std::vector<std::vector<std::string>> headerValues;
};

// The option name of a header field: its tag in lower case.
std::string HeaderOption(const HeaderField& field) {
    // Only A to Z are folded, independent of the locale; other characters such as hyphens stay, so
    // a tag CATEGORY-BAND would become --category-band.
    std::string option = "--";
    for (const char* c = field.tag; *c; ++c) option += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return option;
}

// okom-score's options: each once, with what it sets and its usage rows.
std::string DeclareOptions(CLI::App& app, CliOptions& o, RawOptions& raw) {
    OptionTable table(app, 22);
    // The default shown is built from kDefaultCtyPath, so the usage follows the constant.
    table.Value("--cty", "FILE", o.ctyPath, ("country file (default " + std::string(kDefaultCtyPath) + ")").c_str());
    table.Value("--call", "CALL", raw.ownCall,
                "own call sign (default: the log's CALLSIGN, else the\n"
                "own call of its first QSO)");
    table.Value("--own-prefix", "PREFIX", raw.ownPrefix,
                "own DXCC prefix (default: from the country file,\n"
                "which must then know the own call)");
    table.Value("--own-continent", "CC", raw.ownContinent, "own continent (default: from the country file)");
    table.Flag("--wae", o.wae, "WAE countries apart from their DXCC entity");
    table.Value("--start", "TIME", raw.start,
                "contest start, e.g. \"2024-12-14 12:00\" (UTC); QSOs\n"
                "before it are not scored; default: open, and the\n"
                "page's heading shows the earliest QSO");
    table.Value("--end", "TIME", raw.end,
                "contest end: QSOs at it or later are not scored;\n"
                "default: open, the heading shows the latest QSO");
    table.Flag("--html", o.html, "print the HTML page instead of the text page");
    table.Flag("--qsos", o.qsoTable,
               "after the text page, a table of every QSO,\n"
               "TAB-separated, one line per QSO under a heading line:\n"
               "QSO LINE CALL BAND PREFIX DISTRICT POINTS NEW-DXCC\n"
               "NEW-DISTRICT DEFECT; NEW-* are 1 for the QSO that\n"
               "gave its band a new multiplier, else 0; DEFECT is\n"
               "- or a comma-separated list of WRONG-BAND,\n"
               "WRONG-MODE, NO-NUMBER, DISTRICT, DUPE, or\n"
               "OUT-OF-PERIOD for a QSO outside --start/--end");
    table.Flag("--report", o.report,
               "after the page, the multiplier report: per band the\n"
               "QSOs, points, dupes and bad QSOs, the DXCC prefixes\n"
               "in order of first QSO and those worked only on other\n"
               "bands, the districts worked and those not worked by\n"
               "region; per continent the QSOs, points and countries\n"
               "(/MM and /AM stations, in no country, apart); then\n"
               "the best 60 and 10 minutes and clock hour, the\n"
               "breaks and on-time, the rate sheet (QSOs per clock\n"
               "hour and band) and, hour by hour, band changes and\n"
               "new multipliers with their running totals");
    // Taken as text, not as a number, so that BreakMinutes can check the range and quote the bad
    // value in its error.
    table.Value("--break-minutes", "N", raw.breakMinutes,
                "a gap of N minutes or more between two QSOs is a\n"
                "break (default 60), in every report");
    table.Value("--compare", "OTHER", o.comparePath,
                "score the log OTHER (Cabrillo or ADIF, its own call\n"
                "from its own header, the same --start and --end)\n"
                "beside LOG and print the head-to-head after the\n"
                "page: per band both QSOs, points and multipliers,\n"
                "the calls and multipliers one worked and the other\n"
                "did not (with when), QSOs per hour of each; also in\n"
                "--json and --report-html, not in --csv");
    // A value of - is stored like a file name; ParseCommandLine compares --json, --csv and
    // --report-html with it to keep two outputs from sharing standard output.
    table.Value("--json", "FILE", o.jsonPath,
                "the score, bands, multipliers, missing districts,\n"
                "the analysis and every QSO as JSON (described in\n"
                "/usr/share/doc/okom-tools/okom-score-json.md); - for\n"
                "standard output, which then carries the JSON alone");
    table.Value("--csv", "FILE", o.csvPath,
                "every QSO as CSV (RFC 4180), with country name and\n"
                "continent, frequency, mode, reports and exchanges;\n"
                "- for standard output, alone");
    table.Value("--report-html", "FILE", o.reportHtmlPath,
                "one self-contained HTML page: result page, band\n"
                "table, multiplier report, analysis and charts; - as\n"
                "above");
    table.Value("--journal", "FILE", o.journalPath, "write the bad-QSO journal the plug-in keeps");
    table.Value("--cabrillo", "FILE", o.cabrilloPath,
                "write the Cabrillo 3.0 file of the plug-in's export;\n"
                "header values from the log's header (a 2.0\n"
                "CATEGORY: line by its words) and the options below,\n"
                "which win; categories neither gives take the header\n"
                "dialog's defaults, and a note names them. It differs\n"
                "from the plug-in's file in CREATED-BY (okom-score and\n"
                "its version) and in the QSO lines' reports (those of\n"
                "the log, where the plug-in always writes 59)");
    table.Value("--host-script", "FILE", o.hostScriptPath,
                "write a script for stats-host.exe that makes the\n"
                "same plug-in calls (session start, AddData0 for\n"
                "each QSO scored, GetResult0)");
    table.Flag("--version", o.version, "okom-score's version");
    table.Flag("-h,--help", o.help, "this text");

    // The header values, listed after the options as a block of names.
    raw.headerValues.assign(HeaderFields().size(), {});
    // The block starts with one blank and each option adds another before its name, so every row
    // is indented by two.
    std::string block = " ";
    std::string rows;
    for (size_t k = 0; k < HeaderFields().size(); ++k) {
        const std::string option = HeaderOption(HeaderFields()[k]);
        // Binds the option to one element of headerValues. The vector got its full size before the
        // loop because growing it now would move the elements away from the options already bound
        // to them.
        table.Values(option, "VALUE", raw.headerValues[k]);
        // A row holds at most 76 characters: with 70 in the block, an option of 5 brings it to 76
        // and still fits, while one of 6 would make 77 and starts a new row.
        if (block.size() + option.size() + 1 > 76) {
            rows += block + "\n";
            block = " ";
        }
        block += " " + option;
    }
    // The loop writes a row out only when the next option does not fit, so the last one is still
    // waiting here.
    rows += block + "\n";
    // Added to the app directly, not through the table, so LOG gets no usage row; the usage line
    // at the top names it.
    app.add_option("LOG", raw.logs);
    return table.Rows() +
           "\n"
           "Cabrillo header values (each takes a value):\n" +
           rows;
}

// Sets time even when it fails, so the value may be used only after a true result.
bool ContestTime(const char* option, const std::string& text, COleDateTime& time, std::string& error) {
    time = ParseContestTime(text);
    if (time.Status() == COleDateTime::valid) return true;
    error = std::string(option) + " \"" + text + "\" is not a date and time such as \"2024-12-14 12:00\"";
    return false;
}

// A whole number of minutes from 1 to a week.
bool BreakMinutes(const std::string& text, int& minutes, std::string& error) {
    // Five digits are enough for the upper limit of 10080 and keep std::stoi from overflowing.
    // Leading zeros count too: "00060" is 60, "000060" is refused.
    const std::string digits = TrimWhiteSpace(text);
    const bool number =
        !digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == std::string::npos;
    // Text that is not a number, such as "-5" or "1.5", becomes 0, which the range check below
    // refuses with the same error.
    minutes = number ? std::stoi(digits) : 0;
    if (minutes >= 1 && minutes <= 7 * 24 * 60) return true;
    error = "--break-minutes \"" + text + "\" is not a number of minutes from 1 to 10080";
    return false;
}

}  // namespace

// On false, error holds the message and o may be partly filled. The values are checked before
// --help and --version are looked at, so a bad --start fails even beside --help.
bool ParseCommandLine(int argc, const char* const* argv, CliOptions& o, std::string& error) {
    CLI::App app;
    RawOptions raw;
    // Called for its declarations; the usage rows it returns are not needed here.
    DeclareOptions(app, o, raw);
    if (!ParseOptions(app, argc, argv, error)) return false;
    // The count tells an absent option from a given one: an absent option leaves its default in o,
    // where its empty text would otherwise be checked, and --break-minutes would be refused.
    if (app.count("--start") && !ContestTime("--start", raw.start, o.start, error)) return false;
    if (app.count("--end") && !ContestTime("--end", raw.end, o.end, error)) return false;
    if (app.count("--break-minutes") && !BreakMinutes(raw.breakMinutes, o.breakMinutes, error)) return false;
    o.ownCall = ToUpperAscii(TrimWhiteSpace(raw.ownCall));
    // Unlike the call and the continent, the prefix keeps its case, since the country file has
    // prefixes with small letters such as GM/s.
    o.ownPrefix = TrimWhiteSpace(raw.ownPrefix);
    o.ownContinent = ToUpperAscii(TrimWhiteSpace(raw.ownContinent));
    // The index k joins each list of values to its field, in the order DeclareOptions set up. An
    // option given twice yields two pairs; pairs come in field order, not in the order typed
    // across different options.
    for (size_t k = 0; k < raw.headerValues.size(); ++k) {
        for (const std::string& value : raw.headerValues[k]) o.headerValues.emplace_back(&HeaderFields()[k], value);
    }
    // Neither needs a log, so this comes before the checks on LOG; logPath is then left unset.
    if (o.help || o.version) return true;
    if (o.html && o.qsoTable) {
        error = "--html and --qsos exclude each other: the QSO table is plain text (give --qsos without --html)";
        return false;
    }
    if (raw.logs.size() != 1) {
        error = raw.logs.empty() ? "no log given" : "more than one log given";
        return false;
    }
    o.logPath = raw.logs[0];
    // A report on standard output carries it alone, for the program that reads it.
    int toStdout = (o.jsonPath == "-") + (o.csvPath == "-") + (o.reportHtmlPath == "-");
    // The comparisons count as 0 or 1: --json - with --csv - makes 2 and is refused, --json - with
    // --csv to a file makes 1 and passes unless --report or --qsos is given too.
    if (toStdout > 1 || (toStdout == 1 && (o.report || o.qsoTable))) {
        error =
            "only one of --json -, --csv - and --report-html - can use standard output, and not with --report or "
            "--qsos";
        return false;
    }
    return true;
}

std::string VersionText() { return std::string("okom-score ") + STATS_VERSION_TEXT + "\n"; }

// Nothing is parsed here: the options, raw values and app below exist only so that DeclareOptions
// has something to bind to while it builds the rows.
std::string UsageText() {
    std::string text =
        "usage: okom-score [options] LOG\n"
        "\n"
        "Scores the SSB leg of the OK-OM DX Contest for a finished log with the\n"
        "plug-in's own contest logic, and prints the result page the plug-in\n"
        "gives the host.\n"
        "\n"
        "LOG is a Cabrillo 2.0 or 3.0 log or an ADIF (ADI) log, told apart by its\n"
        "content (a UTF-8 byte order mark is skipped); - reads standard input. ADX\n"
        "(XML) is not read. A log may hold at most 50 000 QSO lines or records\n"
        "(read or left out) in at most 64 MB. The QSOs are judged in\n"
        "time order (a log out of order is sorted, stably, and a note says so).\n"
        "Each QSO is handed over as the host would: mode PH (or USB, LSB) as SSB,\n"
        "the band from the frequency (only 160m 1800-2000, 80m 3500-4000, 40m\n"
        "7000-7300, 20m 14000-14350, 15m 21000-21450 and 10m 28000-29700 kHz are\n"
        "contest bands; ADIF's FREQ is in MHz), each text up to a NUL byte, and\n"
        "the worked station's DXCC prefix and continent from the country file.\n"
        "A word after a call is a location only as a call-area digit (W1ABC/4)\n"
        "or a prefix of the country file as written (OK1ABC/DL); /P, /QRP, /YOTA\n"
        "and other words are not. /MM and /AM stations are in no country: they\n"
        "get an empty prefix and continent. The country file's WAE-only\n"
        "countries (IT9, TA1, 4U1V, GM/s, JW/b, IG9) count as their DXCC entity\n"
        "(I, TA, OE, GM, JW, I) on their own continent.\n"
        "\n"
        "Options:\n";
    CliOptions options;
    RawOptions raw;
    CLI::App app;
    text += DeclareOptions(app, options, raw);
    // This note must come straight after the declared rows, because they end with the block of
    // header options it refers to.
    text +=
        "  (--soapbox: lines separated by \\n become SOAPBOX lines)\n"
        "\n"
        "Output: the page exactly as the plug-in returns it (CR LF line ends).\n"
        "Lines or records of LOG that cannot be read are reported on standard\n"
        "error as LOG:LINE: reason, followed by a count, and left out; the\n"
        "rest is scored. Notes (LOG:LINE: note: ...) name QSOs outside the\n"
        "period and a log that looks cut short; warnings name a log of another\n"
        "contest, a log where no QSO counted and a country file more than a\n"
        "year older than the log. Every output file is written beside its\n"
        "target and moved over it only when whole: a failed write leaves the\n"
        "earlier file as it was.\n"
        "\n"
        "Exit status: 0 all of LOG was read; 1 some lines or records were left\n"
        "out, or LOG looks cut short (no END-OF-LOG:, a last ADIF record without\n"
        "<EOR>); 2 a bad option, a missing or unreadable LOG or country file\n"
        "(a directory, a FIFO, over the size limits, ADX), an unknown own call, or an\n"
        "output file that could not be written.\n";
    return text;
}
