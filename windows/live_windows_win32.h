// The live windows' face towards the host thread.
#pragma once

#include "plugin/platform.h"

class Win32LiveWindows : public LiveWindows {
public:
    bool SetupWindowExists() override;
    void StartUiThread() override;
    void CloseLiveWindows() override;
    void PostRefresh() override;
    void PostQuietRefresh() override;
};
