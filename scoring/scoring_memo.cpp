#include "scoring/scoring_memo.h"

#include <algorithm>
#include <cassert>
#include <string_view>

#include "log/district_codes.h"
#include "scoring/qso_points.h"

namespace {

// A list the last walk wrote is taken as it stands when it still has the
// size it was given and this walk's numbers begin with the last walk's:
// only the new texts are added. Anything else is written whole, an element
// assigned only where it differs.
template <typename Written, typename Number, typename TextOf>
void WriteList(const ContestLog& log, std::vector<Number>& numbers, Written& written, std::vector<std::string>& list,
               TextOf textOf) {
    std::vector<Number>& last = written.numbers;
    size_t from = 0;
    if (written.generation == log.Generation() && list.size() == last.size() && last.size() <= numbers.size() &&
        std::equal(last.begin(), last.end(), numbers.begin())) {
        from = last.size();
#ifndef NDEBUG
        // Nothing but the walk may change a list it wrote (see WalkLists).
        for (size_t i = 0; i < from; ++i) assert(list[i] == textOf(last[i]));
#endif
    }
    list.resize(numbers.size());
    for (size_t i = from; i < numbers.size(); ++i) {
        const std::string_view text = textOf(numbers[i]);
        if (list[i] != text) list[i].assign(text.data(), text.size());
    }
    last.swap(numbers);
    written.generation = log.Generation();
}

}  // namespace

void ScoringMemo::UpdatePoints(const ContestLog& log, const OwnStation& s) {
    if (m_generation != log.Generation() || m_ownPrefix != s.prefix || m_ownContinent != s.continent ||
        m_ownStationOkOm != static_cast<int32_t>(s.okOm)) {
        m_generation = log.Generation();
        m_ownPrefix = s.prefix;
        m_ownContinent = s.continent;
        m_ownStationOkOm = s.okOm;
        m_points.clear();
        m_otherContinent.clear();
    }
    // Texts are only ever added to a numbering: the new ones are at the end.
    const TextNumbers& continents = log.Continents();
    for (size_t c = m_otherContinent.size(); c < continents.size(); ++c) {
        m_otherContinent.push_back(continents.Text(static_cast<int32_t>(c)) == s.continent ? 0 : 1);
    }
    const TextNumbers& prefixes = log.Prefixes();
    for (size_t p = m_points.size() / 2; p < prefixes.size(); ++p) {
        const std::string& prefix = prefixes.Text(static_cast<int32_t>(p));
        m_points.push_back(QsoPointsFor(prefix, true, s));
        m_points.push_back(QsoPointsFor(prefix, false, s));
    }
}

void ScoringMemo::WriteDxccList(const ContestLog& log, int bandIndex, std::vector<int32_t>& prefixes,
                                std::vector<std::string>& list) {
    WriteList(log, prefixes, m_dxcc[bandIndex], list,
              [&log](int32_t prefix) -> std::string_view { return log.Prefixes().Text(prefix); });
}

void ScoringMemo::WriteDistrictList(const ContestLog& log, int bandIndex, std::vector<int16_t>& districts,
                                    std::vector<std::string>& list) {
    WriteList(log, districts, m_districts[bandIndex], list, [](int16_t district) { return DistrictCode(district); });
}
