// How many times an address did something in the last minute: uploads
// and failed logins are limited per address.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // perMinute 0: no limit.
    explicit RateLimiter(int perMinute) : m_perMinute(perMinute) {}

    // Counts one for the address; false (not counted) when it had its
    // limit in the last minute.
    bool Take(const std::string& address, Clock::time_point now = Clock::now());
    // Whether one more would be refused, without counting.
    bool Exhausted(const std::string& address, Clock::time_point now = Clock::now());

private:
    // The address's times of the last minute, older ones dropped.
    std::deque<Clock::time_point>& LastMinute(const std::string& address, Clock::time_point now);

    const int m_perMinute;
    std::mutex m_lock;
    std::map<std::string, std::deque<Clock::time_point>> m_recent;
    Clock::time_point m_lastForget{};
};
