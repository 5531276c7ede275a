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

// Whether two letters or digits are easily heard one for the other on SSB,
// spelled or in phonetics gone wrong: B C D E G P T V Z (the "ee" sounds),
// M N, F S X, A J K (the "ay" sounds), I Y, Q U, 5 9 (five, niner), 1 7,
// 3 8 (the clipped "tree" and "eight"), 0 O and 1 I (read off a screen).
bool SoundAlike(char a, char b);

// How unlike two calls sound: an edit distance in which a character taken
// for one that sounds alike costs 1, any other change, loss or addition 2.
// Ranks the candidates of a miscopied call; `limit` as in CallDistance.
int CallSoundCost(std::string_view a, std::string_view b, int limit);
