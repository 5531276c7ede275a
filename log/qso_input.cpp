/*
 * Turns a logged record back into host input; 14250500 Hz, logged as 14250 kHz, comes back as
 * 14250000 Hz.
 */
#include "log/qso_input.h"

#include "log/qso_record.h"

QsoInput InputOf(const CInfo& r) {
    QsoInput q;
    q.ownCall = r.m_ownCall;
    q.call = r.m_call;
    q.time = r.Time();
    q.freqHz = static_cast<unsigned>(r.m_freqKhz) * 1000u;
    q.mode = r.m_mode;
    q.rstSent = r.m_rstSent;
    q.rstRcvd = r.m_rstRcvd;
    q.exchSent = r.m_exchSent;
    q.exchRcvd = r.m_exchRcvd;
    q.prefix = r.m_prefix;
    q.continent = r.m_continent;
    q.band = r.m_band;
    return q;
}
