#include "host/dialog_answers.h"

const HeaderDialogField kHeaderDialogFields[22] = {
    {"CONTEST", 1009},
    {"CALLSIGN", 1010},
    {"CLAIMED", 1008},
    {"CATEGORY-OPERATOR", 1013},
    {"LOCATION", 1024},
    {"CATEGORY-BAND", 1014},
    {"CATEGORY-ASSISTED", 1016},
    {"CATEGORY-MODE", 1020},
    {"CATEGORY-OVERLAY", 1023},
    {"CATEGORY-POWER", 1021},
    {"CATEGORY-STATION", 1025},
    {"CATEGORY-TRANSMITTER", 1022},
    {"NAME", 1007},
    {"ADDRESS", 1002},
    {"ADDRESS-CITY", 1003},
    {"ADDRESS-STATE-PROVINCE", 1011},
    {"ADDRESS-POSTALCODE", 1012},
    {"ADDRESS-COUNTRY", 1015},
    {"OPERATORS", 1006},
    {"CLUB", 1005},
    {"SOAPBOX", 1001},
    {"E-MAIL", 1004},
};

const char kHeaderDialogCaption[] = "OK/OM SSB DX Contest ";

const HeaderDialogField* FindHeaderDialogField(std::string_view key) {
    for (const HeaderDialogField& field : kHeaderDialogFields) {
        if (key == field.key) return &field;
    }
    return nullptr;
}

bool DialogAnswerQueue::Pop(DialogAnswer& answer) {
    if (m_answers.empty()) return false;
    answer = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}
