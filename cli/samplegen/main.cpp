// okom-samplegen: writes realistic, reproducible logs of the OK-OM DX
// Contest (SSB) for the demo, the tests and the benchmarks. Calls come from
// MASTER.SCP, countries from cty.dat; the same seed gives the same log on
// every machine (the generator has its own random numbers for that).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/ole_date_time.h"
#include "base/text.h"
#include "base/version.h"
#include "cli/generators/generated_contest.h"
#include "cli/options/option_table.h"
#include "log/contest_rules.h"
#include "log/district_codes.h"
#include "readers/cty_database.h"
#include "replay/country_file.h"
#include "replay/file_io.h"

namespace {

struct Station {
    std::string call;
    std::string prefix;
    std::string continent;
};

struct Options {
    std::string station = "OK";  // OK: an OK/OM station works everyone; DX: a foreign station works OK/OM
    std::string ownCall;
    size_t qsos = 600;
    uint64_t seed = 20241214;
    bool adif = false;
    bool defects = true;
    bool clean = false;        // --clean: no planted defects
    bool help = false;         // --help: the usage on standard output, exit 0
    bool version = false;      // --version
    unsigned dupePercent = 0;  // further dupes and QSOs without a number, in per cent
    unsigned badPercent = 0;
    std::string out;
    std::string scp = "/usr/share/hamradio-files/MASTER.SCP";
    std::string cty = kDefaultCtyPath;
};

struct Qso {
    double time;
    unsigned khz;
    int band;
    std::string call, exchSent, exchRcvd;
    std::string rstSent = "59", rstRcvd = "59";
};

// What the table parses into before it is checked and converted.
struct RawOptions {
    std::string station, ownCall, qsos, seed, dupes, bad;
};

// okom-samplegen's options: each once, with what it sets and its usage rows.
std::string DeclareOptions(CLI::App& app, Options& o, RawOptions& raw) {
    OptionTable table(app, 20);
    table.Value("--station", "OK|DX", raw.station,
                "an OK station working everyone (default), or a\n"
                "foreign station working mostly OK and OM");
    table.Value("--call", "CALL", raw.ownCall, "own call (default: picked from MASTER.SCP)");
    table.Value("--qsos", "N", raw.qsos, "number of QSOs (default 600)");
    table.Value("--seed", "N", raw.seed, "random seed (default 20241214)");
    table.Flag("--adif", o.adif, "write ADIF instead of Cabrillo 3.0");
    table.Flag("--clean", o.clean,
               "no planted defects (dupes, a wrong band, a missing\n"
               "number, a bad district)");
    table.Value("--dupes", "P", raw.dupes, "P per cent of the QSOs work a station again on its band");
    table.Value("--bad", "P", raw.bad, "P per cent of the QSOs have no number received");
    table.Value("--out", "FILE", o.out, "output file (default: standard output)");
    table.Value("--scp", "FILE", o.scp);
    table.Value("--cty", "FILE", o.cty);
    // Shown together in one row wider than the column, its text two blanks
    // after the options (which help2man reads as the gap).
    table.Row("--scp FILE, --cty FILE  the call list and country file", "");
    table.Flag("--help", o.help, "this text");
    table.Flag("--version", o.version, "the program's version");
    return table.Rows();
}

// The usage text on the stream given: standard output for --help, standard
// error after a bad argument, so a redirected log never gets it.
void Usage(std::FILE* to) {
    CLI::App app;
    Options o;
    RawOptions raw;
    const std::string text =
        "usage: okom-samplegen [options]\n"
        "Writes a reproducible OK-OM DX Contest SSB log (2024-12-14 12:00 to\n"
        "2024-12-15 12:00 UTC) with calls from MASTER.SCP.\n" +
        DeclareOptions(app, o, raw);
    std::fputs(text.c_str(), to);
}

bool Digits(const std::string& text, size_t most = 20) {
    return !text.empty() && text.size() <= most && text.find_first_not_of("0123456789") == std::string::npos;
}

bool ParseArgs(int argc, char** argv, Options& o) {
    CLI::App app;
    RawOptions raw;
    DeclareOptions(app, o, raw);
    std::string error;
    if (!ParseOptions(app, argc, argv, error)) return false;
    if (app.count("--station")) {
        if (raw.station != "OK" && raw.station != "DX") return false;
        o.station = raw.station;
    }
    if (app.count("--call")) o.ownCall = ToUpperAscii(raw.ownCall);
    if (app.count("--qsos")) {
        if (!Digits(raw.qsos)) return false;
        o.qsos = std::stoul(raw.qsos);
    }
    if (app.count("--seed")) {
        if (!Digits(raw.seed)) return false;
        o.seed = std::stoull(raw.seed);
    }
    auto percent = [&](const char* option, const std::string& text, unsigned& value) {
        if (!app.count(option)) return true;
        if (!Digits(text, 2)) return false;
        value = static_cast<unsigned>(std::stoul(text));
        return true;
    };
    if (!percent("--dupes", raw.dupes, o.dupePercent) || !percent("--bad", raw.bad, o.badPercent)) return false;
    o.defects = !o.clean;
    return true;
}

std::string Serial(unsigned n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03u", n);
    return text;
}

const char* DistrictOf(const Station& s, GeneratorRandom& random) {
    if (s.prefix == "OM") return g_DistrictCodes[kOkDistrictCount + random.Below(kOmDistrictCount)];
    return g_DistrictCodes[random.Below(kOkDistrictCount)];
}

// A code one letter away from a real one that is itself not a district.
std::string MisheardDistrict(const std::string& code) {
    for (char c = 'Z'; c >= 'A'; --c) {
        std::string wrong = code.substr(0, 2) + c;
        if (!IsDistrictCode(wrong)) return wrong;
    }
    return "XYZ";
}

// The call with the letters of its suffix drawn anew: "OK1ABC" may become
// "OK1AQX". Calls without a suffix get one.
std::string VariantCall(const std::string& call, GeneratorRandom& random) {
    size_t digit = call.find_last_of("0123456789");
    std::string base = digit == std::string::npos ? call : call.substr(0, digit + 1);
    size_t letters = digit == std::string::npos ? 0 : call.size() - digit - 1;
    if (letters == 0) letters = 2;
    std::string out = base;
    for (size_t i = 0; i < letters; ++i) out += static_cast<char>('A' + random.Below(26));
    return out;
}

std::string Format(double time, const char* pattern) { return COleDateTime(time, 0).Format(pattern); }

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        Usage(stderr);
        return 2;
    }
    if (o.help) {
        Usage(stdout);
        return 0;
    }
    if (o.version) {
        std::puts("okom-samplegen (Stats) " STATS_VERSION_TEXT);
        return 0;
    }
    CtyDatabase cty;
    std::string error;
    if (!LoadCountryFile(o.cty, cty, error)) {
        std::fprintf(stderr, "okom-samplegen: %s\n", error.c_str());
        return 2;
    }
    std::string scp;
    if (!ReadWholeFile(o.scp, scp, error)) {
        std::fprintf(stderr, "okom-samplegen: cannot read %s: %s\n", o.scp.c_str(), error.c_str());
        return 2;
    }

    // The calls, by where they are: OK and OM, the rest of Europe, DX.
    std::vector<Station> okom, europe, dx;
    size_t from = 0;
    while (from < scp.size()) {
        size_t end = scp.find('\n', from);
        if (end == std::string::npos) end = scp.size();
        std::string call = TrimWhiteSpace(std::string_view(scp).substr(from, end - from));
        from = end + 1;
        if (call.empty() || call[0] == '#' || call.find('/') != std::string::npos) continue;
        CallCountry c = cty.Lookup(call);
        if (!c.found) continue;
        Station s{call, c.prefix, c.continent};
        (IsOkOmPrefix(c.prefix) ? okom : c.continent == "EU" ? europe : dx).push_back(s);
    }
    if (okom.empty() || europe.empty() || dx.empty()) {
        std::fprintf(stderr, "okom-samplegen: %s holds too few calls\n", o.scp.c_str());
        return 2;
    }

    GeneratorRandom random(o.seed);
    bool okStation = o.station == "OK";
    Station own;
    if (!o.ownCall.empty()) {
        CallCountry c = cty.Lookup(o.ownCall);
        own = {o.ownCall, c.prefix, c.continent};
    } else {
        const std::vector<Station>& pool = okStation ? okom : europe;
        own = pool[random.Below(pool.size())];
    }
    std::string ownDistrict = okStation ? DistrictOf(own, random) : std::string();

    // QSO times: each minute of the 24 hours weighted by its hour's activity.
    std::vector<uint64_t> cumulative(1440);
    uint64_t total = 0;
    for (int m = 0; m < 1440; ++m) {
        total += PlanFor(ContestHourUtc(m)).weight;
        cumulative[m] = total;
    }
    std::vector<int> minutes(o.qsos);
    for (int& m : minutes) {
        uint64_t u = random.Next() % total;
        m = static_cast<int>(std::upper_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin());
    }
    std::sort(minutes.begin(), minutes.end());

    std::vector<Qso> log;
    std::set<std::pair<std::string, int>> worked;   // call and band
    std::map<std::string, std::string> districtOf;  // an OK/OM station keeps its district
    int band = 3;
    unsigned runKhz = 14200;
    for (size_t i = 0; i < minutes.size(); ++i) {
        int m = minutes[i];
        HourPlan plan = PlanFor(ContestHourUtc(m));
        // Stay on the band for a while; move now and then to another open one.
        if (std::find(plan.bands.begin(), plan.bands.end(), band) == plan.bands.end() || random.Chance(4)) {
            // The best band of the hour half the time, the second a third.
            unsigned roll = static_cast<unsigned>(random.Below(100));
            size_t choice = roll < 50 ? 0 : roll < 80 ? 1 : 2 + random.Below(plan.bands.size());
            band = plan.bands[std::min(choice, plan.bands.size() - 1)];
            const PhoneSegment& b = kPhoneSegments[band];
            runKhz = b.lowKhz + static_cast<unsigned>(random.Below(b.highKhz - b.lowKhz + 1));
        }
        const std::vector<Station>* pool;
        unsigned pick = static_cast<unsigned>(random.Below(100));
        if (okStation)
            pool = pick < 25 ? &okom : pick < 85 ? &europe : &dx;
        else
            pool = pick < 92 ? &okom : pick < 97 ? &europe : &dx;
        Station s;
        bool fresh = false;
        for (int attempt = 0; attempt < 50 && !fresh; ++attempt) {
            s = (*pool)[random.Below(pool->size())];
            fresh = s.call != own.call && !worked.count({s.call, band});
        }
        // A long log works more stations than the call list holds: a new
        // call of the same country stands in, so dupes stay rare.
        for (int attempt = 0; attempt < 100 && !fresh; ++attempt) {
            Station variant = s;
            variant.call = VariantCall(s.call, random);
            CallCountry c = cty.Lookup(variant.call);
            if (!c.found) continue;
            variant.prefix = c.prefix;
            variant.continent = c.continent;
            if (variant.call != own.call && !worked.count({variant.call, band})) {
                s = variant;
                fresh = true;
            }
        }
        worked.insert({s.call, band});
        Qso q;
        // Whole minutes: Cabrillo has no seconds.
        q.time = COleDateTime::FromParts(2024, 12, 14 + (12 + m / 60) / 24, (12 + m / 60) % 24, m % 60, 0).Days();
        // Running on one frequency, or tuning the band to answer others.
        const PhoneSegment& b = kPhoneSegments[band];
        q.khz = random.Chance(70) ? runKhz : b.lowKhz + static_cast<unsigned>(random.Below(b.highKhz - b.lowKhz + 1));
        q.band = band;
        q.call = s.call;
        q.exchSent = okStation ? ownDistrict : Serial(static_cast<unsigned>(i + 1));
        if (IsOkOmPrefix(s.prefix)) {
            auto it = districtOf.find(s.call);
            if (it == districtOf.end()) it = districtOf.emplace(s.call, DistrictOf(s, random)).first;
            q.exchRcvd = it->second;
        } else {
            // Their serial: how far into the contest they are, at their rate.
            unsigned rate = 20 + static_cast<unsigned>(random.Below(60));
            q.exchRcvd = Serial(1 + static_cast<unsigned>(m * rate / 60));
        }
        if (random.Chance(6)) q.rstRcvd = random.Chance(50) ? "57" : "58";
        // Heavier defect rates for the benchmarks' logs.
        if (o.dupePercent && !log.empty() && random.Chance(o.dupePercent)) {
            const Qso& earlier = log[random.Below(log.size())];
            q.call = earlier.call;
            q.band = earlier.band;
            q.khz = earlier.khz;
            q.exchRcvd = earlier.exchRcvd;
        }
        if (o.badPercent && random.Chance(o.badPercent)) q.exchRcvd.clear();
        log.push_back(q);
    }

    if (o.defects && log.size() >= 20) {
        size_t n = log.size();
        // Three dupes: a station worked again on the same band later on.
        for (size_t k : {n / 5, n / 2, 4 * n / 5}) {
            Qso again = log[k / 2];
            again.time = log[k].time;
            again.exchSent = okStation ? ownDistrict : log[k].exchSent;
            log.insert(log.begin() + static_cast<long>(k), again);
        }
        // A slip to 17 m, a number not logged, a district misheard.
        log[n / 3].khz = 18130;
        log[2 * n / 3].exchRcvd.clear();
        for (size_t k = 3 * n / 4; k < log.size(); ++k) {
            if (districtOf.count(log[k].call)) {
                log[k].exchRcvd = MisheardDistrict(log[k].exchRcvd);
                break;
            }
        }
        // Renumber the serials sent, which follow the log's order.
        if (!okStation) {
            for (size_t k = 0; k < log.size(); ++k) log[k].exchSent = Serial(static_cast<unsigned>(k + 1));
        }
    }

    std::string text;
    if (o.adif) {
        text = "OK-OM DX Contest SSB log of " + own.call + ", written by okom-samplegen\r\n" +
               AdifField("ADIF_VER", "3.1.4") + AdifField("PROGRAMID", "okom-samplegen") + "<EOH>\r\n";
        for (const Qso& q : log) {
            char freq[32];
            std::snprintf(freq, sizeof freq, "%u.%03u", q.khz / 1000, q.khz % 1000);
            text += AdifField("CALL", q.call) + AdifField("QSO_DATE", Format(q.time, "%Y%m%d")) +
                    AdifField("TIME_ON", Format(q.time, "%H%M%S")) + AdifField("BAND", kPhoneSegments[q.band].name) +
                    AdifField("FREQ", freq) + AdifField("MODE", "SSB") +
                    AdifField("SUBMODE", q.khz < 10000 ? "LSB" : "USB") + AdifField("RST_SENT", q.rstSent) +
                    AdifField("RST_RCVD", q.rstRcvd) + AdifField("STX_STRING", q.exchSent);
            if (!q.exchRcvd.empty()) text += AdifField("SRX_STRING", q.exchRcvd);
            text += AdifField("STATION_CALLSIGN", own.call) + "<EOR>\r\n";
        }
    } else {
        text = "START-OF-LOG: 3.0\r\nCONTEST: OK-OM-DX\r\nCALLSIGN: " + own.call +
               "\r\nCATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-ASSISTED: NON-ASSISTED\r\nCATEGORY-BAND: ALL\r\n"
               "CATEGORY-MODE: SSB\r\nCATEGORY-POWER: LOW\r\nCATEGORY-STATION: FIXED\r\n"
               "CATEGORY-TRANSMITTER: ONE\r\nCREATED-BY: okom-samplegen\r\nLOCATION: DX\r\nNAME: Jan Novak\r\n"
               "ADDRESS: Hlavni 12\r\nADDRESS-CITY: Brno\r\nADDRESS-COUNTRY: Czech Republic\r\nOPERATORS: " +
               own.call + "\r\nSOAPBOX: Sample log, not a real contest entry.\r\n";
        for (const Qso& q : log) {
            char line[160];
            std::snprintf(line, sizeof line, "QSO: %5u PH %s %-13s %-3s %-6s %-13s %-3s %s\r\n", q.khz,
                          Format(q.time, "%Y-%m-%d %H%M").c_str(), own.call.c_str(), q.rstSent.c_str(),
                          q.exchSent.c_str(), q.call.c_str(), q.rstRcvd.c_str(), q.exchRcvd.c_str());
            text += line;
        }
        text += "END-OF-LOG:\r\n";
    }
    if (o.out.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 2;
    }
    if (!WriteWholeFile(o.out, text, error)) {
        std::fprintf(stderr, "okom-samplegen: cannot write %s: %s\n", o.out.c_str(), error.c_str());
        return 2;
    }
    return 0;
}
