/*
 * Puts the contest site together on an httplib server and runs it. The calls go in order: Open
 * prepares the storage, the mailer and the routes, Listen binds the port, and Serve answers
 * requests until Stop is called from another thread. The handlers work on the members of
 * SiteParts, which the organisers', results and browser page routes are given too. Handlers around
 * the routes refuse oversized requests, add the security headers and turn errors into pages.
 */
#include "robot/site.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "base/text.h"
#include "reports/json_text.h"
#include "robot/listen_backlog.h"
#include "robot/page_policy.h"
#include "robot/pages.h"
#include "robot/site_parts.h"
#include "robot/upload.h"

namespace {
// The request around a log: the multipart form's other fields and its
// framing are small.
constexpr size_t kMaxRequestBody = kMaxLogUpload + (size_t{64} << 10);

long long NowUtc() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Only these fields become public. E-mail address, receipt id and digest are left out, so think
// before adding a field here.
Json LogsJson(const std::vector<Submission>& logs) {
    Json rows = Json::array();
    for (const Submission& s : logs) {
        rows.push_back(Json{{"call", JsonText(s.call)},
                            {"category", JsonText(s.category)},
                            {"qsos", s.qsos},
                            {"claimed", s.claimed},
                            {"received", s.received},
                            {"late", s.late},
                            {"status", s.replaced ? "replaced" : "counts"}});
    }
    return Json{{"logs", rows}};
}
}  // namespace

// httplib keeps the parts of a multipart form as files and the fields of a plain form as
// parameters, so both are looked up. A field that was not sent gives an empty text.
std::string FormField(const httplib::Request& req, const char* name) {
    if (req.has_file(name)) return req.get_file_value(name).content;
    return req.get_param_value(name);
}

void SendPage(httplib::Response& res, int status, const std::string& page) {
    res.status = status;
    res.set_content(page, "text/html; charset=utf-8");
}

// The error_code form makes an unreadable folder count as no browser page instead of throwing.
bool HasBrowserPage(const SiteOptions& options) {
    std::error_code ec;
    return !options.webDir.empty() && std::filesystem::is_regular_file(options.webDir + "/index.html", ec);
}

std::string SiteParts::ClientAddress(const httplib::Request& req) const {
    // The header is believed only when the connection comes from the configured proxy; otherwise a
    // client could name a new address each time and escape the upload limit.
    if (!options.trustedProxy.empty() && req.remote_addr == options.trustedProxy && req.has_header("X-Forwarded-For")) {
        // The proxy appends the address it saw: the last entry.
        std::string chain = req.get_header_value("X-Forwarded-For");
        // "a, b" gives "b". Without a comma rfind returns npos, npos + 1 is 0, and the whole text
        // is taken.
        std::string last = TrimWhiteSpace(chain.substr(chain.rfind(',') + 1));
        if (!last.empty()) return last;
    }
    return req.remote_addr;
}

struct RobotSite::Parts : SiteParts {
    using SiteParts::SiteParts;
    void Routes();
    // httplib's stop() does nothing until its listening loop has begun, so
    // a stop that comes between Listen and Serve is kept here and waited out.
    std::atomic<bool> stopAsked{false};
    // Set when Serve is over, also when it never listened, so that Stop does not wait for a loop
    // that will not run.
    std::atomic<bool> serveEnded{false};
};

RobotSite::RobotSite(const SiteOptions& options, const CtyDatabase& cty)
    : m_parts(std::make_unique<Parts>(options, cty)) {}
RobotSite::~RobotSite() = default;

// The order matters: the folder holds the database, the sweep needs the digests from the database,
// and the mailer reads its unsent receipts there.
bool RobotSite::Open(std::string& error) {
    Parts& p = *m_parts;
    std::error_code ec;
    std::filesystem::create_directories(p.options.dataDir, ec);
    if (ec) {
        error = "cannot make the folder " + p.options.dataDir + ": " + ec.message();
        return false;
    }
    if (!p.files.Open(error) || !p.database.Open(p.dataDir + "/robot.db", error)) return false;
    // Done before any request is served, so no upload can be storing a file while files are
    // compared with rows.
    size_t swept = p.files.Sweep(p.database.StoredDigests());
    if (swept > 0) std::fprintf(stderr, "okom-robot: %zu stored files without a row removed\n", swept);
    p.mailer.Start();
    p.Routes();
    return true;
}

