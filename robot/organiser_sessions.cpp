/*
 * Keeps the logins in a map from session token to CSRF token and time of last use. Open makes a
 * session, Find checks and renews it, and Close ends it, each holding the one mutex while it uses
 * the map.
 */
#include "robot/organiser_sessions.h"

#include <sodium.h>

#include "robot/sha256.h"

namespace {
constexpr auto kIdleLimit = std::chrono::hours(12);
}

void OrganiserSessions::Open(std::string& token, std::string& csrf) {
    token = RandomToken(32);
    csrf = RandomToken(32);
    std::lock_guard<std::mutex> guard(m_lock);
    auto now = Clock::now();
    // Sessions whose cookie never comes back are cleared here, so the map does not grow for ever.
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (now - it->second.lastUse > kIdleLimit)
            it = m_sessions.erase(it);
        else
            ++it;
    }
    m_sessions[token] = Session{csrf, now};
}

bool OrganiserSessions::Find(const std::string& token, std::string& csrf) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_sessions.find(token);
    if (it == m_sessions.end()) return false;
    auto now = Clock::now();
    if (now - it->second.lastUse > kIdleLimit) {
        m_sessions.erase(it);
        return false;
    }
    it->second.lastUse = now;
    csrf = it->second.csrf;
    return true;
}

void OrganiserSessions::Close(const std::string& token) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_sessions.erase(token);
}

bool SameToken(const std::string& a, const std::string& b) {
    // Two empty tokens do not match, so a missing cookie and a missing field cannot pass together.
    return a.size() == b.size() && !a.empty() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}
