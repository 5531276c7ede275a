// The calls of the log. Each distinct call gets a number and keeps its
// records in log order, with the fields the call check and the live
// window's previous-QSO table read, so neither touches the records
// themselves.
//
// The calls sit in an open-addressing table whose 32-byte slots hold what
// the call check asks of a call: its text (when it is short, as nearly all
// calls are), the bands it was worked on and its last exchange. One typed
// call is then answered from one slot, whatever the log's size.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class CallIndex {
public:
    // One record of a call. Numbers as in the log: band in its band table,
    // mode and exchange in its common text table.
    struct Record {
        uint32_t id;  // the log's record number
        int32_t band;
        int32_t mode;
        int32_t exchRcvd;
        double time;
        int32_t timeStatus;
    };
    using Records = std::vector<Record>;

    // What the call check needs to know of a call on a band.
    struct OnBand {
        bool known = false;       // the log has a record with the call
        bool onBand = false;      // one of them is on the band
        int32_t lastExchRcvd = -1;  // exchange of the last of them, when known
    };

    // The call's number, -1 for a call the log never had.
    int32_t Find(std::string_view call) const;
    const std::string& Text(int32_t number) const { return m_texts[static_cast<size_t>(number)]; }
    // The call's records in log order; none for a call the log never had.
    // Valid until the next Append, which may move them.
    const Records& RecordsOf(std::string_view call) const;

    // Adds a record of the call (numbered when new) and returns the number.
    int32_t Append(std::string_view call, const Record& record);
    // Takes the record out of its call's list.
    void Remove(int32_t number, uint32_t id);
    // The call check's question, by band number (-1 for a band the log
    // never had).
    OnBand Ask(std::string_view call, int32_t band) const;

    void Clear();

private:
    static constexpr uint32_t kEmpty = 0;          // no hash is 0, see HashOf
    static constexpr size_t kInlineLength = 15;    // calls up to this long are kept in the slot
    static constexpr uint32_t kHighBands = 1u << 31;  // bands numbered 31 and up share the top bit

    struct alignas(32) Slot {
        uint32_t hash = kEmpty;
        int32_t number = -1;
        uint32_t bands = 0;         // bit b: a record on band number b
        int32_t lastExchRcvd = -1;  // of the call's last record, -1 when it has none
        uint8_t length = 0;         // of the call, or 255 for one longer than the inline text
        char text[kInlineLength] = {};
    };
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");

    static uint32_t HashOf(std::string_view call);
    static uint32_t BandBit(int32_t band) { return band < 31 ? 1u << band : kHighBands; }
    // The slot holding the call, or the empty slot where it would go.
    size_t Probe(std::string_view call, uint32_t hash) const;
    bool Holds(const Slot& slot, std::string_view call, uint32_t hash) const;
    void Grow();
    void Summarise(size_t at);

    std::vector<Slot> m_slots;  // a power of two long, at most half full
    // The records of the call in the slot of the same index: the address of
    // a list is known as soon as the slot's is, so the processor need not
    // wait for the slot before it reads the list (the list's own buffer is
    // a third read).
    std::vector<Records> m_slotRecords;
    size_t m_used = 0;
    std::deque<std::string> m_texts;  // by number; a deque keeps references valid
    static const Records kNoRecords;
};
