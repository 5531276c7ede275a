/*
 * Writes the receipt e-mail and sends it through a sendmail process, from one worker thread. Send
 * puts a receipt in the queue and RetryUnsent asks for a round over the unsent ones; both only
 * take m_lock briefly and wake the worker. Work takes the receipts in turn, and SendOne runs
 * sendmail and records the outcome in the database, which is what a later round or start goes by.
 */
#include "robot/receipt_mail.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// Unsent receipts are tried again this often.
constexpr auto kRetryEvery = std::chrono::minutes(5);
// The limit for one sendmail run. It also bounds how long a run under way can hold up the mailer's
// destructor.
constexpr int kSendmailSeconds = 10;

// Closes both ends on every way out of RunSendmail. A closed end is marked -1, so its number,
// which the system may have given to another file by then, is not closed again.
struct Pipe {
    int fd[2] = {-1, -1};
    ~Pipe() {
        for (int f : fd) {
            if (f >= 0) ::close(f);
        }
    }
    void Close(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
};
}  // namespace

std::string ReceiptMessage(const Submission& s, const std::string& publicUrl) {
    std::string m = "To: " + s.email + "\r\n";
    m += "Subject: OK-OM DX Contest: log of " + s.call + " received (receipt " + s.receipt + ")\r\n";
    m += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n";
    // The empty line after the last header ends the headers; what follows is the body.
    m += "Auto-Submitted: auto-replied\r\n\r\n";
    m += "Your log of the OK-OM DX Contest (SSB) is received" + std::string(s.late ? ", after the deadline" : "") +
         ".\r\n\r\n";
    m += "Receipt:       " + s.receipt + "\r\n";
    m += "Call:          " + s.call + "\r\n";
    m += "Category:      " + s.category + "\r\n";
    m += "QSOs:          " + std::to_string(s.qsos) + "\r\n";
    m += "Claimed score: " + std::to_string(s.claimed) + "\r\n";
    m += "SHA-256:       " + s.sha256 + "\r\n";
    m += "Received:      " + s.received + " UTC" + (s.late ? " (late)" : "") + "\r\n";
    // One slash stands before "logs" whether or not publicUrl ends with one.
    if (!publicUrl.empty())
        m += "\r\nThe logs received: " + publicUrl + (publicUrl.back() == '/' ? "" : "/") + "logs\r\n";
    m += "\r\nA log sent again replaces this one. This message was sent by the contest's log robot.\r\n";
    return m;
}

bool RunSendmail(const std::string& sendmail, const std::string& message, int seconds, std::string& error) {
    Pipe input;
    // O_CLOEXEC keeps both ends out of the started program: a write end left open there would keep
    // it from ever seeing the end of its input. The dup2 copy on standard input does not carry the
    // flag and stays open.
    if (::pipe2(input.fd, O_CLOEXEC) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        error = std::string("cannot start ") + sendmail + ": " + std::strerror(errno);
        return false;
    }
    // Other threads may hold locks at the fork that nobody releases in the child, so it makes only
    // plain system calls until execv replaces it.
    if (pid == 0) {
        ::setpgid(0, 0);  // its own group: a timeout kills whatever it started
        ::dup2(input.fd[0], STDIN_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        // With -t the recipient is read from the To: line, and with -i a line holding a single dot
        // does not end the message. If execv returns, it failed, and the child ends with status
        // 127, which the parent reports.
        const char* argv[] = {sendmail.c_str(), "-t", "-i", nullptr};
        ::execv(sendmail.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    input.Close(0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Milliseconds until the deadline, never below 0, because poll takes a negative time as no
    // limit.
    auto left = [&] {
        return static_cast<int>(std::max<int64_t>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                   .count()));
    };
    ::fcntl(input.fd[1], F_SETFL, O_NONBLOCK);
    size_t written = 0;
    bool writeFailed = false;
    // The pipe holds only so much, so a long message goes in pieces as the program reads. Waiting
    // in poll and writing without blocking keeps a program that reads nothing from holding this
    // loop past the deadline.
    while (written < message.size() && left() > 0) {
        pollfd p{input.fd[1], POLLOUT, 0};
        if (::poll(&p, 1, left()) <= 0) continue;
        ssize_t n = ::write(input.fd[1], message.data() + written, message.size() - written);
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            writeFailed = true;  // it closed its input: its status tells why
            break;
        }
        if (n > 0) written += static_cast<size_t>(n);
    }
    // Tells the program that the message is complete; with this end open it would go on waiting
    // for input.
    input.Close(1);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && left() > 0) ::usleep(20000);
    // Still running at the deadline. The negative pid kills the whole group, and the waitpid after
    // it collects the child so that no zombie stays.
    if (ended == 0) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        error = sendmail + " did not finish within " + std::to_string(seconds) + " s: stopped";
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = sendmail + (WIFEXITED(status) ? " failed with exit status " + std::to_string(WEXITSTATUS(status))
                                              : " was ended by signal " + std::to_string(WTERMSIG(status)));
        return false;
    }
    // Exit status 0 is not enough: a program that left part of the message unread has not sent it
    // whole.
    if (writeFailed || written < message.size()) {
        error = sendmail + " did not take the whole message";
        return false;
    }
    return true;
}

