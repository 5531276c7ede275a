// okom-robot as its tests meet it: the program started on a free loopback
// port with a data folder of the test's own, spoken to over HTTP, stopped
// (or killed) at the end.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "replay/file_io.h"
#include "tests/readers/cty_fixture.h"

// A folder under the system's temporary folder, removed with everything
// in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "okom-robot-test.XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) path = name.data();
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    std::string path;
};

class RobotServer {
public:
    ~RobotServer() { Stop(); }

    // Starts okom-robot --data DIR --listen 127.0.0.1:0 with the small
    // country file and the arguments given; false when it did not say
    // where it serves.
    bool Start(const std::string& dataDir, std::vector<std::string> args = {}) {
        ctyPath = std::filesystem::path(dataDir).parent_path() /
                  (std::filesystem::path(dataDir).filename().string() + ".cty");
        std::string error;
        if (!WriteWholeFile(ctyPath, kSmallCty, error)) return false;
        std::vector<std::string> argv = {OKOM_ROBOT, "--data", dataDir, "--listen", "127.0.0.1:0"};
        // No limit and the small country file, unless the test says otherwise.
        for (const auto& [option, value] :
             {std::pair<std::string, std::string>{"--rate-limit", "0"}, {"--cty", ctyPath}}) {
            if (std::find(args.begin(), args.end(), option) == args.end()) argv.insert(argv.end(), {option, value});
        }
        argv.insert(argv.end(), args.begin(), args.end());
        int out[2];
        if (pipe(out) != 0) return false;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> raw;
            for (std::string& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            execv(raw[0], raw.data());
            _exit(127);
        }
        close(out[1]);
        FILE* from = fdopen(out[0], "r");
        char line[512] = {};
        bool said = from && std::fgets(line, sizeof line, from);
        if (from) std::fclose(from);
        const char* at = said ? std::strstr(line, "127.0.0.1:") : nullptr;
        if (!at) return false;
        port = std::atoi(at + 10);
        return port > 0;
    }

    // SIGTERM and the exit status; -1 for a signal.
    int Stop() { return End(SIGTERM); }
    // kill -9: no chance to finish anything.
    void Kill() { End(SIGKILL); }

    httplib::Client Client() const {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(60, 0);
        c.set_write_timeout(60, 0);
        return c;
    }

    int port = 0;
    pid_t pid = -1;
    std::string ctyPath;

private:
    int End(int signal) {
        if (pid <= 0) return -1;
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The upload form's fields; a file part for the log when fileName is given.
inline httplib::Result Upload(httplib::Client& client, const std::string& log,
                              const std::string& email = "op@example.org",
                              std::vector<std::pair<std::string, std::string>> more = {},
                              const std::string& fileName = "log.cbr") {
    httplib::MultipartFormDataItems items;
    if (!fileName.empty())
        items.push_back({"log", log, fileName, "application/octet-stream"});
    else
        items.push_back({"text", log, "", ""});
    items.push_back({"email", email, "", ""});
    for (auto& [name, value] : more) items.push_back({name, value, "", ""});
    return client.Post("/upload", items);
}

inline std::string FirstMatch(const std::string& text, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : "";
}

// okom-robot --set-password with the password on standard input.
inline bool SetPassword(const std::string& dataDir, const std::string& password) {
    std::string command =
        "echo '" + password + "' | " + OKOM_ROBOT + " --data " + dataDir + " --set-password >/dev/null";
    return std::system(command.c_str()) == 0;
}

// The login form's token and its cookie, then the password.
inline httplib::Result LogIn(httplib::Client& client, const std::string& password) {
    auto form = client.Get("/organisers/login");
    if (!form) return form;
    httplib::Headers headers = {{"Cookie", FirstMatch(form->get_header_value("Set-Cookie"), "(okom_login=[^;]*)")}};
    httplib::Params params = {{"csrf", FirstMatch(form->body, "name=\"csrf\" value=\"([^\"]*)\"")},
                              {"password", password}};
    return client.Post("/organisers/login", headers, params);
}

// Logged in: the session's cookie sent with every request from now on;
// returns the CSRF token of its pages ("" when the login failed).
inline std::string LogInAs(httplib::Client& client, const std::string& password) {
    auto res = LogIn(client, password);
    if (!res || res->status != 303) return "";
    client.set_default_headers({{"Cookie", FirstMatch(res->get_header_value("Set-Cookie"), "(okom_session=[^;]*)")}});
    return FirstMatch(client.Get("/organisers")->body, "name=\"csrf\" value=\"([^\"]*)\"");
}
