// A QSO exactly as the host hands it to AddData0 and RemoveData0, with null
// texts already turned into empty ones.
#pragma once

#include <string>

#include "base/ole_date_time.h"

struct QsoInput {
    std::string ownCall;      // argument 1
    std::string call;         // argument 2
    COleDateTime time;        // argument 3
    unsigned int freqHz = 0;  // argument 8
    std::string mode;         // argument 9
    std::string rstSent;      // argument 10
    std::string rstRcvd;      // argument 11
    std::string exchSent;     // argument 12
    std::string exchRcvd;     // argument 13
    std::string prefix;       // argument 23
    std::string continent;    // argument 30
    std::string band;         // argument 32
};

class CInfo;
// What the host handed over for a logged record: the way to remove it, or
// to feed it to another session. The frequency comes back in whole kHz.
QsoInput InputOf(const CInfo& record);
