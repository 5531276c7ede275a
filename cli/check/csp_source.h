// A piece of inline code as a Content-Security-Policy source: the policy
// allows it by the SHA-256 of its exact text, so nothing else inline runs.
#pragma once

#include <string>
#include <string_view>

// "'sha256-<base64>'" of the text.
std::string CspHashSource(std::string_view code);
