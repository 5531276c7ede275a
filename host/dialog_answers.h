// The answers a script queues for the plug-in's Cabrillo header dialog, and
// the dialog's fields: label text and control id, in the dialog's order.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct HeaderDialogField {
    const char* key;  // the label text beside the control
    int controlId;
};

// All 22 fields, from CONTEST to E-MAIL.
extern const HeaderDialogField kHeaderDialogFields[22];

// Null when the key is no label of the dialog.
const HeaderDialogField* FindHeaderDialogField(std::string_view key);

extern const char kHeaderDialogCaption[];  // "OK/OM SSB DX Contest "

struct DialogAnswer {
    bool confirm = false;
    // Control id and the text to put into it, in the script's order.
    std::vector<std::pair<int, std::string>> values;
};

class DialogAnswerQueue {
public:
    void Push(DialogAnswer answer) { m_answers.push_back(std::move(answer)); }
    // False when the script queued no answer for this dialog.
    bool Pop(DialogAnswer& answer);
    std::size_t Pending() const { return m_answers.size(); }

private:
    std::deque<DialogAnswer> m_answers;
};
