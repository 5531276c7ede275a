/*
 * A hash table from a call to its number, its records and a summary of the latest ones, with the
 * cost of growing spread over many Appends. Append first has GrowAhead prepare a share of the next
 * table or move some calls out of the one being left. During such a move a call lives in just one
 * of the two tables, so lookups go through Locate, which tries both. NoteLast keeps the summaries
 * in step with the records, and Remove has them rebuilt.
 */
#include "log/call_index.h"

#include <algorithm>
#include <cstring>

#include "base/ole_date_time.h"

// Shared empty list, so that RecordsOf can return a reference for an unknown call too.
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
    // Values up to kMoved are kept out of real hashes, because the hash field also marks a slot as
    // empty or moved.
    return h <= kMoved ? kMoved + 1 : h;
}

bool CallIndex::Holds(const Slot& slot, std::string_view call, uint32_t hash) const {
    if (slot.hash != hash) return false;
    // Length 255 marks a call too long for the slot; its whole text is then compared in m_texts,
    // where the call's number is its position.
    if (slot.length != 255) return slot.length == call.size() && std::memcmp(slot.text, call.data(), call.size()) == 0;
    return m_texts[static_cast<size_t>(slot.number)] == call;
}

// Linear probing from the home slot, returning either the call's slot or the empty one that ends
// the search. The mask needs a power-of-two size, and the loop ends only because GrowAhead keeps
// empty slots in the table. A moved slot matches no call and does not stop the search.
size_t CallIndex::Probe(const Table& table, std::string_view call, uint32_t hash) const {
    const size_t mask = table.slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = table.slots[i];
        if (slot.hash == kEmpty || Holds(slot, call, hash)) return i;
    }
}

// When the call is in neither table, `table` stays null but `at` is the free slot in m_table where
// Append may put it.
CallIndex::Place CallIndex::Locate(std::string_view call, uint32_t hash) const {
    Place place;
    if (m_table.slots.empty()) return place;
    place.at = Probe(m_table, call, hash);
    if (m_table.slots[place.at].hash != kEmpty) {
        place.table = &m_table;
    } else if (!m_leaving.slots.empty()) {
        // A call not yet moved is still where it was.
        const size_t old = Probe(m_leaving, call, hash);
        if (m_leaving.slots[old].hash != kEmpty) place = Place{&m_leaving, old};
    }
    return place;
}

int32_t CallIndex::Find(std::string_view call) const {
    const Place place = Locate(call, HashOf(call));
    return place.table ? place.table->slots[place.at].number : -1;
}

// Must run before Append looks for its slot, since it may swap the tables. With 1024 slots,
// building starts once 384 calls are held and the swap comes with 512 held, which leaves at least
// 128 Appends to build the next table in steps.
void CallIndex::GrowAhead() {
    if (m_table.slots.empty()) {
        BuildNext(kFirstSize);
        m_table = std::move(m_next);
        m_next = Table();
        return;
    }
    if (!m_leaving.slots.empty()) MoveOver(kMovePerAppend);
    const size_t size = m_table.slots.size();
    if ((m_used + 1) * 8 > size * 3) BuildNext(kBuildPerAppend);
    if ((m_used + 1) * 2 <= size) return;
    // Half full: what is left of the last move and of the build is done now
    // (the rates above leave nothing), and the new table takes the calls.
    MoveOver(m_leaving.slots.size());
    // The build has to be finished while m_table still has its old size, from which BuildNext
    // takes its target. The earlier move has to be finished too, or the assignment to m_leaving
    // would drop the calls still in it.
    BuildNext(2 * size);
    m_leaving = std::move(m_table);
    m_leavingAt = 0;
    m_table = std::move(m_next);
    m_next = Table();
}

// Adds up to `slots` empty slots to the next table, stopping at twice the current size. With the
// capacity reserved at the start, the later resizes neither reallocate nor copy what is already
// built.
void CallIndex::BuildNext(size_t slots) {
    const size_t target = m_table.slots.empty() ? kFirstSize : 2 * m_table.slots.size();
    if (m_next.slots.capacity() < target) {
        // Memory the system hands over untouched: each step below writes
        // only its own slots.
        m_next.slots.reserve(target);
        m_next.details.reserve(target);
    }
    const size_t size = std::min(target, m_next.slots.size() + slots);
    m_next.slots.resize(size);
    m_next.details.resize(size);
}

void CallIndex::MoveOver(size_t slots) {
    const size_t end = std::min(m_leaving.slots.size(), m_leavingAt + slots);
    for (; m_leavingAt < end; ++m_leavingAt) {
        const uint32_t hash = m_leaving.slots[m_leavingAt].hash;
        if (hash != kEmpty && hash != kMoved) MoveCall(m_leavingAt);
    }
    // Once the last slot is passed the old table is released, and Locate stops looking there.
    if (m_leavingAt == m_leaving.slots.size()) {
        m_leaving = Table();
        m_leavingAt = 0;
    }
}

// Moves one call into m_table and returns its new position. No text is compared on the way,
// because a call still in m_leaving cannot be in m_table as well. The old slot becomes kMoved
// rather than kEmpty: an empty slot would end the probing early and hide calls placed further
// along.
size_t CallIndex::MoveCall(size_t from) {
    Slot& old = m_leaving.slots[from];
    const size_t mask = m_table.slots.size() - 1;
    size_t at = old.hash & mask;
    while (m_table.slots[at].hash != kEmpty) at = (at + 1) & mask;
    m_table.slots[at] = old;
    m_table.details[at] = std::move(m_leaving.details[from]);
    old.hash = kMoved;
    return at;
}

