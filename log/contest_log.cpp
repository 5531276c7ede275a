#include "log/contest_log.h"

#include <algorithm>

namespace {
void EraseId(std::vector<ContestLog::RecordId>& ids, ContestLog::RecordId id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

// The framework's date equality: two valid dates compare their values, any
// other pair compares only the statuses.
bool SameDateTime(const COleDateTime& a, const COleDateTime& b) {
    if (a.Status() == COleDateTime::valid && b.Status() == COleDateTime::valid) return a.Days() == b.Days();
    return a.Status() == b.Status();
}
}  // namespace

std::string ContestLog::Key(std::string_view call, std::string_view band, std::string_view mode) {
    // Texts from the host never hold a zero byte, so it separates the parts.
    std::string key;
    key.reserve(call.size() + band.size() + mode.size() + 2);
    key.append(call).push_back('\0');
    key.append(band).push_back('\0');
    key.append(mode);
    return key;
}

void ContestLog::Clear() {
    m_records.clear();
    m_ids.clear();
    m_byCall.clear();
    m_byCallBandMode.clear();
    m_byBand.clear();
}

void ContestLog::Append(const CInfo& record) {
    RecordId id = m_nextId++;
    m_records.push_back(record);
    m_ids.push_back(id);
    m_byCall[record.m_call].push_back(id);
    m_byCallBandMode[Key(record.m_call, record.m_band, record.m_mode)].push_back(id);
    BandCounts& band = m_byBand[record.m_band];
    ++band.records;
    ++band.prefixes[record.m_prefix];
}

void ContestLog::RemoveAt(size_t index) {
    if (index >= m_records.size()) return;
    const CInfo& record = m_records[index];
    RecordId id = m_ids[index];

    auto byCall = m_byCall.find(record.m_call);
    if (byCall != m_byCall.end()) {
        EraseId(byCall->second, id);
        if (byCall->second.empty()) m_byCall.erase(byCall);
    }
    auto byKey = m_byCallBandMode.find(Key(record.m_call, record.m_band, record.m_mode));
    if (byKey != m_byCallBandMode.end()) {
        EraseId(byKey->second, id);
        if (byKey->second.empty()) m_byCallBandMode.erase(byKey);
    }
    auto band = m_byBand.find(record.m_band);
    if (band != m_byBand.end()) {
        auto prefix = band->second.prefixes.find(record.m_prefix);
        if (prefix != band->second.prefixes.end() && --prefix->second == 0) {
            band->second.prefixes.erase(prefix);
        }
        if (--band->second.records == 0) m_byBand.erase(band);
    }
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
    m_ids.erase(m_ids.begin() + static_cast<std::ptrdiff_t>(index));
}

size_t ContestLog::IndexOf(RecordId id) const {
    auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id);
    return static_cast<size_t>(it - m_ids.begin());
}

std::vector<size_t> ContestLog::IndexesOf(const std::vector<RecordId>& ids) const {
    std::vector<size_t> out;
    out.reserve(ids.size());
    for (RecordId id : ids) out.push_back(IndexOf(id));
    return out;
}

bool ContestLog::HasCallBandMode(std::string_view call, std::string_view band,
                                 std::string_view mode) const {
    return m_byCallBandMode.count(Key(call, band, mode)) != 0;
}

size_t ContestLog::FindForRemoval(std::string_view call, std::string_view mode,
                                  std::string_view band, const COleDateTime& time) const {
    auto it = m_byCallBandMode.find(Key(call, band, mode));
    if (it == m_byCallBandMode.end()) return m_records.size();
    for (RecordId id : it->second) {
        size_t index = IndexOf(id);
        if (SameDateTime(m_records[index].Time(), time)) return index;
    }
    return m_records.size();
}

std::vector<size_t> ContestLog::RecordsWithCall(std::string_view call) const {
    auto it = m_byCall.find(std::string(call));
    return it == m_byCall.end() ? std::vector<size_t>() : IndexesOf(it->second);
}

std::vector<size_t> ContestLog::RecordsWithCallBandMode(std::string_view call, std::string_view band,
                                                        std::string_view mode) const {
    auto it = m_byCallBandMode.find(Key(call, band, mode));
    return it == m_byCallBandMode.end() ? std::vector<size_t>() : IndexesOf(it->second);
}

bool ContestLog::HasBand(std::string_view band) const {
    return m_byBand.count(std::string(band)) != 0;
}

bool ContestLog::BandHasPrefix(std::string_view band, std::string_view prefix) const {
    auto it = m_byBand.find(std::string(band));
    return it != m_byBand.end() && it->second.prefixes.count(std::string(prefix)) != 0;
}
