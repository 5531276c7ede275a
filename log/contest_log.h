// The contest log in arrival order. Each QSO is kept as a compact record of
// numbers: the texts of a session (calls, bands, prefixes, exchanges...)
// are stored once each and the record holds their numbers, so a log of
// 100 000 QSOs stays small in the 32-bit plug-in. A CInfo is made from the
// record whenever a QSO is read.
//
// Beside the records sit the indexes that keep the intake's duplicate check,
// the call check and the live window's previous-QSO search independent of
// the log's length, and the scoring walk free of any string work. Every
// observable result is the one a walk over the whole log in order would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "log/call_index.h"
#include "log/qso_record.h"

// Texts numbered in order of first sight, each stored once. Numbers stay
// valid until the table is cleared.
class TextNumbers {
public:
    int32_t NumberOf(std::string_view text);    // adds the text when it is new
    int32_t Find(std::string_view text) const;  // -1 when never seen
    const std::string& Text(int32_t number) const { return m_texts[static_cast<size_t>(number)]; }
    size_t size() const { return m_texts.size(); }
    void Clear();

private:
    std::deque<std::string> m_texts;  // a deque: the keys below point into it
    std::unordered_map<std::string_view, int32_t> m_numbers;
};

// One QSO as the log keeps it, in two parts. What the scoring walk reads
// sits in RecordKeys, 32 bytes a record in one array; band, prefix and
// continent are numbered in small tables of their own (the walk sizes its
// per-band tables by them).
struct RecordKeys {
    double time = 0.0;
    int32_t band = -1;       // in ContestLog::Bands()
    int32_t prefix = -1;     // in ContestLog::Prefixes()
    int32_t continent = -1;  // in ContestLog::Continents()
    int16_t district = -1;   // index of the accepted code in g_DistrictCodes, -1 when none
    bool hasCall = false;
    bool bad = false;
    bool dupe = false;
    bool excluded = false;
};

// The rest of a QSO: its call, numbered in the log's call index, and its
// other texts, numbered in the log's common table.
struct RecordTexts {
    int32_t call = -1, mode = -1, ownCall = -1;
    int32_t rstSent = -1, rstRcvd = -1, exchSent = -1, exchRcvd = -1;
    int32_t freqKhz = 0;
    int32_t timeStatus = 0;
};

class ContestLog {
public:
    // Record numbers never change while a record lives; positions do, when a
    // record before them is removed.
    using RecordId = uint32_t;

    // One record of a call, as the call index keeps it.
    using CallRecord = CallIndex::Record;

    // Every record as a CInfo, in log order, as a range for loops.
    class RecordRange {
    public:
        class Iterator {
        public:
            Iterator(const ContestLog* log, size_t at) : m_log(log), m_at(at) {}
            CInfo operator*() const { return (*m_log)[m_at]; }
            Iterator& operator++() {
                ++m_at;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return m_at != other.m_at; }

        private:
            const ContestLog* m_log;
            size_t m_at;
        };
        explicit RecordRange(const ContestLog* log) : m_log(log) {}
        Iterator begin() const { return Iterator(m_log, 0); }
        Iterator end() const { return Iterator(m_log, m_log->size()); }
        size_t size() const { return m_log->size(); }
        CInfo operator[](size_t index) const { return (*m_log)[index]; }
        CInfo back() const { return (*m_log)[m_log->size() - 1]; }

    private:
        const ContestLog* m_log;
    };

    size_t size() const { return m_keys.size(); }
    bool empty() const { return m_keys.empty(); }
    // The QSO at a position, made from its record.
    CInfo operator[](size_t index) const;
    // The same into an existing object, whose texts keep their buffers.
    void ReadInto(size_t index, CInfo& out) const;
    RecordRange Records() const { return RecordRange(this); }
    const RecordKeys& Keys(size_t index) const { return m_keys[index]; }
    const std::vector<RecordKeys>& AllKeys() const { return m_keys; }
    const TextNumbers& Bands() const { return m_bands; }
    const TextNumbers& Prefixes() const { return m_prefixes; }
    const TextNumbers& Continents() const { return m_continents; }
    const TextNumbers& Texts() const { return m_textNumbers; }

