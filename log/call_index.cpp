#include "log/call_index.h"

#include <algorithm>
#include <cstring>

#include "base/ole_date_time.h"

const CallIndex::Records CallIndex::kNoRecords;

uint32_t CallIndex::HashOf(std::string_view call) {
    // FNV-1a, then the final mix of MurmurHash3 so the low bits that pick
    // the slot depend on every character.
    uint32_t h = 2166136261u;
    for (unsigned char c : call) h = (h ^ c) * 16777619u;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h == kEmpty ? 1u : h;
}

bool CallIndex::Holds(const Slot& slot, std::string_view call, uint32_t hash) const {
    if (slot.hash != hash) return false;
    if (slot.length != 255) return slot.length == call.size() && std::memcmp(slot.text, call.data(), call.size()) == 0;
    return m_texts[static_cast<size_t>(slot.number)] == call;
}

size_t CallIndex::Probe(std::string_view call, uint32_t hash) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.hash == kEmpty || Holds(slot, call, hash)) return i;
    }
}

int32_t CallIndex::Find(std::string_view call) const {
    if (m_slots.empty()) return -1;
    return m_slots[Probe(call, HashOf(call))].number;
}

void CallIndex::Grow() {
    std::vector<Slot> old;
    std::vector<Detail> oldDetails;
    old.swap(m_slots);
    oldDetails.swap(m_details);
    m_slots.resize(old.empty() ? 1024 : old.size() * 2);
    m_details.resize(m_slots.size());
    const size_t mask = m_slots.size() - 1;
    for (size_t from = 0; from < old.size(); ++from) {
        if (old[from].hash == kEmpty) continue;
        size_t i = old[from].hash & mask;
        while (m_slots[i].hash != kEmpty) i = (i + 1) & mask;
        m_slots[i] = old[from];
        m_details[i] = std::move(oldDetails[from]);
    }
}

const CallIndex::Records& CallIndex::RecordsOf(std::string_view call) const {
    if (m_slots.empty()) return kNoRecords;
    const size_t at = Probe(call, HashOf(call));
    return m_slots[at].hash == kEmpty ? kNoRecords : m_details[at].records;
}

int32_t CallIndex::Append(std::string_view call, const Record& record) {
    if ((m_used + 1) * 2 > m_slots.size()) Grow();
    const uint32_t hash = HashOf(call);
    const size_t at = Probe(call, hash);
    Slot& slot = m_slots[at];
    if (slot.hash == kEmpty) {
        slot.hash = hash;
        slot.number = static_cast<int32_t>(m_texts.size());
        if (call.size() <= kInlineLength) {
            slot.length = static_cast<uint8_t>(call.size());
            std::memcpy(slot.text, call.data(), call.size());
        } else {
            slot.length = 255;
            std::memcpy(slot.text, call.data(), kInlineLength);
        }
        m_texts.emplace_back(call);
        ++m_used;
    }
    m_details[at].records.push_back(record);
    NoteLast(slot, m_details[at], record);
    return slot.number;
}

uint16_t CallIndex::Pack(const Record& record) {
    if (record.minuteOfDay < 0 || record.minuteOfDay >= 24 * 60) return kInRecords;
    if (record.exchRcvd < 0 || record.exchRcvd > UINT16_MAX) return kInRecords;
    size_t mode = 0;
    while (mode < m_modes.size() && m_modes[mode] != record.mode) ++mode;
    if (mode == m_modes.size()) {
        if (mode == kPackedModes) return kInRecords;
        m_modes.push_back(record.mode);
    }
    return static_cast<uint16_t>(mode << kMinuteBits | static_cast<uint16_t>(record.minuteOfDay));
}

void CallIndex::NoteLast(Slot& slot, Detail& detail, const Record& record) {
    // A rejected QSO does not make the call worked on its band; its exchange
    // is still the last one heard from the call.
    if (!record.rejected) slot.bands |= BandBit(record.band);
    slot.lastExchRcvd = record.exchRcvd;
    if (record.row < 0 || record.row >= kBandCount) return;
    detail.rowExchRcvd[record.row] = static_cast<uint16_t>(record.exchRcvd);  // read only when packed
    detail.rowModeAndMinute[record.row] = Pack(record);
}

