// File-system services whose Windows and POSIX forms differ.
#pragma once

#include <string>
#include <vector>

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Names (without folder) of the files matching a pattern such as
    // "C:\\Quor\\*.ini", as FindFirstFile gives them.
    virtual std::vector<std::string> FindFiles(const std::string& pattern) = 0;
    // Moves a finished file over the target in one step; on failure fills the
    // system's reason and leaves the target as it was.
    virtual bool MoveFileOver(const std::string& source, const std::string& target, std::string& reason) = 0;
};
