/*
 * Keeps one flag per verdict, indexed by the enum's value, that says whether a QSO so judged is
 * removed. The constructor sets the defaults, Remove and Keep change flags through Set, and
 * Removes and Describe read them.
 */
#include "crosscheck/removal_rules.h"

RemovalRules::RemovalRules() {
    for (bool& r : m_remove) r = false;
    m_remove[static_cast<int>(CrossVerdict::Nil)] = true;
    m_remove[static_cast<int>(CrossVerdict::BustedCall)] = true;
    m_remove[static_cast<int>(CrossVerdict::BustedExchange)] = true;
    m_remove[static_cast<int>(CrossVerdict::OutOfPeriod)] = true;
    m_remove[static_cast<int>(CrossVerdict::WrongBand)] = true;
    m_remove[static_cast<int>(CrossVerdict::BandUnclear)] = true;
}

bool RemovalRules::Removes(CrossVerdict verdict) const { return m_remove[static_cast<int>(verdict)]; }

bool RemovalRules::Remove(std::string_view names, std::string& error) { return Set(names, true, error); }
bool RemovalRules::Keep(std::string_view names, std::string& error) { return Set(names, false, error); }

bool RemovalRules::Set(std::string_view names, bool remove, std::string& error) {
    size_t from = 0;
    // With <= an empty list or a trailing comma gives an empty name, which is refused as unknown.
    // Names are applied as they are read, so "nil,foo" fails with nil already changed.
    while (from <= names.size()) {
        size_t comma = names.find(',', from);
        if (comma == std::string_view::npos) comma = names.size();
        std::string_view name = names.substr(from, comma - from);
        from = comma + 1;
        std::optional<CrossVerdict> v = VerdictFromName(name);
        // These two are refused so that their flags stay as the constructor set them: confirmed
        // kept, out-of-period removed.
        if (!v || *v == CrossVerdict::Confirmed || *v == CrossVerdict::OutOfPeriod) {
            error = "\"" + std::string(name) +
                    "\" is not a verdict that can be removed or kept (nil, busted-call, busted-exchange, unique, "
                    "not-checkable, "
                    "dupe, wrong-band, band-unclear)";
            return false;
        }
        m_remove[static_cast<int>(*v)] = remove;
    }
    return true;
}

std::string RemovalRules::Describe() const {
    std::string out;
    // This list fixes the order of the text and leaves out OutOfPeriod, which no option can
    // change.
    for (CrossVerdict v :
         {CrossVerdict::Nil, CrossVerdict::BustedCall, CrossVerdict::BustedExchange, CrossVerdict::WrongBand,
          CrossVerdict::BandUnclear, CrossVerdict::Unique, CrossVerdict::NotCheckable, CrossVerdict::Dupe}) {
        if (!Removes(v)) continue;
        if (!out.empty()) out += ", ";
        out += VerdictName(v);
    }
    return out.empty() ? "nothing" : out;
}
