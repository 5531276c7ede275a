// The receipt e-mail: the message, and sendmail run to send it. A failing
// or hanging sendmail never holds up an upload: the mailer sends in the
// background, keeps an unsent receipt as unsent in the database, tries
// again later (and at the next start), and the organisers see which.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "robot/site_database.h"
#include "robot/submission.h"

// The message sendmail -t reads: To: and Subject: from the submission's
// checked address and call (neither can hold a line break), then the
// receipt's facts in the body.
std::string ReceiptMessage(const Submission& s, const std::string& publicUrl);

// Runs `sendmail -t -i` with the message on its standard input; false with
// the reason when it cannot start, fails, or has not finished within the
// time (it is then killed).
bool RunSendmail(const std::string& sendmail, const std::string& message, int seconds, std::string& error);

class ReceiptMailer {
public:
    // An empty sendmail: no mail, and nothing is queued.
    ReceiptMailer(SiteDatabase& database, std::string sendmail, std::string publicUrl);
    ~ReceiptMailer();
    ReceiptMailer(const ReceiptMailer&) = delete;
    ReceiptMailer& operator=(const ReceiptMailer&) = delete;

    bool Enabled() const { return !m_sendmail.empty(); }
    // Starts the worker, which first tries every receipt an earlier run
    // left unsent.
    void Start();
    // A stored receipt to send.
    void Send(const std::string& receipt);
    // Every unsent receipt again, now.
    void RetryUnsent();

private:
    void Work();
    void SendOne(const Submission& s);
    bool Stopping();
    // Whether a receipt waits in the queue: a retry round leaves it to it,
    // so no receipt is tried twice in a row.
    bool Queued(const std::string& receipt);

    SiteDatabase& m_database;
    const std::string m_sendmail, m_publicUrl;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::string> m_queue;
    bool m_retry = false;  // a round over every unsent receipt is due
    bool m_stop = false;
    std::thread m_worker;
};
