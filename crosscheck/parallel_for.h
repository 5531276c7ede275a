// Runs body(i) for i in [0, count) on up to `threads` threads, handing out
// indexes one at a time, so a few long logs do not keep the rest waiting.
// An exception from a body (no memory left) stops the handing out and is
// thrown again on the calling thread once every worker has stopped, where
// it can be caught, instead of ending the program from a worker.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

template <typename Body>
void ParallelFor(size_t count, unsigned threads, Body body) {
    unsigned workers = static_cast<unsigned>(std::min<size_t>(std::max(1u, threads), count));
    if (workers <= 1) {
        for (size_t i = 0; i < count; ++i) body(i);
        return;
    }
    std::atomic<size_t> next{0};
    std::mutex failedLock;
    std::exception_ptr failed;
    auto run = [&] {
        try {
            for (size_t i = next++; i < count; i = next++) body(i);
        } catch (...) {
            next = count;
            std::lock_guard<std::mutex> hold(failedLock);
            if (!failed) failed = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(workers - 1);
    for (unsigned t = 1; t < workers; ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
    if (failed) std::rethrow_exception(failed);
}
