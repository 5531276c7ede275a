/*
 * Finds what each band lacks by seeding a hash set with its own prefixes and offering it those of
 * the other bands.
 */
#include "reports/dxcc_gaps.h"

#include <unordered_set>

BandLists DxccMissingByBand(const BandLists& dxccByBand) {
    BandLists missing{};
    for (size_t k = 0; k < dxccByBand.size(); ++k) {
        std::unordered_set<std::string> have(dxccByBand[k].begin(), dxccByBand[k].end());
        for (size_t other = 0; other < dxccByBand.size(); ++other) {
            if (other == k) continue;
            for (const std::string& prefix : dxccByBand[other]) {
                // insert also remembers each find, so a prefix worked on several other bands is
                // listed once.
                if (!prefix.empty() && have.insert(prefix).second) missing[k].push_back(prefix);
            }
        }
    }
    return missing;
}
