// The organisers' part of the site: login, submissions, marks, the zip,
// check and publish; and the published results, which are public.
#include <filesystem>

#include "base/text.h"
#include "replay/file_io.h"
#include "robot/check_folder.h"
#include "robot/logs_zip.h"
#include "robot/organiser_pages.h"
#include "robot/page_policy.h"
#include "robot/pages.h"
#include "robot/password.h"
#include "robot/sha256.h"
#include "robot/site_parts.h"

namespace {
// The database setting that holds what PasswordMatches compares with; an empty value means that no
// password has been set.
const char kPasswordSetting[] = "organiser-password";
const char kSessionCookie[] = "okom_session";
// Carries the login form's token before a session exists, apart from the session cookie so that
// neither overwrites the other.
const char kLoginCookie[] = "okom_login";

using Request = httplib::Request;
using Response = httplib::Response;

// Cuts the header at each ';', trims the piece and splits it at its first '=', so a value may
// itself hold one: in "a=1; okom_session=x=y" the session is "x=y". The first cookie of the name
// wins, and a missing one gives an empty text, which SameToken refuses.
std::string Cookie(const Request& req, const std::string& name) {
    std::string all = req.get_header_value("Cookie");
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find(';', at);
        if (end == std::string::npos) end = all.size();
        std::string pair = TrimWhiteSpace(std::string_view(all).substr(at, end - at));
        size_t equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
        at = end + 1;
    }
    return {};
}

// Secure is added when the public address is https; a site run over plain http must do without it,
// or the browser would not keep the cookie. SameSite=Strict keeps the cookie off requests that
// other sites cause, and HttpOnly hides it from scripts. The value is not escaped, so it must be
// free of ';' and spaces, as a token is.
std::string CookieHeader(const SiteParts& p, const std::string& name, const std::string& value, const char* path) {
    bool secure = p.options.publicUrl.rfind("https://", 0) == 0;
    return name + "=" + value + "; Path=" + path + "; HttpOnly; SameSite=Strict" + (secure ? "; Secure" : "");
}

// A 303 makes the browser fetch the next page with GET, so reloading that page does not send the
// form again.
void SeeOther(Response& res, const std::string& where) {
    res.status = 303;
    res.set_header("Location", where);
}

// The session's CSRF token when the request comes from a logged-in
// organiser; otherwise the answer is a way to the login page.
bool Organiser(SiteParts& p, const Request& req, Response& res, std::string& csrf) {
    // Find also renews the session's idle time. When this returns false the answer is already
    // written, and the handler must return without touching it.
    if (p.sessions.Find(Cookie(req, kSessionCookie), csrf)) return true;
    SeeOther(res, "/organisers/login");
    return false;
}

// An organiser's form: logged in and carrying the session's token.
bool OrganiserForm(SiteParts& p, const Request& req, Response& res, std::string& csrf) {
    // The session comes first, because it supplies the token that the form's copy is compared
    // with.
    if (!Organiser(p, req, res, csrf)) return false;
    if (SameToken(FormField(req, "csrf"), csrf)) return true;
    SendPage(res, 403,
             MessagePage("Form refused", "The form did not come from this site's page: load the page again."));
    return false;
}

// Gathers the logs that count now. With marks, CheckFiles chooses and names the files for a check;
// without them each current log goes in as it was stored, for the zip. Files are appended, so pass
// an empty vector, and ignore its content after a failure, which can leave it half filled.
bool CurrentLogFiles(SiteParts& p, std::vector<CheckFile>& files, bool withMarks, std::string& error) {
    std::vector<Submission> current = p.database.CurrentLogs();
    if (withMarks) return CheckFiles(current, p.database.AllMarks(), p.files, files, error);
    for (const Submission& s : current) {
        std::string bytes;
        if (!p.files.Get(s.sha256, bytes, error)) return false;
        files.push_back({CheckFileName(s), std::move(bytes)});
    }
    return true;
}

// A name under the results folder: words of letters, digits, '.', '_'
// and '-', none starting with a '.', so no path leads out of it.
bool ResultsName(const std::string& path) {
    if (path.empty() || path.size() > 300) return false;
    size_t at = 0;
    // The <= gives a trailing '/' one more round with an empty word, which is refused: for "a/"
    // the second round starts at 2, the size, and finds nothing. For "a/b" the last word ends at
    // 3, the next start is 4 and the loop is over.
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string word = path.substr(at, end - at);
        if (word.empty() || word[0] == '.') return false;
        for (char c : word) {
            // The cast is needed because isalnum is undefined for a negative char, which a byte of
            // UTF-8 text can be.
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
        }
        at = end + 1;
    }
    return true;
}

