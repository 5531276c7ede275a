#include "log/call_index.h"

#include <algorithm>
#include <cstring>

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
    std::vector<Records> oldRecords;
    old.swap(m_slots);
    oldRecords.swap(m_slotRecords);
    m_slots.resize(old.empty() ? 1024 : old.size() * 2);
    m_slotRecords.resize(m_slots.size());
    const size_t mask = m_slots.size() - 1;
    for (size_t from = 0; from < old.size(); ++from) {
        if (old[from].hash == kEmpty) continue;
        size_t i = old[from].hash & mask;
        while (m_slots[i].hash != kEmpty) i = (i + 1) & mask;
        m_slots[i] = old[from];
        m_slotRecords[i] = std::move(oldRecords[from]);
    }
}

const CallIndex::Records& CallIndex::RecordsOf(std::string_view call) const {
    if (m_slots.empty()) return kNoRecords;
    const size_t at = Probe(call, HashOf(call));
    return m_slots[at].hash == kEmpty ? kNoRecords : m_slotRecords[at];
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
    m_slotRecords[at].push_back(record);
    slot.bands |= BandBit(record.band);
    slot.lastExchRcvd = record.exchRcvd;
    return slot.number;
}

void CallIndex::Summarise(size_t at) {
    Slot& slot = m_slots[at];
    slot.bands = 0;
    slot.lastExchRcvd = -1;
    for (const Record& r : m_slotRecords[at]) {
        slot.bands |= BandBit(r.band);
        slot.lastExchRcvd = r.exchRcvd;
    }
}

void CallIndex::Remove(int32_t number, uint32_t id) {
    if (number < 0 || static_cast<size_t>(number) >= m_texts.size()) return;
    const std::string& call = m_texts[static_cast<size_t>(number)];
    const size_t at = Probe(call, HashOf(call));
    Records& records = m_slotRecords[at];
    records.erase(std::remove_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; }),
                  records.end());
    // The call keeps its number and slot, now perhaps without records.
    Summarise(at);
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
    for (const Record& r : m_slotRecords[at]) {
        if (r.band == band) {
            answer.onBand = true;
            break;
        }
    }
    return answer;
}

void CallIndex::Clear() {
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_slotRecords.clear();
    m_slotRecords.shrink_to_fit();
    m_used = 0;
    m_texts.clear();
}
