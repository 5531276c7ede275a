// The organisers' own decisions, applied after every rule: a CSV of rows
// "file,line,action,reason" (the file name as in LOGDIR, the line number as
// in the reports, keep or remove, and why), an optional heading row first.
#pragma once

#include <string>
#include <vector>

struct OverrideRow {
    int row = 0;  // its line in the overrides file
    std::string file;
    int line = 0;
    bool remove = false;
    std::string reason;
};

// False with the file's line and what is wrong with it.
bool ParseOverrides(const std::string& text, std::vector<OverrideRow>& rows, std::string& error);
