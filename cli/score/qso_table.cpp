/*
 * Builds TAB-separated text: a heading, then a line for each logged QSO in log order, as far as
 * verdicts reach. The first overload does the work and takes verdicts by pointer, so that null can
 * mark a QSO that was not handed over. The second wraps a plain verdict list in such pointers and
 * forwards to it.
 */
#include "cli/score/qso_table.h"

#include "log/contest_period.h"
#include "readers/band_plan.h"
#include "reports/scored_log.h"

std::string QsoTable(const std::vector<LoggedQso>& logged, const std::function<QsoInput(size_t)>& hostForm,
                     const std::vector<const QsoVerdict*>& verdictOf) {
    std::string out = "QSO\tLINE\tCALL\tBAND\tPREFIX\tDISTRICT\tPOINTS\tNEW-DXCC\tNEW-DISTRICT\tDEFECT\n";
    // Stands in for a null verdict, so the columns below read v without a null check each.
    const QsoVerdict outOfPeriod;
    for (size_t i = 0; i < logged.size() && i < verdictOf.size(); ++i) {
        const QsoVerdict& v = verdictOf[i] ? *verdictOf[i] : outOfPeriod;
        // A QSO handed over has its country in its verdict: no second
        // country-file look-up for it.
        QsoInput q;
        if (verdictOf[i]) {
            q.call = HostText(logged[i].call);
            q.band = BandForFrequency(logged[i].freqHz);
            q.prefix = v.prefix;
        } else {
            q = hostForm(i);
        }
        // The period code, when present, opens the list and codes from the verdict follow after
        // commas.
        std::string defects = verdictOf[i] ? "" : kOutOfPeriodCode;
        for (QsoDefect d : v.defects) defects += (defects.empty() ? "" : ",") + std::string(SpellingOf(d).code);
        auto shown = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
        out += std::to_string(i + 1) + '\t' + std::to_string(logged[i].line) + '\t' + q.call + '\t' + q.band + '\t' +
               shown(q.prefix) + '\t' + shown(v.district) + '\t' + std::to_string(v.points) + '\t' +
               (v.newDxcc ? "1" : "0") + '\t' + (v.newDistrict ? "1" : "0") + '\t' + (defects.empty() ? "-" : defects) +
               '\n';
    }
    return out;
}

std::string QsoTable(const std::vector<LoggedQso>& logged, const std::vector<QsoInput>& handed,
                     const std::vector<QsoVerdict>& verdicts) {
    std::vector<const QsoVerdict*> verdictOf;
    // The pointers borrow from verdicts, which outlives the call. None is null, so the hostForm
    // lambda below is never called.
    for (size_t i = 0; i < verdicts.size() && i < logged.size() && i < handed.size(); ++i)
        verdictOf.push_back(&verdicts[i]);
    return QsoTable(
        logged, [&handed](size_t i) { return handed[i]; }, verdictOf);
}
