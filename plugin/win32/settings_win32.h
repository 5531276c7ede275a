// The settings file through the system's profile functions.
#pragma once

#include "plugin/platform.h"

class ProfileSettingsStore : public SettingsStore {
public:
    ProfileSettingsStore(const char* iniPath, const char* section) : m_path(iniPath), m_section(section) {}
    std::string ReadText(const std::string& key, const std::string& defaultText) override;
    bool WriteText(const std::string& key, const std::string& value) override;

private:
    const char* m_path;
    const char* m_section;
};
