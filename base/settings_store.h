// The plug-in's settings file, section "Settings". The Win32 build keeps it
// in the profile file beside the host, the native build in memory.
#pragma once

#include <string>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The whole stored value, however long, or the default when it is absent.
    virtual std::string ReadText(const std::string& key, const std::string& defaultText) = 0;
    // False when the value could not be stored.
    virtual bool WriteText(const std::string& key, const std::string& value) = 0;

    // Numbers and flags: read with an empty default, converted like atoi.
    int ReadInt(const std::string& key);
    bool WriteInt(const std::string& key, int value);
};