ReceiptMailer::ReceiptMailer(SiteDatabase& database, std::string sendmail, std::string publicUrl)
    : m_database(database), m_sendmail(std::move(sendmail)), m_publicUrl(std::move(publicUrl)) {}

// Receipts still in the queue are not sent here; they stay unsent in the database for the next
// Start. The flag is set under the lock, so the worker cannot miss it between testing it and going
// to sleep.
ReceiptMailer::~ReceiptMailer() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void ReceiptMailer::Start() {
    if (!Enabled()) return;
    // What an earlier run left unsent goes first, queued before the site
    // takes uploads, whose receipts queue themselves after it.
    for (const Submission& s : m_database.UnsentReceipts()) m_queue.push_back(s.receipt);
    // The queue was filled without the lock because no worker existed yet to share it.
    m_worker = std::thread([this] { Work(); });
}

void ReceiptMailer::Send(const std::string& receipt) {
    if (!Enabled()) return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_queue.push_back(receipt);
    }
    m_wake.notify_all();
}

bool ReceiptMailer::Queued(const std::string& receipt) {
    std::lock_guard<std::mutex> guard(m_lock);
    return std::find(m_queue.begin(), m_queue.end(), receipt) != m_queue.end();
}

bool ReceiptMailer::Stopping() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_stop;
}

void ReceiptMailer::RetryUnsent() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_retry = true;
    }
    m_wake.notify_all();
}

void ReceiptMailer::SendOne(const Submission& s) {
    std::string error;
    bool sent = RunSendmail(m_sendmail, ReceiptMessage(s, m_publicUrl), kSendmailSeconds, error);
    StoreFault fault;
    if (!m_database.SetMailOutcome(s.id, sent, error, fault)) {
        std::fprintf(stderr, "okom-robot: the receipt e-mail of %s could not be recorded: %s\n", s.receipt.c_str(),
                     fault.message.c_str());
    }
    if (!sent)
        std::fprintf(stderr, "okom-robot: the receipt e-mail of %s is not sent: %s\n", s.receipt.c_str(),
                     error.c_str());
}

// Queued receipts go first, then a due round over the unsent ones, and otherwise the worker
// sleeps. The lock is let go around database work and sendmail, so Send never waits for a mail.
void ReceiptMailer::Work() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stop) {
        if (!m_queue.empty()) {
            std::string receipt = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            Submission s;
            // Looked up afresh, since a receipt may have been sent after it was queued, for
            // example when it stands in the queue twice.
            if (m_database.FindReceipt(receipt, s) && s.mail == "unsent") SendOne(s);
            lock.lock();
        } else if (m_retry) {
            // Cleared before the round, so a RetryUnsent that comes during it brings another
            // round.
            m_retry = false;
            lock.unlock();
            for (const Submission& s : m_database.UnsentReceipts()) {
                // A round may be long; this lets a stop wait for one mail at most.
                if (Stopping()) break;
                if (!Queued(s.receipt)) SendOne(s);  // else its own turn comes
            }
            lock.lock();
        } else if (m_wake.wait_for(lock, kRetryEvery) == std::cv_status::timeout) {
            m_retry = true;
        }
    }
}