std::string ContentType(const std::string& name) {
    auto ends = [&](const char* e) {
        size_t n = std::char_traits<char>::length(e);
        // The length is tested first; with a name shorter than the ending the subtraction would
        // wrap round and compare would throw.
        return name.size() >= n && name.compare(name.size() - n, n, e) == 0;
    };
    if (ends(".html")) return "text/html; charset=utf-8";
    if (ends(".csv")) return "text/csv; charset=utf-8";
    if (ends(".json")) return "application/json";
    if (ends(".js")) return "text/javascript; charset=utf-8";
    if (ends(".css")) return "text/css; charset=utf-8";
    if (ends(".wasm")) return "application/wasm";
    return "text/plain; charset=utf-8";
}
// A file of the folder by a name of ResultsName's, never through a link.
// An HTML page gets the policy given, or without one the site's with its
// own inline code allowed by hash.
void ServeFile(Response& res, const std::string& folder, const std::string& name, const std::string& policy) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code ec;
    std::string bytes, error;
    // The order matters: an empty folder would make the path relative to the working directory,
    // and the name has to pass before the disk is asked about it. symlink_status reports a link as
    // a link instead of following it, so a file that is one is not served. Every failure gives the
    // same 404, which tells the visitor nothing about the cause.
    if (folder.empty() || !ResultsName(name) ||
        !std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) ||
        !ReadWholeFile(path.string(), bytes, error)) {
        SendPage(res, 404, MessagePage("Not found", "There is no such page here."));
        return;
    }
    // The hashes for an HTML page are taken from the very bytes that are sent, so they match even
    // when a new run has changed the page since the last request.
    std::string type = ContentType(name);
    if (!policy.empty())
        res.set_header("Content-Security-Policy", policy);
    else if (type.rfind("text/html", 0) == 0)
        res.set_header("Content-Security-Policy", PolicyWithHashesOf(bytes));
    res.set_content(bytes, type);
}
}  // namespace

