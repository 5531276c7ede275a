// The organisers' logins: a session token in an HttpOnly cookie and, for
// each session, the CSRF token every form of theirs carries. Kept in
// memory: a restart logs everyone out, which costs one login.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

class OrganiserSessions {
public:
    using Clock = std::chrono::steady_clock;

    // A new session; its token and its CSRF token.
    void Open(std::string& token, std::string& csrf);
    // The CSRF token of a live session; false for no such session or one
    // idle for more than 12 hours.
    bool Find(const std::string& token, std::string& csrf);
    void Close(const std::string& token);

private:
    struct Session {
        std::string csrf;
        Clock::time_point lastUse;
    };
    std::mutex m_lock;
    std::map<std::string, Session> m_sessions;
};

// Compares two tokens in a time that does not depend on where they differ.
bool SameToken(const std::string& a, const std::string& b);
