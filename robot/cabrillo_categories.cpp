/*
 * Holds the table of category fields and checks a category against it, whether it comes from a
 * log's header or from a form. Both ways end in Classed, which sends operator, band and power
 * through Checked. Messages are added to errors and nothing stops at the first, so the sender sees
 * them together. A value that fails is still returned, so a caller must look at errors before
 * relying on the category.
 */
#include "robot/cabrillo_categories.h"

#include "base/text.h"
#include "replay/header_values.h"

const std::vector<CategoryField>& CabrilloCategoryFields() {
    // Built at the first call and kept unchanged until the program ends, so the pointers
    // FindCategoryField hands out stay valid.
    static const std::vector<CategoryField> kFields = {
        {"CATEGORY-ASSISTED", {"ASSISTED", "NON-ASSISTED"}},
        {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M",  "20M",  "15M",  "10M",   "6M",         "4M",
                           "2M",  "222",  "432", "902",  "1.2G", "2.3G", "3.4G",  "5.7G",       "10G",
                           "24G", "47G",  "75G", "123G", "134G", "241G", "LIGHT", "VHF-3-BAND", "VHF-FM-ONLY"}},
        {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
        {"CATEGORY-OPERATOR", {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
        {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
        {"CATEGORY-STATION",
         {"DISTRIBUTED", "FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED", "ROVER-UNLIMITED", "EXPEDITION", "HQ",
          "SCHOOL", "EXPLORER"}},
        {"CATEGORY-TIME", {"6-HOURS", "8-HOURS", "12-HOURS", "24-HOURS"}},
        {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
        {"CATEGORY-OVERLAY", {"CLASSIC", "ROOKIE", "TB-WIRES", "YOUTH", "NOVICE-TECH", "OVER-50"}},
    };
    return kFields;
}

// The tag must match exactly, in upper case and without blanks; an unknown one gives null.
const CategoryField* FindCategoryField(const std::string& tag) {
    for (const CategoryField& f : CabrilloCategoryFields()) {
        if (tag == f.tag) return &f;
    }
    return nullptr;
}

bool CategoryValueAllowed(const CategoryField& field, const std::string& value) {
    std::string v = ToUpperAscii(TrimWhiteSpace(value));
    for (const char* allowed : field.values) {
        if (v == allowed) return true;
    }
    return false;
}

namespace {
std::string AllowedList(const CategoryField& field) {
    std::string list;
    for (const char* v : field.values) list += (list.empty() ? "" : ", ") + std::string(v);
    return list;
}

// Checks one value, which must be given when required; returns it in
// upper case.
std::string Checked(const char* tag, const std::string& raw, bool required, std::vector<std::string>& errors) {
    // The dereference needs a tag that is in the table: callers pass one of three literals or the
    // tag of a field already found.
    const CategoryField& field = *FindCategoryField(tag);
    // Blanks and letter case are forgiven: " low " is checked and returned as "LOW".
    std::string value = ToUpperAscii(TrimWhiteSpace(raw));
    if (value.empty()) {
        // An optional field left empty passes without a message.
        if (required) errors.push_back(std::string(tag) + " is missing (one of " + AllowedList(field) + ")");
    } else if (!CategoryValueAllowed(field, value)) {
        errors.push_back(std::string(tag) + " \"" + value + "\" is not a Cabrillo value (one of " + AllowedList(field) +
                         ")");
    }
    return value;
}

EntryCategory Classed(const std::string& operators, const std::string& band, const std::string& power,
                      std::vector<std::string>& errors) {
    EntryCategory c;
    c.operators = Checked("CATEGORY-OPERATOR", operators, true, errors);
    c.band = Checked("CATEGORY-BAND", band, true, errors);
    c.power = Checked("CATEGORY-POWER", power, true, errors);
    return c;
}
}  // namespace

EntryCategory CabrilloCategory(const LogFile& log, std::vector<std::string>& errors) {
    for (const auto& [tag, value] : log.header) {
        // A plain CATEGORY tag has no hyphen, so it is skipped here and read further down.
        if (tag.rfind("CATEGORY-", 0) != 0) continue;
        const CategoryField* field = FindCategoryField(tag);
        if (!field) {
            errors.push_back(tag + " is no Cabrillo category field");
        } else if (tag != "CATEGORY-OPERATOR" && tag != "CATEGORY-BAND" && tag != "CATEGORY-POWER") {
            // Operator, band and power are left out because Classed checks them when it reads the
            // 3.0 fields; a wrong value would otherwise be reported twice.
            Checked(field->tag, value, false, errors);
        }
    }
    // A filled CATEGORY-OPERATOR wins over a CATEGORY line. A log with neither also takes this
    // way, so that Classed reports the operator as missing.
    if (!log.HeaderValue("CATEGORY-OPERATOR").empty() || log.HeaderValue("CATEGORY").empty()) {
        return Classed(log.HeaderValue("CATEGORY-OPERATOR"), log.HeaderValue("CATEGORY-BAND"),
                       log.HeaderValue("CATEGORY-POWER"), errors);
    }
    // Cabrillo 2.0: one CATEGORY line of words, read as okom-score reads it.
    HeaderValues words;
    words.TakeCategoryLine(log.HeaderValue("CATEGORY"));
    for (const std::string& note : words.Notes()) errors.push_back(note);
    CabrilloHeader header;
    // Emptied so that whatever ApplyTo does not set stays empty and is reported as missing,
    // instead of a starting value of the header passing for the sender's choice.
    header.m_categoryOperator.clear();
    header.m_categoryBand.clear();
    header.m_categoryPower.clear();
    words.ApplyTo(header);
    return Classed(header.m_categoryOperator, header.m_categoryBand, header.m_categoryPower, errors);
}

EntryCategory ChosenCategory(const std::string& operators, const std::string& band, const std::string& power,
                             std::vector<std::string>& errors) {
    return Classed(operators, band, power, errors);
}
