/*
 * Opens the country file, has the database parse it and puts the path into the message of either
 * failure.
 */
#include "replay/country_file.h"

#include <fstream>

const char kDefaultCtyPath[] = "/usr/share/hamradio-files/cty.dat";

bool LoadCountryFile(const std::string& path, CtyDatabase& cty, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the country file " + path + " (install Debian's hamradio-files or give --cty FILE)";
        return false;
    }
    std::string reason;
    // Load empties the database first, so a failure does not leave the former countries in place.
    if (!cty.Load(file, reason)) {
        error = "the country file " + path + " is damaged: " + reason;
        return false;
    }
    return true;
}
