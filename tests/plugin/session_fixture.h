// A session over the native platform in a folder of its own, with a setup
// window that a test can switch on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plugin/native/native_platform.h"
#include "plugin/session.h"
#include "tests/plugin/temp_working_folder.h"

constexpr char kHeaderLine[] = "OK OM SSB DX Contest UBN file \r\n";
constexpr char kJournalName[] = "BadQSO_DoverARUZOZE_04_02_2024.txt";

class SwitchableLiveWindows : public NoLiveWindows {
public:
    bool SetupWindowExists() override { return setupWindow; }
    bool setupWindow = false;
};

// A clean QSO with DL1ABC on 20 m; its journal fields read
// "QSO:  14250  SSB  2024-02-03 1015  OK1XYZ  59  001  DL1ABC  57  123".
inline QsoInput MakeQso() {
    QsoInput q;
    q.ownCall = "OK1XYZ";
    q.call = "DL1ABC";
    q.time = COleDateTime::FromParts(2024, 2, 3, 10, 15, 30);
    q.freqHz = 14250000;
    q.mode = "SSB";
    q.rstSent = "59";
    q.rstRcvd = "57";
    q.exchSent = "001";
    q.exchRcvd = "123";
    q.prefix = "DL";
    q.continent = "EU";
    q.band = "20m";
    return q;
}

inline ResetInput MakeReset(const std::string& ownPrefix = "OK") {
    ResetInput in;
    in.ownCall = "OK1XYZ";
    in.start = COleDateTime::FromParts(2024, 2, 3, 12, 0, 0);
    in.end = COleDateTime::FromParts(2024, 2, 4, 11, 59, 59);
    in.ownPrefix = ownPrefix;
    in.ownContinent = "EU";
    return in;
}

class SessionTest : public ::testing::Test {
protected:
    SessionState& State() { return session.State(); }
    void StartContest() { ASSERT_EQ(session.Reset(MakeReset()), 1); }
    std::string Journal() { return ReadBytes(kJournalName); }

    TempWorkingFolder folder;
    NativePlatform native;
    SwitchableLiveWindows windows;
    Platform platform{native.settings, native.ui, windows, native.files, native.diagnostics};
    Session session{platform};
};
