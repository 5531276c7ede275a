// okom-robot's command line.
#pragma once

#include <string>
#include <vector>

#include "robot/log_check.h"

struct SiteOptions {
    std::string dataDir;
    std::string listenHost = "127.0.0.1";
    int listenPort = 8080;  // 0: any free port (the address is printed)
    ContestPeriod period;
    std::string publicUrl;  // https://...: the session cookie is Secure
    bool deadlineGiven = false;
    long long deadline = 0;    // seconds since 1970 UTC; later logs are late
    std::string sendmail;      // empty: no receipt e-mail
    int rateLimit = 10;        // uploads a minute from one address; 0: none
    std::string trustedProxy;  // the address whose X-Forwarded-For is believed
    std::string ctyPath;
    std::string webDir;        // the browser page (make web's build/web); served under /check/ when it holds one
    bool setPassword = false;  // read the organisers' password from stdin and stop
    bool help = false, version = false;
    std::string usage;  // the help text
};

// False with the reason on a bad command line; --help and --version set
// their flags and need nothing else.
bool ParseSiteOptions(const std::vector<std::string>& args, SiteOptions& options, std::string& error);

// "YYYY-MM-DD HH:MM" (or with T, or seconds) UTC as seconds since 1970;
// false when it is no such time.
bool ParseUtcTime(const std::string& text, long long& seconds);
// Seconds since 1970 as "YYYY-MM-DD HH:MM:SS".
std::string FormatUtcTime(long long seconds);
