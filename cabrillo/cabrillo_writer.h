// The Cabrillo 3.0 log file of an export session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/diagnostics.h"
#include "base/file_system.h"
#include "base/ole_date_time.h"
#include "cabrillo/cabrillo_header.h"
#include "log/contest_log.h"

// A host value may hold any byte; a CR, LF or other control character in it
// would break the file's one-tag-per-line layout (and the settings file's
// one-key-per-line), so it is written as a blank.
std::string OneLine(std::string value);

// "CW" for CW, "PH" for SSB, "??" for anything else (letter case counts).
std::string CabrilloModeCode(const std::string& mode);

// Formats one QSO line and appends it to the header's m_qsoLines. A report
// takes three columns and a blank, so 59 gives the plug-in's "59  ".
void AppendQsoLine(CabrilloHeader& header, const std::string& call, int freqKhz, const std::string& modeCode,
                   const COleDateTime& time, const std::string& exchSent, const std::string& exchRcvd,
                   const std::string& rstSent = "59", const std::string& rstRcvd = "59");

// The whole file text: the header lines (a CATEGORY-OVERLAY line only for an
// overlay other than NONE), the QSO lines, END-OF-LOG.
std::string CabrilloFileText(const CabrilloHeader& header, int32_t score, const std::string& hostVersion);

// Writes the file "<stem>.cbr" (or the writer options' file name) in the
// folder, through a temporary file beside it moved over the old one, so a
// failed export leaves the previous file whole. The message names the file
// as the header names it.
// Returns the message for the "Output" box; failures also go to diagnostics.
std::string WriteLog(const CabrilloHeader& header, int32_t score, const std::string& hostVersion,
                     const WorkFolder& folder, Diagnostics& diagnostics);

// The QSO lines of an export pass: the good QSOs among the first qsoCount
// records of the log (duplicates included). Every pass starts from an empty
// line list.
void ListExportQsos(CabrilloHeader& header, const ContestLog& log, size_t qsoCount);
