/*
 * Measures how far apart two calls are, by edits in CallDistance and by likeness of sound in
 * CallSoundCost. Both fill an edit-distance table keeping a single row, and return limit + 1 as
 * soon as the cost must exceed limit. SoundAlike picks the substitutions that CallSoundCost
 * charges at half price.
 */
#include "crosscheck/call_distance.h"

#include <algorithm>
#include <cstdlib>

int CallDistance(std::string_view a, std::string_view b, int limit) {
    int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit) return limit + 1;
    // Calls are at most a few dozen characters; longer texts are no calls.
    constexpr int kMax = 32;
    if (n > kMax || m > kMax) return a == b ? 0 : limit + 1;
    int row[kMax + 1];
    for (int j = 0; j <= m; ++j) row[j] = j;
    for (int i = 1; i <= n; ++i) {
        // Holds the previous row's value at j - 1, which row[j - 1] no longer has once
        // overwritten.
        int diagonal = row[0];
        row[0] = i;
        int best = row[0];
        for (int j = 1; j <= m; ++j) {
            int above = row[j];
            int cost = a[static_cast<size_t>(i - 1)] == b[static_cast<size_t>(j - 1)] ? 0 : 1;
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        // Costs never fall from one row to the next, so a row wholly above limit settles the
        // result.
        if (best > limit) return limit + 1;
    }
    return std::min(row[m], limit + 1);
}

namespace {
// Each group: characters heard one for another.
constexpr std::string_view kSoundGroups[] = {"BCDEGPTVZ", "MN", "FSX", "AJK", "IY", "QU", "59", "17", "38", "0O", "1I"};
}  // namespace

// Likeness does not chain: 7 matches 1 and 1 matches I, but 7 does not match I.
bool SoundAlike(char a, char b) {
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a == b) return true;
    for (std::string_view g : kSoundGroups) {
        if (g.find(a) != std::string_view::npos && g.find(b) != std::string_view::npos) return true;
    }
    return false;
}

int CallSoundCost(std::string_view a, std::string_view b, int limit) {
    int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    // Each character of length difference costs 2: with limit 3, a difference of 2 needs 4 and is
    // rejected here.
    if (2 * std::abs(n - m) > limit) return limit + 1;
    constexpr int kMax = 32;
    if (n > kMax || m > kMax) return a == b ? 0 : limit + 1;
    int row[kMax + 1];
    for (int j = 0; j <= m; ++j) row[j] = 2 * j;
    for (int i = 1; i <= n; ++i) {
        int diagonal = row[0];
        row[0] = 2 * i;
        int best = row[0];
        for (int j = 1; j <= m; ++j) {
            int above = row[j];
            char x = a[static_cast<size_t>(i - 1)], y = b[static_cast<size_t>(j - 1)];
            // OK1AB against OK1AD costs 1, as B and D share a group; against OK1AX it costs 2.
            int cost = x == y ? 0 : SoundAlike(x, y) ? 1 : 2;
            row[j] = std::min({row[j] + 2, row[j - 1] + 2, diagonal + cost});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > limit) return limit + 1;
    }
    return std::min(row[m], limit + 1);
}
