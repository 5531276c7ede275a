#include "windows/setup_window.h"

#include <mutex>
#include <string>

#include "plugin/module_session.h"
#include "resources/resource_ids.h"
#include "windows/code_pages_win32.h"
#include "windows/data_windows.h"
#include "windows/dxcc_window.h"
#include "windows/live_refresh.h"
#include "windows/live_texts.h"
#include "windows/live_windows_module.h"

namespace {
// The band watch: a move into another band shows within a second.
constexpr UINT_PTR kBandWatchTimer = 1;
constexpr UINT kBandWatchMs = 250;

const PositionKeys kSetupKeys{"setup_cq_ww_x", "setup_cq_ww_y", LiveWindow::Setup};

DataWindow WindowOfBox(int boxId) {
    switch (boxId) {
    case IDC_SETUP_VIEW_OK: return DataWindow::OkOl;
    case IDC_SETUP_VIEW_OM: return DataWindow::Om;
    default: return DataWindow::Dxcc;
    }
}
}  // namespace

Setup_CQ_WW::Setup_CQ_WW() : LiveDialog(IDD_SETUP, kSetupKeys) {}

bool Setup_CQ_WW::OnInitDialog() {
    LiveWindowsModule& module = LiveModule();
    UiThreadState& ui = module.ui;
    module.setupHandle.store(Hwnd());
    SettingsStore& settings = ModuleSession().GetPlatform().settings;

    OnTop = settings.ReadInt("setup_window_on_top");
    ui.windowsOnTop = OnTop;
    // Always topmost (below): placed as one.
    MoveToStoredPosition(true);
    ViewDxcc = settings.ReadInt(ViewKey(DataWindow::Dxcc));
    ViewOkDistricts = settings.ReadInt(ViewKey(DataWindow::OkOl));
    ViewOmDistricts = settings.ReadInt(ViewKey(DataWindow::Om));

    bool russian = false;
    std::string year;
    {
        Session& session = ModuleSession();
        std::lock_guard<std::mutex> guard(session.Lock());
        russian = session.State().RussianText != 0;
        year = session.State().ContestYear;
    }
    const LiveTexts& texts = TextsFor(russian);
    SetTitle(FormatLiveText(texts.setupTitle, {year}));
    SetItemText(IDC_SETUP_VIEW_LABEL, FormatLiveText(texts.viewLabel, {}));
    if (texts.okDistrictsBox) SetItemText(IDC_SETUP_VIEW_OK, FormatLiveText(texts.okDistrictsBox, {}));
    if (texts.omDistrictsBox) SetItemText(IDC_SETUP_VIEW_OM, FormatLiveText(texts.omDistrictsBox, {}));
    if (texts.onTopBox) SetItemText(IDC_SETUP_ON_TOP, FormatLiveText(texts.onTopBox, {}));

    MoveStatesToBoxes();
    // Always topmost, whatever "Window on top" says: that box is about the
    // data windows.
    MakeTopmost();
    SetLargeIcon();

    ui.host.Connect();
    if (ui.host.Linked()) ReportHostCall(ui.host.SendCommand(L"<MODE:SSB>"));
    DisableCloseItem();
    // The windows follow the radio without a keystroke in the call field:
    // a light look at the host's frequency a few times a second.
    ui.watchedBand = ui.currentBand;
    SetTimer(Hwnd(), kBandWatchTimer, kBandWatchMs, nullptr);
    PostRefreshToSelf();
    return kNoFocusAtOpening;
}

void Setup_CQ_WW::OnDestroy() {
    KillTimer(Hwnd(), kBandWatchTimer);
    // The data windows close first, then the setup window ends the UI
    // thread's loop.
    CloseDataWindows();
    LiveModule().setupHandle.store(nullptr);
    PostQuitMessage(0);
}

