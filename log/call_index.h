// The calls of the log. Each distinct call gets a number and keeps its
// records in log order, with the fields the call check and the live
// window's previous-QSO table read, so neither touches the records
// themselves.
//
// The calls sit in an open-addressing table whose 32-byte slots hold what
// the call check asks of a call: its text (when it is short, as nearly all
// calls are), the bands it was worked on and its last exchange. One typed
// call is then answered from one slot, whatever the log's size. Beside each
// slot, at the same index, are the call's records and the mode, time and
// exchange of its last QSO on each contest band: the previous-QSO table
// reads the slot and that, two reads the processor makes at once.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "log/contest_rules.h"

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
        int8_t row;           // of the contest band in kContestBands, -1 for any other band
        bool rejected;        // failed a band, mode, number or district check: never "worked"
        int16_t minuteOfDay;  // of the time as "%H:%M" shows it, -1 when it is no valid date
    };
    static_assert(sizeof(Record) <= 32, "row, flag and minute sit in the padding after the time status");
    using Records = std::vector<Record>;

    // The call's last record on one contest band, as the previous-QSO table
    // shows it. The time is read from minuteOfDay when that is 0 or more.
    struct LastOnRow {
        bool found = false;
        int32_t mode = -1;
        int32_t exchRcvd = -1;
        int16_t minuteOfDay = -1;
        double time = 0.0;
        int32_t timeStatus = 0;

        // The time as "%H:%M" shows it.
        std::string TimeText() const;
    };
    using LastOnRows = std::array<LastOnRow, kBandCount>;

    // What the call check needs to know of a call on a band.
    struct OnBand {
        bool known = false;         // the log has a record with the call
        bool onBand = false;        // one of them that was not rejected is on the band
        int32_t lastExchRcvd = -1;  // exchange of the last of them (rejected or not), when known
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
    // Starts reading the call's slot (and its detail, which an Append
    // writes), for an Ask or Append that follows other work.
    void Prefetch(std::string_view call, bool withDetail) const;
    // The call's last record in log order on each contest band.
    LastOnRows LastOnContestBands(std::string_view call) const;

    void Clear();

private:
    static constexpr uint32_t kEmpty = 0;             // no hash is 0 or 1, see HashOf
    static constexpr size_t kInlineLength = 15;       // calls up to this long are kept in the slot
    static constexpr uint32_t kHighBands = 1u << 31;  // bands numbered 31 and up share the top bit

    // The last QSO on a contest band in 16 bits: the mode's place in
    // m_modes above the minute of the day. Two minutes past the day's last
    // say there is no such QSO, or that it must be read from the records
    // (a time that is no valid date, a mode past the 32 that fit, or an
    // exchange numbered past 16 bits).
    static constexpr uint16_t kMinuteBits = 11;
    static constexpr uint16_t kNoRecord = 0x07FF;
    static constexpr uint16_t kInRecords = 0x07FE;
    static constexpr size_t kPackedModes = 32;

    struct alignas(32) Slot {
        uint32_t hash = kEmpty;
        int32_t number = -1;
        uint32_t bands = 0;         // bit b: a record on band number b that was not rejected
        int32_t lastExchRcvd = -1;  // of the call's last record, -1 when it has none
        uint8_t length = 0;         // of the call, or 255 for one longer than the inline text
        char text[kInlineLength] = {};
    };
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");

    // The rest of what the index keeps of the call in the slot of the same
    // index: the address is known as soon as the slot's is, so the processor
    // need not wait for the slot before it reads this.
    struct Detail {
        Records records;  // in log order
        // The last record on each contest band: its exchange, and its mode
        // and minute packed as above.
        uint16_t rowExchRcvd[kBandCount] = {};
        uint16_t rowModeAndMinute[kBandCount] = {kNoRecord, kNoRecord, kNoRecord, kNoRecord, kNoRecord, kNoRecord};
    };

    // The slots and details of one table, at the same index.
    struct Table {
        std::vector<Slot> slots;      // a power of two long
        std::vector<Detail> details;  // parallel to slots
    };
    // Where a call is: its table and slot, or no table and the free slot of
    // m_table where it would go.
    struct Place {
        const Table* table = nullptr;
        size_t at = 0;
    };

    // The hash of a slot of the table left behind whose call has moved on
    // to m_table: no call's (see HashOf), and no empty slot, so the calls
    // after it in their probe sequence are still found.
    static constexpr uint32_t kMoved = 1;
    // The table grows without stopping an intake: once it is three eighths
    // full the next one, twice as long, is built a few slots per Append;
    // when it is half full the calls start moving to the new one, a few
    // slots per Append and any call at once when it is appended. Both rates
    // finish their work long before it is next due.
    static constexpr size_t kFirstSize = 1024;
    static constexpr size_t kBuildPerAppend = 32;  // 16 would do: twice the size in an eighth of it
    // Moving fast keeps short the time in which a call not in the new table
    // is looked for in the old one too.
    static constexpr size_t kMovePerAppend = 64;  // 4 would do: the old size in a quarter of it

    static uint32_t HashOf(std::string_view call);
    static uint32_t BandBit(int32_t band) { return band < 31 ? 1u << band : kHighBands; }
    // The slot of the table holding the call, or the empty slot where it would go.
    size_t Probe(const Table& table, std::string_view call, uint32_t hash) const;
    Place Locate(std::string_view call, uint32_t hash) const;
    bool Holds(const Slot& slot, std::string_view call, uint32_t hash) const;
    // The growth's share of one Append, before it looks the call up.
    void GrowAhead();
    void BuildNext(size_t slots);
    void MoveOver(size_t slots);
    // Moves the call of m_leaving's slot into m_table; where it now is.
    size_t MoveCall(size_t from);
    void Summarise(Table& table, size_t at);
    void NoteLast(Slot& slot, Detail& detail, const Record& record);
    uint16_t Pack(const Record& record);

    Table m_table;                    // where calls are added; at most half full
    Table m_next;                     // twice as long, being built
    Table m_leaving;                  // the table before the last growth, while its calls move to m_table
    size_t m_leavingAt = 0;           // m_leaving's slots before this one have moved
    size_t m_used = 0;                // calls in both tables
    std::vector<int32_t> m_modes;     // mode numbers in order of first sight, for the packed rows
    std::deque<std::string> m_texts;  // by number; a deque keeps references valid
    static const Records kNoRecords;
};
