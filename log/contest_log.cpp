#include "log/contest_log.h"

#include <algorithm>

#include "log/district_codes.h"

namespace {

const std::vector<ContestLog::RecordId> kNoIds;

// The framework's date equality: two valid dates compare their values, any
// other pair compares only the statuses.
bool SameDateTime(const COleDateTime& a, const COleDateTime& b) {
    if (a.Status() == COleDateTime::valid && b.Status() == COleDateTime::valid) return a.Days() == b.Days();
    return a.Status() == b.Status();
}

int16_t DistrictIndex(const std::string& code) {
    if (code.empty()) return -1;
    for (int i = 0; i < kDistrictCount; ++i) {
        if (code == g_DistrictCodes[i]) return static_cast<int16_t>(i);
    }
    return -1;
}

template <typename Map>
void ForgetId(Map& map, const std::string& key, ContestLog::RecordId id) {
    auto it = map.find(key);
    if (it == map.end()) return;
    auto& ids = it->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (ids.empty()) map.erase(it);
}

template <typename Map>
void ForgetCallRecord(Map& map, const std::string& call, ContestLog::RecordId id) {
    auto it = map.find(call);
    if (it == map.end()) return;
    auto& entry = it->second;
    auto at = std::find(entry.ids.begin(), entry.ids.end(), id);
    if (at != entry.ids.end()) {
        entry.bands.erase(entry.bands.begin() + (at - entry.ids.begin()));
        entry.ids.erase(at);
    }
    if (entry.ids.empty()) map.erase(it);
}

}  // namespace

int32_t TextNumbers::NumberOf(const std::string& text) {
    auto found = m_numbers.find(text);
    if (found != m_numbers.end()) return found->second;
    int32_t number = static_cast<int32_t>(m_texts.size());
    m_numbers.emplace(text, number);
    m_texts.push_back(text);
    return number;
}

int32_t TextNumbers::Find(std::string_view text) const {
    auto found = m_numbers.find(std::string(text));
    return found == m_numbers.end() ? -1 : found->second;
}

void TextNumbers::Clear() {
    m_numbers.clear();
    m_texts.clear();
}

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
    m_keys.clear();
    m_ids.clear();
    m_positionOf.clear();
    m_bands.Clear();
    m_prefixes.Clear();
    m_continents.Clear();
    m_byCall.clear();
    m_byCallBandMode.clear();
    m_byBand.clear();
}

void ContestLog::Append(const CInfo& record) {
    const uint32_t position = static_cast<uint32_t>(m_records.size());
    const RecordId id = static_cast<RecordId>(m_positionOf.size());
    m_records.push_back(record);
    m_ids.push_back(id);
    m_positionOf.push_back(position);
    RecordKeys keys;
    keys.band = m_bands.NumberOf(record.m_band);
    keys.prefix = m_prefixes.NumberOf(record.m_prefix);
    keys.continent = m_continents.NumberOf(record.m_continent);
    keys.district = DistrictIndex(record.m_district);
    keys.hasCall = !record.m_call.empty();
    keys.bad = record.m_bad != 0;
    keys.dupe = record.m_dupe != 0;
    keys.excluded = record.m_excluded != 0;
    keys.time = record.m_time;
    m_keys.push_back(keys);
    CallRecords& calls = m_byCall[record.m_call];
    calls.ids.push_back(id);
    calls.bands.push_back(keys.band);
    m_byCallBandMode[Key(record.m_call, record.m_band, record.m_mode)].push_back(id);
    BandCounts& band = m_byBand[record.m_band];
    ++band.records;
    ++band.prefixes[record.m_prefix];
}

void ContestLog::RemoveAt(size_t index) {
    if (index >= m_records.size()) return;
    const CInfo& record = m_records[index];
    auto band = m_byBand.find(record.m_band);
    if (band != m_byBand.end()) {
        auto prefix = band->second.prefixes.find(record.m_prefix);
        if (prefix != band->second.prefixes.end() && --prefix->second == 0) {
            band->second.prefixes.erase(prefix);
        }
        if (--band->second.records == 0) m_byBand.erase(band);
    }
    const RecordId id = m_ids[index];
    ForgetCallRecord(m_byCall, record.m_call, id);
    ForgetId(m_byCallBandMode, Key(record.m_call, record.m_band, record.m_mode), id);
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(index));
    m_ids.erase(m_ids.begin() + static_cast<std::ptrdiff_t>(index));
    // Every later record moved one place down.
    for (size_t p = index; p < m_ids.size(); ++p) m_positionOf[m_ids[p]] = static_cast<uint32_t>(p);
}

void ContestLog::SetDuplicate(size_t index, bool dupe) {
    CInfo& r = m_records[index];
    RecordKeys& k = m_keys[index];
    r.m_dupe = dupe ? 1 : 0;
    r.m_excluded = (r.m_bad || r.m_dupe) ? 1 : 0;
    k.dupe = dupe;
    k.excluded = r.m_excluded != 0;
}

bool ContestLog::HasCallBandMode(std::string_view call, std::string_view band, std::string_view mode) const {
    return m_byCallBandMode.count(Key(call, band, mode)) != 0;
}

size_t ContestLog::FindForRemoval(std::string_view call, std::string_view mode, std::string_view band,
                                  const COleDateTime& time) const {
    for (uint32_t position : RecordsWithCallBandMode(call, band, mode)) {
        if (SameDateTime(m_records[position].Time(), time)) return position;
    }
    return m_records.size();
}

ContestLog::Positions ContestLog::RecordsWithCall(std::string_view call) const {
    auto it = m_byCall.find(std::string(call));
    return Positions(it == m_byCall.end() ? &kNoIds : &it->second.ids, &m_positionOf);
}

ContestLog::CallOnBand ContestLog::FindCallOnBand(std::string_view call, int32_t bandNumber) const {
    CallOnBand result;
    result.lastPosition = m_records.size();
    auto it = m_byCall.find(std::string(call));
    if (it == m_byCall.end()) return result;
    const CallRecords& entry = it->second;
    if (bandNumber >= 0 && std::find(entry.bands.begin(), entry.bands.end(), bandNumber) != entry.bands.end()) {
        result.onBand = true;
        return result;
    }
    result.lastPosition = m_positionOf[entry.ids.back()];
    return result;
}

ContestLog::Positions ContestLog::RecordsWithCallBandMode(std::string_view call, std::string_view band,
                                                          std::string_view mode) const {
    auto it = m_byCallBandMode.find(Key(call, band, mode));
    return Positions(it == m_byCallBandMode.end() ? &kNoIds : &it->second, &m_positionOf);
}

bool ContestLog::HasBand(std::string_view band) const { return m_byBand.count(std::string(band)) != 0; }

bool ContestLog::BandHasPrefix(std::string_view band, std::string_view prefix) const {
    auto it = m_byBand.find(std::string(band));
    return it != m_byBand.end() && it->second.prefixes.count(std::string(prefix)) != 0;
}
