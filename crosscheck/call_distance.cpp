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
        if (best > limit) return limit + 1;
    }
    return std::min(row[m], limit + 1);
}
