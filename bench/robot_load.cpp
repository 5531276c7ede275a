// okom-robot-load: many senders uploading logs to an okom-robot at once, for
// make bench-robot. Each client sends its uploads one after another; the
// run stops at its count or its time, whichever comes first. Prints the
// throughput and the latency percentiles of the uploads answered 200.
//   okom-robot-load PORT CLIENTS UPLOADS MAX-SECONDS LABEL LOG...
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "replay/file_io.h"

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: okom-robot-load PORT CLIENTS UPLOADS MAX-SECONDS LABEL LOG...\n");
        return 2;
    }
    const int port = std::atoi(argv[1]), clients = std::atoi(argv[2]), uploads = std::atoi(argv[3]);
    const auto limit = std::chrono::seconds(std::atoi(argv[4]));
    const std::string label = argv[5];
    std::vector<std::string> logs;
    // The logs are read before the clock starts, so disk time stays out of the figures.
    for (int i = 6; i < argc; ++i) {
        std::string text, error;
        if (!ReadWholeFile(argv[i], text, error)) {
            std::fprintf(stderr, "okom-robot-load: %s: %s\n", argv[i], error.c_str());
            return 2;
        }
        logs.push_back(std::move(text));
    }
    // The clients share this counter: each draws the next upload number from it, so no number is
    // sent twice however the threads interleave.
    std::atomic<int> next{0};
    std::mutex lock;
    std::vector<double> latencies;
    std::map<int, int> answers;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(120, 0);
            client.set_write_timeout(120, 0);
            // The time limit is checked only before an upload starts. One already under way runs
            // to its answer or timeout, so the run can last longer than MAX-SECONDS.
            for (int n; (n = next++) < uploads && std::chrono::steady_clock::now() - start < limit;) {
                // Uploads take the logs in turn: with 3 logs, upload 7 sends the one at index 1.
                httplib::MultipartFormDataItems form = {
                    {"log", logs[static_cast<size_t>(n) % logs.size()], "log.cbr", "text/plain"},
                    {"email", "bench@example.org", "", ""}};
                auto sent = std::chrono::steady_clock::now();
                auto res = client.Post("/upload", form);
                double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
                // Taken only after the answer is in, so the uploads themselves overlap. It guards
                // the answer counts and the latencies, which all clients write.
                std::lock_guard<std::mutex> guard(lock);
                // Code 0 counts the uploads that got no HTTP answer.
                ++answers[res ? res->status : 0];
                if (!res)
                    std::fprintf(stderr, "okom-robot-load: no answer: %s\n", httplib::to_string(res.error()).c_str());
                if (res && res->status == 200) latencies.push_back(ms);
            }
        });
    }
    // After the joins no client is writing, so the results are read without the lock.
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(latencies.begin(), latencies.end());
    // Needs the sorted latencies. With 10 of them p50 takes index 5 and p99 index 9 (9.9 cut
    // down); the min keeps the index inside the list, and an empty list gives 0.
    auto percentile = [&](double p) {
        return latencies.empty() ? 0.0
                                 : latencies[std::min(latencies.size() - 1, static_cast<size_t>(p * latencies.size()))];
    };
    std::string codes;
    for (auto [code, count] : answers) codes += " " + std::to_string(code) + "x" + std::to_string(count);
    std::printf(
        "%-14s %5zu uploads by %d clients in %6.2f s: %7.1f uploads/s, p50 %7.1f ms, p99 %7.1f ms (answers:%s)\n",
        label.c_str(), latencies.size(), clients, seconds, latencies.size() / seconds, percentile(0.50),
        percentile(0.99), codes.c_str());
    // Success needs 200 as the one code seen: a single other answer, a missing one or no uploads
    // at all gives exit code 1.
    return answers.size() == 1 && answers.count(200) ? 0 : 1;
}
