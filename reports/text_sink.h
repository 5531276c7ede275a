// Where a report too big to hold whole goes, a piece at a time as it is
// made (a file, standard output, or a string): false when a piece could not
// be taken, and the report stops there.
#pragma once

#include <functional>
#include <string_view>

using TextSink = std::function<bool(std::string_view piece)>;
