// JSON texts for the tools' machine-readable output: every log text goes
// through ToUtf8 first, so the library never meets invalid UTF-8.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/ole_date_time.h"

// Objects keep their keys in the order they are written, as the format
// document lists them.
using Json = nlohmann::ordered_json;

Json JsonText(std::string_view text);

// "2024-12-14T12:00:00Z" (the logs' times are UTC), or null for a time
// that is not valid.
Json JsonTime(const COleDateTime& time);

// Compact, one trailing line break.
std::string DumpJson(const Json& value);

// Compact, no line break: a piece of a bigger document.
std::string DumpJsonValue(const Json& value);
