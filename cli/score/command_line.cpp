#include "cli/score/command_line.h"

#include "base/text.h"
#include "base/version.h"
#include "readers/log_fields.h"

const char kDefaultCtyPath[] = "/usr/share/hamradio-files/cty.dat";

COleDateTime ParseContestTime(const std::string& raw) {
    std::string text = TrimWhiteSpace(raw);
    size_t split = text.find_first_of(" T");
    if (split == std::string::npos) return ParseDateTime(text, "0000");
    return ParseDateTime(text.substr(0, split), TrimWhiteSpace(std::string_view(text).substr(split + 1)));
}

namespace {
// The options that take no value, and what each sets.
bool* Flag(CliOptions& o, const std::string& name) {
    if (name == "help") return &o.help;
    if (name == "version") return &o.version;
    if (name == "html") return &o.html;
    if (name == "qsos") return &o.qsoTable;
    if (name == "wae") return &o.wae;
    if (name == "report") return &o.report;
    return nullptr;
}

// The options that take a value, other than the header values.
std::string* Text(CliOptions& o, const std::string& name) {
    if (name == "cty") return &o.ctyPath;
    if (name == "journal") return &o.journalPath;
    if (name == "cabrillo") return &o.cabrilloPath;
    if (name == "host-script") return &o.hostScriptPath;
    if (name == "json") return &o.jsonPath;
    if (name == "csv") return &o.csvPath;
    if (name == "report-html") return &o.reportHtmlPath;
    return nullptr;
}
}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CliOptions& o, std::string& error) {
    std::vector<std::string> logs;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == "-h") arg = "--help";
        if (arg == "-" || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (!arg.empty() && arg[0] == '-' && arg != "-") {
                error = "unknown option " + arg;
                return false;
            }
            logs.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2), value;
        bool inlineValue = false;
        size_t equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
            inlineValue = true;
        }
        if (bool* flag = Flag(o, name)) {
            if (inlineValue) {
                error = "--" + name + " takes no value";
                return false;
            }
            *flag = true;
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = "--" + name + " needs a value";
                return false;
            }
            value = args[++i];
        }
        if (std::string* text = Text(o, name)) *text = value;
        else if (name == "call") o.ownCall = ToUpperAscii(TrimWhiteSpace(value));
        else if (name == "own-prefix") o.ownPrefix = TrimWhiteSpace(value);
        else if (name == "own-continent") o.ownContinent = ToUpperAscii(TrimWhiteSpace(value));
        else if (name == "start" || name == "end") {
            COleDateTime t = ParseContestTime(value);
            if (t.Status() != COleDateTime::valid) {
                error = "--" + name + " \"" + value + "\" is not a date and time such as \"2024-12-14 12:00\"";
                return false;
            }
            (name == "start" ? o.start : o.end) = t;
        } else if (const HeaderField* field = FindHeaderOption(name)) {
            o.headerValues.emplace_back(field, value);
        } else {
            error = "unknown option --" + name;
            return false;
        }
    }
    if (o.help || o.version) return true;
    if (o.html && o.qsoTable) {
        error = "--html and --qsos exclude each other: the QSO table is plain text (give --qsos without --html)";
        return false;
    }
    if (logs.size() != 1) {
        error = logs.empty() ? "no log given" : "more than one log given";
        return false;
    }
    o.logPath = logs[0];
    // A report on standard output carries it alone, for the program that reads it.
    int toStdout = (o.jsonPath == "-") + (o.csvPath == "-") + (o.reportHtmlPath == "-");
    if (toStdout > 1 || (toStdout == 1 && (o.report || o.qsoTable))) {
        error = "only one of --json -, --csv - and --report-html - can use standard output, and not with --report or --qsos";
        return false;
    }
    return true;
}

std::string VersionText() { return std::string("okom-score ") + STATS_VERSION_TEXT + "\n"; }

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
        "Options:\n"
        "  --cty FILE          country file (default " +
        std::string(kDefaultCtyPath) +
        ")\n"
        "  --call CALL         own call sign (default: the log's CALLSIGN, else the\n"
        "                      own call of its first QSO)\n"
        "  --own-prefix PREFIX own DXCC prefix (default: from the country file,\n"
        "                      which must then know the own call)\n"
        "  --own-continent CC  own continent (default: from the country file)\n"
        "  --wae               WAE countries apart from their DXCC entity\n"
        "  --start TIME        contest start, e.g. \"2024-12-14 12:00\" (UTC); QSOs\n"
        "                      before it are not scored; default: open, and the\n"
        "                      page's heading shows the earliest QSO\n"
        "  --end TIME          contest end: QSOs at it or later are not scored;\n"
        "                      default: open, the heading shows the latest QSO\n"
        "  --html              print the HTML page instead of the text page\n"
        "  --qsos              after the text page, a table of every QSO,\n"
        "                      TAB-separated, one line per QSO under a heading line:\n"
        "                      QSO LINE CALL BAND PREFIX DISTRICT POINTS NEW-DXCC\n"
        "                      NEW-DISTRICT DEFECT; NEW-* are 1 for the QSO that\n"
        "                      gave its band a new multiplier, else 0; DEFECT is\n"
        "                      - or a comma-separated list of WRONG-BAND,\n"
        "                      WRONG-MODE, NO-NUMBER, DISTRICT, DUPE, or\n"
        "                      OUT-OF-PERIOD for a QSO outside --start/--end\n"
        "  --report            after the page, the multiplier report: per band the\n"
        "                      QSOs, points, dupes and bad QSOs, the DXCC prefixes\n"
        "                      in order of first QSO, the districts worked and\n"
        "                      those not worked by region; per continent the QSOs,\n"
        "                      points and countries\n"
        "  --json FILE         the score, bands, multipliers, missing districts and\n"
        "                      every QSO as JSON (docs/okom-score-json.md); - for\n"
        "                      standard output, which then carries the JSON alone\n"
        "  --csv FILE          every QSO as CSV (RFC 4180), with country name and\n"
        "                      continent; - for standard output, alone\n"
        "  --report-html FILE  one self-contained HTML page: result page, band\n"
        "                      table, multiplier report and charts; - as above\n"
        "  --journal FILE      write the bad-QSO journal the plug-in keeps\n"
        "  --cabrillo FILE     write the Cabrillo 3.0 file of the plug-in's export;\n"
        "                      header values from the log's header (a 2.0\n"
        "                      CATEGORY: line by its words) and the options below,\n"
        "                      which win; categories neither gives take the header\n"
        "                      dialog's defaults, and a note names them. It differs\n"
        "                      from the plug-in's file in CREATED-BY (okom-score and\n"
        "                      its version) and in the QSO lines' reports (those of\n"
        "                      the log, where the plug-in always writes 59)\n"
        "  --host-script FILE  write a script for stats-host.exe that makes the\n"
        "                      same plug-in calls (session start, AddData0 for\n"
        "                      each QSO scored, GetResult0)\n"
        "  --version           okom-score's version\n"
        "  -h, --help          this text\n"
        "\n"
        "Cabrillo header values (each takes a value):\n";
    std::string line = " ";
    for (const HeaderField& f : HeaderFields()) {
        std::string option = " --";
        for (const char* c = f.tag; *c; ++c) option += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        if (line.size() + option.size() > 76) {
            text += line + "\n";
            line = " ";
        }
        line += option;
    }
    text += line +
            "\n"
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
