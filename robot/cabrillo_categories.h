// The category fields of a Cabrillo 3.0 header and the values the format
// allows each, and the three of them that make this contest's category.
#pragma once

#include <string>
#include <vector>

#include "readers/logged_qso.h"

struct CategoryField {
    const char* tag;                  // "CATEGORY-POWER"
    std::vector<const char*> values;  // in upper case, as the format lists them
};

// Every CATEGORY-... field of Cabrillo 3.0.
const std::vector<CategoryField>& CabrilloCategoryFields();
const CategoryField* FindCategoryField(const std::string& tag);
// Whether the value (any letter case, blanks around it) is one the field
// allows.
bool CategoryValueAllowed(const CategoryField& field, const std::string& value);

// The operator, band and power an entry is classed by; the checker names
// the category by them ("SINGLE-OP ALL LOW").
struct EntryCategory {
    std::string operators, band, power;
    std::string Name() const { return operators + " " + band + " " + power; }
};

// The category of a Cabrillo log: the 3.0 fields, or the 2.0 CATEGORY line
// read word by word. Every field given is checked against the values the
// format allows, and the three that class the entry must be there; what is
// wrong goes to errors, named by its tag.
EntryCategory CabrilloCategory(const LogFile& log, std::vector<std::string>& errors);
// The category chosen on the form for an ADIF log, checked the same way.
EntryCategory ChosenCategory(const std::string& operators, const std::string& band, const std::string& power,
                             std::vector<std::string>& errors);
