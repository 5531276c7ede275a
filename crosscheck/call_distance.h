// How far apart two calls are, for finding the call a station miscopied.
#pragma once

#include <string_view>

// The edit distance (letters changed, lost or added) when it is at most
// `limit`, otherwise limit + 1. Calls are short: this costs a few dozen steps.
int CallDistance(std::string_view a, std::string_view b, int limit);

// One or two characters apart, and not the same call.
inline bool IsNearCall(std::string_view a, std::string_view b) {
    int d = CallDistance(a, b, 2);
    return d >= 1 && d <= 2;
}
