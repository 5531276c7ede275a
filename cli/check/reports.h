// What okom-check publishes, each built as a text for the caller to write:
// the results table as HTML and CSV, one UBN report per entrant, and one
// JSON file with everything (its schema: docs/okom-check.schema.json).
#pragma once

#include <functional>
#include <string>

#include "cli/check/check_run.h"

std::string ResultsCsv(const CheckRun& run);
std::string ResultsHtml(const CheckRun& run);
// results.json's formatVersion: a change that can break a reader raises it.
constexpr int kResultsJsonVersion = 1;
// Hands the JSON text to `write` a piece at a time (one entrant each);
// false as soon as a write fails.
bool WriteResultsJson(const CheckRun& run, const std::function<bool(const std::string&)>& write);

// Sections Unique, Busted, Not in log: each line the entrant's QSO and,
// where there is one, the other log's line with its file and line number.
std::string UbnReport(const CheckRun& run, size_t entrant);
// "OK1ABC.txt", "OK1ABC_P.txt": the own call's first 64 characters, any
// but a letter or digit written as '_'.
std::string UbnFileName(const EntrantLog& entrant);
