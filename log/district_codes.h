// The 165 OK/OM district codes the contest accepts: first the 86 Czech
// OK/OL districts, then the 79 Slovak OM districts.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

constexpr int kOkDistrictCount = 86;
constexpr int kOmDistrictCount = 79;
constexpr int kDistrictCount = kOkDistrictCount + kOmDistrictCount;

extern const char* const g_DistrictCodes[kDistrictCount];
// The same code as a view, without measuring it again.
std::string_view DistrictCode(int index);
// The index of an accepted code (exact), -1 for any other text.
int DistrictIndexOf(std::string_view code);

// A set of districts by their index in g_DistrictCodes.
using DistrictSet = std::bitset<kDistrictCount>;

// Exact comparison: the intake upper-cases and trims before asking.
bool IsDistrictCode(std::string_view code);

// A received exchange as the district check reads it: upper case, without
// surrounding white space.
std::string NormalizeDistrictCode(std::string_view exchange);
