#include "reports/json_text.h"

#include "reports/report_time.h"
#include "reports/text_encoding.h"

Json JsonText(std::string_view text) { return Json(ToUtf8(text)); }

Json JsonTime(const COleDateTime& time) {
    std::string text = ReportTime(time, true);
    if (text.empty()) return nullptr;
    return Json(std::move(text));
}

std::string DumpJsonValue(const Json& value) {
    // Strict: a text that slipped past ToUtf8 is a fault to hear of, not to hide.
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

std::string DumpJson(const Json& value) { return DumpJsonValue(value) + "\n"; }
