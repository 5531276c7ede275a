#include "windows/live_texts.h"

const LiveTexts& EnglishTexts() {
    static const LiveTexts texts = {
        "Setup OK/OM-SSB-%s",
        "View",
        nullptr,
        nullptr,
        nullptr,
        "OK/OM-SSB-%s DXCC worked on %s %s of 338",
        "OK/OM-SSB-%s Previous QSO with %s",
        "OK/OM-SSB-%s Previous QSO ",
        "OK/OM-SSB %s OK/OL districs",
        "OK/OM-SSB %s OM districs",
    };
    return texts;
}

// Code page 1251, whatever this file's editor used.
const LiveTexts& RussianTexts() {
    static const LiveTexts texts = {
        "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8 OK/OM-SSB-%s",  // "Установки OK/OM-SSB-%s"
        "\xCE\xF2\xEE\xE1\xF0\xE0\xE6\xE0\xF2\xFC",           // "Отображать"
        "OK \xF0\xE0\xE9\xEE\xED\xFB",                        // "OK районы"
        "OM \xF0\xE0\xE9\xEE\xED\xFB",                        // "OM районы"
        "\xCF\xEE\xE2\xE5\xF0\xF5 \xEE\xEA\xEE\xED",          // "Поверх окон"
        // "OK/OM-SSB-%s Отработано стран DXCC на %s %s из 338"
        "OK/OM-SSB-%s \xCE\xF2\xF0\xE0\xE1\xEE\xF2\xE0\xED\xEE \xF1\xF2\xF0\xE0\xED DXCC \xED\xE0 %s %s "
        "\xE8\xE7 338",
        "OK/OM-SSB-%s \xCF\xF0\xE5\xE4\xFB\xE4\xF3\xF9\xE8\xE5 QSO \xF1 %s",  // "... Предыдущие QSO с %s"
        "OK/OM-SSB-%s \xCF\xF0\xE5\xE4\xFB\xE4\xF3\xF9\xE8\xE5 QSO ",         // "... Предыдущие QSO "
        "OK/OM-SSB %s OK/OL \xF0\xE0\xE9\xEE\xED\xFB",                        // "... OK/OL районы"
        "OK/OM-SSB %s OM \xF0\xE0\xE9\xEE\xED\xFB",                           // "... OM районы"
    };
    return texts;
}
