#include "plugin/session.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <utility>

#include "cabrillo/header_dialog.h"
#include "log/call_check.h"
#include "log/journal.h"
#include "plugin/session_export.h"
#include "plugin/session_intake.h"
#include "plugin/session_scoring.h"

namespace {
using Guard = std::lock_guard<std::mutex>;

bool IsRussianPrefix(const std::string& prefix) {
    for (const char* p : {"UA", "UA2", "UA2/f", "UA9", "UN", "UR", "EU"}) {
        if (prefix == p) return true;
    }
    return false;
}
}  // namespace

bool HostVersionWithoutLiveWindows(const std::string& version) {
    for (const char* v : {"2.18", "2.17", "2.16", "2.15", "2.14", "2.14R"}) {
        if (version == v) return true;
    }
    return false;
}

Session::Session(Platform& platform, std::string workFolder)
    : m_platform(platform), m_folder(platform.files, std::move(workFolder)) {}

unsigned long Session::SetVersion() {
    Guard guard(m_lock);
    m_state.HtmlResult = 1;
    return 0;
}

void Session::ShowSetupMessage() {
    m_platform.ui.ShowMessage(std::string(), "No additional setup for this contest", MessageIcon::None);
}

std::string Session::ReadHostVersion(const std::string& searchPrefix) {
    bool hostIniFound = false;
    for (const std::string& name : m_folder.Files().FindFiles(m_folder.PathOf(searchPrefix + "*.ini"))) {
        if (name.find("Quor2.ini") != std::string::npos) hostIniFound = true;
    }
    if (!hostIniFound) return "Quor";
    // An ini that cannot be read is one without the version line.
    std::string text, reason;
    if (m_folder.Files().ReadFile(m_folder.PathOf("Quor2.ini"), text, reason) != FileRead::Read) return "Quor";
    std::istringstream ini(text);
    std::string line;
    while (std::getline(ini, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (line.find("Quor=") != std::string::npos) return line.size() > 5 ? line.substr(5) : std::string();
    }
    return "Quor";
}

void Session::WriteStartToggle(const char* value) {
    if (!m_platform.settings.WriteText("Start", value)) m_platform.diagnostics.Report("settings: Start not written");
}

void Session::ResetPrevQsoTable() {
    for (int k = 0; k < kBandCount; ++k) {
        m_state.PrevQsoTable[k] = {m_state.ValidBands.Items()[k], "-", "-", "-", "-"};
    }
}

void Session::StartLiveWindowsOnce() {
    // The "Start" toggle: found set, it is cleared and nothing starts; found
    // clear, the windows start (unless this host version has none) and it is
    // set. Two session starts in a row start the windows at most once.
    if (m_platform.settings.ReadInt("Start") != 0) {
        WriteStartToggle("0");
        return;
    }
    std::string version;
    {
        Guard guard(m_lock);
        version = m_state.HostVersion;
    }
    // A setup window that still runs keeps the toggle as it is.
    if (m_platform.windows.SetupWindowExists()) return;
    if (!HostVersionWithoutLiveWindows(version)) m_platform.windows.StartUiThread();
    WriteStartToggle("1");
}

void Session::StartJournal() {
    // The journal is created anew whatever the file holds; when that fails
    // (another program holds it), the session's next journal write tries
    // again with the whole journal instead of appending to the old one.
    Guard guard(m_lock);
    m_state.Journal.inStep = false;
    RewriteJournal(m_state, m_folder, m_platform.diagnostics);
}

int Session::Reset(const ResetInput& in) {
    // The host's files are read before the lock is taken: the UI thread
    // never waits for a disk.
    std::string hostVersion = ReadHostVersion(in.iniSearchPrefix);
    {
        Guard guard(m_lock);
        SessionState& s = m_state;
        s.OwnCall = in.ownCall;
        s.StartDayMonth = in.start.Format("%d.%m");
        s.ContestYear = in.start.Format("%Y");
        s.EndDate = in.end.Format("%d.%m.%Y");
        s.HostVersion = std::move(hostVersion);
        s.OwnPrefix = in.ownPrefix;
        // Each session start decides the station's country anew, so a DL
        // session after an OK one scores with the foreign table.
        s.OwnStationOkOm = IsOkOmPrefix(in.ownPrefix) ? 1 : 0;
        s.RussianText = IsRussianPrefix(in.ownPrefix) ? 1 : 0;
        s.OwnContinent = in.ownContinent;
        s.QsoLog.Clear();
        s.WorkedBands.clear();
        ResetPrevQsoTable();
        s.ExportRequested = in.exportRequested;
        s.BadQsoFileName = "BadQSO_DoverARUZOZE_" + in.end.Format("%d_%m_%Y") + ".txt";
    }
    if (in.exportRequested != 0) {
        // The dialog runs a modal loop on this thread: no lock is held.
        if (RunHeaderDialog(m_state.Cabrillo, in.ownCall, m_platform.settings, m_platform.ui,
                            &m_platform.diagnostics) == 0) {
            Guard guard(m_lock);
            m_state.ExportRequested = 0;
        }
        WriteStartToggle("1");
    }
    StartLiveWindowsOnce();
    StartJournal();
    return 1;
}

int Session::AddQso(const QsoInput& qso) {
    Guard guard(m_lock);
    IntakeQso(m_state, qso, m_folder, m_platform.diagnostics);
    return 1;
}

int Session::RemoveQso(const QsoInput& qso) {
    Guard guard(m_lock);
    ::RemoveQso(m_state, qso, m_folder, m_platform.diagnostics);
    m_state.RefreshArmed = 1;
    if (m_platform.windows.SetupWindowExists()) m_platform.windows.PostRefresh();
    return 1;
}

int Session::CheckCall(const CallCheckInput& in, char* buffer) {
    Guard guard(m_lock);
    if (m_platform.windows.SetupWindowExists()) {
        m_state.RefreshAfterCallCheck = 1;
        if (m_state.RefreshArmed == 1) {
            m_state.RefreshArmed = 0;
            m_platform.windows.PostRefresh();
        }
    }
    CallCheckResult result =
        ::CheckCall(m_state.QsoLog, RulesOf(m_state), in.call, in.mode, in.prefix, in.band, in.band2);
    if (result.copyExchange && buffer) {
        size_t n = std::min<size_t>(result.previousExchange.size(), 9);
        std::memcpy(buffer, result.previousExchange.data(), n);
        buffer[n] = '\0';
    }
    return result.code;
}

int Session::IsValidExchg(const std::string& exchange, const std::string& prefix) {
    return IsValidExchange(exchange, prefix) ? 1 : 0;
}

const char* Session::GetResult(int* out) {
    size_t qsoCount = 0;
    ScoreSummary summary;
    {
        // The lock covers the walk, which rebuilds the lists the windows read.
        Guard guard(m_lock);
        qsoCount = m_state.QsoLog.size();
        summary = RunScoringWalk(m_state);
        // The host computes a result after every QSO logged: the windows
        // show it at once, throttled as the call check's refreshes are.
        // The session start's resending of the log adds QSOs without
        // results, so it fills no queue.
        if (m_platform.windows.SetupWindowExists() && m_state.RefreshArmed == 1) {
            m_state.RefreshArmed = 0;
            m_platform.windows.PostQuietRefresh();
        }
    }
    // The heading's texts and the page are the host thread's own.
    m_state.ResultText = RenderResultPage(summary, m_state, m_state.HtmlResult != 0);
    m_state.Score = summary.score;
    const int32_t score = summary.score;
    m_state.Summary = std::move(summary);
    const bool exportSession = m_state.ExportRequested != 0;
    if (!m_platform.settings.WriteInt("Claimed", score)) m_platform.diagnostics.Report("settings: Claimed not written");
    // The host thread is the only writer of the log, so the pass may read it
    // without the lock while the "Output" box waits for the user.
    if (exportSession) RunExportPass(m_state, qsoCount, m_folder, m_platform);
    if (out) *out = -1;
    return m_state.ResultText.c_str();
}
