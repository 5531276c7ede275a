/*
 * Turns each QSO into numbers on the way in and back into a CInfo on reading. Append numbers the
 * texts first, then enters the record in the call index, then pushes it at one shared position in
 * m_keys, m_texts and m_ids, and last counts it by band and prefix; RemoveAt takes it out of all
 * these again. The call index knows records by id, so searches that answer with a position go
 * through m_positionOf. A band, mode or prefix without a number ends a search at once with no
 * match.
 */
#include "log/contest_log.h"

#include "log/district_codes.h"

namespace {

// The framework's date equality: two valid dates compare their values, any
// other pair compares only the statuses.
bool SameDateTime(const COleDateTime& a, const COleDateTime& b) {
    if (a.Status() == COleDateTime::valid && b.Status() == COleDateTime::valid) return a.Days() == b.Days();
    return a.Status() == b.Status();
}

// The minute of the day "%H:%M" shows for the time, -1 for a time that is no
// valid date (whose text Format gives).
int16_t MinuteOfDay(double days, int32_t status) {
    CivilTime t;
    if (status != COleDateTime::valid || !BreakDownAutomationDate(days, t)) return -1;
    // 23:59 gives 23 * 60 + 59 = 1439, well inside int16_t.
    return static_cast<int16_t>(t.hour * 60 + t.minute);
}

// The record arrays would all double at the same intake, MBs copied at once
// in a big log. Each takes its next size ahead instead, when it is a number
// of eighths full of its own, so no intake copies more than one.
template <typename T>
void AppendStaggered(std::vector<T>& array, const T& value, size_t eighths) {
    // With a capacity of 2048 and 7 eighths the array grows to 4096 on reaching 1792 records, with
    // 6 at 1536 and with 5 at 1280. Below 1024 records the vector grows by itself, as the copies
    // are small.
    if (array.size() >= 1024 && array.size() == array.capacity() / 8 * eighths) array.reserve(2 * array.capacity());
    array.push_back(value);
}

}  // namespace

int32_t TextNumbers::NumberOf(std::string_view text) {
    auto found = m_numbers.find(text);
    if (found != m_numbers.end()) return found->second;
    int32_t number = static_cast<int32_t>(m_texts.size());
    m_texts.emplace_back(text);
    // The key views the stored copy, not the caller's text, which may be gone after the call. So
    // the text has to be stored first.
    m_numbers.emplace(m_texts.back(), number);
    return number;
}

int32_t TextNumbers::Find(std::string_view text) const {
    auto found = m_numbers.find(text);
    return found == m_numbers.end() ? -1 : found->second;
}

void TextNumbers::Clear() {
    // The keys view the strings in m_texts, so they go before the strings do.
    m_numbers.clear();
    m_texts.clear();
}

CInfo ContestLog::operator[](size_t index) const {
    CInfo r;
    ReadInto(index, r);
    return r;
}

void ContestLog::ReadInto(size_t index, CInfo& r) const {
    const RecordKeys& k = m_keys[index];
    const RecordTexts& t = m_texts[index];
    r.m_call = m_calls.Text(t.call);
    r.m_prefix = m_prefixes.Text(k.prefix);
    r.m_continent = m_continents.Text(k.continent);
    r.m_band = m_bands.Text(k.band);
    r.m_mode = m_textNumbers.Text(t.mode);
    r.m_rstRcvd = m_textNumbers.Text(t.rstRcvd);
    r.m_rstSent = m_textNumbers.Text(t.rstSent);
    r.m_exchRcvd = m_textNumbers.Text(t.exchRcvd);
    r.m_exchSent = m_textNumbers.Text(t.exchSent);
    // The object may still hold the district of the record read into it before, so a record
    // without one must clear it.
    if (k.district >= 0) {
        r.m_district = g_DistrictCodes[k.district];
    } else {
        r.m_district.clear();
    }
    r.m_bad = k.bad ? 1 : 0;
    r.m_freqKhz = t.freqKhz;
    r.m_dupe = k.dupe ? 1 : 0;
    r.m_excluded = k.excluded ? 1 : 0;
    r.m_time = k.time;
    r.m_status = t.timeStatus;
    r.m_ownCall = m_textNumbers.Text(t.ownCall);
}

