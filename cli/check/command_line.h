// The options of okom-check.
#pragma once

#include <string>

#include "cli/check/check_run.h"

struct CheckCommandLine {
    std::string ctyPath;
    std::string outDir;
    std::string orderPath;       // --order: file names, earliest received first
    std::string overridesPath;   // --overrides: the organisers' decisions
    std::string categoriesPath;  // --categories: the categories of ADIF logs
    bool timings = false;        // how long each step took, on standard error
    bool help = false;
    bool version = false;
};

// The program's arguments (argv[0] is its name) into the run's options,
// removal rules and log folder, and the rest of the line. False with a
// reason (which names --help) on a usage error.
bool ParseCheckCommandLine(int argc, const char* const* argv, CheckRun& run, CheckCommandLine& line,
                           std::string& error);

// The --help text, with the rows of the option table.
std::string CheckUsageText();
