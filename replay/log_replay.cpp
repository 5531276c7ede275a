/*
 * Runs a log through a Session of its own and gathers what comes out. MakeStationSetup and HostQso
 * prepare the input; IsolatedSession owns the files, platform and session of one run, and its
 * Replay keeps the call order Reset, AddQso per QSO, GetResult. ReplayLog then copies score,
 * summary and verdicts out of the session's state under its lock. ExportCabrillo instead hooks the
 * header dialog and the messages before the run and reads the written file back after it.
 */
#include "replay/log_replay.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

#include "plugin/native/native_platform.h"
#include "plugin/session_intake.h"
#include "plugin/session_scoring.h"
#include "readers/band_plan.h"

StationSetup MakeStationSetup(const std::string& ownCall, const CtyDatabase& cty, const std::vector<LoggedQso>& qsos,
                              const COleDateTime& start, const COleDateTime& end) {
    StationSetup s;
    s.ownCall = HostText(ownCall);
    CallCountry own = cty.Lookup(ownCall);
    s.ownPrefix = own.prefix;
    s.ownContinent = own.continent;
    s.start = start;
    s.end = end;
    if (!qsos.empty()) {
        // The log need not be in time order, so both ends are searched for. Only a null start or
        // end is replaced; with an empty log it stays null.
        auto [first, last] = std::minmax_element(qsos.begin(), qsos.end(), [](const LoggedQso& a, const LoggedQso& b) {
            return a.time.Days() < b.time.Days();
        });
        if (s.start.Status() == COleDateTime::null) s.start = first->time;
        if (s.end.Status() == COleDateTime::null) s.end = last->time;
    }
    return s;
}

// Without a NUL, find gives npos and substr then takes the whole text.
std::string HostText(const std::string& text) { return text.substr(0, text.find('\0')); }

HandedQsos HandAll(const std::vector<QsoInput>& qsos) {
    // The lambda holds a reference to the caller's vector, not a copy, so the vector must outlive
    // the HandedQsos and keep its size.
    return HandedQsos{qsos.size(), [&qsos](size_t i) { return qsos[i]; }};
}

QsoInput HostQso(const LoggedQso& q, const std::string& ownCall, const CtyDatabase& cty) {
    QsoInput in;
    in.ownCall = HostText(q.ownCall.empty() ? ownCall : q.ownCall);
    in.call = HostText(q.call);
    in.time = q.time;
    // The host's argument holds 32 bits of Hz: a QSO above 4 294 967 295 Hz
    // (6 cm and up) goes with that largest value; its band names the band.
    in.freqHz = static_cast<unsigned int>(std::min<uint64_t>(q.freqHz, UINT32_MAX));
    in.mode = HostText(q.mode);
    in.rstSent = HostText(q.rstSent);
    in.rstRcvd = HostText(q.rstRcvd);
    in.exchSent = HostText(q.exchSent);
    in.exchRcvd = HostText(q.exchRcvd);
    // Looked up with the call already cut at a NUL, so the country belongs to the text that is
    // handed over.
    CallCountry country = cty.Lookup(in.call);
    in.prefix = country.prefix;
    in.continent = country.continent;
    // Uses the log's own frequency, not the capped one: a QSO on 5 760 000 000 Hz is handed 4 294
    // 967 295 Hz, but its band is still sought for 5 760 000 000.
    in.band = BandForFrequency(q.freqHz);
    return in;
}

ResetInput MakeResetInput(const StationSetup& station, bool exportRequested) {
    ResetInput r;
    r.exportRequested = exportRequested ? 1 : 0;
    r.ownCall = station.ownCall;
    r.start = station.start;
    r.end = station.end;
    r.ownPrefix = station.ownPrefix;
    r.ownContinent = station.ownContinent;
    return r;
}

// Gives one verdict per record in log order, so callers can match them by position. An excluded
// record or one without a call still gets its defects, but keeps 0 points and claims no
// multiplier, leaving it for a later QSO.
std::vector<QsoVerdict> JudgeLog(const SessionState& state) {
    std::vector<QsoVerdict> verdicts;
    verdicts.reserve(state.QsoLog.size());
    // Hashed per band: a big log's long lists searched QSO by QSO were a
    // tenth of the reports' time.
    std::array<std::unordered_set<std::string>, kBandCount> dxcc, districts;
    auto firstOnBand = [](std::unordered_set<std::string>& seen, const std::string& value) {
        // The second part of insert's result is true only when the value was not there yet: OK,
        // OK, DL on one band give true, false, true.
        return seen.insert(value).second;
    };
    for (const CInfo& r : state.QsoLog.Records()) {
        QsoVerdict v;
        v.prefix = r.m_prefix;
        v.continent = r.m_continent;
        v.district = r.m_district;
        v.defects = DefectsOf(r, state);
        if (!r.m_call.empty() && !r.m_excluded) {
            v.points = QsoPoints(r, state);
            int k = ContestBandIndex(r.m_band);
            // A negative index has no slot in the per-band sets. Such a QSO keeps the points from
            // QsoPoints but cannot be a new multiplier.
            if (k >= 0) {
                v.newDxcc = !r.m_prefix.empty() && firstOnBand(dxcc[k], r.m_prefix);  // no entity, no multiplier
                v.newDistrict = !r.m_district.empty() && firstOnBand(districts[k], r.m_district);
            }
        }
        verdicts.push_back(std::move(v));
    }
    return verdicts;
}

