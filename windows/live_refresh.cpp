#include "windows/live_refresh.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "live/live_update_rules.h"
#include "plugin/module_session.h"
#include "windows/code_pages_win32.h"
#include "windows/data_windows.h"
#include "windows/district_window.h"
#include "windows/dxcc_window.h"
#include "windows/live_texts.h"
#include "windows/live_windows_module.h"
#include "windows/setup_window.h"
#include "windows/window_placement_win32.h"

namespace {
using Guard = std::lock_guard<std::mutex>;

// Opens the windows asked for that are not open, hidden: the refresh shows
// them once it has set their titles and marks. Returns those it opened.
std::vector<DataWindow> OpenAskedForWindows(Setup_CQ_WW& setup, bool ownStationOkOm) {
    struct Asked {
        DataWindow which;
        int32_t view;
    };
    // An OK or OM station's district windows open only by hand.
    const Asked okOl{DataWindow::OkOl, ownStationOkOm ? 0 : setup.ViewOkDistricts};
    const Asked om{DataWindow::Om, ownStationOkOm ? 0 : setup.ViewOmDistricts};
    // Each opens in front of those before it.
    const bool omFirst = okOl.view && om.view && OmWindowOpensFirst();
    const Asked asked[] = {{DataWindow::Dxcc, setup.ViewDxcc}, omFirst ? om : okOl, omFirst ? okOl : om};
    std::vector<DataWindow> opened;
    for (const Asked& a : asked) {
        if (a.view && !IsDataWindowOpen(a.which)) {
            OpenDataWindow(a.which, Showing::Later);
            WriteLiveSetting(ViewKey(a.which), 1);
            opened.push_back(a.which);
        }
    }
    if (!opened.empty()) setup.MoveStatesToBoxes();
    return opened;
}

// Shows the windows a refresh opened on every way out of it, in the order
// opened (each in front of the one before).
class ShownAtEnd {
public:
    explicit ShownAtEnd(std::vector<DataWindow> windows) : m_windows(std::move(windows)) {}
    ~ShownAtEnd() {
        for (DataWindow which : m_windows) ShowDataWindow(which);
    }
    ShownAtEnd(const ShownAtEnd&) = delete;
    ShownAtEnd& operator=(const ShownAtEnd&) = delete;

private:
    std::vector<DataWindow> m_windows;
};

// The UI thread's refresh, cut into the steps that may end it early. The
// window objects are looked up afresh after every call to the host: a close
// message may have been handled while the call waited.
class Refresh {
public:
    Refresh(Setup_CQ_WW& setup, bool mayTellHost) : m_setup(setup), m_ui(LiveModule().ui), m_mayTellHost(mayTellHost) {}

    void Run() {
        if (!m_ui.host.Linked()) return;
        ReadSession();
        const ShownAtEnd opened(OpenAskedForWindows(m_setup, m_ownStationOkOm));
        if (!ReadTypedCall()) return;
        RebuildTable();
        double hz = 0.0;
        if (!ReadFrequency(hz)) return;
        const int row = BandRowForFrequency(hz);
        if (row < 0) {
            ShowNoBand();
            return;
        }
        ShowBand(row);
    }

private:
    void ReadSession() {
        Session& session = ModuleSession();
        Guard guard(session.Lock());
        m_ownStationOkOm = session.State().OwnStationOkOm != 0;
        m_texts = &TextsFor(session.State().RussianText != 0);
        m_year = session.State().ContestYear;
        if (session.State().RefreshAfterCallCheck) m_mayTellHost = true;
        session.State().RefreshAfterCallCheck = 0;
    }

    // One or two characters are a call still being typed: nothing changes,
    // and the picture keeps the call it shows, so its heading, rows and
    // title always name the same call.
    bool ReadTypedCall() {
        std::string call;
        if (!ReportHostCall(m_ui.host.EntryText(call))) {
            m_ui.typedCall.clear();
            return false;
        }
        if (call.size() == 1 || call.size() == 2) return false;
        m_ui.typedCall = call;
        return true;
    }

    void RebuildTable() {
        {
            Session& session = ModuleSession();
            Guard guard(session.Lock());
            SessionState& state = session.State();
            RebuildPrevQsoRows(state.PrevQsoTable, state.QsoLog, m_ui.typedCall);
        }
        if (!m_ui.typedCall.empty() && m_ui.dxccWindow) {
            m_ui.dxccWindow->SetTitle(FormatLiveText(m_texts->prevQsoTitle, {m_year, m_ui.typedCall}));
        }
    }

