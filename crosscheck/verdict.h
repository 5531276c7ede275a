// What the cross-check says of one QSO, judged in this order: a QSO the
// other log confirms, one whose call was miscopied (another log close to it
// has the QSO), one the other log lacks, one with a miscopied exchange, and
// QSOs with stations that sent no log.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class CrossVerdict : uint8_t {
    Confirmed,       // the other log has the QSO
    BustedCall,      // the call was miscopied: the log of a call one or two characters away has it
    Nil,             // not in the log of the station copied, nor in any close call's
    BustedExchange,  // confirmed, but the number or district copied is not what the other side sent
    Unique,          // the station sent no log and is in no other log
    NotCheckable,    // the station sent no log but is in other logs
    OutOfPeriod,     // outside the contest period given: never part of the contest log
    Dupe,            // the same QSO entered twice: the other log has it once, matched to the first
    WrongBand,       // the other log has it on another band, and this log's QSOs around it are on that band
    BandUnclear,     // the two logs have it on two bands and neither log's QSOs around it decide which
};
constexpr int kCrossVerdictCount = 10;

// "confirmed", "busted-call", "nil", "busted-exchange", "unique",
// "not-checkable", "out-of-period", "dupe", "wrong-band", "band-unclear":
// the names of the options and the JSON.
std::string_view VerdictName(CrossVerdict verdict);
// "CONFIRMED", "BUSTED-CALL", "NIL", ...: the reports' column.
std::string_view VerdictLabel(CrossVerdict verdict);
std::optional<CrossVerdict> VerdictFromName(std::string_view name);