namespace {
// A session of its own with its platform, its files in the folder given or
// in memory of its own.
struct IsolatedSession {
    // With a folder, files is a copy of it; without one, it is a WorkFolder over this object's own
    // memory file system.
    explicit IsolatedSession(const WorkFolder* folder)
        : files(folder ? *folder : WorkFolder(memory)),
          platform(files.Files()),
          session(platform.platform, files.Folder()) {}

    // Session start, one intake per QSO, one result.
    const char* Replay(const StationSetup& station, const HandedQsos& qsos, bool exportRequested) {
        session.Reset(MakeResetInput(station, exportRequested));
        for (size_t i = 0; i < qsos.count; ++i) session.AddQso(qsos.at(i));
        return session.GetResult(nullptr);
    }
    // A file the session wrote; false with the reason when there is none.
    bool ReadBack(const std::string& name, std::string& bytes, std::string& reason) {
        // Only an absent file gets its reason here; after a failed read the reason is left as
        // ReadFile set it.
        switch (files.Files().ReadFile(files.PathOf(name), bytes, reason)) {
        case FileRead::Read: return true;
        case FileRead::Absent: reason = "no such file"; return false;
        case FileRead::Failed: return false;
        }
        return false;
    }

    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse, so the session goes while its platform and files still exist.
    MemoryFileSystem memory;
    const WorkFolder files;
    NativePlatform platform;
    Session session;
};
}  // namespace

ReplayResult ReplayLog(const StationSetup& station, const std::vector<QsoInput>& qsos, bool html) {
    return ReplayLog(station, HandAll(qsos), html);
}

ReplayResult ReplayLog(const StationSetup& station, const HandedQsos& qsos, bool html, ReplayWants wants,
                       const WorkFolder* folder) {
    ReplayResult result;
    IsolatedSession run(folder);
    // Has to precede the Reset inside Replay, the same order in which HostScript writes its
    // version line.
    if (html) run.session.SetVersion();
    result.page = run.Replay(station, qsos, false);
    std::string journalName, ignored;
    {
        // The lock is held for as long as the state is read. What is needed afterwards, such as
        // the journal's name, is copied out.
        std::lock_guard<std::mutex> guard(run.session.Lock());
        SessionState& state = run.session.State();
        if (wants.verdicts) {
            result.verdicts = JudgeLog(state);
            for (const QsoVerdict& v : result.verdicts) result.countedQsos += v.points > 0 ? 1 : 0;
        } else {
            // Applies the same conditions as JudgeLog, so countedQsos is the same whether or not
            // verdicts are wanted, but no verdict list is built.
            for (const CInfo& r : state.QsoLog.Records()) {
                if (!r.m_call.empty() && !r.m_excluded && QsoPoints(r, state) > 0) ++result.countedQsos;
            }
        }
        result.score = state.Score;
        result.summary = state.Summary;
        journalName = state.BadQsoFileName;
        if (wants.walk) {
            // The lists the page's walk left, and the page as text.
            result.dxccByBand = state.WorkedDxccByBand;
            result.districtsByBand = state.WorkedDistrictsByBand;
            // Rendering reads the live state and so stays under the lock. Without html the page is
            // the text page already and is just copied.
            result.textPage = html ? RenderResultPage(result.summary, state, false) : result.page;
        }
    }
    // A missing journal does not fail the replay: it becomes a diagnostic, and the detailed reason
    // is dropped.
    if (wants.journal && !run.ReadBack(journalName, result.journal, ignored)) {
        result.diagnostics.push_back("bad-QSO journal " + journalName + " not found after the replay");
    }
    result.diagnostics.insert(result.diagnostics.end(), run.platform.diagnostics.problems.begin(),
                              run.platform.diagnostics.problems.end());
    return result;
}

bool ExportCabrillo(const StationSetup& station, const HandedQsos& qsos,
                    const std::function<void(CabrilloHeader&)>& fillHeader, std::string& cabrillo, std::string& error,
                    const WorkFolder* folder) {
    IsolatedSession run(folder);
    NativePlatform& platform = run.platform;
    // The file gets a short name of its own: the stem made of a long own
    // call can be longer than a file name may be.
    const std::string fileName = "export.cbr";
    // Both callbacks capture locals by reference and must be set before Replay, during which they
    // are called.
    platform.ui.onHeaderDialog = [&](CabrilloHeader& header) {
        fillHeader(header);
        // Set after fillHeader, so it replaces a file name given there. ReadBack below looks for
        // this very name.
        header.m_writerOptions.fileName = fileName;
        return true;
    };
    std::string produced;
    platform.ui.onMessage = [&](const std::string& caption, const std::string& text) {
        // A later "Output" message replaces an earlier one; the text is used only to explain a
        // failure.
        if (caption == "Output") produced = text;
    };
    run.Replay(station, qsos, true);
    if (!run.ReadBack(fileName, cabrillo, error)) {
        // At this point error holds ReadBack's reason, which is wrapped into the new text, as in
        // "the export produced no Cabrillo file (no such file)".
        error =
            "the export produced no Cabrillo file (" + error + ")" + (produced.empty() ? "" : "; it said: " + produced);
        for (const std::string& p : platform.diagnostics.problems) error += "; " + p;
        return false;
    }
    return true;
}