// The reference holds only until the index next changes, as an Append may move the details to
// another table.
const CallIndex::Records& CallIndex::RecordsOf(std::string_view call) const {
    const Place place = Locate(call, HashOf(call));
    return place.table ? place.table->details[place.at].records : kNoRecords;
}

int32_t CallIndex::Append(std::string_view call, const Record& record) {
    GrowAhead();
    const uint32_t hash = HashOf(call);
    const Place place = Locate(call, hash);
    size_t at = place.at;
    // A call found in the old table is moved at once, so that new records are always written to
    // m_table.
    if (place.table == &m_leaving) at = MoveCall(place.at);
    Slot& slot = m_table.slots[at];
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
    Detail& detail = m_table.details[at];
    detail.records.push_back(record);
    NoteLast(slot, detail, record);
    return slot.number;
}

// Puts the mode's position in m_modes above the minute of the day, or returns kInRecords when a
// value does not fit and must be read from the records. The mode list is shared by all calls and
// only grows until Clear, so positions packed earlier stay right.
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

// Later records overwrite earlier ones, so they must be passed in the order they were appended.
void CallIndex::NoteLast(Slot& slot, Detail& detail, const Record& record) {
    // A rejected QSO does not make the call worked on its band; its exchange
    // is still the last one heard from the call.
    if (!record.rejected) slot.bands |= BandBit(record.band);
    slot.lastExchRcvd = record.exchRcvd;
    if (record.row < 0 || record.row >= kBandCount) return;
    detail.rowExchRcvd[record.row] = static_cast<uint16_t>(record.exchRcvd);  // read only when packed
    detail.rowModeAndMinute[record.row] = Pack(record);
}

// Rebuilds the summary from nothing, since a removal cannot simply clear a band's bit: another
// record may be on the same band. Without records lastExchRcvd stays -1, and Ask then treats the
// call as unknown.
void CallIndex::Summarise(Table& table, size_t at) {
    Slot& slot = table.slots[at];
    Detail& detail = table.details[at];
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
    const Place place = Locate(call, HashOf(call));
    if (!place.table) return;
    // The call's own table, left where it is.
    Table& table = place.table == &m_table ? m_table : m_leaving;
    Records& records = table.details[place.at].records;
    // remove_if keeps the order of the remaining records, on which the rebuilt summary depends.
    records.erase(std::remove_if(records.begin(), records.end(), [id](const Record& r) { return r.id == id; }),
                  records.end());
    // The call keeps its number and slot, now perhaps without records.
    Summarise(table, place.at);
}

void CallIndex::Prefetch(std::string_view call, bool withDetail) const {
    // An empty table would give a mask of all ones and a home slot outside the table.
    if (m_table.slots.empty()) return;
#if defined(__GNUC__)
    // The call's home slot, where nearly every call sits.
    const size_t home = HashOf(call) & (m_table.slots.size() - 1);
    __builtin_prefetch(&m_table.slots[home]);
    if (withDetail) __builtin_prefetch(&m_table.details[home]);
#else
    (void)call;
    (void)withDetail;
#endif
}

// For bands below 31 the slot alone gives the answer, without touching the records. A negative
// band still gets the last exchange, but never counts as worked.
CallIndex::OnBand CallIndex::Ask(std::string_view call, int32_t band) const {
    OnBand answer;
    const Place place = Locate(call, HashOf(call));
    if (!place.table) return answer;
    const Slot& slot = place.table->slots[place.at];
    if (slot.lastExchRcvd < 0) return answer;
    answer.known = true;
    answer.lastExchRcvd = slot.lastExchRcvd;
    if (band < 0 || !(slot.bands & BandBit(band))) return answer;
    if (band < 31) {
        answer.onBand = true;
        return answer;
    }
    // The top bit stands for every band from 31 on: look at the records.
    for (const Record& r : place.table->details[place.at].records) {
        if (r.band == band && !r.rejected) {
            answer.onBand = true;
            break;
        }
    }
    return answer;
}

std::string CallIndex::LastOnRow::TimeText() const {
    if (minuteOfDay < 0) return COleDateTime(time, timeStatus).Format("%H:%M");
    // Minute 754 gives 1, 2, 3 and 4, so "12:34". There is no terminating zero, hence the explicit
    // length.
    const char hhmm[5] = {static_cast<char>('0' + minuteOfDay / 600), static_cast<char>('0' + minuteOfDay / 60 % 10),
                          ':', static_cast<char>('0' + minuteOfDay % 60 / 10),
                          static_cast<char>('0' + minuteOfDay % 10)};
    return std::string(hhmm, sizeof hhmm);
}

CallIndex::LastOnRows CallIndex::LastOnContestBands(std::string_view call) const {
    LastOnRows rows;
    const Place place = Locate(call, HashOf(call));
    if (!place.table) return rows;
    const Detail& detail = place.table->details[place.at];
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
        // The values did not fit when packed, so the newest record of this row is searched from
        // the back. It supplies the full time instead of minuteOfDay, and TimeText formats that.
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

// The packed modes are positions in m_modes, so the tables and that list must go together. Numbers
// start again at 0, which makes those handed out before meaningless.
void CallIndex::Clear() {
    m_table = Table();
    m_next = Table();
    m_leaving = Table();
    m_leavingAt = 0;
    m_used = 0;
    m_modes.clear();
    m_texts.clear();
}
