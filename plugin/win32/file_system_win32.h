#pragma once

#include "plugin/platform.h"

// The host's files: read with every sharing, so a host or an editor that
// has one open does not stop us; written with the C library, moved with
// the system's move.
class Win32FileSystem : public StdioFileSystem {
public:
    std::vector<std::string> FindFiles(const std::string& pattern) override;
    FileRead ReadFile(const std::string& path, std::string& bytes, std::string& reason) override;
    bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) override;
};

// The system's text for an error code, without the trailing line break.
std::string SystemErrorText(unsigned long code);
