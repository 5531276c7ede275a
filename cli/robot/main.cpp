// okom-robot: the contest's log-submission site. Entrants send their logs
// through a form; each is read and scored by the same readers and core as
// okom-score and answered at once with a receipt or its errors.
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "base/version.h"
#include "readers/cty_database.h"
#include "replay/country_file.h"
#include "robot/password.h"
#include "robot/site.h"
#include "robot/site_database.h"
#include "robot/site_options.h"

namespace {
constexpr int kStopped = 0;
constexpr int kCannotRun = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "okom-robot: %s\n", message.c_str());
    return kCannotRun;
}

// SIGINT and SIGTERM stop the server: each request in hand is answered
// first. They are blocked before any thread starts (BlockStopSignals, at
// the top of main), so only the waiting thread takes them.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

void BlockStopSignals() {
    sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

class StopOnSignal {
public:
    explicit StopOnSignal(RobotSite& site) {
        m_waiter = std::thread([&site] {
            sigset_t signals = StopSignals();
            int received = 0;
            sigwait(&signals, &received);
            site.Stop();
        });
    }
    ~StopOnSignal() {
        // Served to its end some other way: wake the waiter.
        pthread_kill(m_waiter.native_handle(), SIGTERM);
        m_waiter.join();
    }

private:
    std::thread m_waiter;
};

// The organisers' password: the first line of standard input, stored as
// its Argon2id hash, never itself.
int SetPassword(const SiteOptions& options) {
    std::string password;
    if (!std::getline(std::cin, password))
        return Fail("--set-password reads the password from standard input: none came");
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (password.size() < 8) return Fail("the password is shorter than 8 characters: not set");
    std::string hash, error;
    if (!HashPassword(password, hash)) return Fail("the password could not be hashed (out of memory?)");
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    SiteDatabase database;
    if (!database.Open(options.dataDir + "/robot.db", error)) return Fail(error);
    StoreFault fault;
    if (!database.SetSetting("organiser-password", hash, fault))
        return Fail("the password was not stored: " + fault.message);
    std::printf("okom-robot: the organisers' password is set\n");
    return kStopped;
}
}  // namespace

int main(int argc, char** argv) {
    BlockStopSignals();
    SiteOptions options;
    std::string error;
    if (!ParseSiteOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        return Fail(error + " (okom-robot --help lists the options)");
    }
    if (options.help) {
        std::fputs(options.usage.c_str(), stdout);
        return kStopped;
    }
    if (options.version) {
        std::printf("okom-robot %s\n", STATS_VERSION_TEXT);
        return kStopped;
    }
    if (options.setPassword) return SetPassword(options);

    CtyDatabase cty;
    if (!LoadCountryFile(options.ctyPath, cty, error)) return Fail(error);

    // A sendmail that closes its input early must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    RobotSite site(options, cty);
    if (!site.Open(error)) return Fail(error);
    if (!site.Listen(error)) return Fail(error);
    StopOnSignal stopper(site);
    std::printf("okom-robot: serving http://%s:%d/ (data in %s)\n", options.listenHost.c_str(), site.Port(),
                options.dataDir.c_str());
    std::fflush(stdout);
    if (!site.Serve()) return Fail("the server stopped on an error");
    return kStopped;
}
