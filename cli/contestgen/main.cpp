// okom-contestgen: plays a whole OK-OM DX Contest between simulated stations
// and writes every station's log, with planted errors, and the truth about
// them: LOGS in OUT/logs, the truth in OUT/truth.csv.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/version.h"
#include "cli/contestgen/contest_simulator.h"
#include "cli/options/option_table.h"
#include "replay/country_file.h"
#include "replay/file_io.h"

namespace {

using Rates = std::vector<double ContestSimOptions::*>;

// The four error kinds --errors sets.
const Rates kErrorKinds = {&ContestSimOptions::bustedCallPercent, &ContestSimOptions::bustedExchangePercent,
                           &ContestSimOptions::missingPercent, &ContestSimOptions::wrongBandPercent};

// More stations, QSOs or per cent than any contest has: a mistyped number.
constexpr double kLargestCount = 1e9;

// An option with a number, and what the number sets.
struct NumberOption {
    const char* name;
    const char* valueName;
    const char* help;
    std::function<void(ContestSimOptions&, double, const std::string&)> set;
    double largest = kLargestCount;
};

std::function<void(ContestSimOptions&, double, const std::string&)> SetRates(const Rates& rates) {
    return [rates](ContestSimOptions& o, double x, const std::string&) {
        for (double ContestSimOptions::*rate : rates) o.*rate = x;
    };
}

// okom-contestgen's options with a number, in the order of the usage text.
// A later one overrules an earlier one for the rates both set, so
// "--every-kind 1 --missing 0" plants every kind but missing QSOs.
const std::vector<NumberOption>& NumberOptions() {
    using O = ContestSimOptions;
    static const std::vector<NumberOption> options = {
        {"--stations", "N", "stations on the air (default 60)",
         [](O& o, double x, const std::string&) { o.stations = static_cast<size_t>(x); }},
        {"--qsos", "N", "QSOs played, each logged by both sides (default 6000)",
         [](O& o, double x, const std::string&) { o.qsos = static_cast<size_t>(x); }},
        {"--seed", "N", "random seed (default 20241214)",
         [](O& o, double, const std::string& text) { o.seed = std::strtoull(text.c_str(), nullptr, 10); },
         18446744073709551615.0},
        {"--no-log", "P", "per cent of stations that send no log (default 5)", SetRates({&O::noLogPercent})},
        {"--errors", "P", "P per cent of each error kind below (default 0)", SetRates(kErrorKinds)},
        {"--busted-call", "P", "calls miscopied by one or two characters", SetRates({&O::bustedCallPercent})},
        {"--busted-exchange", "P", "districts or serials miscopied", SetRates({&O::bustedExchangePercent})},
        {"--missing", "P", "QSOs left out of one of the two logs", SetRates({&O::missingPercent})},
        {"--wrong-band", "P", "QSOs logged on another contest band by one side", SetRates({&O::wrongBandPercent})},
        {"--clock-offset", "P", "per cent of logs whose clock runs 2 to 8 minutes off",
         SetRates({&O::clockOffsetPercent})},
        {"--hour-clock", "P",
         "per cent of logs kept in local or summer time (whole\n"
         "and half hours off, up to 12 h)",
         SetRates({&O::hourClockPercent})},
        {"--small-logs", "P", "per cent of logs of 2 to 8 QSOs, 3 to 9 minutes off", SetRates({&O::smallLogPercent})},
        {"--busted-both", "P", "call and exchange both miscopied by one side", SetRates({&O::bustedBothPercent})},
        {"--mutual-bust", "P", "each side miscopies the other's call", SetRates({&O::mutualBustPercent})},
        {"--double-entry", "P", "one side enters the QSO twice", SetRates({&O::doubleEntryPercent})},
        {"--portable-dropped", "P",
         "a /P call logged without /P (a tenth of the stations\n"
         "go /P when this is set)",
         SetRates({&O::portableDroppedPercent})},
        {"--second-log", "P", "per cent of logs sent twice, the first one shorter", SetRates({&O::secondLogPercent})},
        {"--silent-bust", "P",
         "on QSOs with stations that send no log: the call\n"
         "miscopied by a character",
         SetRates({&O::silentBustPercent})},
        {"--silent-district", "P", "... an OK/OM station's district miscopied", SetRates({&O::silentDistrictPercent})},
        {"--every-kind", "P", "P per cent of every kind above",
         SetRates({&O::bustedCallPercent, &O::bustedExchangePercent, &O::missingPercent, &O::wrongBandPercent,
                   &O::bustedBothPercent, &O::mutualBustPercent, &O::doubleEntryPercent, &O::portableDroppedPercent,
                   &O::clockOffsetPercent, &O::hourClockPercent, &O::smallLogPercent, &O::secondLogPercent,
                   &O::silentBustPercent, &O::silentDistrictPercent})},
        {"--adif", "P", "per cent of logs written as ADIF (default 10)", SetRates({&O::adifPercent})},
        {"--cabrillo2", "P", "per cent of logs written as Cabrillo 2.0 (default 10)", SetRates({&O::cabrillo2Percent})},
    };
    return options;
}

struct CommandLine {
    ContestSimOptions options;
    std::string scpPath = "/usr/share/hamradio-files/MASTER.SCP";
    std::string ctyPath = kDefaultCtyPath;
    std::string outDir;
    bool help = false;
    bool version = false;
};

// What the table parses into before the numbers are checked: every value
// of each number option, in the order given.
struct RawOptions {
    std::vector<std::vector<std::string>> numbers;
    std::vector<CLI::Option*> numberOptions;
    std::vector<std::string> folders;
};

const char kHelpHint[] = " (okom-contestgen --help)";

// The options, each once, with what it sets and its usage rows.
std::string DeclareOptions(CLI::App& app, CommandLine& line, RawOptions& raw) {
    OptionTable table(app, 23);
    const std::vector<NumberOption>& numbers = NumberOptions();
    raw.numbers.resize(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
        raw.numberOptions.push_back(
            table.Values(numbers[i].name, numbers[i].valueName, raw.numbers[i], numbers[i].help));
    }
    table.Value("--scp", "FILE", line.scpPath);
    table.Value("--cty", "FILE", line.ctyPath);
    // Shown together in one row wider than the column, its text two blanks
    // after the options (which help2man reads as the gap).
    table.Row("--scp FILE, --cty FILE  the call list and country file", "");
    table.Flag("--help", line.help);
    table.Flag("--version", line.version);
    table.Row("--help, --version", "");
    app.add_option("OUTDIR", raw.folders);
    return table.Rows();
}

std::string UsageText() {
    CLI::App app;
    CommandLine line;
    RawOptions raw;
    return "usage: okom-contestgen [options] OUTDIR\n"
           "Plays an OK-OM DX Contest SSB (2024-12-14 12:00 to 2024-12-15 12:00 UTC)\n"
           "between simulated OK, OM and foreign stations (calls from MASTER.SCP,\n"
           "countries from cty.dat). Each QSO is logged by both sides; the logs go to\n"
           "OUTDIR/logs (Cabrillo 3.0, 2.0 and ADIF), and OUTDIR/truth.csv names both\n"
           "sides of every planted error and every clock offset. The same seed gives\n"
           "the same contest on every machine.\n" +
           DeclareOptions(app, line, raw) +
           "Error rates are per cent of the QSOs logged between two stations that\n"
           "both send a log, and may have decimals (0.5).\n";
}

bool Number(const std::string& text, double largest, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // "inf", "nan" and numbers past the option's largest are refused:
    // converting them to a count would be undefined.
    return !text.empty() && end && *end == '\0' && std::isfinite(value) && value >= 0 && value <= largest;
}

// False with the reason on a usage error; an empty reason: no OUTDIR, and
// the usage text says what is wanted.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error) {
    CLI::App app;
    RawOptions raw;
    DeclareOptions(app, line, raw);
    if (!ParseOptions(app, argc, argv, error)) {
        // A value missing at the end was always told without the hint.
        if (error.find(" needs a value") == std::string::npos) error += kHelpHint;
        return false;
    }
    if (line.help || line.version) return true;
    // The numbers in the order given.
    std::vector<size_t> taken(raw.numbers.size(), 0);
    for (const CLI::Option* option : app.parse_order()) {
        for (size_t i = 0; i < raw.numberOptions.size(); ++i) {
            if (option != raw.numberOptions[i]) continue;
            const std::string& text = raw.numbers[i][taken[i]++];
            double x = 0;
            if (!Number(text, NumberOptions()[i].largest, x)) {
                error = "bad option " + option->get_name() + " " + text + kHelpHint;
                return false;
            }
            NumberOptions()[i].set(line.options, x, text);
        }
    }
    if (raw.folders.size() > 1) {
        error = std::string("one OUTDIR only") + kHelpHint;
        return false;
    }
    if (raw.folders.empty()) {
        error.clear();
        return false;
    }
    line.outDir = raw.folders[0];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(argc, argv, line, error)) {
        if (error.empty())
            std::fputs(UsageText().c_str(), stderr);
        else
            std::fprintf(stderr, "okom-contestgen: %s\n", error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("okom-contestgen %s\n", STATS_VERSION_TEXT);
        return 0;
    }
    const ContestSimOptions& o = line.options;
    const std::string &scpPath = line.scpPath, &ctyPath = line.ctyPath, &outDir = line.outDir;
    std::string scp;
    CtyDatabase cty;
    if (!LoadCountryFile(ctyPath, cty, error)) {
        std::fprintf(stderr, "okom-contestgen: %s\n", error.c_str());
        return 2;
    }
    if (!ReadWholeFile(scpPath, scp, error)) {
        std::fprintf(stderr, "okom-contestgen: cannot read %s: %s\n", scpPath.c_str(), error.c_str());
        return 2;
    }
    SimulatedContest contest;
    if (!SimulateContest(o, ReadScpCalls(scp), cty, contest, error)) {
        std::fprintf(stderr, "okom-contestgen: %s\n", error.c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::path logs = std::filesystem::path(outDir) / "logs";
    std::filesystem::create_directories(logs, ec);
    if (ec) {
        std::fprintf(stderr, "okom-contestgen: cannot create %s: %s\n", logs.c_str(), ec.message().c_str());
        return 2;
    }
    auto now = std::filesystem::file_time_type::clock::now();
    for (const SimulatedLog& log : contest.logs) {
        if (!WriteWholeFile((logs / log.fileName).string(), log.text, error)) {
            std::fprintf(stderr, "okom-contestgen: %s\n", error.c_str());
            return 2;
        }
        // The first of two logs of one call was received an hour before.
        if (log.sentEarlier) std::filesystem::last_write_time(logs / log.fileName, now - std::chrono::hours(1), ec);
    }
    std::string truthPath = (std::filesystem::path(outDir) / "truth.csv").string();
    if (!WriteWholeFile(truthPath, contest.TruthCsv(), error)) {
        std::fprintf(stderr, "okom-contestgen: %s\n", error.c_str());
        return 2;
    }
    std::fprintf(stderr, "okom-contestgen: %zu logs, %zu QSO lines, %zu truth rows, %zu stations sent no log\n",
                 contest.logs.size(), contest.qsoLines, contest.truth.size(), contest.silentCalls.size());
    return 0;
}
