// The records of a small CSV file the organisers write by hand (overrides,
// categories): one a line, fields split at commas, a quoted field may hold
// commas and doubled quotes; white space around a field and empty lines go.
#pragma once

#include <string>
#include <vector>

struct CsvRecord {
    int line = 0;  // in the file, from 1
    std::vector<std::string> fields;
};

std::vector<CsvRecord> CsvRecords(const std::string& text);
