// The per-QSO table as CSV (RFC 4180): a heading line, then one record
// per QSO, CR LF after every record, UTF-8 texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/scored_log.h"
#include "reports/text_sink.h"

// A field as RFC 4180 wants it: in double quotes, with its quotes doubled,
// when it holds a comma, a quote, CR or LF (or starts or ends in a blank,
// which spreadsheets would drop); otherwise as it is. A text that starts
// with = + @ a tab or CR, or with - and is no number, gets a leading
// apostrophe, so that a spreadsheet shows it instead of running it.
std::string CsvField(std::string_view text);

// QSO, LINE, CALL, BAND, TIME, PREFIX, COUNTRY, CONTINENT, DISTRICT,
// POINTS, NEW-DXCC, NEW-DISTRICT, VERDICT, DEFECT, then the rest of the
// logged QSO: FREQ (kHz), MODE, RST-SENT, RST-RCVD, EXCH-SENT, EXCH-RCVD.
// A logged frequency in kHz as the logs write it: "14250", "14250.5";
// "" for none.
std::string FrequencyKhz(uint64_t hz);
// Handed to `write` a few hundred records at a time; false as soon as a
// write fails.
bool WriteQsoCsv(const ScoredLog& log, const TextSink& write);
std::string QsoCsv(const ScoredLog& log);
