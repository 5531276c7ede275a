// "Check and publish": the cross-check of okom-check run on the current
// logs in the background, its progress told step by step, its results
// page and reports written to DIR/results for the site to serve.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "readers/cty_database.h"
#include "robot/check_folder.h"
#include "robot/log_check.h"

struct PublishProgress {
    enum class State { Idle, Running, Done, Failed };
    State state = State::Idle;
    int step = 0;          // steps done
    int steps = 5;         // copy, read, match, score, publish
    std::string stepName;  // the step under way, or the last one done
    std::string message;   // how it ended: the counts, or what failed
};

class Publisher {
public:
    Publisher(std::string dataDir, const CtyDatabase& cty, ContestPeriod period);
    ~Publisher();
    Publisher(const Publisher&) = delete;
    Publisher& operator=(const Publisher&) = delete;

    // Starts a run on these logs; false when one is under way.
    bool Start(std::vector<CheckFile> logs);
    PublishProgress Progress();
    // Where the results are: served under /results/.
    std::string ResultsFolder() const { return m_dataDir + "/results"; }

private:
    void Run(std::vector<CheckFile> logs);
    void Step(const std::string& name);
    void End(PublishProgress::State state, const std::string& message);

    const std::string m_dataDir;
    const CtyDatabase& m_cty;
    const ContestPeriod m_period;
    std::mutex m_lock;
    PublishProgress m_progress;
    std::thread m_thread;
};
