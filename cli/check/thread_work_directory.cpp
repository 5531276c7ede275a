/*
 * Replays one log in a work folder the calling thread keeps or, when that thread could not get
 * one, under a lock shared by the whole process.
 */
#include "cli/check/thread_work_directory.h"

#include <sched.h>

#include <mutex>
#include <optional>

#include "replay/scoped_work_directory.h"

namespace {

std::mutex& TurnLock() {
    static std::mutex lock;
    return lock;
}

struct ThreadFolder {
    ThreadFolder() {
        // A refusal is final for this thread: `own` stays false, and each of its later replays
        // takes the locked path.
        if (unshare(CLONE_FS) != 0) return;
        folder.emplace();
        own = folder->Ok();
    }
    std::optional<ScopedWorkDirectory> folder;
    bool own = false;
};

}  // namespace

ReplayResult ReplayOnThisThread(const StationSetup& station, const std::vector<QsoInput>& qsos) {
    // The verdicts are all a checked score needs: no walk for reports, no
    // journal read back.
    ReplayWants wants;
    wants.walk = false;
    wants.journal = false;
    thread_local ThreadFolder here;
    if (here.own) return ReplayLogInWorkFolder(station, HandAll(qsos), false, wants);
    std::lock_guard<std::mutex> turn(TurnLock());
    return ReplayLog(station, HandAll(qsos), false, wants);
}
