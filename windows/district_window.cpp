#include "windows/district_window.h"

#include <mutex>
#include <string>

#include "plugin/module_session.h"
#include "resources/resource_ids.h"
#include "windows/code_pages_win32.h"
#include "windows/data_windows.h"
#include "windows/live_windows_module.h"

namespace {
const PositionKeys kOkOlKeys{"ok_ol_x", "ok_ol_y", LiveWindow::OkOl};
const PositionKeys kOmKeys{"om_x", "om_y", LiveWindow::Om};
// The captions sit on a slightly deeper shade than the window.
constexpr COLORREF kCaptionBackground = RGB(255, 240, 198);
}  // namespace

DistrictWindow::DistrictWindow(int templateId, const PositionKeys& keys, const DistrictWall& wall,
                               const char* LiveTexts::*titleText)
    : LiveDialog(templateId, keys),
      DistrictMarks(wall.count, 0),
      m_wall(wall),
      m_titleText(titleText),
      m_shown(wall.count, -1) {}

OK_OL::OK_OL() : DistrictWindow(IDD_OK_OL, kOkOlKeys, OkOlWall(), &LiveTexts::okOlTitle) {}

OM::OM() : DistrictWindow(IDD_OM, kOmKeys, OmWall(), &LiveTexts::omTitle) {}

std::wstring DistrictWindow::Title(const LiveTexts& texts, const std::string& year) const {
    return FormatLiveText(texts.*m_titleText, {year});
}

void DistrictWindow::FillFromLastBand() {
    // Without a band, or without the host, a refresh would leave the
    // template's title and no marks: the window shows them from the start.
    const UiThreadState& ui = LiveModule().ui;
    const int band = ui.currentBand;
    if (!ui.host.Linked() || band < 0 || band >= kBandCount) return;
    bool russian = false;
    std::string year;
    DistrictSet districts;
    {
        Session& session = ModuleSession();
        std::lock_guard<std::mutex> guard(session.Lock());
        const SessionState& state = session.State();
        russian = state.RussianText != 0;
        year = state.ContestYear;
        districts = state.WorkedDistrictSets[band];
    }
    Mark(Title(TextsFor(russian), year), districts);
}

bool DistrictWindow::OnInitDialog() {
    const bool onTop = LiveModule().ui.windowsOnTop != 0;
    MoveToStoredPosition(onTop);
    if (onTop) MakeTopmost();
    SetLargeIcon();
    FillFromLastBand();
    // The close box stays: a district window may be closed by itself.
    return kNoFocusAtOpening;
}

void DistrictWindow::OnDestroy() { TellSetupDataWindowGone(); }

void DistrictWindow::Mark(const std::wstring& title, const DistrictSet& workedDistricts) {
    SetTitle(title);
    DistrictMarks = MarkDistricts(m_wall, workedDistricts);
    MoveMarksToBoxes();
}

void DistrictWindow::MoveMarksToBoxes() {
    if (!Hwnd()) return;
    for (int i = 0; i < m_wall.count; ++i) {
        const int32_t mark = DistrictMarks[i] ? 1 : 0;
        if (m_shown[i] == mark) continue;
        CheckDlgButton(Hwnd(), m_wall.controlIds[i], mark ? BST_CHECKED : BST_UNCHECKED);
        m_shown[i] = mark;
    }
}

bool DistrictWindow::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (IsControlColourMessage(message)) {
        result = PaintControlColours(reinterpret_cast<HDC>(wParam), kCaptionBackground);
        return true;
    }
    switch (message) {
    case WM_SETCURSOR: SavePosition(); return false;
    case WM_COMMAND:
        // A box the user clicked shows what he made of it, not its mark:
        // the next marking pass sets it again.
        if (HIWORD(wParam) == BN_CLICKED) {
            for (int i = 0; i < m_wall.count; ++i) {
                if (m_wall.controlIds[i] == LOWORD(wParam)) m_shown[i] = -1;
            }
        }
        return false;
    default: return false;
    }
}
