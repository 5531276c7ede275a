// What the site's handlers share: the options, the check, the store, the
// limits, the organisers' sessions and the publisher. The public pages
// are wired in site.cpp, the organisers' in organiser_routes.cpp.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <string>

#include "robot/log_check.h"
#include "robot/log_files.h"
#include "robot/organiser_sessions.h"
#include "robot/publisher.h"
#include "robot/rate_limiter.h"
#include "robot/receipt_mail.h"
#include "robot/site_database.h"
#include "robot/site_options.h"

struct SiteParts {
    SiteParts(const SiteOptions& o, const CtyDatabase& cty)
        : options(o),
          dataDir(std::filesystem::absolute(o.dataDir).string()),
          checker(cty, o.period),
          files(dataDir + "/logs"),
          uploads(o.rateLimit),
          failedLogins(5),
          mailer(database, o.sendmail, o.publicUrl),
          publisher(dataDir, cty, o.period) {}

    // The sender's address: the proxy's word for it when the request comes
    // from the trusted proxy, the connection's otherwise.
    std::string ClientAddress(const httplib::Request& req) const;

    SiteOptions options;
    std::string dataDir;
    LogChecker checker;
    LogFiles files;
    SiteDatabase database;
    RateLimiter uploads;
    RateLimiter failedLogins;  // a minute per address
    OrganiserSessions sessions;
    ReceiptMailer mailer;
    Publisher publisher;
    httplib::Server server;
    int port = -1;
};

// A form field as sent: a part of a multipart form, or a field of a plain
// one.
std::string FormField(const httplib::Request& req, const char* name);
void SendPage(httplib::Response& res, int status, const std::string& page);
void AddOrganiserRoutes(SiteParts& parts);
void AddResultsRoutes(SiteParts& parts);
// The browser page (okom-score in the browser), when it is built.
void AddBrowserPageRoutes(SiteParts& parts);
// Whether the browser page is there to serve.
bool HasBrowserPage(const SiteOptions& options);
