/*
 * Builds the results table as one CSV text, a row per entrant in ranking order. The ranking holds
 * indices into the entrants, and the same index picks an entrant's scores, category, country and
 * judgement from the run's parallel lists. The columns are fixed by position, so the heading and
 * the row code have to change together.
 */
#include "cli/check/reports.h"
#include "reports/csv_table.h"

namespace {
std::string Field(const std::string& value) { return CsvField(value); }
}  // namespace

std::string ResultsCsv(const CheckRun& run) {
    // The names from confirmed on must follow the order of CrossVerdict, with clock_offset after
    // out_of_period, since the loops below write the counts by enum value.
    std::string out =
        "rank,call,file,category,country,continent,claimed_score,checked_score,claimed_qsos,checked_qsos,"
        "checked_points,checked_dxcc,checked_districts,confirmed,busted_call,nil,busted_exchange,unique,"
        "not_checkable,out_of_period,clock_offset,dupe,wrong_band,band_unclear\r\n";
    int rank = 0;
    for (size_t i : run.ranking) {
        const EntrantLog& e = run.folder.entrants[i];
        const EntrantScores& s = run.scores[i];
        std::vector<int> counts = VerdictCounts(run.judged[i]);
        out += std::to_string(++rank) + "," + Field(e.call) + "," + Field(e.file) + "," +
               Field(run.category[i].Text()) + "," + Field(run.country[i]) + "," + Field(run.continent[i]) + "," +
               std::to_string(s.claimed.score) + "," + std::to_string(s.checked.score) + "," +
               std::to_string(s.claimed.qsos) + "," + std::to_string(s.checked.qsos) + "," +
               std::to_string(s.checked.points) + "," + std::to_string(s.checked.dxcc) + "," +
               std::to_string(s.checked.districts);
        // The verdicts that came later follow the clock, so the earlier
        // columns keep their places.
        for (int v = 0; v <= static_cast<int>(CrossVerdict::OutOfPeriod); ++v)
            out += "," + std::to_string(counts[static_cast<size_t>(v)]);
        out += "," + std::to_string(run.judged[i].clockOffset);
        // A verdict added at the enum's end and counted in kCrossVerdictCount gets its column here
        // by itself; its heading has to be added above by hand.
        for (int v = static_cast<int>(CrossVerdict::OutOfPeriod) + 1; v < kCrossVerdictCount; ++v) {
            out += "," + std::to_string(counts[static_cast<size_t>(v)]);
        }
        out += "\r\n";
    }
    return out;
}
