/*
 * Runs one check at a time on a background thread, so the caller only starts it and asks how far
 * it is. Start marks the progress as Running and hands the logs to Run, which calls Step between
 * stages and End with the outcome. m_lock guards the progress, not the slow work, so Progress can
 * answer at any moment with a copy.
 */
#include "robot/publisher.h"

#include <filesystem>

#include "base/text.h"
#include "cli/check/check_run.h"
#include "cli/check/output_folder.h"
#include "cli/check/publish_results.h"
#include "crosscheck/log_folder.h"
#include "replay/file_io.h"

Publisher::Publisher(std::string dataDir, const CtyDatabase& cty, ContestPeriod period)
    : m_dataDir(std::move(dataDir)), m_cty(cty), m_period(period) {}

Publisher::~Publisher() {
    // Waits for a run to finish, as Run uses the members until its end and a std::thread destroyed
    // while joinable ends the process.
    if (m_thread.joinable()) m_thread.join();
}

bool Publisher::Start(std::vector<CheckFile> logs) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_progress.state == PublishProgress::State::Running) return false;
    // Joining with m_lock held cannot block on itself: the state left Running inside End, and Run
    // takes no lock after that.
    if (m_thread.joinable()) m_thread.join();  // the last run, ended
    m_progress = PublishProgress();
    m_progress.state = PublishProgress::State::Running;
    m_progress.stepName = "copying the logs";
    m_thread = std::thread([this, l = std::move(logs)]() mutable { Run(std::move(l)); });
    return true;
}

PublishProgress Publisher::Progress() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_progress;
}

void Publisher::Step(const std::string& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Counts the stage just finished while the name tells the next: "reading the logs" shows step
    // 1, as the copying is done.
    ++m_progress.step;
    m_progress.stepName = name;
}

void Publisher::End(PublishProgress::State state, const std::string& message) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_progress.state = state;
    m_progress.message = message;
    // A failed run keeps its count, which shows how far it came.
    if (state == PublishProgress::State::Done) m_progress.step = m_progress.steps;
}

void Publisher::Run(std::vector<CheckFile> logs) {
    // An exception leaving the thread's function would end the whole process, so it becomes a
    // Failed state instead.
    try {
        // The checker reads a folder: the current logs, written afresh.
        const std::string folder = m_dataDir + "/check-logs";
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
        if (ec) return End(PublishProgress::State::Failed, "cannot make " + folder + ": " + ec.message());
        std::string error;
        for (const CheckFile& f : logs) {
            if (!WriteWholeFile(folder + "/" + f.name, f.bytes, error)) {
                return End(PublishProgress::State::Failed, "cannot write " + f.name + ": " + error);
            }
        }
        // Gives the memory back, which clear() would not do for the vector's own buffer; the files
        // hold the logs from here on.
        std::vector<CheckFile>().swap(logs);
        Step("reading the logs");

        CheckRun run;
        run.logDir = folder;
        run.options.start = m_period.start;
        run.options.end = m_period.end;
        // Half the processors, but at least one: 8 gives 4, while 1, or 0 when the number is
        // unknown, gives 1.
        run.options.threads = std::max(1u, std::thread::hardware_concurrency() / 2);
        OutputFolder out;
        if (!out.Open(ResultsFolder(), error)) return End(PublishProgress::State::Failed, error);
        if (!ReadLogFolder(run.logDir, run.options.threads, run.folder, error)) {
            return End(PublishProgress::State::Failed, error);
        }
        Step("matching the QSOs");
        RunCheck(run, m_cty, [this](const char* name) {
            // The name is taken as the stage that ended, so "match" announces the scoring.
            Step(std::string(name) == "match" ? "scoring the logs" : "publishing the results");
        });
        std::vector<std::string> errors;
        if (!PublishResults(run, out, errors)) {
            std::string all;
            for (const std::string& e : errors) all += (all.empty() ? "" : "; ") + e;
            return End(PublishProgress::State::Failed, "the results were not all written: " + all);
        }
        size_t qsos = 0;
        for (const EntrantLog& e : run.folder.entrants) qsos += e.log.qsos.size();
        End(PublishProgress::State::Done,
            FormatText("%zu logs, %zu QSOs checked and published", run.folder.entrants.size(), qsos));
    } catch (const std::exception& e) {
        End(PublishProgress::State::Failed, std::string("the check could not run: ") + e.what());
    }
}
