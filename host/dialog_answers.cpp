/*
 * Hands the queued answers out oldest first, moving each from the queue.
 */
#include "host/dialog_answers.h"

bool DialogAnswerQueue::Pop(DialogAnswer& answer) {
    if (m_answers.empty()) return false;
    answer = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}
