// The Cabrillo 3.0 log file of an export session.
#pragma once

#include <string>

#include "base/ole_date_time.h"
#include "cabrillo/cabrillo_header.h"
#include "plugin/platform.h"
#include "plugin/session_state.h"

// Formats one QSO line and appends it to the header's m_qsoLines.
void AppendQsoLine(CabrilloHeader& header, const std::string& call, int freqKhz, const std::string& modeCode,
                   const COleDateTime& time, const std::string& exchSent, const std::string& exchRcvd);

// The whole file text: 23 header lines, the QSO lines, END-OF-LOG.
std::string CabrilloFileText(const CabrilloHeader& header, int32_t score, const std::string& hostVersion);

// Writes the file and returns the message for the "Output" box.
std::string WriteLog(const CabrilloHeader& header, int32_t score, const std::string& hostVersion,
                     FileSystem& files);

// The export pass of a result computation: lines for the first qsoCount
// records, the file, and the "Output" box.
void RunExportPass(SessionState& state, size_t qsoCount, Platform& platform);