    // Changes at every Clear: numbers of texts from before mean nothing after.
    uint64_t Generation() const { return m_generation; }

    // Counts every change that can change the bad-QSO journal's lines: a
    // journalled record appended or removed, a duplicate status changed, a
    // clear. Equal counts mean the same journal.
    uint64_t JournalEdits() const { return m_journalEdits; }

    void Clear();
    void Append(const CInfo& record);
    // Takes the record at the index out and closes the gap.
    void RemoveAt(size_t index);

    // Is there already a record with this call, band and mode (exact) that
    // was not rejected? Only such a record makes a new QSO a duplicate.
    bool HasCallBandMode(std::string_view call, std::string_view band, std::string_view mode) const;
    // First record with this call, mode and band whose time equals the given
    // one, as the removal looks for it; returns size() when there is none.
    size_t FindForRemoval(std::string_view call, std::string_view mode, std::string_view band,
                          const COleDateTime& time) const;
    // The call's last record on each contest band (by its row in
    // kContestBands), in log order, from the call's entry in the index.
    CallIndex::LastOnRows LastOnContestBands(std::string_view call) const { return m_calls.LastOnContestBands(call); }
    // Positions of every record with this call, band and mode, in log order.
    std::vector<uint32_t> RecordsWithCallBandMode(std::string_view call, std::string_view band,
                                                  std::string_view mode) const;
    // What the call check asks of a call: is a record with it on the band
    // (by number, see Bands()) that was not rejected? If not, the exchange
    // received in its last record, rejected or not, or none when the call is
    // not in the log.
    struct CallOnBand {
        bool onBand = false;
        const std::string* lastExchange = nullptr;
    };
    CallOnBand FindCallOnBand(std::string_view call, int32_t bandNumber) const;
    // Starts reading what FindCallOnBand will read, so that other work can
    // run while a big log's table comes from memory.
    void PrefetchCall(std::string_view call) const { m_calls.Prefetch(call, false); }
    // The same for an intake, which also writes beside the call's entry.
    void PrefetchCallForAppend(std::string_view call) const { m_calls.Prefetch(call, true); }
    // Does the log hold records on this band (exact) that were not rejected?
    // Does any of them carry the prefix? A rejected QSO works nothing.
    // The band by its number (see Bands()), -1 for one never seen.
    bool HasBand(int32_t bandNumber) const;
    bool BandHasPrefix(int32_t bandNumber, std::string_view prefix) const;

    // A removal changes the duplicate status of later records with the same
    // call, band and mode; a record is excluded when it is bad or a dupe.
    void SetDuplicate(size_t index, bool dupe);

private:
    // The row in kContestBands of a band number, -1 for a band that is no
    // contest band.
    int8_t ContestRowOf(int32_t band);

    // Records that were not rejected, per band and per band and prefix, as
    // the call check asks: one look-up each.
    void CountOnBand(const RecordKeys& k);
    void UncountOnBand(const RecordKeys& k);
    static uint64_t BandPrefixKey(int32_t band, int32_t prefix) {
        return static_cast<uint64_t>(static_cast<uint32_t>(band)) << 32 | static_cast<uint32_t>(prefix);
    }

    // Each grows ahead of the others (see AppendStaggered): no intake copies
    // more than one of them.
    std::vector<RecordKeys> m_keys;
    std::vector<RecordTexts> m_texts;    // parallel to m_keys
    std::vector<RecordId> m_ids;         // parallel to m_keys
    std::vector<uint32_t> m_positionOf;  // by record number; stale for removed records
    TextNumbers m_bands, m_prefixes, m_continents, m_textNumbers;
    CallIndex m_calls;
    std::vector<uint32_t> m_recordsOnBand;                             // by band number, rejected ones left out
    std::unordered_map<uint64_t, uint32_t> m_recordsOnBandWithPrefix;  // by BandPrefixKey
    std::vector<int8_t> m_contestRowOfBand;                            // by band number, see ContestRowOf
    uint64_t m_generation = 0;
    uint64_t m_journalEdits = 0;
};
