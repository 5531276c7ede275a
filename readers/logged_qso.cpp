#include "readers/logged_qso.h"

std::string LogFile::HeaderValue(const std::string& tag) const {
    for (const auto& [name, value] : header) {
        if (name == tag) return value;
    }
    return std::string();
}

std::vector<std::string> LogFile::HeaderValues(const std::string& tag) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : header) {
        if (name == tag) values.push_back(value);
    }
    return values;
}
