// The contest's points table: what a QSO earns for the own station.
#pragma once

#include <cstdint>
#include <string_view>

#include "log/own_station.h"
#include "log/qso_record.h"

// Points of one QSO by the contest's table for the own station.
int32_t QsoPoints(const CInfo& qso, const OwnStation& station);
// The same table for a worked prefix, and whether the worked continent is
// the own one.
int32_t QsoPointsFor(std::string_view workedPrefix, bool ownContinent, const OwnStation& station);
