/*
 * Keeps the times of what each address did and compares their number with the limit. Take and
 * Exhausted hold m_lock to their end, because LastMinute returns a reference into the shared map.
 */
#include "robot/rate_limiter.h"

namespace {
constexpr auto kWindow = std::chrono::minutes(1);
}

std::deque<RateLimiter::Clock::time_point>& RateLimiter::LastMinute(const std::string& address, Clock::time_point now) {
    // Now and then, addresses quiet for a minute are dropped, so a stream
    // of new addresses cannot grow the map without end.
    if (now - m_lastForget >= kWindow) {
        m_lastForget = now;
        for (auto it = m_recent.begin(); it != m_recent.end();) {
            // Times are added in order, so the last one tells whether the address was quiet.
            if (it->second.empty() || now - it->second.back() >= kWindow)
                it = m_recent.erase(it);
            else
                ++it;
        }
    }
    auto& times = m_recent[address];
    while (!times.empty() && now - times.front() >= kWindow) times.pop_front();
    return times;
}

bool RateLimiter::Exhausted(const std::string& address, Clock::time_point now) {
    if (m_perMinute <= 0) return false;
    std::lock_guard<std::mutex> guard(m_lock);
    return LastMinute(address, now).size() >= static_cast<size_t>(m_perMinute);
}

bool RateLimiter::Take(const std::string& address, Clock::time_point now) {
    if (m_perMinute <= 0) return true;
    std::lock_guard<std::mutex> guard(m_lock);
    auto& times = LastMinute(address, now);
    // With a limit of 3 and times at 0, 10 and 20 s, a fourth at 50 s is refused and one at 60 s
    // is taken.
    if (times.size() >= static_cast<size_t>(m_perMinute)) return false;
    times.push_back(now);
    return true;
}