void ContestLog::Clear() {
    // Both counters go on counting and are not reset with the rest, so a reader holding an earlier
    // value sees that it has changed.
    ++m_generation;
    ++m_journalEdits;
    m_keys.clear();
    m_texts.clear();
    m_ids.clear();
    m_positionOf.clear();
    m_bands.Clear();
    m_prefixes.Clear();
    m_continents.Clear();
    m_textNumbers.Clear();
    m_calls.Clear();
    m_recordsOnBand.clear();
    m_recordsOnBandWithPrefix.clear();
    m_contestRowOfBand.clear();
}

// Keeps the answer per band number, so a band's text is looked up once and not for each QSO. The
// band must already be numbered in m_bands.
int8_t ContestLog::ContestRowOf(int32_t band) {
    // Bands are numbered in order of first sight, so a new one is the next.
    while (m_contestRowOfBand.size() <= static_cast<size_t>(band)) {
        const int32_t next = static_cast<int32_t>(m_contestRowOfBand.size());
        m_contestRowOfBand.push_back(static_cast<int8_t>(ContestBandIndex(m_bands.Text(next))));
    }
    return m_contestRowOfBand[static_cast<size_t>(band)];
}

void ContestLog::Append(const CInfo& record) {
    const uint32_t position = static_cast<uint32_t>(m_keys.size());
    // m_positionOf does not shrink on a removal, so ids are not used twice: after three appends
    // and one removal the next record gets id 3 at position 2.
    const RecordId id = static_cast<RecordId>(m_positionOf.size());
    RecordKeys k;
    k.time = record.m_time;
    k.band = m_bands.NumberOf(record.m_band);
    k.prefix = m_prefixes.NumberOf(record.m_prefix);
    k.continent = m_continents.NumberOf(record.m_continent);
    k.district = static_cast<int16_t>(DistrictIndexOf(record.m_district));
    k.hasCall = !record.m_call.empty();
    k.bad = record.m_bad != 0;
    k.dupe = record.m_dupe != 0;
    k.excluded = record.m_excluded != 0;
    if (k.excluded) ++m_journalEdits;
    RecordTexts t;
    t.mode = m_textNumbers.NumberOf(record.m_mode);
    t.ownCall = m_textNumbers.NumberOf(record.m_ownCall);
    t.rstSent = m_textNumbers.NumberOf(record.m_rstSent);
    t.rstRcvd = m_textNumbers.NumberOf(record.m_rstRcvd);
    t.exchSent = m_textNumbers.NumberOf(record.m_exchSent);
    t.exchRcvd = m_textNumbers.NumberOf(record.m_exchRcvd);
    t.freqKhz = record.m_freqKhz;
    t.timeStatus = record.m_status;
    // Needs the band, mode and exchange numbers from above, and ContestRowOf reads the band's text
    // from m_bands.
    t.call = m_calls.Append(record.m_call, {id, k.band, t.mode, t.exchRcvd, k.time, t.timeStatus, ContestRowOf(k.band),
                                            k.bad, MinuteOfDay(k.time, t.timeStatus)});
    AppendStaggered(m_keys, k, 7);
    AppendStaggered(m_texts, t, 6);
    AppendStaggered(m_ids, id, 5);
    // Full: the vector's own doubling, which comes after the three above.
    AppendStaggered(m_positionOf, position, 8);
    // Done for rejected records too, so each band number has a count, which stays 0 while the band
    // has only rejected ones.
    if (m_recordsOnBand.size() <= static_cast<size_t>(k.band)) m_recordsOnBand.resize(m_bands.size());
    // A rejected QSO works nothing on its band: the call check never counts it.
    if (!k.bad) CountOnBand(k);
}

void ContestLog::CountOnBand(const RecordKeys& k) {
    ++m_recordsOnBand[static_cast<size_t>(k.band)];
    ++m_recordsOnBandWithPrefix[BandPrefixKey(k.band, k.prefix)];
}

void ContestLog::UncountOnBand(const RecordKeys& k) {
    --m_recordsOnBand[static_cast<size_t>(k.band)];
    auto prefix = m_recordsOnBandWithPrefix.find(BandPrefixKey(k.band, k.prefix));
    // BandHasPrefix asks only whether the key exists, so a pair whose count falls to 0 must leave
    // the map.
    if (prefix != m_recordsOnBandWithPrefix.end() && --prefix->second == 0) m_recordsOnBandWithPrefix.erase(prefix);
}

