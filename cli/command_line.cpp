/*
 * Reads the arguments of okom-score into a CliOptions and writes its usage text. ParseCommandLine
 * goes through the arguments once, from left to right, and stops at the first error with the
 * reason in `error`; the options may by then hold what came before it. The Cabrillo header options
 * are not spelled out here: the parser asks FindHeaderOption for them and the usage text lists
 * what HeaderFields gives.
 */
#include "cli/command_line.h"

#include "base/text.h"
#include "readers/log_fields.h"

const char kDefaultCtyPath[] = "/usr/share/hamradio-files/cty.dat";

COleDateTime ParseContestTime(const std::string& raw) {
    std::string text = TrimWhiteSpace(raw);
    // The first space or T parts the date from the time, so the text is trimmed beforehand: a
    // leading space would leave the date empty. The time is trimmed too, which lets several spaces
    // stand between them.
    size_t split = text.find_first_of(" T");
    if (split == std::string::npos) return ParseDateTime(text, "0000");
    return ParseDateTime(text.substr(0, split), TrimWhiteSpace(std::string_view(text).substr(split + 1)));
}

bool ParseCommandLine(const std::vector<std::string>& args, CliOptions& o, std::string& error) {
    std::vector<std::string> logs;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // A lone "-" counts as a log, as does an argument without a leading dash, even an empty
        // one. A single dash with more behind it, such as "-x", is refused and not taken for a
        // file name.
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
        // Only the first equals sign parts name and value, so the value may hold more of them:
        // "--soapbox=a=b" gives "soapbox" and "a=b".
        size_t equals = name.find('=');
        if (equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
            // Kept apart from `value` so that "--call=" counts as a value given, though an empty
            // one, and does not take the next argument.
            inlineValue = true;
        }
        if (name == "help" || name == "html" || name == "qsos") {
            if (inlineValue) {
                error = "--" + name + " takes no value";
                return false;
            }
            (name == "help" ? o.help : name == "html" ? o.html : o.qsoTable) = true;
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = "--" + name + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, even with leading dashes. Moving
            // `i` on keeps it from being read again as an option or a log.
            value = args[++i];
        }
        if (name == "cty") o.ctyPath = value;
        else if (name == "call") o.ownCall = ToUpperAscii(TrimWhiteSpace(value));
        else if (name == "journal") o.journalPath = value;
        else if (name == "cabrillo") o.cabrilloPath = value;
        else if (name == "host-script") o.hostScriptPath = value;
        else if (name == "start" || name == "end") {
            COleDateTime t = ParseContestTime(value);
            if (t.Status() != COleDateTime::valid) {
                error = "--" + name + " \"" + value + "\" is not a date and time such as \"2024-12-14 12:00\"";
                return false;
            }
            (name == "start" ? o.start : o.end) = t;
        } else if (const HeaderField* field = FindHeaderOption(name)) {
            // Header values are appended, so a repeated option is kept twice and in order, where
            // the options above keep their last value. The pair holds only the pointer, so the
            // field must outlive the options.
            o.headerValues.emplace_back(field, value);
        } else {
            error = "unknown option --" + name;
            return false;
        }
    }
    // Tested before the logs are counted, so --help needs no log; a bad option anywhere on the
    // line has already returned an error.
    if (o.help) return true;
    if (logs.size() != 1) {
        error = logs.empty() ? "no log given" : "more than one log given";
        return false;
    }
    o.logPath = logs[0];
    return true;
}

std::string UsageText() {
    std::string text =
        "usage: okom-score [options] LOG\n"
        "\n"
        "Scores the SSB leg of the OK-OM DX Contest for a finished log with the\n"
        "plug-in's own contest logic, and prints the result page the plug-in\n"
        "gives the host.\n"
        "\n"
        "LOG is a Cabrillo 2.0 or 3.0 log or an ADIF (ADI) log, told apart by its\n"
        "content; - reads standard input. Each QSO is handed over as the host\n"
        "would: mode PH (or USB, LSB) as SSB, the band from the frequency (only\n"
        "160m 1800-2000, 80m 3500-4000, 40m 7000-7300, 20m 14000-14350, 15m\n"
        "21000-21450 and 10m 28000-29700 kHz are contest bands), the worked\n"
        "station's DXCC prefix and continent from the country file. /MM and /AM\n"
        "stations are in no country: they get an empty prefix and continent.\n"
        "\n"
        "Options:\n"
        "  --cty FILE          country file (default " +
        std::string(kDefaultCtyPath) +
        ")\n"
        "  --call CALL         own call sign (default: the log's CALLSIGN, else the\n"
        "                      own call of its first QSO)\n"
        "  --start TIME        contest start, e.g. \"2024-12-14 12:00\" (UTC);\n"
        "                      default: the earliest QSO\n"
        "  --end TIME          contest end; default: the latest QSO\n"
        "  --html              print the HTML page instead of the text page\n"
        "  --qsos              after the page, a table of every QSO, TAB-separated,\n"
        "                      one line per QSO under a heading line:\n"
        "                      QSO LINE CALL BAND PREFIX DISTRICT POINTS NEW-DXCC\n"
        "                      NEW-DISTRICT DEFECT; NEW-* are 1 for the QSO that\n"
        "                      gave its band a new multiplier, else 0; DEFECT is\n"
        "                      - or a comma-separated list of WRONG-BAND,\n"
        "                      WRONG-MODE, NO-NUMBER, DISTRICT, DUPE\n"
        "  --journal FILE      write the bad-QSO journal the plug-in keeps\n"
        "  --cabrillo FILE     write the Cabrillo 3.0 file the plug-in's export\n"
        "                      writes; header values from the log's header and\n"
        "                      the options below, which win\n"
        "  --host-script FILE  write a script for stats-host.exe that makes the\n"
        "                      same plug-in calls (session start, AddData0 for\n"
        "                      each QSO, GetResult0)\n"
        "  --help              this text\n"
        "\n"
        "Cabrillo header values (each takes a value):\n";
    std::string line = " ";
    for (const HeaderField& f : HeaderFields()) {
        std::string option = " --";
        // Tags are in upper case and options in lower: SOAPBOX is offered as --soapbox.
        for (const char* c = f.tag; *c; ++c) option += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        // The line is closed before an option that would take it past 76 characters: 70 so far and
        // 7 more start a new one.
        if (line.size() + option.size() > 76) {
            text += line + "\n";
            line = " ";
        }
        line += option;
    }
    // The last line is still open when the loop ends and is added here.
    text += line +
            "\n"
            "  (--soapbox: lines separated by \\n become SOAPBOX lines)\n"
            "\n"
            "Output: the page exactly as the plug-in returns it (CR LF line ends).\n"
            "Lines or records of LOG that cannot be read are reported on standard\n"
            "error as LOG:LINE: reason, followed by a count, and left out; the\n"
            "rest is scored.\n"
            "\n"
            "Exit status: 0 all of LOG was read; 1 some lines or records were left\n"
            "out; 2 a bad option, a missing or unreadable LOG or country file, an\n"
            "unknown own call, or an output file that could not be written.\n";
    return text;
}
