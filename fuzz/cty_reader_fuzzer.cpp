// Arbitrary bytes as the country file (cty.dat), then a few calls looked up
// in whatever it read. Any crash, overflow or undefined behaviour the
// sanitizers see is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "readers/cty_database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CtyDatabase cty;
    std::string error;
    cty.Load(in, error);
    for (const char* call : {"OK1ABC", "DL/OK1ABC/P", "W1ABC/4", "OK1ABC/MM", "", "/", "3D2/R"}) cty.Lookup(call);
    cty.KeepWaeCountries(true);
    cty.Lookup("IT9ABC");
    return 0;
}
