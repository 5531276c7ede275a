// The text of a settings file of the initialisation-file kind, edited one key
// at a time the way the system's profile functions keep it: "[Section]"
// header lines, then "key=value" lines, CR LF line ends. Section and key
// names match ignoring ASCII letter case and surrounding blanks; only the
// first section of a name counts, as for the profile functions. Every other
// line stays byte for byte.
#pragma once

#include <string>
#include <string_view>

// The form a value is stored in so that the profile functions read it back
// whole: they drop blanks around a value and then one pair of matching
// quotes, so a value with a blank or a quote at either end is wrapped in one
// more pair of double quotes. Every other value is stored as it is.
std::string StoredIniValue(std::string_view value);

// The stored text of the key (after "=", without its surrounding blanks), as
// the profile functions see it before they drop quotes. False when the
// section or the key is absent.
bool FindStoredIniValue(std::string_view text, std::string_view section, std::string_view key, std::string& stored);

// The value as the profile functions read it from its stored text: one pair
// of matching quotes around it dropped.
std::string IniValueAsRead(std::string_view stored);

// The text with the key's line set to key=stored: the existing line
// replaced, or a new line after the section's last line, or a new section
// at the end of the text.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view stored);
