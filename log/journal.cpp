#include "log/journal.h"

#include "base/text.h"
#include "log/district_codes.h"

const char kJournalHeader[] = "OK OM SSB DX Contest UBN file ";

namespace {
const char kSep[] = "  ";

bool NeedsDistrictCheck(const CInfo& r) { return r.m_prefix == "OK" || r.m_prefix == "OM"; }

std::string NormalizedDistrict(const CInfo& r) { return TrimWhiteSpace(ToUpperAscii(r.m_exchRcvd)); }
}  // namespace

std::vector<QsoDefect> DefectsOf(const CInfo& r, bool bandValid, bool modeValid) {
    std::vector<QsoDefect> out;
    bool numbers = !r.m_exchRcvd.empty() && !r.m_exchSent.empty();
    if (!bandValid) out.push_back(QsoDefect::WrongBand);
    if (!modeValid) out.push_back(QsoDefect::WrongMode);
    if (!numbers) out.push_back(QsoDefect::NoNumber);
    bool passed = bandValid && modeValid && numbers;
    if (passed && NeedsDistrictCheck(r) && !IsDistrictCode(NormalizedDistrict(r))) {
        out.push_back(QsoDefect::District);
    }
    if (passed && r.m_dupe) out.push_back(QsoDefect::Dupe);
    return out;
}

std::string JournalLine(const CInfo& r, QsoDefect defect) {
    std::string line = "QSO:";
    for (const std::string& field :
         {std::to_string(static_cast<unsigned>(r.m_freqKhz)), r.m_mode, r.Time().Format("%Y-%m-%d %H%M"),
          r.m_ownCall, r.m_rstSent, r.m_exchSent, r.m_call, r.m_rstRcvd, r.m_exchRcvd}) {
        line += kSep;
        line += field;
    }
    switch (defect) {
        case QsoDefect::WrongBand: line += "   WRONG BAND !!!"; break;
        case QsoDefect::WrongMode: line += "   WRONG MODE !!!"; break;
        case QsoDefect::NoNumber: line += "   NO NUMBER !!!"; break;
        case QsoDefect::District:
            line += kSep;
            line += NormalizedDistrict(r);
            line += "  OK/OM Districts Code not acceptable !!!";
            break;
        case QsoDefect::Dupe: line += "   DUPE !!!"; break;
    }
    return line;
}

JournalFile::JournalFile(const std::string& name, Mode mode) {
    if (name.empty()) return;
    // Binary mode: the CR LF line ends are written as they stand on every system.
    m_file = std::fopen(name.c_str(), mode == Mode::Append ? "ab" : "wb");
}

JournalFile::~JournalFile() { Close(); }

void JournalFile::WriteLine(const std::string& text) {
    if (!m_file) return;
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size() ||
        std::fwrite("\r\n", 1, 2, m_file) != 2 || std::fflush(m_file) != 0) {
        m_failed = true;
    }
}

void JournalFile::WriteLines(const std::string& lines) {
    if (!m_file) return;
    if (std::fwrite(lines.data(), 1, lines.size(), m_file) != lines.size() || std::fflush(m_file) != 0) {
        m_failed = true;
    }
}

bool JournalFile::Close() {
    if (!m_file) return false;
    bool ok = std::fclose(m_file) == 0 && !m_failed;
    m_file = nullptr;
    return ok;
}
