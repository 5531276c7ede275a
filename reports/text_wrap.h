// Lists in the text reports: words after an indent, wrapped so that no
// line is longer than 78 columns (a word longer than that stands alone).
#pragma once

#include <string>
#include <string_view>
#include <vector>

void AppendWrapped(std::string& out, const std::string& indent, const std::vector<std::string_view>& words);
