#include "robot/site_options.h"

#include <CLI/CLI.hpp>

#include <ctime>

#include "base/text.h"
#include "cli/score/command_line.h"
#include "replay/country_file.h"

namespace {
bool SplitListen(const std::string& text, std::string& host, int& port) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string digits = text.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(digits);
    return port <= 65535;
}

bool ContestTime(const std::string& name, const std::string& text, COleDateTime& time, std::string& error) {
    time = ParseContestTime(text);
    if (time.Status() == COleDateTime::valid) return true;
    error = "--" + name + " \"" + text + "\" is no time (\"2024-12-14 12:00\")";
    return false;
}
}  // namespace

bool ParseUtcTime(const std::string& text, long long& seconds) {
    COleDateTime t = ParseContestTime(text);
    if (t.Status() != COleDateTime::valid) return false;
    CivilTime c{};
    if (!BreakDownAutomationDate(t.Days(), c)) return false;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    seconds = static_cast<long long>(timegm(&tm));
    return true;
}

std::string FormatUtcTime(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

bool ParseSiteOptions(const std::vector<std::string>& args, SiteOptions& o, std::string& error) {
    CLI::App app{"okom-robot: the OK-OM DX Contest's log-submission site. Entrants send their logs (Cabrillo 2.0/3.0\n"
                 "or ADIF), each is checked and scored at once and answered with a receipt; the organisers\n"
                 "log in to see every submission, mark logs and check and publish the results.",
                 "okom-robot"};
    app.set_help_flag();
    std::string listen, start, end, deadline;
    o.ctyPath = kDefaultCtyPath;
    app.add_option("--data", o.dataDir, "the site's folder: its database and the logs (made when missing)");
    app.add_option("--listen", listen, "HOST:PORT to serve on (default 127.0.0.1:8080; port 0 takes a free one)");
    app.add_option("--start", start, "contest start, inclusive (\"2024-12-14 12:00\" UTC)");
    app.add_option("--end", end, "contest end, exclusive: QSOs outside the period are not scored");
    app.add_option("--public-url", o.publicUrl, "the address entrants use (https://...: cookies are Secure)");
    app.add_option("--deadline", deadline, "\"YYYY-MM-DD HH:MM\" UTC: logs received later are marked late");
    app.add_option("--sendmail", o.sendmail, "sendmail program for the receipt e-mail (run as PATH -t -i)");
    app.add_option("--rate-limit", o.rateLimit, "uploads a minute from one address (default 10; 0: no limit)")
        ->check(CLI::Range(0, 1000000));
    app.add_option("--trusted-proxy", o.trustedProxy, "the web server's address: its X-Forwarded-For is believed");
    app.add_option("--cty", o.ctyPath, "the country file (default " + std::string(kDefaultCtyPath) + ")");
    app.add_option("--web", o.webDir,
                   "the browser page's folder (make web's build/web), served under /check/ and linked from the form");
    app.add_flag("--set-password", o.setPassword, "read the organisers' password from standard input, store it, stop");
    app.add_flag("-h,--help", o.help, "this text");
    app.add_flag("--version", o.version, "the version");
    o.usage = app.help();
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return false;
    }
    if (o.help || o.version) return true;
    if (o.dataDir.empty()) {
        error = "--data DIR is needed";
        return false;
    }
    if (!listen.empty() && !SplitListen(listen, o.listenHost, o.listenPort)) {
        error = "--listen \"" + listen + "\" is no HOST:PORT";
        return false;
    }
    if (!start.empty() && !ContestTime("start", start, o.period.start, error)) return false;
    if (!end.empty() && !ContestTime("end", end, o.period.end, error)) return false;
    if (!deadline.empty()) {
        if (!ParseUtcTime(deadline, o.deadline)) {
            error = "--deadline \"" + deadline + "\" is no time (\"2025-01-15 23:59\")";
            return false;
        }
        o.deadlineGiven = true;
    }
    return true;
}
