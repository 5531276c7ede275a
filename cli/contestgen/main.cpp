// okom-contestgen: plays a whole OK-OM DX Contest between simulated stations
// and writes every station's log, with planted errors, and the truth about
// them: LOGS in OUT/logs, the truth in OUT/truth.csv.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/version.h"
#include "cli/contestgen/contest_simulator.h"
#include "replay/country_file.h"
#include "replay/file_io.h"

namespace {

const char kUsage[] =
    "usage: okom-contestgen [options] OUTDIR\n"
    "Plays an OK-OM DX Contest SSB (2024-12-14 12:00 to 2024-12-15 12:00 UTC)\n"
    "between simulated OK, OM and foreign stations (calls from MASTER.SCP,\n"
    "countries from cty.dat). Each QSO is logged by both sides; the logs go to\n"
    "OUTDIR/logs (Cabrillo 3.0, 2.0 and ADIF), and OUTDIR/truth.csv names both\n"
    "sides of every planted error and every clock offset. The same seed gives\n"
    "the same contest on every machine.\n"
    "  --stations N         stations on the air (default 60)\n"
    "  --qsos N             QSOs played, each logged by both sides (default 6000)\n"
    "  --seed N             random seed (default 20241214)\n"
    "  --no-log P           per cent of stations that send no log (default 5)\n"
    "  --errors P           P per cent of each error kind below (default 0)\n"
    "  --busted-call P      calls miscopied by one or two characters\n"
    "  --busted-exchange P  districts or serials miscopied\n"
    "  --missing P          QSOs left out of one of the two logs\n"
    "  --wrong-band P       QSOs logged on another contest band by one side\n"
    "  --clock-offset P     per cent of logs whose clock runs 2 to 8 minutes off\n"
    "  --hour-clock P       per cent of logs kept in local or summer time (whole\n"
    "                       and half hours off, up to 12 h)\n"
    "  --small-logs P       per cent of logs of 2 to 8 QSOs, 3 to 9 minutes off\n"
    "  --busted-both P      call and exchange both miscopied by one side\n"
    "  --mutual-bust P      each side miscopies the other's call\n"
    "  --double-entry P     one side enters the QSO twice\n"
    "  --portable-dropped P\n"
    "                       a /P call logged without /P (a tenth of the stations\n"
    "                       go /P when this is set)\n"
    "  --second-log P       per cent of logs sent twice, the first one shorter\n"
    "  --silent-bust P      on QSOs with stations that send no log: the call\n"
    "                       miscopied by a character\n"
    "  --silent-district P  ... an OK/OM station's district miscopied\n"
    "  --every-kind P       P per cent of every kind above\n"
    "  --adif P             per cent of logs written as ADIF (default 10)\n"
    "  --cabrillo2 P        per cent of logs written as Cabrillo 2.0 (default 10)\n"
    "  --scp FILE, --cty FILE  the call list and country file\n"
    "  --help, --version\n"
    "Error rates are per cent of the QSOs logged between two stations that\n"
    "both send a log, and may have decimals (0.5).\n";

bool Number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    ContestSimOptions o;
    std::string scpPath = "/usr/share/hamradio-files/MASTER.SCP", ctyPath = kDefaultCtyPath, outDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("okom-contestgen %s\n", STATS_VERSION_TEXT);
            return 0;
        }
        if (a.compare(0, 2, "--") != 0) {
            if (!outDir.empty()) {
                std::fprintf(stderr, "okom-contestgen: one OUTDIR only (okom-contestgen --help)\n");
                return 2;
            }
            outDir = a;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "okom-contestgen: %s needs a value\n", a.c_str());
            return 2;
        }
        std::string v = argv[++i];
        double x = 0;
        bool ok = true;
        if (a == "--scp")
            scpPath = v;
        else if (a == "--cty")
            ctyPath = v;
        else if (!(ok = Number(v, x))) {
        } else if (a == "--stations")
            o.stations = static_cast<size_t>(x);
        else if (a == "--qsos")
            o.qsos = static_cast<size_t>(x);
        else if (a == "--seed")
            o.seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--no-log")
            o.noLogPercent = x;
        else if (a == "--errors")
            o.bustedCallPercent = o.bustedExchangePercent = o.missingPercent = o.wrongBandPercent = x;
        else if (a == "--busted-call")
            o.bustedCallPercent = x;
        else if (a == "--busted-exchange")
            o.bustedExchangePercent = x;
        else if (a == "--missing")
            o.missingPercent = x;
        else if (a == "--wrong-band")
            o.wrongBandPercent = x;
        else if (a == "--clock-offset")
            o.clockOffsetPercent = x;
        else if (a == "--adif")
            o.adifPercent = x;
        else if (a == "--cabrillo2")
            o.cabrillo2Percent = x;
        else if (a == "--hour-clock")
            o.hourClockPercent = x;
        else if (a == "--small-logs")
            o.smallLogPercent = x;
        else if (a == "--busted-both")
            o.bustedBothPercent = x;
        else if (a == "--mutual-bust")
            o.mutualBustPercent = x;
        else if (a == "--double-entry")
            o.doubleEntryPercent = x;
        else if (a == "--portable-dropped")
            o.portableDroppedPercent = x;
        else if (a == "--second-log")
            o.secondLogPercent = x;
        else if (a == "--silent-bust")
            o.silentBustPercent = x;
        else if (a == "--silent-district")
            o.silentDistrictPercent = x;
        else if (a == "--every-kind") {
            o.bustedCallPercent = o.bustedExchangePercent = o.missingPercent = o.wrongBandPercent = x;
            o.bustedBothPercent = o.mutualBustPercent = o.doubleEntryPercent = o.portableDroppedPercent = x;
            o.clockOffsetPercent = o.hourClockPercent = o.smallLogPercent = o.secondLogPercent = x;
            o.silentBustPercent = o.silentDistrictPercent = x;
        } else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "okom-contestgen: bad option %s %s (okom-contestgen --help)\n", a.c_str(), v.c_str());
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error, scp;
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