// An index past the end does nothing, so the size() that FindForRemoval returns for no match may
// be passed in. Costs a pass over all later records.
void ContestLog::RemoveAt(size_t index) {
    if (index >= m_keys.size()) return;
    // A reference into m_keys: everything that needs the record, its call number and its id must
    // come before the erasures.
    const RecordKeys& k = m_keys[index];
    if (k.excluded) ++m_journalEdits;
    const int32_t call = m_texts[index].call;
    if (!k.bad) UncountOnBand(k);
    m_calls.Remove(call, m_ids[index]);
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(index));
    m_texts.erase(m_texts.begin() + static_cast<std::ptrdiff_t>(index));
    m_ids.erase(m_ids.begin() + static_cast<std::ptrdiff_t>(index));
    // Every later record moved one place down.
    for (size_t p = index; p < m_ids.size(); ++p) m_positionOf[m_ids[p]] = static_cast<uint32_t>(p);
}

bool ContestLog::HasCallBandMode(std::string_view call, std::string_view band, std::string_view mode) const {
    // Modes share their number table with exchanges and reports, so a number found here need not
    // belong to a mode; then no record below matches.
    const int32_t bandNumber = m_bands.Find(band), modeNumber = m_textNumbers.Find(mode);
    if (bandNumber < 0 || modeNumber < 0) return false;
    // Most calls were never worked on the band: the index says so at once.
    if (!m_calls.Ask(call, bandNumber).onBand) return false;
    // The index answered for the band alone; the mode still has to be compared record by record.
    for (const CallRecord& c : m_calls.RecordsOf(call)) {
        if (c.band == bandNumber && c.mode == modeNumber && !c.rejected) return true;
    }
    return false;
}

std::vector<uint32_t> ContestLog::RecordsWithCallBandMode(std::string_view call, std::string_view band,
                                                          std::string_view mode) const {
    std::vector<uint32_t> positions;
    const int32_t bandNumber = m_bands.Find(band), modeNumber = m_textNumbers.Find(mode);
    if (bandNumber < 0 || modeNumber < 0) return positions;
    for (const CallRecord& c : m_calls.RecordsOf(call)) {
        // Rejected records are included, unlike in HasCallBandMode. The positions hold only until
        // the next removal.
        if (c.band == bandNumber && c.mode == modeNumber) positions.push_back(m_positionOf[c.id]);
    }
    return positions;
}

size_t ContestLog::FindForRemoval(std::string_view call, std::string_view mode, std::string_view band,
                                  const COleDateTime& time) const {
    const int32_t bandNumber = m_bands.Find(band), modeNumber = m_textNumbers.Find(mode);
    if (bandNumber < 0 || modeNumber < 0) return m_keys.size();
    for (const CallRecord& c : m_calls.RecordsOf(call)) {
        if (c.band == bandNumber && c.mode == modeNumber && SameDateTime(COleDateTime(c.time, c.timeStatus), time)) {
            return m_positionOf[c.id];
        }
    }
    return m_keys.size();
}

ContestLog::CallOnBand ContestLog::FindCallOnBand(std::string_view call, int32_t bandNumber) const {
    CallOnBand result;
    const CallIndex::OnBand answer = m_calls.Ask(call, bandNumber);
    result.onBand = answer.onBand;
    // Points into the text table, so it lasts until Clear. It stays null for a call already on the
    // band as well as for an unknown one.
    if (answer.known && !answer.onBand) result.lastExchange = &m_textNumbers.Text(answer.lastExchRcvd);
    return result;
}

bool ContestLog::HasBand(int32_t number) const {
    return number >= 0 && static_cast<size_t>(number) < m_recordsOnBand.size() &&
           m_recordsOnBand[static_cast<size_t>(number)] != 0;
}

bool ContestLog::BandHasPrefix(int32_t bandNumber, std::string_view prefix) const {
    const int32_t prefixNumber = m_prefixes.Find(prefix);
    if (bandNumber < 0 || prefixNumber < 0) return false;
    return m_recordsOnBandWithPrefix.count(BandPrefixKey(bandNumber, prefixNumber)) != 0;
}

void ContestLog::SetDuplicate(size_t index, bool dupe) {
    RecordKeys& k = m_keys[index];
    // Compared before the assignment, so setting the status a record already has leaves the
    // journal count alone.
    if (k.dupe != dupe) ++m_journalEdits;
    k.dupe = dupe;
    // A bad record stays excluded when its duplicate status is taken away.
    k.excluded = k.bad || k.dupe;
}