void RobotSite::Parts::Routes() {
    server.set_payload_max_length(kMaxRequestBody);
    // A sender's connection serves many requests (the default of five
    // closes it under a client that is just sending its next one).
    server.set_keep_alive_max_count(1000);
    // A body too large is refused from its Content-Length, before it is
    // read; one of no stated length is not taken at all.
    auto tooLarge = [](const httplib::Request& req) {
        return req.has_header("Content-Length") && req.get_header_value<uint64_t>("Content-Length") > kMaxRequestBody;
    };
    // The refused body is left unread, so the connection has to close: on a kept connection its
    // bytes would be taken for the next request.
    auto refuseLarge = [](httplib::Response& res) {
        res.set_header("Connection", "close");
        SendPage(res, 413, MessagePage("Log too large", "The log is larger than 5 MB: no contest log is."));
    };
    // For a client that asks before sending its body: 100 tells it to go on, 413 spares it the
    // sending.
    server.set_expect_100_continue_handler([=](const httplib::Request& req, httplib::Response& res) {
        if (!tooLarge(req)) return 100;
        refuseLarge(res);
        return 413;
    });
    // Catches the clients that send without asking first. httplib calls this before it reads the
    // body, and Handled ends the request here.
    server.set_pre_routing_handler([=](const httplib::Request& req, httplib::Response& res) {
        if (tooLarge(req)) {
            refuseLarge(res);
            return httplib::Server::HandlerResponse::Handled;
        }
        // A chunked body states no length, so the test above cannot judge it.
        if (req.method == "POST" && !req.has_header("Content-Length")) {
            res.set_header("Connection", "close");
            SendPage(res, 411, MessagePage("Length required", "Send the form with its length."));
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        // A route that needs another policy sets its own, which is kept; the rest get the site's.
        if (!res.has_header("Content-Security-Policy")) res.set_header("Content-Security-Policy", kSitePolicy);
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_header("Referrer-Policy", "no-referrer");
        res.set_header("X-Frame-Options", "DENY");
    });
    server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        // httplib comes here for every error status. An answer that already has its page, such as
        // the 413 above, keeps it; only an empty one gets a general page.
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        SendPage(res, res.status,
                 MessagePage(res.status == 404 ? "Not found" : "Request refused",
                             res.status == 404 ? "There is no such page here." : "The request could not be served."));
        return httplib::Server::HandlerResponse::Handled;
    }));
    // The reason goes to the error output only; the visitor gets a page without details.
    server.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "unknown";
        try {
            std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {}
        std::fprintf(stderr, "okom-robot: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(), what.c_str());
        SendPage(res, 500, MessagePage("Server error", "The site could not answer this request."));
    });

    // Looked up once, so the form's link, its script and the browser page's routes are all there
    // or all missing. A page put in the folder later shows after the next start.
    const bool browserPage = HasBrowserPage(options);
    server.Get("/", [browserPage](const httplib::Request&, httplib::Response& res) {
        SendPage(res, 200, UploadPage(browserPage));
    });
    server.Get("/site.css", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(SiteStyleSheet(), "text/css; charset=utf-8");
    });
    if (browserPage) {
        server.Get("/upload.js", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(UploadFormScript(), "text/javascript; charset=utf-8");
        });
    }
    // Browsers ask for it on every page: nothing, rather than a 404.
    server.Get("/favicon.ico", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server.Post("/upload", [this](const httplib::Request& req, httplib::Response& res) {
        std::string address = ClientAddress(req);
        // Counted before the log is looked at, so a log that turns out to be bad uses up the limit
        // too. The 60 seconds match the limiter's window, after which the address has room again.
        if (!uploads.Take(address)) {
            res.set_header("Retry-After", "60");
            SendPage(res, 429,
                     MessagePage("Too many uploads", "More than " + std::to_string(options.rateLimit) +
                                                         " logs a minute came from your address. Wait a minute "
                                                         "and send the log again."));
            return;
        }
        // The fields are passed on as they came, with missing ones empty; HandleUpload decides the
        // status and the page.
        UploadForm form;
        form.file = FormField(req, "log");
        form.text = FormField(req, "text");
        form.email = FormField(req, "email");
        form.operators = FormField(req, "operator");
        form.band = FormField(req, "band");
        form.power = FormField(req, "power");
        UploadPlace place{checker, files, database, mailer, options.deadlineGiven, options.deadline};
        Answer answer = HandleUpload(place, form, NowUtc(), address);
        SendPage(res, answer.status, answer.page);
    });
    // Reads the list from the database on each request, so a new log shows at once; sort and q are
    // empty when not given.
    server.Get("/logs", [this](const httplib::Request& req, httplib::Response& res) {
        SendPage(res, 200,
                 LogsReceivedPage(database.ReceivedLogs(), req.get_param_value("sort"), req.get_param_value("q")));
    });
    server.Get("/api/logs", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(DumpJson(LogsJson(database.ReceivedLogs())), "application/json");
    });
    AddOrganiserRoutes(*this);
    AddResultsRoutes(*this);
    if (browserPage) AddBrowserPageRoutes(*this);
}

bool RobotSite::Listen(std::string& error) {
    Parts& p = *m_parts;
    // Port 0 lets the system pick a free port, which Port() then tells.
    if (p.options.listenPort == 0) {
        p.port = p.server.bind_to_any_port(p.options.listenHost);
    } else if (p.server.bind_to_port(p.options.listenHost, p.options.listenPort)) {
        p.port = p.options.listenPort;
    }
    // bind_to_any_port returns -1 when it fails, hence the test for a positive port.
    if (p.port <= 0) {
        error = "cannot listen on " + p.options.listenHost + ":" + std::to_string(p.options.listenPort);
        return false;
    }
    // Without it the site still serves, only worse under a crowd.
    if (!WidenListenBacklog(p.port)) std::fprintf(stderr, "okom-robot: the queue of waiting connections stays short\n");
    return true;
}

int RobotSite::Port() const { return m_parts->port; }
// Blocks until the server stops. A stop asked for before this point counts as served, not as a
// failure.
bool RobotSite::Serve() {
    Parts& p = *m_parts;
    const bool served = p.stopAsked ? true : p.server.listen_after_bind();
    p.serveEnded = true;
    return served;
}

// Call it from another thread than the one in Serve, and only when Serve is called as well, since
// it waits for that. If Serve sees stopAsked, it returns at once and serveEnded ends the wait; if
// it had just passed that test, the wait lasts until the loop runs and stop() takes effect.
void RobotSite::Stop() {
    Parts& p = *m_parts;
    p.stopAsked = true;
    // Serve either sees the request before it listens, or is listening
    // soon after: then the server can be stopped.
    while (!p.server.is_running() && !p.serveEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    p.server.stop();
}
