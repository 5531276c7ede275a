// The answers a script queues for the plug-in's Cabrillo header dialog.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cabrillo/header_fields.h"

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

private:
    std::deque<DialogAnswer> m_answers;
};
