// The contest log in arrival order, with the indexes that keep the intake's
// duplicate check, the call check, the live window's previous-QSO search and
// the scoring walk independent of the log's length, or linear with no
// string work per QSO. Every observable result is the one a walk over the
// whole log in order would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "log/qso_record.h"

// The texts of one session that repeat from QSO to QSO (bands, prefixes,
// continents), numbered in order of first sight. Numbers stay valid until
// the log is cleared.
class TextNumbers {
public:
    int32_t NumberOf(const std::string& text);  // adds the text when it is new
    int32_t Find(std::string_view text) const;  // -1 when never seen
    const std::string& Text(int32_t number) const { return m_texts[static_cast<size_t>(number)]; }
    size_t size() const { return m_texts.size(); }
    void Clear();

private:
    std::unordered_map<std::string, int32_t> m_numbers;
    std::vector<std::string> m_texts;
};

// What the scoring walk reads of a record, as numbers.
struct RecordKeys {
    int32_t band = -1;       // in ContestLog::Bands()
    int32_t prefix = -1;     // in ContestLog::Prefixes()
    int32_t continent = -1;  // in ContestLog::Continents()
    int16_t district = -1;   // index of m_district in g_DistrictCodes, -1 when empty
    bool hasCall = false;
    bool bad = false;        // copies of the record's flags and time, so the
    bool dupe = false;       // walk never has to touch the records
    bool excluded = false;
    double time = 0.0;
};

class ContestLog {
public:
    // Record numbers never change while a record lives; positions do, when a
    // record before them is removed.
    using RecordId = uint32_t;

    // The positions of some records in log order, as a range for loops.
    class Positions {
    public:
        class Iterator {
        public:
            Iterator(const RecordId* id, const std::vector<uint32_t>* positionOf) : m_id(id), m_positionOf(positionOf) {}
            uint32_t operator*() const { return (*m_positionOf)[*m_id]; }
            Iterator& operator++() {
                ++m_id;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return m_id != other.m_id; }

        private:
            const RecordId* m_id;
            const std::vector<uint32_t>* m_positionOf;
        };
        Positions(const std::vector<RecordId>* ids, const std::vector<uint32_t>* positionOf)
            : m_ids(ids), m_positionOf(positionOf) {}
        Iterator begin() const { return Iterator(m_ids->data(), m_positionOf); }
        Iterator end() const { return Iterator(m_ids->data() + m_ids->size(), m_positionOf); }
        size_t size() const { return m_ids->size(); }
        bool empty() const { return m_ids->empty(); }

    private:
        const std::vector<RecordId>* m_ids;
        const std::vector<uint32_t>* m_positionOf;
    };

    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    const CInfo& operator[](size_t index) const { return m_records[index]; }
    // A deque: appending never moves the records already there, so no
    // intake waits while a long log is copied to a bigger block.
    const std::deque<CInfo>& Records() const { return m_records; }
    const RecordKeys& Keys(size_t index) const { return m_keys[index]; }
    const TextNumbers& Bands() const { return m_bands; }
    const TextNumbers& Prefixes() const { return m_prefixes; }
    const TextNumbers& Continents() const { return m_continents; }

    void Clear();
    void Append(const CInfo& record);
    // Takes the record at the index out and closes the gap.
    void RemoveAt(size_t index);

    // Is there already a record with this call, band and mode (exact)?
    bool HasCallBandMode(std::string_view call, std::string_view band, std::string_view mode) const;
    // First record with this call, mode and band whose time equals the given
    // one, as the removal looks for it; returns size() when there is none.
    size_t FindForRemoval(std::string_view call, std::string_view mode, std::string_view band,
                          const COleDateTime& time) const;
    // Positions of every record with this call (exact), in log order.
    Positions RecordsWithCall(std::string_view call) const;
    // What the call check asks of a call: is a record with it on the band
    // (by number, see Bands())? If not, the position of its last record, or
    // size() when the call is not in the log.
    struct CallOnBand {
        bool onBand = false;
        size_t lastPosition = 0;
    };
    CallOnBand FindCallOnBand(std::string_view call, int32_t bandNumber) const;
    // Positions of every record with this call, band and mode, in log order.
    Positions RecordsWithCallBandMode(std::string_view call, std::string_view band,
                                      std::string_view mode) const;
    // Does the log hold records on this band (exact)? Does any of them carry
    // the prefix?
    bool HasBand(std::string_view band) const;
    bool BandHasPrefix(std::string_view band, std::string_view prefix) const;

    // A removal changes the duplicate status of later records with the same
    // call, band and mode; a record is excluded when it is bad or a dupe.
    void SetDuplicate(size_t index, bool dupe);

private:
    static std::string Key(std::string_view call, std::string_view band, std::string_view mode);

    struct BandCounts {
        size_t records = 0;
        std::unordered_map<std::string, size_t> prefixes;
    };

    std::deque<CInfo> m_records;
    std::vector<RecordKeys> m_keys;      // parallel to m_records
    std::vector<RecordId> m_ids;         // parallel to m_records
    std::vector<uint32_t> m_positionOf;  // by record number; stale for removed records
    TextNumbers m_bands, m_prefixes, m_continents;
    struct CallRecords {
        std::vector<RecordId> ids;
        std::vector<int32_t> bands;  // band number of each, parallel to ids
    };
    std::unordered_map<std::string, CallRecords> m_byCall;
    std::unordered_map<std::string, std::vector<RecordId>> m_byCallBandMode;
    std::unordered_map<std::string, BandCounts> m_byBand;
};
