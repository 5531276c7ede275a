/*
 * Gives a QSO's points from the worked prefix and continent; the first rule that matches decides,
 * so the order of the tests matters.
 */
#include "scoring/qso_points.h"

#include "log/contest_rules.h"

int32_t QsoPointsFor(std::string_view prefix, bool ownContinent, const OwnStation& s) {
    if (s.okOm) {
        if (s.prefix == "OK" && prefix == "OM") return 3;
        if (s.prefix == "OM" && prefix == "OK") return 3;
        if (prefix == s.prefix) return 2;
        return ownContinent ? 3 : 5;
    }
    // Tested before the continent: a station outside OK/OM earns 10 even on its own continent.
    if (IsOkOmPrefix(prefix)) return 10;
    if (prefix == s.prefix) return 1;
    return ownContinent ? 3 : 5;
}

int32_t QsoPoints(const CInfo& qso, const OwnStation& s) {
    return QsoPointsFor(qso.m_prefix, qso.m_continent == s.continent, s);
}
