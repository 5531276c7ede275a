// One QSO of the contest log, as the intake builds it from the host's call.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/ole_date_time.h"

class CInfo {
public:
    CInfo() = default;
    CInfo(const CInfo& other) { CopyFields(other); }
    CInfo(CInfo&& other) noexcept { MoveFields(other); }
    // Copying takes every field but the spare one, which stays with its object.
    CInfo& operator=(const CInfo& other) {
        if (this != &other) CopyFields(other);
        return *this;
    }
    // Moving does the same without copying the texts: the log closes a gap
    // after a removal by moving every later record.
    CInfo& operator=(CInfo&& other) noexcept {
        if (this != &other) MoveFields(other);
        return *this;
    }

    std::string m_call;       // worked call sign
    std::string m_prefix;     // country (DXCC) prefix of the worked station
    std::string m_continent;  // continent of the worked station
    std::string m_band;       // band text, e.g. "20m"
    std::string m_mode;       // mode text, e.g. "SSB"
    std::string m_rstRcvd;
    std::string m_rstSent;
    std::string m_exchRcvd;  // serial number or district code received
    std::string m_exchSent;  // own serial number
    std::string m_district;  // accepted district code, upper case and trimmed
    int32_t m_bad = 0;       // failed a band, mode, number or district check
    int32_t m_freqKhz = 0;   // frequency in kHz, truncated
    int32_t m_dupe = 0;
    int32_t m_reserved[5] = {-1, -1, -1, -1, -1};
    int32_t m_excluded = 0;  // written to the journal: earns nothing
    double m_time = 0.0;     // QSO date-time as an automation date
    int32_t m_status = 0;    // status of the QSO date-time (COleDateTime)
    int32_t m_spare = 0;

    // Kept beside the framework fields so the journal can be written again
    // after a removal exactly as a fresh intake would write it.
    std::string m_ownCall;

    COleDateTime Time() const { return COleDateTime(m_time, m_status); }

private:
    void MoveFields(CInfo& o) noexcept {
        m_call = std::move(o.m_call);
        m_prefix = std::move(o.m_prefix);
        m_continent = std::move(o.m_continent);
        m_band = std::move(o.m_band);
        m_mode = std::move(o.m_mode);
        m_rstRcvd = std::move(o.m_rstRcvd);
        m_rstSent = std::move(o.m_rstSent);
        m_exchRcvd = std::move(o.m_exchRcvd);
        m_exchSent = std::move(o.m_exchSent);
        m_district = std::move(o.m_district);
        m_bad = o.m_bad;
        m_freqKhz = o.m_freqKhz;
        m_dupe = o.m_dupe;
        for (int i = 0; i < 5; ++i) m_reserved[i] = o.m_reserved[i];
        m_excluded = o.m_excluded;
        m_time = o.m_time;
        m_status = o.m_status;
        m_ownCall = std::move(o.m_ownCall);
    }
    void CopyFields(const CInfo& o) {
        m_call = o.m_call;
        m_prefix = o.m_prefix;
        m_continent = o.m_continent;
        m_band = o.m_band;
        m_mode = o.m_mode;
        m_rstRcvd = o.m_rstRcvd;
        m_rstSent = o.m_rstSent;
        m_exchRcvd = o.m_exchRcvd;
        m_exchSent = o.m_exchSent;
        m_district = o.m_district;
        m_bad = o.m_bad;
        m_freqKhz = o.m_freqKhz;
        m_dupe = o.m_dupe;
        for (int i = 0; i < 5; ++i) m_reserved[i] = o.m_reserved[i];
        m_excluded = o.m_excluded;
        m_time = o.m_time;
        m_status = o.m_status;
        m_ownCall = o.m_ownCall;
    }
};
