/*
 * Merges three hourly sources into one row per hour and adds up the total row on the way. A map
 * keyed by hour joins them, whichever source names an hour first, and then yields the rows in time
 * order for the running totals.
 */
#include "reports/hour_sheet.h"

#include <map>

HourSheet MakeHourSheet(const std::vector<HourRate>& rates, const std::vector<MultiplierHour>& multipliers,
                        const OperatingTime& operating) {
    std::map<int64_t, HourSheetRow> byHour;
    for (const HourRate& r : rates) {
        HourSheetRow& row = byHour[r.hour];
        row.qsos = r.qsos;
        row.total = r.Total();
        row.points = r.points;
    }
    for (const MultiplierHour& m : multipliers) {
        HourSheetRow& row = byHour[m.hour];
        row.newDxcc = m.newDxcc;
        row.newDistricts = m.newDistricts;
    }
    // May create a row of its own: an hour with just a band change shows zero QSOs.
    for (const auto& [hour, changes] : operating.bandChangesByHour) byHour[hour].bandChanges = changes;
    HourSheet sheet;
    sheet.rows.reserve(byHour.size());
    HourSheetRow& t = sheet.total;
    for (auto& [hour, row] : byHour) {
        row.hour = hour;
        for (size_t k = 0; k < row.qsos.size(); ++k) t.qsos[k] += row.qsos[k];
        t.total += row.total;
        t.points += row.points;
        t.bandChanges += row.bandChanges;
        t.newDxcc += row.newDxcc;
        t.newDistricts += row.newDistricts;
        // Set before the row is stored: with 3 new prefixes in the first hour and 2 in the next,
        // the rows show 3 and 5. The total row ends with the last values.
        row.dxccSoFar = t.dxccSoFar = t.newDxcc;
        row.districtsSoFar = t.districtsSoFar = t.newDistricts;
        sheet.rows.push_back(row);
    }
    return sheet;
}