// The handlers keep a reference to the site's parts, which must therefore outlive the server. Each
// handler that needs a login calls Organiser or OrganiserForm first and returns at once when it
// says no.
void AddOrganiserRoutes(SiteParts& p) {
    httplib::Server& server = p.server;
    server.Get("/organisers/login", [&p](const Request&, Response& res) {
        // The login form's token sits in a cookie of its own, since there
        // is no session yet: a form from elsewhere cannot know it.
        std::string token = RandomToken(32);
        res.set_header("Set-Cookie", CookieHeader(p, kLoginCookie, token, "/organisers"));
        SendPage(res, 200,
                 LoginPage(token, p.database.Setting(kPasswordSetting).empty()
                                      ? "No password is set: run okom-robot --data DIR --set-password."
                                      : ""));
    });
    server.Post("/organisers/login", [&p](const Request& req, Response& res) {
        const std::string address = p.ClientAddress(req);
        // The form must repeat the token of the login cookie. This stops another site from logging
        // a visitor in, and runs before the password is looked at.
        if (!SameToken(FormField(req, "csrf"), Cookie(req, kLoginCookie))) {
            SendPage(res, 403,
                     MessagePage("Form refused", "The form did not come from this site's page: load the page again."));
            return;
        }
        // Tested before the password, so while an address is over its limit even the right
        // password is turned away.
        if (p.failedLogins.Exhausted(address)) {
            res.set_header("Retry-After", "60");
            SendPage(res, 429, MessagePage("Too many tries", "Five wrong passwords in a minute: wait a minute."));
            return;
        }
        if (!PasswordMatches(p.database.Setting(kPasswordSetting), FormField(req, "password"))) {
            // Just a wrong password uses up a try; logging in correctly costs nothing.
            p.failedLogins.Take(address);
            // The page shown again gets a new token, and the cookie must change with it or the
            // next try would be refused.
            std::string token = RandomToken(32);
            res.set_header("Set-Cookie", CookieHeader(p, kLoginCookie, token, "/organisers"));
            SendPage(res, 403, LoginPage(token, "Wrong password."));
            return;
        }
        std::string session, csrf;
        p.sessions.Open(session, csrf);
        res.set_header("Set-Cookie", CookieHeader(p, kSessionCookie, session, "/"));
        SeeOther(res, "/organisers");
    });
    server.Post("/organisers/logout", [&p](const Request& req, Response& res) {
        std::string csrf;
        if (!OrganiserForm(p, req, res, csrf)) return;
        // The session is ended on the server too, since clearing the cookie alone would leave the
        // token usable until it idles out.
        p.sessions.Close(Cookie(req, kSessionCookie));
        // A browser drops a cookie when name and path match the one it holds, so the path has to
        // be the "/" used at login.
        res.set_header("Set-Cookie", CookieHeader(p, kSessionCookie, "", "/") + "; Max-Age=0");
        SeeOther(res, "/");
    });
    server.Get("/organisers", [&p](const Request& req, Response& res) {
        std::string csrf;
        if (!Organiser(p, req, res, csrf)) return;
        std::vector<Submission> all = p.database.AllSubmissions();
        std::vector<Submission> received = p.database.ReceivedLogs();
        // The replaced flags are taken from the received logs and carried over to the full list by
        // id. A submission that is not among the received ones, or not replaced there, ends up
        // with the flag off.
        std::set<int64_t> replaced;
        for (const Submission& s : received) {
            if (s.replaced) replaced.insert(s.id);
        }
        for (Submission& s : all) s.replaced = replaced.count(s.id) > 0;
        SendPage(res, 200, OrganiserPage(all, p.database.AllMarks(), p.publisher.Progress(), csrf));
    });
    server.Get("/organisers/submission", [&p](const Request& req, Response& res) {
        std::string csrf;
        if (!Organiser(p, req, res, csrf)) return;
        Submission s;
        if (!p.database.FindReceipt(req.get_param_value("receipt"), s)) {
            SendPage(res, 404, MessagePage("Not found", "No submission has this receipt."));
            return;
        }
        // The map holds just the calls that have an entry, so a call without one is shown with all
        // boxes clear.
        auto marks = p.database.AllMarks();
        auto m = marks.find(s.call);
        SendPage(
            res, 200,
            SubmissionPage(s, p.database.SubmissionsOf(s.call), m == marks.end() ? EntryMarks{} : m->second, csrf));
    });
    server.Post("/organisers/marks", [&p](const Request& req, Response& res) {
        std::string csrf;
        if (!OrganiserForm(p, req, res, csrf)) return;
        std::string call = FormField(req, "call");
        // Marks are refused for a call that never sent anything, which also gives the redirect
        // below a first submission to point at.
        if (p.database.SubmissionsOf(call).empty()) {
            SendPage(res, 404, MessagePage("Not found", "No log of this call was sent."));
            return;
        }
        // An unticked box is missing from the form, so a mark is set when its field has text. All
        // the marks are stored together, which is how unticking clears one. The values are given
        // by position and must follow the field order of EntryMarks.
        EntryMarks m{!FormField(req, "checklog").empty(), !FormField(req, "disqualified").empty(),
                     !FormField(req, "accepted_late").empty()};
        StoreFault fault;
        if (!p.database.SetMarks(call, m, fault)) {
            // 507 tells a full disk from other failures, which get 500.
            SendPage(res, fault.diskFull ? 507 : 500, MessagePage("Marks not stored", fault.message));
            return;
        }
        SeeOther(res, "/organisers/submission?receipt=" + p.database.SubmissionsOf(call).front().receipt);
    });
    server.Get("/organisers/logs.zip", [&p](const Request& req, Response& res) {
        std::string csrf, error, zip;
        if (!Organiser(p, req, res, csrf)) return;
        std::vector<CheckFile> files;
        // The zip is built only after every log was read, and error holds the reason of whichever
        // step failed.
        if (!CurrentLogFiles(p, files, false, error) || !ZipFiles(files, zip, error)) {
            SendPage(res, 500, MessagePage("No zip", error));
            return;
        }
        res.set_header("Content-Disposition", "attachment; filename=\"okom-logs.zip\"");
        res.set_content(zip, "application/zip");
    });
    server.Post("/organisers/publish", [&p](const Request& req, Response& res) {
        std::string csrf, error;
        if (!OrganiserForm(p, req, res, csrf)) return;
        std::vector<CheckFile> files;
        // The logs are read here, before the start, so the run works on those current when the
        // button was pressed; one that arrives later waits for the next run.
        if (!CurrentLogFiles(p, files, true, error)) {
            SendPage(res, 500, MessagePage("Not started", error));
            return;
        }
        p.publisher.Start(std::move(files));  // a run under way goes on
        SeeOther(res, "/organisers/publish");
    });
    server.Post("/organisers/resend", [&p](const Request& req, Response& res) {
        std::string csrf;
        if (!OrganiserForm(p, req, res, csrf)) return;
        p.mailer.RetryUnsent();
        SeeOther(res, "/organisers");
    });
    // Shows progress and starts nothing, so the page can reload itself safely as often as it
    // likes. Each reload passes through Organiser and so keeps the session from going idle.
    server.Get("/organisers/publish", [&p](const Request& req, Response& res) {
        std::string csrf;
        if (!Organiser(p, req, res, csrf)) return;
        SendPage(res, 200, PublishPage(p.publisher.Progress(), csrf));
    });
}

void AddBrowserPageRoutes(SiteParts& p) {
    const std::string folder = p.options.webDir;
    // The folder is copied into the handlers, since the local variable is gone by the time a
    // request comes.
    p.server.Get("/check/?", [&p, folder](const Request& req, Response& res) {
        // The final slash matters: relative links in index.html resolve under /check/ with it and
        // under / without it.
        if (req.path == "/check") return SeeOther(res, "/check/");
        ServeFile(res, folder, "index.html", kBrowserPagePolicy);
    });
    p.server.Get("/check/(.+)", [folder](const Request& req, Response& res) {
        ServeFile(res, folder, req.matches[1].str(), kBrowserPagePolicy);
    });
}

void AddResultsRoutes(SiteParts& p) {
    p.server.Get("/results/?", [](const Request&, Response& res) { SeeOther(res, "/results/results.html"); });
    // The folder is asked for on each request and not kept from the start. The empty policy makes
    // ServeFile allow the page's own inline code by hash.
    p.server.Get("/results/(.+)", [&p](const Request& req, Response& res) {
        ServeFile(res, p.publisher.ResultsFolder(), req.matches[1].str(), "");
    });
}
