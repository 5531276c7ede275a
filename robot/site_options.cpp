/*
 * Turns the command line into SiteOptions and converts between UTC text and seconds since 1970.
 * ParseSiteOptions declares the options together with their help rows, parses, and then checks
 * what needs more than the parser. The listen address and the times are first taken as text, so an
 * option not given leaves its default alone. On false the options may be partly filled.
 */
#include "robot/site_options.h"

#include <CLI/CLI.hpp>

#include <ctime>

#include "base/text.h"
#include "cli/options/option_table.h"
#include "cli/score/command_line.h"
#include "replay/country_file.h"

namespace {
// Splits at the last colon, so an IPv6 address keeps its own: "[::1]:8080" gives host "::1" and
// port 8080. ":8080" is refused for want of a host. host may already be changed when this returns
// false.
bool SplitListen(const std::string& text, std::string& host, int& port) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string digits = text.substr(colon + 1);
    // At most five digits and no sign, so stoi below can neither throw nor overflow; "99999" gets
    // through here and fails the 65535 test.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(digits);
    return port <= 65535;
}

// name comes without its dashes and serves only the message. time is overwritten even when the
// text is refused.
bool ContestTime(const std::string& name, const std::string& text, COleDateTime& time, std::string& error) {
    time = ParseContestTime(text);
    if (time.Status() == COleDateTime::valid) return true;
    error = "--" + name + " \"" + text + "\" is no time (\"2024-12-14 12:00\")";
    return false;
}
}  // namespace

// Goes from text to an automation date, to calendar fields, to seconds. seconds is written only on
// success.
bool ParseUtcTime(const std::string& text, long long& seconds) {
    COleDateTime t = ParseContestTime(text);
    if (t.Status() != COleDateTime::valid) return false;
    CivilTime c{};
    if (!BreakDownAutomationDate(t.Days(), c)) return false;
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0: December 2024 is 124 and 11.
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // timegm reads the fields as UTC; mktime would shift them by the machine's time zone.
    seconds = static_cast<long long>(timegm(&tm));
    return true;
}

std::string FormatUtcTime(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // The text takes 19 characters and its terminator for a four-digit year; 0 gives "1970-01-01
    // 00:00:00".
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

bool ParseSiteOptions(const std::vector<std::string>& args, SiteOptions& o, std::string& error) {
    CLI::App app{"", "okom-robot"};
    std::string listen, start, end, deadline;
    // Set before parsing, so that --cty can replace it.
    o.ctyPath = kDefaultCtyPath;
    // The rows are narrow enough for a terminal and for help2man, which
    // makes the man page of them.
    OptionTable table(app, 28);
    table.Value("--data", "DIR", o.dataDir,
                "the site's folder: its database and the logs\n"
                "(made when missing)");
    table.Value("--listen", "HOST:PORT", listen,
                "where to serve (default 127.0.0.1:8080; port 0\n"
                "takes a free one)");
    table.Value("--start", "TIME", start, "contest start, inclusive (\"2024-12-14 12:00\" UTC)");
    table.Value("--end", "TIME", end,
                "contest end, exclusive: QSOs outside the period\n"
                "are not scored");
    table.Value("--public-url", "URL", o.publicUrl,
                "the address entrants use (https://...: cookies\n"
                "are Secure)");
    table.Value("--deadline", "TIME", deadline,
                "\"YYYY-MM-DD HH:MM\" UTC: logs received later are\n"
                "marked late");
    table.Value("--sendmail", "PATH", o.sendmail,
                "sendmail program for the receipt e-mail (run as\n"
                "PATH -t -i)");
    // Added to the parser directly to attach the range check, so its help row is written
    // separately below. A value outside 0 to 1000000 fails the parse.
    app.add_option("--rate-limit", o.rateLimit)->check(CLI::Range(0, 1000000));
    table.Row("--rate-limit N",
              "uploads a minute from one address (default 10;\n"
              "0: no limit)");
    table.Value("--trusted-proxy", "ADDRESS", o.trustedProxy,
                "the web server's address: its X-Forwarded-For is\n"
                "believed");
    const std::string ctyHelp = "the country file (default\n" + std::string(kDefaultCtyPath) + ")";
    table.Value("--cty", "FILE", o.ctyPath, ctyHelp.c_str());
    table.Value("--web", "DIR", o.webDir,
                "the browser page's folder (make web's build/web),\n"
                "served under /check/ and linked from the form");
    table.Flag("--set-password", o.setPassword,
               "read the organisers' password from standard\n"
               "input, store it, stop");
    table.Flag("-h,--help", o.help, "this text");
    table.Flag("--version", o.version, "the version");
    // Built after the last row is added, so that the help lists them all, and before parsing, so
    // that it is filled even when the command line is refused.
    o.usage =
        "usage: okom-robot --data DIR [options]\n"
        "The OK-OM DX Contest's log-submission site. Entrants send their logs\n"
        "(Cabrillo 2.0/3.0 or ADIF), each is checked and scored at once and\n"
        "answered with a receipt; the organisers log in to see every submission,\n"
        "mark logs and check and publish the results.\n" +
        table.Rows();
    // The parser expects the program's name first, as in main. The other pointers borrow from
    // args, which has to stay unchanged until the parse is done.
    std::vector<const char*> argv{"okom-robot"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    if (!ParseOptions(app, static_cast<int>(argv.size()), argv.data(), error)) return false;
    // Returns before the --data test, so --help works alone.
    if (o.help || o.version) return true;
    if (o.dataDir.empty()) {
        error = "--data DIR is needed";
        return false;
    }
    if (!listen.empty() && !SplitListen(listen, o.listenHost, o.listenPort)) {
        error = "--listen \"" + listen + "\" is no HOST:PORT";
        return false;
    }
    // An end that is not given keeps the default of ContestPeriod.
    if (!start.empty() && !ContestTime("start", start, o.period.start, error)) return false;
    if (!end.empty() && !ContestTime("end", end, o.period.end, error)) return false;
    if (!deadline.empty()) {
        if (!ParseUtcTime(deadline, o.deadline)) {
            error = "--deadline \"" + deadline + "\" is no time (\"2025-01-15 23:59\")";
            return false;
        }
        // A flag of its own, because a deadline of 0 is also a real time, the start of 1970.
        o.deadlineGiven = true;
    }
    return true;
}
