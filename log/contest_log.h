// The contest log in arrival order, with the indexes that keep the intake's
// duplicate check, the call check and the live window's previous-QSO search
// independent of the log's length. Every observable result is the one a walk
// over the whole log in order would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "log/qso_record.h"

class ContestLog {
public:
    using RecordId = uint64_t;

    size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    const CInfo& operator[](size_t index) const { return m_records[index]; }
    const std::vector<CInfo>& Records() const { return m_records; }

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
    // Indexes of every record with this call (exact), in log order.
    std::vector<size_t> RecordsWithCall(std::string_view call) const;
    // Indexes of every record with this call, band and mode, in log order.
    std::vector<size_t> RecordsWithCallBandMode(std::string_view call, std::string_view band,
                                                std::string_view mode) const;
    // Does the log hold records on this band (exact)? Does any of them carry
    // the prefix?
    bool HasBand(std::string_view band) const;
    bool BandHasPrefix(std::string_view band, std::string_view prefix) const;

    // The intake marks flags on the record it just appended, the removal on
    // records whose duplicate status changed.
    CInfo& Mutable(size_t index) { return m_records[index]; }

private:
    static std::string Key(std::string_view call, std::string_view band, std::string_view mode);
    size_t IndexOf(RecordId id) const;
    std::vector<size_t> IndexesOf(const std::vector<RecordId>& ids) const;

    struct BandCounts {
        size_t records = 0;
        std::unordered_map<std::string, size_t> prefixes;
    };

    std::vector<CInfo> m_records;
    std::vector<RecordId> m_ids;  // ascending, parallel to m_records
    RecordId m_nextId = 1;
    std::unordered_map<std::string, std::vector<RecordId>> m_byCall;
    std::unordered_map<std::string, std::vector<RecordId>> m_byCallBandMode;
    std::unordered_map<std::string, BandCounts> m_byBand;
};
