// The district windows, OK/OL (dialog 104) and OM (dialog 124): a wall of
// check boxes, one per district code, ticked for the districts worked on
// the band the last refresh found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "live/district_walls.h"
#include "windows/live_dialog.h"
#include "windows/live_texts.h"

class DistrictWindow : public LiveDialog {
public:
    // Sets the title, marks the districts of this wall in the band's worked
    // set and moves the marks into the boxes.
    void Mark(const std::wstring& title, const DistrictSet& workedDistricts);
    // The window's title in the session's language and year.
    std::wstring Title(const LiveTexts& texts, const std::string& year) const;

    std::vector<int32_t> DistrictMarks;

protected:
    DistrictWindow(int templateId, const PositionKeys& keys, const DistrictWall& wall,
                   const char* LiveTexts::*titleText);
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnDestroy() override;

private:
    void MoveMarksToBoxes();
    // Before the window is first shown: its title and the marks of the band
    // the last refresh found, as the next refresh would set them, so its
    // first frame is whole.
    void FillFromLastBand();

    const DistrictWall& m_wall;
    const char* LiveTexts::*m_titleText;
    // The marks as the boxes show them, -1 where unknown (not yet set, or
    // clicked by the user since): a refresh sets only the boxes that differ,
    // as each box set costs the system a message.
    std::vector<int32_t> m_shown;
};

class OK_OL : public DistrictWindow {
public:
    OK_OL();
};

class OM : public DistrictWindow {
public:
    OM();
};
