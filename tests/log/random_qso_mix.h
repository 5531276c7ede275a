// QSOs drawn from a small alphabet of calls, prefixes, bands, modes,
// exchanges and times, so that dupes, rejected QSOs and removals of a QSO
// that looks like another are common; and what a plain walk over the QSOs
// in order makes of them, for the tests that hold the log's indexes, and
// the session's journal, against it.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "log/qso_input.h"

class RandomQsoMix {
public:
    explicit RandomQsoMix(unsigned seed) : m_random(seed) {}

    QsoInput Next() {
        static const char* const kCalls[] = {"OK1A", "OK1B", "DL1C"};
        static const char* const kExchanges[] = {"", "001", " apa", "XYZ", "0123456789AB"};
        static const char* const kSent[] = {"", "005"};
        static const COleDateTime kTimes[] = {{45325.0, COleDateTime::valid},
                                              {45325.5, COleDateTime::valid},
                                              {45325.0, COleDateTime::null},
                                              {45325.5, COleDateTime::invalid}};
        QsoInput q;
        q.ownCall = "OK1XYZ";
        q.call = Pick(kCalls);
        q.prefix = Prefix();
        q.band = Band();
        q.mode = Mode();
        q.exchRcvd = Pick(kExchanges);
        q.exchSent = Pick(kSent);
        q.time = Pick(kTimes);
        q.freqHz = 14250000;
        return q;
    }
    // A QSO to remove: one of the log's, sometimes at another time, or a new
    // one, so that some removals find nothing.
    QsoInput ToRemove(const std::vector<QsoInput>& log) {
        if (log.empty() || OneIn(2)) return Next();
        QsoInput q = log[m_random() % log.size()];
        if (OneIn(4)) q.time = Next().time;
        return q;
    }
    // A call check's question, over the same alphabet; band2 now and then
    // differs from band.
    struct Question {
        std::string call, mode, prefix, band, band2;
    };
    Question CallCheckQuestion() {
        Question q{Next().call, Mode(), Prefix(), Band(), ""};
        q.band2 = OneIn(4) ? Band() : q.band;
        return q;
    }
    bool OneIn(unsigned n) { return m_random() % n == 0; }

private:
    template <typename T, size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[std::uniform_int_distribution<size_t>(0, N - 1)(m_random)];
    }
    std::string Prefix() {
        static const char* const kPrefixes[] = {"OK", "DL", ""};
        return Pick(kPrefixes);
    }
    std::string Band() {
        static const char* const kBands[] = {"20m", "40m", "20M", "30m"};
        return Pick(kBands);
    }
    std::string Mode() {
        static const char* const kModes[] = {"SSB", "ssb", "CW"};
        return Pick(kModes);
    }

    std::mt19937 m_random;
};

inline bool SameTime(const COleDateTime& a, const COleDateTime& b) {
    if (a.Status() == COleDateTime::valid && b.Status() == COleDateTime::valid) return a.Days() == b.Days();
    return a.Status() == b.Status();
}

// The QSO a removal takes: the first with the call, mode, band and time.
inline std::vector<QsoInput>::iterator FirstMatching(std::vector<QsoInput>& log, const QsoInput& q) {
    return std::find_if(log.begin(), log.end(), [&](const QsoInput& r) {
        return r.call == q.call && r.mode == q.mode && r.band == q.band && SameTime(r.time, q.time);
    });
}