void CallIndex::Summarise(size_t at) {
    Slot& slot = m_slots[at];
    Detail& detail = m_details[at];
    slot.bands = 0;
    slot.lastExchRcvd = -1;
    for (int row = 0; row < kBandCount; ++row) {
        detail.rowExchRcvd[row] = 0;
        detail.rowModeAndMinute[row] = kNoRecord;
    }
    for (const Record& r : detail.records) NoteLast(slot, detail, r);
}

void CallIndex::Remove(int32_t number, uint32_t id) {
    if (number < 0 || static_cast<size_t>(number) >= m_texts.size()) return;
    const std::string& call = m_texts[static_cast<size_t>(number)];
    const size_t at = Probe(call, HashOf(call));
    Records& records = m_details[at].records;
    records.erase(std::remove_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; }),
                  records.end());
    // The call keeps its number and slot, now perhaps without records.
    Summarise(at);
}

void CallIndex::Prefetch(std::string_view call, bool withDetail) const {
    if (m_slots.empty()) return;
#if defined(__GNUC__)
    // The call's home slot, where nearly every call sits.
    const size_t home = HashOf(call) & (m_slots.size() - 1);
    __builtin_prefetch(&m_slots[home]);
    if (withDetail) __builtin_prefetch(&m_details[home]);
#else
    (void)call;
    (void)withDetail;
#endif
}

CallIndex::OnBand CallIndex::Ask(std::string_view call, int32_t band) const {
    OnBand answer;
    if (m_slots.empty()) return answer;
    const size_t at = Probe(call, HashOf(call));
    const Slot& slot = m_slots[at];
    if (slot.hash == kEmpty || slot.lastExchRcvd < 0) return answer;
    answer.known = true;
    answer.lastExchRcvd = slot.lastExchRcvd;
    if (band < 0 || !(slot.bands & BandBit(band))) return answer;
    if (band < 31) {
        answer.onBand = true;
        return answer;
    }
    // The top bit stands for every band from 31 on: look at the records.
    for (const Record& r : m_details[at].records) {
        if (r.band == band && !r.rejected) {
            answer.onBand = true;
            break;
        }
    }
    return answer;
}

std::string CallIndex::LastOnRow::TimeText() const {
    if (minuteOfDay < 0) return COleDateTime(time, timeStatus).Format("%H:%M");
    const char hhmm[5] = {static_cast<char>('0' + minuteOfDay / 600), static_cast<char>('0' + minuteOfDay / 60 % 10),
                          ':', static_cast<char>('0' + minuteOfDay % 60 / 10),
                          static_cast<char>('0' + minuteOfDay % 10)};
    return std::string(hhmm, sizeof hhmm);
}

CallIndex::LastOnRows CallIndex::LastOnContestBands(std::string_view call) const {
    LastOnRows rows;
    if (m_slots.empty()) return rows;
    const size_t at = Probe(call, HashOf(call));
    if (m_slots[at].hash == kEmpty) return rows;
    const Detail& detail = m_details[at];
    for (int row = 0; row < kBandCount; ++row) {
        const uint16_t packed = detail.rowModeAndMinute[row];
        if (packed == kNoRecord) continue;
        LastOnRow& last = rows[static_cast<size_t>(row)];
        last.found = true;
        if (packed != kInRecords) {
            last.mode = m_modes[packed >> kMinuteBits];
            last.exchRcvd = detail.rowExchRcvd[row];
            last.minuteOfDay = static_cast<int16_t>(packed & ((1u << kMinuteBits) - 1));
            continue;
        }
        const Records& records = detail.records;
        for (auto r = records.rbegin(); r != records.rend(); ++r) {
            if (r->row != row) continue;
            last.mode = r->mode;
            last.exchRcvd = r->exchRcvd;
            last.time = r->time;
            last.timeStatus = r->timeStatus;
            break;
        }
    }
    return rows;
}

void CallIndex::Clear() {
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_details.clear();
    m_details.shrink_to_fit();
    m_used = 0;
    m_modes.clear();
    m_texts.clear();
}
