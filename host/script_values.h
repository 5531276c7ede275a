// Numbers and dates in script fields. Every conversion checks the whole
// field and its range; nothing is ever read past what the field holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ole_date_time.h"
#include "host/script_fields.h"

bool ParseInt32(std::string_view text, int32_t& out);
// Decimal digits only, 0 to 4294967295.
bool ParseUInt32(std::string_view text, uint32_t& out);
// A C double text: "-5.25", "1e300", "nan", "inf", "-inf".
bool ParseDouble(std::string_view text, double& out);

struct DateArgument {
    COleDateTime value;
    bool isNull = false;  // pass a null COleDateTime pointer
};

// "YYYY-MM-DD HH:MM[:SS]" (a valid date), "invalid" (status 1), "null"
// (status 2), "days:VALUE" or "days:VALUE:STATUS" for any stored value, and
// \N for a null pointer. False with a reason otherwise.
bool ParseDateField(const ScriptField& field, DateArgument& out, std::string& error);
