// The current logs as one zip for the organisers to download.
#pragma once

#include <string>
#include <vector>

#include "robot/check_folder.h"

// A zip in memory of the files, each under its name; false with libzip's
// reason.
bool ZipFiles(const std::vector<CheckFile>& files, std::string& zip, std::string& error);
