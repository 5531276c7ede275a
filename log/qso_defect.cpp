/*
 * Holds the spellings of each defect in one table that SpellingOf indexes by the enum's value, so
 * the rows must keep the order of QsoDefect.
 */
#include "log/qso_defect.h"

#include <cstddef>

const std::array<QsoDefectSpelling, 5> kQsoDefects = {{
    {QsoDefect::WrongBand, "WRONG BAND !!!", "WRONG-BAND", "band"},
    {QsoDefect::WrongMode, "WRONG MODE !!!", "WRONG-MODE", "mode"},
    {QsoDefect::NoNumber, "NO NUMBER !!!", "NO-NUMBER", "number"},
    {QsoDefect::District, "OK/OM Districts Code not acceptable !!!", "DISTRICT", "district"},
    {QsoDefect::Dupe, "DUPE !!!", "DUPE", "dupe"},
}};

const QsoDefectSpelling& SpellingOf(QsoDefect defect) { return kQsoDefects[static_cast<std::size_t>(defect)]; }
