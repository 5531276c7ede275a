#pragma once

#include "plugin/platform.h"

class Win32FileSystem : public FileSystem {
public:
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) override;
};

// The system's text for an error code, without the trailing line break.
std::string SystemErrorText(unsigned long code);
