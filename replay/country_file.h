// The country file every tool reads: Debian's hamradio-files cty.dat unless
// the user names another.
#pragma once

#include <string>

#include "readers/cty_database.h"

extern const char kDefaultCtyPath[];

// Loads the file; false with the message the tools give (which says how to
// get one) when it cannot be read or is damaged.
bool LoadCountryFile(const std::string& path, CtyDatabase& cty, std::string& error);