bool Setup_CQ_WW::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (IsControlColourMessage(message)) {
        result = PaintControlColours(reinterpret_cast<HDC>(wParam), kCream);
        return true;
    }
    switch (message) {
    case WM_STATS_REFRESH: {
        // A refresh reads everything afresh, so the ones still waiting in
        // the queue are taken with it: a burst of removals costs one
        // refresh, not one per removal.
        bool mayTellHost = wParam == kRefreshMayTellHost;
        MSG waiting;
        while (PeekMessageA(&waiting, Hwnd(), WM_STATS_REFRESH, WM_STATS_REFRESH, PM_REMOVE)) {
            if (waiting.wParam == kRefreshMayTellHost) mayTellHost = true;
        }
        RunLiveRefresh(*this, mayTellHost);
        result = 0;
        return true;
    }
    case WM_TIMER:
        if (wParam != kBandWatchTimer) return false;
        WatchBand(Hwnd());
        result = 0;
        return true;
    case WM_STATS_DATA_WINDOW_GONE:
        DataWindowsGone();
        result = 0;
        return true;
    case WM_SYSCOMMAND:
        // Alt+F4 is the close box's command: ignored as the disabled box
        // is. The shutdown's and the unload's WM_CLOSE do not come this way.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            result = 0;
            return true;
        }
        return false;
    case WM_SETCURSOR: SavePosition(); return false;
    case WM_SIZE:
        FitTableControl(Hwnd());  // the setup window has no table: no effect
        return false;
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED) return false;
        switch (LOWORD(wParam)) {
        case IDC_SETUP_VIEW_DXCC:
        case IDC_SETUP_VIEW_OK:
        case IDC_SETUP_VIEW_OM: ToggleDataWindow(LOWORD(wParam)); return true;
        case IDC_SETUP_ON_TOP: ToggleOnTop(); return true;
        default: return false;
        }
    default: (void)lParam; return false;
    }
}

void Setup_CQ_WW::MoveStatesToBoxes() {
    auto box = [](bool checked) { return checked ? BST_CHECKED : BST_UNCHECKED; };
    // An OK or OM station's own district window does not open by itself:
    // its box stays clear whatever the setting asks for, until a click.
    CheckDlgButton(Hwnd(), IDC_SETUP_VIEW_DXCC, box(IsDataWindowOpen(DataWindow::Dxcc)));
    CheckDlgButton(Hwnd(), IDC_SETUP_VIEW_OK, box(IsDataWindowOpen(DataWindow::OkOl)));
    CheckDlgButton(Hwnd(), IDC_SETUP_ON_TOP, box(OnTop != 0));
    CheckDlgButton(Hwnd(), IDC_SETUP_VIEW_OM, box(IsDataWindowOpen(DataWindow::Om)));
}

int32_t& Setup_CQ_WW::ViewState(DataWindow which) {
    return which == DataWindow::Dxcc ? ViewDxcc : which == DataWindow::OkOl ? ViewOkDistricts : ViewOmDistricts;
}

void Setup_CQ_WW::ToggleDataWindow(int boxId) {
    const DataWindow which = WindowOfBox(boxId);
    int32_t& state = ViewState(which);
    // The box has toggled itself; the window follows whether it is open,
    // and the box then follows the window.
    if (IsDataWindowOpen(which)) {
        CloseDataWindow(which);
        state = 0;
        WriteKey(ViewKey(which), 0);
    } else {
        OpenDataWindow(which);
        state = 1;
        PostRefreshToSelf();
        WriteKey(ViewKey(which), 1);
    }
    MoveStatesToBoxes();
}

void Setup_CQ_WW::DataWindowsGone() {
    // The user closed the window by itself: the choice not to see it,
    // as a click on its box would be, so no refresh reopens it.
    DataWindow gone = DataWindow::Dxcc;
    while (ForgetDataWindowsGone(gone)) {
        ViewState(gone) = 0;
        WriteKey(ViewKey(gone), 0);
    }
    MoveStatesToBoxes();
}

void Setup_CQ_WW::ToggleOnTop() {
    OnTop = OnTop ? 0 : 1;
    LiveModule().ui.windowsOnTop = OnTop;
    WriteKey("setup_window_on_top", OnTop);
    // The open windows open again with the new topmost setting, also those
    // the refresh does not open by itself (an OK station's district windows
    // opened by hand).
    bool wasOpen[3] = {};
    const DataWindow all[3] = {DataWindow::Dxcc, DataWindow::OkOl, DataWindow::Om};
    for (int i = 0; i < 3; ++i) wasOpen[i] = IsDataWindowOpen(all[i]);
    CloseDataWindows();
    for (int i = 0; i < 3; ++i) {
        if (wasOpen[i]) OpenDataWindow(all[i]);
    }
    MoveStatesToBoxes();
    PostRefreshToSelf();
}

void Setup_CQ_WW::PostRefreshToSelf() {
    ArmNextRefresh();
    PostMessageA(Hwnd(), WM_STATS_REFRESH, kRefreshMayTellHost, 0);
}
