#include "reports/json_text.h"

#include "reports/text_encoding.h"

Json JsonText(std::string_view text) { return Json(ToUtf8(text)); }

Json JsonTime(const COleDateTime& time) {
    if (time.Status() != COleDateTime::valid) return nullptr;
    std::string text = time.Format("%Y-%m-%dT%H:%M:%SZ");
    if (text == "Invalid DateTime") return nullptr;
    return text;
}

std::string DumpJson(const Json& value) {
    // Strict: a text that slipped past ToUtf8 is a fault to hear of, not to hide.
    return value.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
}
