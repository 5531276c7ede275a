/*
 * Works out what is wrong with a logged QSO and writes the journal text for it. DefectsOf derives
 * the defects again from the record's fields, except for the duplicate, which it takes from the
 * flag set earlier. AppendJournalLine then turns one record and one defect into one line.
 */
#include "log/journal.h"

#include "log/contest_rules.h"
#include "log/district_codes.h"

const char kJournalHeader[] = "OK OM SSB DX Contest UBN file ";

namespace {
const char kSep[] = "  ";

}  // namespace

std::vector<QsoDefect> DefectsOf(const CInfo& r, bool bandValid, bool modeValid) {
    std::vector<QsoDefect> out;
    bool numbers = !r.m_exchRcvd.empty() && !r.m_exchSent.empty();
    if (!bandValid) out.push_back(QsoDefect::WrongBand);
    if (!modeValid) out.push_back(QsoDefect::WrongMode);
    if (!numbers) out.push_back(QsoDefect::NoNumber);
    // The first three defects can appear together, but each of them hides the last two: a
    // duplicate on a wrong band is listed only as a wrong band.
    bool passed = bandValid && modeValid && numbers;
    if (passed && IsOkOmPrefix(r.m_prefix) && !IsDistrictCode(NormalizeDistrictCode(r.m_exchRcvd))) {
        out.push_back(QsoDefect::District);
    }
    if (passed && r.m_dupe) out.push_back(QsoDefect::Dupe);
    return out;
}

std::string JournalLine(const CInfo& r, QsoDefect defect) {
    std::string line;
    AppendJournalLine(line, r, defect);
    return line;
}

void AppendJournalLine(std::string& line, const CInfo& r, QsoDefect defect) {
    line += "QSO:";
    const std::string frequency = std::to_string(static_cast<unsigned>(r.m_freqKhz));
    const std::string time = r.Time().Format("%Y-%m-%d %H%M");
    for (const std::string* field : {&frequency, &r.m_mode, &time, &r.m_ownCall, &r.m_rstSent, &r.m_exchSent, &r.m_call,
                                     &r.m_rstRcvd, &r.m_exchRcvd}) {
        line += kSep;
        line += *field;
    }
    // A received "xyz" stays as it was among the fields above and is repeated here as "XYZ".
    if (defect == QsoDefect::District) {
        line += kSep;
        line += NormalizeDistrictCode(r.m_exchRcvd);
        line += kSep;
    } else {
        line += "   ";
    }
    line += SpellingOf(defect).journal;
}
