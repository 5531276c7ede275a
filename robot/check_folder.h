// The folder of current logs the cross-check reads, and the zip the
// organisers download: the latest accepted log of each call, named by the
// call. The checker ranks by a log's CATEGORY-OPERATOR, -BAND and -POWER,
// so each copy carries the category the site accepted (an ADIF log has
// none of its own) and the organisers' marks: a check log, or a late log
// not accepted late, has the operator CHECKLOG; a disqualified entry
// DISQUALIFIED. The QSOs keep their line numbers, which the reports name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "robot/log_files.h"
#include "robot/submission.h"

// "OK1ABC.cbr", "OK1ABC_P.adi": the call with any sign but a letter or
// digit as '_', and the format's extension.
std::string CheckFileName(const Submission& s);

// The operator category the checker is given for the entry.
std::string CheckedOperator(const Submission& s, const EntryMarks& marks);

// The log's bytes as the checker gets them.
std::string CheckCopy(const std::string& log, const Submission& s, const EntryMarks& marks);

struct CheckFile {
    std::string name, bytes;
};
// The copies of the current logs; false with the reason when a stored file
// cannot be read.
bool CheckFiles(const std::vector<Submission>& current, const std::map<std::string, EntryMarks>& marks,
                const LogFiles& files, std::vector<CheckFile>& out, std::string& error);
