// The station whose log this is, as the session start names it. The points
// table and the result page's heading depend on it; the caller keeps the
// texts alive while a function reads them.
#pragma once

#include <string>

struct OwnStation {
    const std::string& call;
    const std::string& prefix;  // its DXCC entity
    const std::string& continent;
    bool okOm;  // an OK or OM station, which scores by its own table
};
