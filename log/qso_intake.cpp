#include "log/qso_intake.h"

#include <algorithm>

#include "log/district_codes.h"
#include "log/journal.h"

namespace {

CInfo BuildRecord(const QsoInput& q) {
    CInfo r;
    r.m_call = q.call;
    r.m_band = q.band;
    r.m_mode = q.mode;
    r.m_continent = q.continent;
    r.m_rstRcvd = q.rstRcvd;
    r.m_rstSent = q.rstSent;
    r.m_exchRcvd = q.exchRcvd;
    r.m_exchSent = q.exchSent;
    r.m_prefix = q.prefix;
    r.m_freqKhz = static_cast<int32_t>(q.freqHz / 1000);
    r.m_time = q.time.Days();
    r.m_status = q.time.Status();
    r.m_ownCall = q.ownCall;
    return r;
}

// Band, mode and both serial numbers: what every QSO must have before its
// district and duplicate are looked at.
bool PassesBasicChecks(const CInfo& r, const BandModeRules& rules) {
    return rules.bands.Contains(r.m_band) && rules.modes.Contains(r.m_mode) && !r.m_exchRcvd.empty() &&
           !r.m_exchSent.empty();
}

}  // namespace

void AppendJournalLinesOf(std::string& lines, const CInfo& r, const BandModeRules& rules) {
    for (QsoDefect defect : DefectsOf(r, rules)) {
        AppendJournalLine(lines, r, defect);
        lines += "\r\n";
    }
}

std::vector<QsoDefect> DefectsOf(const CInfo& r, const BandModeRules& rules) {
    return DefectsOf(r, rules.bands.Contains(r.m_band), rules.modes.Contains(r.m_mode));
}

CInfo AppendQso(ContestLog& log, std::vector<std::string>& workedBands, const BandModeRules& rules, const QsoInput& q) {
    // In a big log the call's entry comes from memory while the checks run.
    log.PrefetchCallForAppend(q.call);
    CInfo r = BuildRecord(q);
    const bool passed = PassesBasicChecks(r, rules);
    if (!passed) r.m_bad = r.m_excluded = 1;

    if (std::find(workedBands.begin(), workedBands.end(), r.m_band) == workedBands.end()) {
        workedBands.push_back(r.m_band);
    }

    if (IsOkOmPrefix(r.m_prefix)) {
        std::string code = NormalizeDistrictCode(r.m_exchRcvd);
        if (IsDistrictCode(code)) {
            r.m_district = code;
        } else if (passed) {
            r.m_bad = r.m_excluded = 1;
        }
    }
    // Only an earlier entry that was not rejected makes this one a duplicate:
    // a station worked again after a QSO the checks threw out counts.
    if (passed && log.HasCallBandMode(r.m_call, r.m_band, r.m_mode)) r.m_dupe = r.m_excluded = 1;

    log.Append(r);
    return r;
}

bool RemoveFromLog(ContestLog& log, const BandModeRules& rules, const QsoInput& q) {
    size_t index = log.FindForRemoval(q.call, q.mode, q.band, q.time);
    if (index >= log.size()) return false;
    log.RemoveAt(index);

    // Only records of the same call, band and mode can change their
    // duplicate status: once one of them was not rejected, every later one
    // that passed the basic checks is a duplicate, as the intake judged it.
    bool worked = false;
    // (The record was found by exactly this call, band and mode.)
    for (size_t i : log.RecordsWithCallBandMode(q.call, q.band, q.mode)) {
        log.SetDuplicate(i, worked && PassesBasicChecks(log[i], rules));
        worked = worked || !log.Keys(i).bad;
    }
    return true;
}

std::string JournalText(const ContestLog& log, const BandModeRules& rules) {
    // The whole journal, rebuilt from every defective record of the log.
    std::string lines = kJournalHeader;
    lines += "\r\n";
    CInfo record;
    for (size_t i = 0; i < log.size(); ++i) {
        // Only journalled records are read whole.
        if (!log.Keys(i).excluded) continue;
        log.ReadInto(i, record);  // one record object for all: its texts keep their buffers
        AppendJournalLinesOf(lines, record, rules);
    }
    return lines;
}