    bool ReadFrequency(double& hz) {
        if (!ReportHostCall(m_ui.host.FrequencyHz(hz))) return false;
        m_ui.watchedBand = BandRowForFrequency(hz);
        if (m_mayTellHost && MovedForSp1(hz, m_ui.lastSp1Frequency)) {
            if (!ReportHostCall(m_ui.host.SendCommand(L"<SP1>"))) return false;
            m_ui.lastSp1Frequency = hz;
        }
        return true;
    }

    // The district windows keep the marks and titles of the last band.
    void ShowNoBand() {
        m_ui.currentBand = -1;
        if (m_ui.dxccWindow) {
            m_ui.dxccWindow->SetTitle(FormatLiveText(m_texts->noBandTitle, {m_year}));
            m_ui.dxccWindow->RepaintTable();
        }
    }

    void ShowBand(int row) {
        m_ui.currentBand = row;
        size_t dxccCount = 0;
        DistrictSet districts;
        {
            Session& session = ModuleSession();
            Guard guard(session.Lock());
            dxccCount = session.State().WorkedDxccByBand[row].size();
            districts = session.State().WorkedDistrictSets[row];
        }
        const std::string band = kContestBands[row];  // row is 0 to 5 here
        if (m_ui.typedCall.empty() && m_ui.dxccWindow) {
            m_ui.dxccWindow->SetTitle(
                FormatLiveText(m_texts->dxccCountTitle, {m_year, band, std::to_string(dxccCount)}));
        }
        if (m_ui.okOlWindow) m_ui.okOlWindow->Mark(m_ui.okOlWindow->Title(*m_texts, m_year), districts);
        if (m_ui.omWindow) m_ui.omWindow->Mark(m_ui.omWindow->Title(*m_texts, m_year), districts);
        if (m_ui.dxccWindow) m_ui.dxccWindow->RepaintTable();
    }

    Setup_CQ_WW& m_setup;
    UiThreadState& m_ui;
    bool m_ownStationOkOm = false;
    const LiveTexts* m_texts = &EnglishTexts();
    std::string m_year;
    bool m_mayTellHost;
};

// A refresh or a band watch is talking to the host: while the call waits,
// the thread serves its messages, and a timer must not start another call.
class HostTalk {
public:
    explicit HostTalk(UiThreadState& ui) : m_ui(ui), m_first(!ui.talkingToHost) { m_ui.talkingToHost = true; }
    ~HostTalk() {
        if (m_first) m_ui.talkingToHost = false;
    }
    HostTalk(const HostTalk&) = delete;
    HostTalk& operator=(const HostTalk&) = delete;

private:
    UiThreadState& m_ui;
    bool m_first;
};
}  // namespace

void RunLiveRefresh(Setup_CQ_WW& setup, bool mayTellHost) {
    {
        HostTalk talk(LiveModule().ui);
        Refresh(setup, mayTellHost).Run();
    }
    ArmNextRefresh();
}

void WatchBand(HWND setup) {
    UiThreadState& ui = LiveModule().ui;
    if (ui.talkingToHost || !ui.host.Linked()) return;
    double hz = 0.0;
    {
        HostTalk talk(ui);
        if (!ui.host.FrequencyHz(hz).ok) return;
    }
    const int row = BandRowForFrequency(hz);
    if (row == ui.watchedBand) return;
    ui.watchedBand = row;
    PostMessageW(setup, WM_STATS_REFRESH, kRefreshTellsHostNothing, 0);
}

void ArmNextRefresh() {
    Session& session = ModuleSession();
    Guard guard(session.Lock());
    session.State().RefreshArmed = 1;
}

bool ReportHostCall(const HostCall& call) {
    if (call.ok) return true;
    // Armed before the box is shown: the windows go on following the host
    // while the box waits for the operator.
    ArmNextRefresh();
    UiThreadState& ui = LiveModule().ui;
    if (!ui.hostErrorShown) {
        ui.hostErrorShown = true;
        MessageBoxW(LiveModule().setupHandle.load(), call.error.c_str(), L"Stats", MB_OK | MB_ICONEXCLAMATION);
    }
    return false;
}
