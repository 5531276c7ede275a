// Where a failure that the host is not told about is noticed. The module
// that owns the session decides where the reports go.
#pragma once

#include <string>

class Diagnostics {
public:
    virtual ~Diagnostics() = default;
    virtual void Report(const std::string& problem) = 0;
};
