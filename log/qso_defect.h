// What the intake finds wrong with a QSO, each defect once with its
// spelling in every output: the journal's text (fixed: the host's users and
// the log checkers read it as it always was), okom-score's code (--qsos,
// its JSON and CSV) and okom-check's name (results.json, the UBN reports).
#pragma once

#include <array>

enum class QsoDefect { WrongBand, WrongMode, NoNumber, District, Dupe };

struct QsoDefectSpelling {
    QsoDefect defect;
    // The journal line's end: "WRONG BAND !!!"; a district's line carries the
    // code received before its text.
    const char* journal;
    const char* code;  // "WRONG-BAND"
    const char* name;  // "band"
};

// Every defect, in the order the intake looks for them.
extern const std::array<QsoDefectSpelling, 5> kQsoDefects;

const QsoDefectSpelling& SpellingOf(QsoDefect defect);
